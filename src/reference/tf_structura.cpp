/*
 * Shows the tree of units and persons held in dSpisok_Structura and edits it through stored
 * procedures. Most commands first pick a row in a modal units or persons directory window. They
 * then run ADD_, EDIT_ or DELETE_STRUCTURA through the data module's write call, reload the whole
 * tree with reopenTree and select the node concerned. A refused procedure stops the command and
 * leaves the tree as it was. Units carry picture 13 and persons any other; persons can be dragged
 * to a new parent, which goes through moveNode. s_instance points at the latest window, and
 * choosePerson runs a temporary window as a chooser.
 */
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
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

namespace zelvar {

namespace {

// Each constructor sets this, and only the destructor of the window it points at clears it. As a
// QPointer it also turns null when that window is destroyed.
QPointer<TfStructura> s_instance;

const QString kTreeObject = QStringLiteral("dSpisok_Structura");
// The picture index that marks a unit. Every other picture is treated as a person.
constexpr int kUnitImage = 13;

// The hourglass for the length of a command.
// Runs one of the tree's procedures in the write transaction and commits
// at once; a refusal goes to the data module's error hook. Gives the row
// the procedure returns.
std::optional<QVariantList> runProcedure(const QString &sql, const QVariantMap &params)
{
    // Callers treat an empty result as failure and return before reloading the tree.
    return TDM::instance()->execWrite(kTreeObject, sql, params);
}

// A person's picture: 14 when the patronymic ends in "на", else 15.
int personImage(const QString &patronymic)
{
    // Example: "Ивановна" gives 14, and "Иванович" gives 15.
    return patronymic.endsWith(QStringLiteral("на")) ? 14 : 15;
}

// The tree: a node with a parent can be dragged onto any node, which
// becomes its parent; the window does the move.
class StructuraTree : public QTreeView
{
public:
    // It is called with the KeyRole keys of the dragged node and of the node under the drop point.
    std::function<void(int node, int target)> onDrop;

    using QTreeView::QTreeView;

protected:
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        QTreeView::dragMoveEvent(event);
        // Dragging over empty space is ignored, so a drop is offered only on a node.
        if (!indexAt(event->position().toPoint()).isValid())
            event->ignore();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QModelIndex target = indexAt(event->position().toPoint());
        const QModelIndex source = currentIndex();
        // The drop action is set to ignore, so the view itself moves nothing. The tree changes
        // only through onDrop and the reload that follows.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        // The dragged node is taken to be the current index, not read from the drag data.
        if (target.isValid() && source.isValid() && onDrop)
            onDrop(source.data(ui::ParentKeyTreeModel::KeyRole).toInt(), target.data(ui::ParentKeyTreeModel::KeyRole).toInt());
    }
};

} // namespace

