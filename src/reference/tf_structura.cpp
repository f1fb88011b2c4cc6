#include "reference/tf_structura.h"

#include "app/tf_help.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/find_dialog.h"
#include "reference/reference_icons.h"
#include "reference/tf_directory.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace zelvar {

namespace {

QPointer<TfStructura> s_instance;

const QString kTreeObject = QStringLiteral("dSpisok_Structura");
constexpr int kUnitImage = 13;

// The hourglass for the length of a command.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor()
    {
        QApplication::restoreOverrideCursor();
        QCoreApplication::processEvents();
    }
};

// Runs one of the tree's procedures in the write transaction and commits
// at once; a refusal goes to the data module's error hook. Gives the row
// the procedure returns.
std::optional<QVariantList> runProcedure(const QString &sql, const QVariantMap &params)
{
    return TDM::instance()->execWrite(kTreeObject, sql, params);
}

// A person's picture: 14 when the patronymic ends in "на", else 15.
int personImage(const QString &patronymic)
{
    return patronymic.endsWith(QStringLiteral("на")) ? 14 : 15;
}

// The tree: a node with a parent can be dragged onto any node, which
// becomes its parent; the window does the move.
class StructuraTree : public QTreeView
{
public:
    std::function<void(int node, int target)> onDrop;

    using QTreeView::QTreeView;

protected:
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        QTreeView::dragMoveEvent(event);
        if (!indexAt(event->position().toPoint()).isValid())
            event->ignore();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QModelIndex target = indexAt(event->position().toPoint());
        const QModelIndex source = currentIndex();
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (target.isValid() && source.isValid() && onDrop)
            onDrop(source.data(TfStructura::IdRole).toInt(), target.data(TfStructura::IdRole).toInt());
    }
};

} // namespace

TfStructura::TfStructura(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfStructura"), mode, parent)
{
    s_instance = this;
    setWindowTitle(QStringLiteral("Отвесттвенные и исполнители по подразделениям"));
    m_dataset = TDM::instance()->dataset(QStringLiteral("dSpisok_Structura"));

    m_model = new QStandardItemModel(this);
    auto *tree = new StructuraTree(this);
    tree->onDrop = [this](int node, int target) { moveNode(node, target); };
    m_tree = tree;
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setModel(m_model);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        QStringList texts;
        for (QModelIndex i = m_tree->currentIndex(); i.isValid(); i = i.parent())
            texts.prepend(i.data().toString());
        m_status->setText(texts.join(QStringLiteral(", ")));
    });
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setDragEnabled(true);
    m_tree->setAcceptDrops(true);
    m_tree->setDropIndicatorShown(true);
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setIconSize(QSize(20, 20));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setUniformRowHeights(true);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex at = m_tree->indexAt(pos);
        if (at.isValid())
            m_tree->setCurrentIndex(at);
        showAddMenu(m_tree->viewport()->mapToGlobal(pos));
    });

    m_addMenu = new QMenu(this);
    m_addUnit = m_addMenu->addAction(reference::commandIcon(reference::CommandIcon::Add), QStringLiteral("Добавить подразделение"));
    m_addUnit->setToolTip(QStringLiteral("Добавить подразделение (Ins)"));
    m_addPerson = m_addMenu->addAction(reference::structureIcon(15), QStringLiteral("Добавиь уполномоченное лицо"));
    m_addPerson->setToolTip(QStringLiteral("Добавить сотрудника (Ins)"));
    m_addMenu->setToolTipsVisible(true);
    connect(m_addMenu, &QMenu::aboutToShow, this, &TfStructura::updateAddItems);
    connect(m_addUnit, &QAction::triggered, this, &TfStructura::addUnit);
    connect(m_addPerson, &QAction::triggered, this, &TfStructura::addPerson);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    buildToolBar();

    auto *statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(mode == Mode::Ordinary);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tree, 1);
    layout->addWidget(statusBar);

    setChooseEnabled(false);
    reopenTree();
    m_tree->collapseAll();
    if (m_model->rowCount() > 0)
        m_tree->setCurrentIndex(m_model->index(0, 0));
    resize(680, 620);
    if (mode == Mode::Ordinary)
        storage().load();
}

TfStructura::~TfStructura()
{
    if (s_instance == this)
        s_instance = nullptr;
}

TfStructura *TfStructura::instance()
{
    return s_instance;
}

std::optional<int> TfStructura::choosePerson(QWidget *parent)
{
    TfStructura chooser(Mode::Ordinary, parent);
    chooser.collapseAll();
    chooser.setChooseEnabled(true);
    if (ui::dialogs().exec(&chooser) != QDialog::Accepted)
        return std::nullopt;
    const int node = chooser.currentNode();
    if (node < 0 || chooser.imageOf(node) == kUnitImage)
        return std::nullopt;  // a unit is no person to have drawn up a protocol
    if (Dataset *persons = TDM::instance()->dataset(QStringLiteral("dSpisok_Structura2")))
        persons->refresh();
    return node;
}

void TfStructura::buildToolBar()
{
    auto add = [this](const QString &text, const QString &hint, reference::CommandIcon icon, const QKeySequence &key) {
        QAction *a = m_toolBar->addAction(reference::commandIcon(icon), text);
        a->setToolTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    m_choose = add(QStringLiteral("Выбрать"), QStringLiteral("Выбрать"), reference::CommandIcon::Choose, QKeySequence(Qt::CTRL | Qt::Key_Left));
    if (auto *b = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(m_choose)))
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_choose, &QAction::triggered, this, &TfStructura::chooseNode);

    auto *addButton = new QToolButton(m_toolBar);
    addButton->setObjectName(QStringLiteral("AddButton"));
    addButton->setIcon(reference::commandIcon(reference::CommandIcon::Add));
    addButton->setText(QStringLiteral("Добавить"));
    addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton->setToolTip(QStringLiteral("Добавить подразделение или сотрудника"));
    addButton->setMenu(m_addMenu);
    addButton->setPopupMode(QToolButton::InstantPopup);
    m_toolBar->addWidget(addButton);
    QAction *insert = new QAction(this);
    insert->setShortcut(QKeySequence(Qt::Key_Insert));
    insert->setShortcutContext(Qt::WindowShortcut);
    connect(insert, &QAction::triggered, this, [this] {
        const QModelIndex current = m_tree->currentIndex();
        const QPoint at = current.isValid() ? m_tree->visualRect(current).bottomLeft() + QPoint(24, 0)
                                            : m_tree->viewport()->rect().center();
        showAddMenu(m_tree->viewport()->mapToGlobal(at));
    });
    addAction(insert);

    QAction *edit = new QAction(this);
    edit->setShortcut(QKeySequence(Qt::Key_F4));
    edit->setShortcutContext(Qt::WindowShortcut);
    connect(edit, &QAction::triggered, this, &TfStructura::editNode);
    addAction(edit);

    connect(add(QString(), QStringLiteral("Удалить (Del)"), reference::CommandIcon::Delete, QKeySequence(Qt::Key_Delete)),
            &QAction::triggered, this, &TfStructura::deleteNode);
    m_toolBar->addSeparator();
    connect(add(QString(), QStringLiteral("Раскрыть все (Ctrl+F10)"), reference::CommandIcon::Expand,
                QKeySequence(Qt::CTRL | Qt::Key_F10)),
            &QAction::triggered, this, &TfStructura::expandAll);
    connect(add(QString(), QStringLiteral("Свернуть все (Ctrl+F11)"), reference::CommandIcon::Collapse,
                QKeySequence(Qt::CTRL | Qt::Key_F11)),
            &QAction::triggered, this, &TfStructura::collapseAll);
    connect(add(QString(), QStringLiteral("Обновить"), reference::CommandIcon::Refresh, QKeySequence()),
            &QAction::triggered, this, &TfStructura::refresh);
    connect(add(QString(), QStringLiteral("Поиск (F7)"), reference::CommandIcon::Find, QKeySequence(Qt::Key_F7)),
            &QAction::triggered, this, &TfStructura::search);
    connect(add(QString(), QStringLiteral("Подсказка"), reference::CommandIcon::Help, QKeySequence()),
            &QAction::triggered, this, &TfStructura::showHelp);
}

void TfStructura::showEvent(QShowEvent *event)
{
    TfFormStyle::showEvent(event);
    if (!m_collapsedOnce) {
        m_collapsedOnce = true;
        collapseAll();
    }
}

// ---- the tree ----

void TfStructura::reopenTree()
{
    auto notice = ui::Show_Wait_Form(QStringLiteral("Обновление структуры подразделений..."));
    m_dataset->close();
    m_dataset->open();
    rebuild();
}