TfStructura::TfStructura(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfStructura"), mode, parent)
    , ui::TreeWindow(this, {.kind = QStringLiteral("IMAGE_INDEX"), .item = QStringLiteral("ID_ITEM")},
                     reference::structureIcon, new StructuraTree(this))
{
    // The latest window replaces any earlier one as instance().
    s_instance = this;
    setWindowTitle(QStringLiteral("Ответственные и исполнители по подразделениям"));
    m_dataset = TDM::instance()->dataset(QStringLiteral("dSpisok_Structura"));

    // Units stay at the top; persons may be dragged under another node.
    model()->setTopLevelDragEnabled(false);
    // The cast holds because the tree handed to TreeWindow in the initializer is a StructuraTree.
    static_cast<StructuraTree *>(tree())->onDrop = [this](int node, int target) { moveNode(node, target); };
    tree()->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree()->setDragEnabled(true);
    tree()->setAcceptDrops(true);
    tree()->setDropIndicatorShown(true);
    tree()->setDragDropMode(QAbstractItemView::DragDrop);
    tree()->setIconSize(QSize(20, 20));

    // Both items go into the add menu behind the toolbar's add button, and updateAddItems enables
    // them by the depth of the current node.
    m_addUnit = addMenu()->addAction(ui::commandIcon(ui::CommandIcon::Add), QStringLiteral("Добавить подразделение"));
    m_addUnit->setToolTip(QStringLiteral("Добавить подразделение (Ins)"));
    m_addPerson = addMenu()->addAction(reference::structureIcon(15), QStringLiteral("Добавиь уполномоченное лицо"));
    m_addPerson->setToolTip(QStringLiteral("Добавить сотрудника (Ins)"));
    connect(m_addUnit, &QAction::triggered, this, &TfStructura::addUnit);
    connect(m_addPerson, &QAction::triggered, this, &TfStructura::addPerson);

    buildToolBar();
    statusBar()->setSizeGripEnabled(mode == Mode::Ordinary);

    // A window starts with choosing disabled; choosePerson enables it on its own window.
    setChooseEnabled(false);
    reopenTree();
    collapseAll();
    // The first top node is made current, so commands that act on the current node have one from
    // the start.
    if (model()->rowCount() > 0)
        tree()->setCurrentIndex(model()->index(0, 0));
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
    // The temporary window runs modally in Ordinary mode, so it loads and saves stored settings
    // like any other. Cancel gives nullopt, and so does OK on a unit or with no current node; only
    // a person's node key is returned.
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
    using ui::CommandIcon;
    ui::CommandToolBar *bar = toolBar();
    bar->addMenuButton(QStringLiteral("Добавить"), CommandIcon::Add, addMenu(), QStringLiteral("AddButton"))
        ->setToolTip(QStringLiteral("Добавить подразделение или сотрудника"));

    // Editing has a key and no button.
    auto *edit = new QAction(this);
    // WindowShortcut makes F4 work anywhere in this window. The action is added to the window
    // itself because it has no button.
    edit->setShortcut(QKeySequence(Qt::Key_F4));
    edit->setShortcutContext(Qt::WindowShortcut);
    connect(edit, &QAction::triggered, this, &TfStructura::editNode);
    addAction(edit);

    // The buttons after the add menu are pictures with hints.
    bar->addCommand({.hint = QStringLiteral("Удалить (Del)"), .icon = CommandIcon::Delete, .key = QKeySequence(Qt::Key_Delete), .caption = false},
                    this, &TfStructura::deleteNode);
    bar->addSeparator();
    bar->addCommand({.hint = QStringLiteral("Раскрыть все (Ctrl+F10)"),
                     .icon = CommandIcon::Expand,
                     .key = QKeySequence(Qt::CTRL | Qt::Key_F10),
                     .caption = false},
                    this, [this] { expandAll(); });
    bar->addCommand({.hint = QStringLiteral("Свернуть все (Ctrl+F11)"),
                     .icon = CommandIcon::Collapse,
                     .key = QKeySequence(Qt::CTRL | Qt::Key_F11),
                     .caption = false},
                    this, [this] { collapseAll(); });
    bar->addCommand({.hint = QStringLiteral("Обновить"), .icon = CommandIcon::Refresh, .caption = false}, this, &TfStructura::refresh);
    bar->addCommand({.hint = QStringLiteral("Поиск (F7)"), .icon = CommandIcon::Find, .key = QKeySequence(Qt::Key_F7), .caption = false},
                    this, &TfStructura::search);
    bar->addCommand({.hint = QStringLiteral("Подсказка"), .icon = CommandIcon::Help, .caption = false}, this, &TfStructura::showHelp);
}

void TfStructura::showEvent(QShowEvent *event)
{
    TfFormStyle::showEvent(event);
    // The tree is collapsed only on the first show, so later shows keep the user's expansion.
    if (!m_collapsedOnce) {
        m_collapsedOnce = true;
        collapseAll();
    }
}

// ---- the tree ----

void TfStructura::reopenTree()
{
    // The wait notice is held for the whole reload: close, open and the rebuild of the model from
    // every row of the dataset.
    auto notice = ui::Show_Wait_Form(QStringLiteral("Обновление структуры подразделений..."));
    m_dataset->close();
    m_dataset->open();
    loadTree(*m_dataset);
}

int TfStructura::imageOf(int node) const
{
    return model()->kindOf(node);
}

int TfStructura::parentOf(int node) const
{
    return model()->storedParentOf(node);
}

void TfStructura::goTo(int node)
{
    // The node is expanded only once it has been selected; a node that is not found changes
    // nothing.
    if (!selectNode(node))
        return;
    tree()->expand(tree()->currentIndex());
}

int TfStructura::unitNodeOf(int unitId) const
{
    // This walks every node in order and returns the first unit whose item key is unitId, or -1.
    for (const int node : nodesInOrder())
        if (imageOf(node) == kUnitImage && model()->itemKeyOf(node) == unitId)
            return node;
    return -1;
}

int TfStructura::nearestUnit(int node) const
{
    // The walk goes up the parents starting from node itself, until it meets a unit. It stops at
    // key 0 or at a key not in the model, which gives -1. Example: a person under unit node 7
    // gives 7, and a unit gives itself.
    for (int n = node; n > 0 && model()->contains(n); n = parentOf(n))
        if (imageOf(n) == kUnitImage)
            return n;
    return -1;
}

void TfStructura::updateAddItems()
{
    const QModelIndex current = tree()->currentIndex();
    if (!current.isValid())
        return;
    // For a top-level current node both items are enabled; for a second-level node, only adding a
    // person. For deeper nodes or no current node the items keep their state.
    if (!current.parent().isValid()) {
        m_addUnit->setEnabled(true);
        m_addPerson->setEnabled(true);
    } else if (!current.parent().parent().isValid()) {
        m_addUnit->setEnabled(false);
        m_addPerson->setEnabled(true);
    }
}

// ---- commands ----

void TfStructura::addUnit()
{
    // Only one units directory may be open at a time; if one exists, a warning is shown instead.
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
    // The directory window is destroyed, which removes its registry entry, before the tree is
    // reloaded.
    units.reset();
    ui::BusyCursor busy;
    // The tree is reloaded before the check, so unitNodeOf sees every unit currently stored.
    reopenTree();
    // A unit stands in the tree once: one already placed is only shown.
    int node = unitNodeOf(unitId);
    if (node < 0) {
        // A new unit goes at the top: parent 0, state 0, unit picture. The first value of the
        // returned row is the new node's key.
        const auto row = runProcedure(QStringLiteral("EXECUTE PROCEDURE ADD_STRUCTURA (?ID_PARENT, ?ID_ITEM, ?STATE, ?IMAGE)"),
                                      {{QStringLiteral("ID_PARENT"), 0},
                                       {QStringLiteral("ID_ITEM"), unitId},
                                       {QStringLiteral("STATE"), 0},
                                       {QStringLiteral("IMAGE"), kUnitImage}});
        if (!row)
            return;
        node = row->value(0).toInt();
    }
    // The tree is reloaded again, so the new node is in the model before goTo selects it.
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
    // The tree's current node is read after the directory closes; the person is placed relative to
    // it.
    const int selected = currentNode();
    Dataset *source = persons->dataset();
    // Nothing is added after Cancel, with no current node in the tree, or with no row chosen in
    // the directory.
    if (!ok || selected < 0 || source->currentRow() < 0)
        return;
    const int personId = source->value(QStringLiteral("ID")).toInt();
    const int image = personImage(source->value(QStringLiteral("OTCH_U")).toString());
    persons.reset();
    ui::BusyCursor busy;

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
    // locate moves the persons dataset onto that person. A post that fails is cancelled, so the
    // dataset is not left in edit.
    if (unitNode >= 0 && source->locate({QStringLiteral("ID")}, {personId})) {
        source->setValue(QStringLiteral("ID_SP_PODRAZDELEN"), model()->itemKeyOf(unitNode));
        if (!source->post())
            source->cancel();
    }
    reopenTree();
    goTo(node);
}

void TfStructura::editNode()
{
    // With no current node F4 does nothing. A unit opens the units directory, and anything else
    // opens the persons directory.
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
    ui::BusyCursor busy;
    reopenTree();
    // A unit stands in the tree once. If the chosen unit already has a node, that node is shown
    // and the edited node is left as it was.
    const int placed = unitNodeOf(unitId);
    if (placed >= 0) {
        goTo(placed);
        return;
    }
    // Otherwise this node keeps its key and parent and now points at the chosen unit.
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
    ui::BusyCursor busy;
    // Unlike editUnit there is no duplicate check. The node keeps its key and parent and takes the
    // chosen person, with the picture from that person's patronymic.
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
    // The confirmation comes first, even when there is no current node.
    if (ui::dialogs().message(this, ui::Dialogs::Icon::Warning, QStringLiteral("Удаление записи"),
                              QStringLiteral("Удалить запись из дерева?"), QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    const int node = currentNode();
    if (node < 0)
        return;
    // The node to select afterwards is worked out before the delete, while the node is still in
    // the model.
    const int next = nodeAfterRemoval(node);
    ui::BusyCursor busy;
    if (!runProcedure(QStringLiteral("EXECUTE PROCEDURE DELETE_STRUCTURA (?ID)"), {{QStringLiteral("ID"), node}}))
        return;
    reopenTree();
    if (next >= 0)
        selectNode(next);
}

bool TfStructura::moveNode(int node, int newParent)
{
    // A move is refused (false) for an unknown node, a node moved onto itself, a top-level unit, a
    // node that already has this parent, or a target inside the node's own branch.
    if (!model()->contains(node) || !model()->contains(newParent) || node == newParent)
        return false;
    if (parentOf(node) == 0)
        return false;  // units stay at the top
    if (parentOf(node) == newParent)
        return false;
    // Example: moving node 5 onto 9, where 9's parent chain runs 9 → 5 → 2, meets 5 and is
    // refused.
    for (int n = newParent; n > 0 && model()->contains(n); n = parentOf(n))
        if (n == node)
            return false;  // not into its own branch
    ui::BusyCursor busy;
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
    // The current node is kept by key across the reload and collapse, then selected again.
    const int node = currentNode();
    reopenTree();
    collapseAll();
    selectNode(node);
}

void TfStructura::search()
{
    reference::FindDialog find(this);
    // findNext's result is dropped and false is always returned, so the dialog never reports
    // success.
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
    // The search runs forward from the node after the current one, is case-sensitive and does not
    // wrap. If the current node is not in the order, indexOf gives -1, so i starts at 0 and the i
    // > 0 test ends the loop at once.
    for (qsizetype i = order.indexOf(from) + 1; i > 0 && i < order.size(); ++i)
        if (textOf(order[i]).contains(text)) {
            selectNode(order[i]);
            return true;
        }
    return false;
}

void TfStructura::showHelp()
{
    Show_Help(4, this);
}

} // namespace zelvar