void TfStructura::rebuild()
{
    m_model->clear();
    m_items.clear();
    struct Node
    {
        int id, parent, image, item;
        QString text;
    };
    std::vector<Node> nodes;
    for (int r = 0; r < m_dataset->rowCount(); ++r)
        nodes.push_back({m_dataset->value(r, QStringLiteral("ID")).toInt(), m_dataset->value(r, QStringLiteral("ID_PARENT")).toInt(),
                         m_dataset->value(r, QStringLiteral("IMAGE_INDEX")).toInt(),
                         m_dataset->value(r, QStringLiteral("ID_ITEM")).toInt(),
                         m_dataset->value(r, QStringLiteral("NAIM")).toString()});
    // Brothers in alphabetical order, where a name is found at a glance.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(nodes.begin(), nodes.end(), [&collator](const Node &a, const Node &b) {
        const int c = collator.compare(a.text, b.text);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    for (const Node &n : nodes) {
        auto *item = new QStandardItem(reference::structureIcon(n.image), n.text);
        item->setData(n.id, IdRole);
        item->setData(n.parent, ParentRole);
        item->setData(n.image, ImageRole);
        item->setData(n.item, ItemRole);
        item->setEditable(false);
        item->setDropEnabled(true);
        item->setDragEnabled(n.parent != 0);
        m_items.insert(n.id, item);
    }
    for (const Node &n : nodes) {
        QStandardItem *parent = n.parent != 0 ? m_items.value(n.parent) : nullptr;
        if (parent && parent != m_items.value(n.id))
            parent->appendRow(m_items.value(n.id));
        else
            m_model->appendRow(m_items.value(n.id));
    }
    m_status->clear();
}

QString TfStructura::statusText() const
{
    return m_status->text();
}

void TfStructura::setChooseEnabled(bool enabled)
{
    m_choose->setEnabled(enabled);
}

int TfStructura::currentNode() const
{
    const QModelIndex i = m_tree->currentIndex();
    return i.isValid() ? i.data(IdRole).toInt() : -1;
}

int TfStructura::imageOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    return item ? item->data(ImageRole).toInt() : -1;
}

int TfStructura::parentOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    return item ? item->data(ParentRole).toInt() : -1;
}

QString TfStructura::textOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    return item ? item->text() : QString();
}

bool TfStructura::selectNode(int node)
{
    QStandardItem *item = m_items.value(node);
    if (!item)
        return false;
    const QModelIndex index = item->index();
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    return true;
}

void TfStructura::goTo(int node)
{
    if (!selectNode(node))
        return;
    m_tree->expand(m_tree->currentIndex());
}

QList<int> TfStructura::nodesInOrder() const
{
    QList<int> order;
    std::function<void(const QStandardItem *)> walk = [&](const QStandardItem *parent) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            const QStandardItem *child = parent->child(r);
            order << child->data(IdRole).toInt();
            walk(child);
        }
    };
    walk(m_model->invisibleRootItem());
    return order;
}

int TfStructura::unitNodeOf(int unitId) const
{
    for (const int node : nodesInOrder())
        if (imageOf(node) == kUnitImage && m_items.value(node)->data(ItemRole).toInt() == unitId)
            return node;
    return -1;
}

int TfStructura::nearestUnit(int node) const
{
    for (int n = node; n > 0 && m_items.contains(n); n = parentOf(n))
        if (imageOf(n) == kUnitImage)
            return n;
    return -1;
}

void TfStructura::updateAddItems()
{
    const QModelIndex current = m_tree->currentIndex();
    if (!current.isValid())
        return;
    if (!current.parent().isValid()) {
        m_addUnit->setEnabled(true);
        m_addPerson->setEnabled(true);
    } else if (!current.parent().parent().isValid()) {
        m_addUnit->setEnabled(false);
        m_addPerson->setEnabled(true);
    }
}

void TfStructura::showAddMenu(const QPoint &globalPos)
{
    m_addMenu->popup(globalPos);
}

// ---- commands ----

void TfStructura::chooseNode()
{
    if (m_choose->isEnabled())
        accept();
}

void TfStructura::addUnit()
{
    if (TfDirectory::existing(QStringLiteral("TfSp_Podrazdelen"))) {
        ui::dialogs().warning(this, QStringLiteral("Справочник исполнителей уже открыт!"));
        return;
    }
    std::unique_ptr<TfDirectory> units = TfDirectory::create(QStringLiteral("TfSp_Podrazdelen"), this);
    if (ui::dialogs().exec(units.get()) != QDialog::Accepted)
        return;
    Dataset *source = units->dataset();
    if (source->currentRow() < 0)
        return;
    const int unitId = source->value(QStringLiteral("ID")).toInt();
    units.reset();
    BusyCursor busy;
    reopenTree();
    // A unit stands in the tree once: one already placed is only shown.
    int node = unitNodeOf(unitId);
    if (node < 0) {
        const auto row = runProcedure(QStringLiteral("EXECUTE PROCEDURE ADD_STRUCTURA (?ID_PARENT, ?ID_ITEM, ?STATE, ?IMAGE)"),
                                      {{QStringLiteral("ID_PARENT"), 0},
                                       {QStringLiteral("ID_ITEM"), unitId},
                                       {QStringLiteral("STATE"), 0},
                                       {QStringLiteral("IMAGE"), kUnitImage}});
        if (!row)
            return;
        node = row->value(0).toInt();
    }
    reopenTree();
    goTo(node);
}

void TfStructura::addPerson()
{
    if (TfDirectory::existing(QStringLiteral("TfSp_Upolnom"))) {
        ui::dialogs().warning(this, QStringLiteral("Справочник уполномоченных уже открыт!"), QStringLiteral("Предупреждение"));
        return;
    }
    std::unique_ptr<TfDirectory> persons = TfDirectory::create(QStringLiteral("TfSp_Upolnom"), this);
    const bool ok = ui::dialogs().exec(persons.get()) == QDialog::Accepted;
    const int selected = currentNode();
    Dataset *source = persons->dataset();
    if (!ok || selected < 0 || source->currentRow() < 0)
        return;
    const int personId = source->value(QStringLiteral("ID")).toInt();
    const int image = personImage(source->value(QStringLiteral("OTCH_U")).toString());
    persons.reset();
    BusyCursor busy;

    // Under the selected unit, or beside the selected person.
    const int parent = imageOf(selected) == kUnitImage ? selected : parentOf(selected);
    const auto row = runProcedure(QStringLiteral("EXECUTE PROCEDURE ADD_STRUCTURA (?ID_PARENT, ?ID_ITEM, ?STATE, ?IMAGE)"),
                                  {{QStringLiteral("ID_PARENT"), parent},
                                   {QStringLiteral("ID_ITEM"), personId},
                                   {QStringLiteral("STATE"), 1},
                                   {QStringLiteral("IMAGE"), image}});
    if (!row)
        return;
    const int node = row->value(0).toInt();

    // The person's unit in the persons directory is the unit it now stands under.
    const int unitNode = nearestUnit(parent);
    if (unitNode >= 0 && source->locate({QStringLiteral("ID")}, {personId})) {
        source->setValue(QStringLiteral("ID_SP_PODRAZDELEN"), m_items.value(unitNode)->data(ItemRole).toInt());
        if (!source->post())
            source->cancel();
    }
    reopenTree();
    goTo(node);
}

void TfStructura::editNode()
{
    const int node = currentNode();
    if (node < 0)
        return;
    if (imageOf(node) == kUnitImage)
        editUnit(node);
    else
        editPerson(node);
}

void TfStructura::editUnit(int node)
{
    if (TfDirectory::existing(QStringLiteral("TfSp_Podrazdelen"))) {
        ui::dialogs().warning(this, QStringLiteral("Справочник исполнителей уже открыт!"));
        return;
    }
    std::unique_ptr<TfDirectory> units = TfDirectory::create(QStringLiteral("TfSp_Podrazdelen"), this);
    if (ui::dialogs().exec(units.get()) != QDialog::Accepted || units->dataset()->currentRow() < 0)
        return;
    const int unitId = units->dataset()->value(QStringLiteral("ID")).toInt();
    units.reset();
    BusyCursor busy;
    reopenTree();
    const int placed = unitNodeOf(unitId);
    if (placed >= 0) {
        goTo(placed);
        return;
    }
    if (!runProcedure(QStringLiteral("EXECUTE PROCEDURE EDIT_STRUCTURA (?ID, ?ID_PARENT, ?ID_ITEM, ?IMAGE)"),
                      {{QStringLiteral("ID"), node},
                       {QStringLiteral("ID_PARENT"), parentOf(node)},
                       {QStringLiteral("ID_ITEM"), unitId},
                       {QStringLiteral("IMAGE"), kUnitImage}}))
        return;
    reopenTree();
    goTo(node);
}

void TfStructura::editPerson(int node)
{
    if (TfDirectory::existing(QStringLiteral("TfSp_Upolnom"))) {
        ui::dialogs().warning(this, QStringLiteral("Справочник уполномоченных уже открыт!"), QStringLiteral("Предупреждение"));
        return;
    }
    std::unique_ptr<TfDirectory> persons = TfDirectory::create(QStringLiteral("TfSp_Upolnom"), this);
    if (ui::dialogs().exec(persons.get()) != QDialog::Accepted || persons->dataset()->currentRow() < 0)
        return;
    const int personId = persons->dataset()->value(QStringLiteral("ID")).toInt();
    const int image = personImage(persons->dataset()->value(QStringLiteral("OTCH_U")).toString());
    persons.reset();
    BusyCursor busy;
    if (!runProcedure(QStringLiteral("EXECUTE PROCEDURE EDIT_STRUCTURA (?ID, ?ID_PARENT, ?ID_ITEM, ?IMAGE)"),
                      {{QStringLiteral("ID"), node},
                       {QStringLiteral("ID_PARENT"), parentOf(node)},
                       {QStringLiteral("ID_ITEM"), personId},
                       {QStringLiteral("IMAGE"), image}}))
        return;
    reopenTree();
    goTo(node);
}

void TfStructura::deleteNode()
{
    if (ui::dialogs().message(this, ui::Dialogs::Icon::Warning, QStringLiteral("Удаление записи"),
                              QStringLiteral("Удалить запись из дерева?"), QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    const int node = currentNode();
    if (node < 0)
        return;
    // Where the selection goes afterwards: the next brother, else the parent.
    const QModelIndex index = m_items.value(node)->index();
    const QModelIndex after = index.sibling(index.row() + 1, 0).isValid() ? index.sibling(index.row() + 1, 0)
                              : index.row() > 0                          ? index.sibling(index.row() - 1, 0)
                                                                         : index.parent();
    const int next = after.isValid() ? after.data(IdRole).toInt() : -1;
    BusyCursor busy;
    if (!runProcedure(QStringLiteral("EXECUTE PROCEDURE DELETE_STRUCTURA (?ID)"), {{QStringLiteral("ID"), node}}))
        return;
    reopenTree();
    if (next >= 0)
        selectNode(next);
}

bool TfStructura::moveNode(int node, int newParent)
{
    if (!m_items.contains(node) || !m_items.contains(newParent) || node == newParent)
        return false;
    if (parentOf(node) == 0)
        return false;  // units stay at the top
    if (parentOf(node) == newParent)
        return false;
    for (int n = newParent; n > 0 && m_items.contains(n); n = parentOf(n))
        if (n == node)
            return false;  // not into its own branch
    BusyCursor busy;
    // Only the parent changes: the node keeps its item and its picture.
    if (!runProcedure(QStringLiteral("EXECUTE PROCEDURE EDIT_STRUCTURA (?ID, ?ID_PARENT, ?ID_ITEM, ?IMAGE)"),
                      {{QStringLiteral("ID"), node},
                       {QStringLiteral("ID_PARENT"), newParent},
                       {QStringLiteral("ID_ITEM"), QVariant()},
                       {QStringLiteral("IMAGE"), QVariant()}}))
        return false;
    reopenTree();
    goTo(node);
    return true;
}

void TfStructura::refresh()
{
    const int node = currentNode();
    reopenTree();
    m_tree->collapseAll();
    selectNode(node);
}

void TfStructura::search()
{
    reference::FindDialog find(this);
    find.setSearch([this](const QString &text) {
        findNext(text);
        return false;  // the dialog stays for the next find
    });
    ui::dialogs().exec(&find);
}

bool TfStructura::findNext(const QString &text)
{
    const int from = currentNode();
    if (from < 0 || text.isEmpty())
        return false;
    const QList<int> order = nodesInOrder();
    for (qsizetype i = order.indexOf(from) + 1; i > 0 && i < order.size(); ++i)
        if (textOf(order[i]).contains(text)) {
            selectNode(order[i]);
            return true;
        }
    return false;
}

void TfStructura::expandAll()
{
    m_tree->expandAll();
}

void TfStructura::collapseAll()
{
    m_tree->collapseAll();
}

void TfStructura::showHelp()
{
    Show_Help(4, this);
}

} // namespace zelvar
