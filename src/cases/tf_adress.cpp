#include "cases/tf_adress.h"

#include "app/tf_help.h"
#include "app/tf_main.h"
#include "app/window_catalog.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "reference/reference_icons.h"
#include "reference/reference_windows.h"
#include "reference/tf_directory.h"
#include "ui/dialogs.h"
#include "ui/input_checks.h"

#include <QAction>
#include <QCollator>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace zelvar {

namespace {

QPointer<TfAdress> s_hidden;

const QString kId = QStringLiteral("ID");
const QString kParent = QStringLiteral("ID_PARENT");
const QString kText = QStringLiteral("NAIM");
const QString kState = QStringLiteral("STATE");

// A dialog of one text box: the house or apartment number, or the text
// the registry is searched for.
class TextDialog : public QDialog
{
public:
    TextDialog(const QString &name, const QString &caption, const QString &label, int maxLength, QWidget *parent)
        : QDialog(parent)
        , m_maxLength(maxLength)
        , m_label(label)
    {
        setObjectName(name);
        setWindowTitle(caption);
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("Text"));
        m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
        auto *l = new QLabel(label, this);
        l->setBuddy(m_edit);
        l->setVisible(!label.isEmpty());
        auto *buttons = new QDialogButtonBox(this);
        m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        m_ok->setObjectName(QStringLiteral("OK"));
        m_ok->setDefault(true);
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        connect(buttons, &QDialogButtonBox::accepted, this, &TextDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(l);
        layout->addWidget(m_edit);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    QLineEdit *edit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    QString text() const { return m_edit->text().trimmed(); }

    void accept() override
    {
        // What does not fit the registry is refused, never cut.
        if (m_maxLength > 0 && text().size() > m_maxLength) {
            QString name = m_label;
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            ui::dialogs().warning(this, ui::tooLongText(name, text().size(), m_maxLength));
            return;
        }
        QDialog::accept();
    }

private:
    QLineEdit *m_edit;
    QPushButton *m_ok;
    int m_maxLength;
    QString m_label;
};

QString prefixOf(int level)
{
    return level == TfAdress::House ? QStringLiteral("д.") : QStringLiteral("кв.");
}

} // namespace

TfAdress::TfAdress(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfAdress"), mode, parent)
{
    setWindowTitle(QStringLiteral("Адресный реестр"));
    m_dataset = TDM::instance()->dataset(QStringLiteral("dAdress"));
    if (!m_dataset->isOpen())
        m_dataset->open();

    m_model = new QStandardItemModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setModel(m_model);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        m_status->setText(fullAddress(currentNode()));
    });
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIconSize(QSize(18, 18));
    m_tree->setUniformRowHeights(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex at = m_tree->indexAt(pos);
        if (at.isValid())
            m_tree->setCurrentIndex(at);
        m_addMenu->popup(m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_tree, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_choose->isEnabled())
            chooseNode();
    });

    m_addMenu = new QMenu(QStringLiteral("Добавить (Ins)"), this);
    m_addMenu->setToolTipsVisible(true);
    const char *const addTexts[] = {"Добавить административное образование", "Добавиь улицу, проспект, переулок",
                                    "Добавить дом, корпус", "Добавить квартиру"};
    for (int level = Locality; level <= Apartment; ++level) {
        m_add[level - 1] = m_addMenu->addAction(reference::addressIcon(level), QString::fromUtf8(addTexts[level - 1]));
        m_add[level - 1]->setObjectName(QStringLiteral("Add%1").arg(level));
    }
    m_add[0]->setToolTip(QStringLiteral("Город, район, населенный пункт"));
    connect(m_add[0], &QAction::triggered, this, &TfAdress::addLocality);
    connect(m_add[1], &QAction::triggered, this, &TfAdress::addStreet);
    connect(m_add[2], &QAction::triggered, this, &TfAdress::addHouse);
    connect(m_add[3], &QAction::triggered, this, &TfAdress::addApartment);
    connect(m_addMenu, &QMenu::aboutToShow, this, &TfAdress::updateAddItems);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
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

    connect(m_dataset, &Dataset::reset, this, [this] {
        if (!m_writing)
            rebuild();
    });
    rebuild();
    setChooseEnabled(false);
    if (m_model->rowCount() > 0)
        m_tree->setCurrentIndex(m_model->index(0, 0));
    resize(620, 640);
    if (mode == Mode::Ordinary)
        storage().load();
}

TfAdress::~TfAdress() = default;

void TfAdress::buildToolBar()
{
    auto add = [this](const QString &text, const QString &hint, reference::CommandIcon icon, const QKeySequence &key,
                      bool caption) {
        QAction *a = m_toolBar->addAction(reference::commandIcon(icon), text);
        a->setToolTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        if (!caption)
            if (auto *b = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(a)))
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return a;
    };
    m_choose = add(QStringLiteral("Выбрать"), QStringLiteral("(Ctrl+<-)"), reference::CommandIcon::Choose,
                   QKeySequence(Qt::CTRL | Qt::Key_Left), true);
    connect(m_choose, &QAction::triggered, this, &TfAdress::chooseNode);

    auto *addButton = new QToolButton(m_toolBar);
    addButton->setObjectName(QStringLiteral("AddButton"));
    addButton->setText(QStringLiteral("Добавить (Ins)"));
    addButton->setIcon(reference::commandIcon(reference::CommandIcon::Add));
    addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton->setMenu(m_addMenu);
    addButton->setPopupMode(QToolButton::InstantPopup);
    m_toolBar->addWidget(addButton);
    auto *insert = new QAction(this);
    insert->setShortcut(QKeySequence(Qt::Key_Insert));
    insert->setShortcutContext(Qt::WindowShortcut);
    connect(insert, &QAction::triggered, this, [this] {
        const QModelIndex current = m_tree->currentIndex();
        const QPoint at = current.isValid() ? m_tree->visualRect(current).bottomLeft() + QPoint(24, 0)
                                            : m_tree->viewport()->rect().center();
        m_addMenu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    QWidget::addAction(insert);

    connect(add(QStringLiteral("Редактировать (F4)"), QStringLiteral("Редактировать (F4)"), reference::CommandIcon::Edit,
                QKeySequence(Qt::Key_F4), false),
            &QAction::triggered, this, &TfAdress::editNode);
    connect(add(QStringLiteral("Удалить (Ctrl+Del)"), QStringLiteral("Удалить (Ctrl+Del)"), reference::CommandIcon::Delete,
                QKeySequence(Qt::CTRL | Qt::Key_Delete), false),
            &QAction::triggered, this, &TfAdress::deleteNode);
    m_toolBar->addSeparator();
    connect(add(QStringLiteral("Раскрыть все (Ctrl+F10)"), QStringLiteral("Раскрыть все (Ctrl+F10)"),
                reference::CommandIcon::Expand, QKeySequence(Qt::CTRL | Qt::Key_F10), false),
            &QAction::triggered, this, &TfAdress::expandAll);
    connect(add(QStringLiteral("Свернуть все (Ctrl+F11)"), QStringLiteral("Свернуть все (Ctrl+F11)"),
                reference::CommandIcon::Collapse, QKeySequence(Qt::CTRL | Qt::Key_F11), false),
            &QAction::triggered, this, &TfAdress::collapseAll);
    connect(add(QStringLiteral("Поиск (F7)"), QStringLiteral("Поиск (F7)"), reference::CommandIcon::Find,
                QKeySequence(Qt::Key_F7), false),
            &QAction::triggered, this, &TfAdress::search);
    connect(add(QStringLiteral("Подсказка"), QStringLiteral("Подсказка"), reference::CommandIcon::Help, QKeySequence(), false),
            &QAction::triggered, this, &TfAdress::showHelp);
}

// ---- the hidden registry and the pickers ----

TfAdress *TfAdress::createHiddenInstance(QWidget *owner)
{
    if (!s_hidden) {
        s_hidden = new TfAdress(Mode::Ordinary, owner);
        s_hidden->hide();
    }
    return s_hidden;
}

TfAdress *TfAdress::hiddenInstance()
{
    return s_hidden;
}

void TfAdress::destroyHiddenInstance()
{
    delete s_hidden.data();
}

std::optional<QString> TfAdress::pickAddress(QWidget *parent)
{
    TfAdress *registry = hiddenInstance();
    if (!registry)
        registry = createHiddenInstance(TfMain::instance() ? static_cast<QWidget *>(TfMain::instance()) : parent);
    registry->setChooseEnabled(true);
    const int result = ui::dialogs().exec(registry);
    if (!s_hidden)
        return std::nullopt;
    registry->setChooseEnabled(false);
    if (result != QDialog::Accepted || registry->currentNode() < 0)
        return std::nullopt;
    return registry->statusText();
}

std::function<void(QAbstractItemView *)> addressPicker()
{
    return [](QAbstractItemView *grid) {
        // The next use of the registry makes a new one.
        TfAdress::destroyHiddenInstance();
        TfAdress registry(TfFormStyle::Mode::Ordinary, grid ? grid->window() : nullptr);
        registry.setChooseEnabled(true);
        if (ui::dialogs().exec(&registry) == QDialog::Accepted && registry.currentNode() >= 0)
            writePickedValue(grid, registry.statusText());
    };
}

void registerAddressRegistry(TfMain *main)
{
    // While the hidden registry exists the work menu shows it as an
    // ordinary window; otherwise it opens a child of the main window.
    WindowCatalog::instance().registerFactory(QStringLiteral("TfAdress"),
                                              [](TfFormStyle::Mode mode, QWidget *parent) -> TfFormStyle * {
                                                  if (TfAdress *hidden = TfAdress::hiddenInstance()) {
                                                      hidden->setChooseEnabled(false);
                                                      hidden->show();
                                                      hidden->raise();
                                                      hidden->activateWindow();
                                                      return nullptr;
                                                  }
                                                  return new TfAdress(mode, parent);
                                              });
    if (!main)
        return;
    main->setPicker(4, addressPicker());
    TfAdress::createHiddenInstance(main);
}

// ---- the tree ----

void TfAdress::rebuild()
{
    const int keep = currentNode();
    m_model->clear();
    m_items.clear();
    for (int r = 0; r < m_dataset->rowCount(); ++r) {
        const int id = m_dataset->value(r, kId).toInt();
        auto *item = new QStandardItem(m_dataset->value(r, kText).toString());
        const int level = m_dataset->value(r, kState).toInt();
        item->setData(id, IdRole);
        item->setData(level, LevelRole);
        item->setData(m_dataset->value(r, kParent).toInt(), Qt::UserRole + 10);
        item->setIcon(reference::addressIcon(level));
        item->setEditable(false);
        m_items.insert(id, item);
    }
    // Parents first, whatever the order of the rows; a node whose parent
    // is gone stands at the top rather than vanish.
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QHash<QStandardItem *, QList<QStandardItem *>> children;
    QList<QStandardItem *> top;
    for (QStandardItem *item : std::as_const(m_items)) {
        const int parent = item->data(Qt::UserRole + 10).toInt();
        QStandardItem *p = parent != 0 ? m_items.value(parent) : nullptr;
        if (p && p != item)
            children[p].append(item);
        else
            top.append(item);
    }
    auto byText = [&collator](QStandardItem *a, QStandardItem *b) {
        const int c = collator.compare(a->text(), b->text());
        return c != 0 ? c < 0 : a->data(IdRole).toInt() < b->data(IdRole).toInt();
    };
    std::function<void(QStandardItem *, QList<QStandardItem *> &)> attach = [&](QStandardItem *parent, QList<QStandardItem *> &list) {
        std::sort(list.begin(), list.end(), byText);
        for (QStandardItem *child : list) {
            parent->appendRow(child);
            attach(child, children[child]);
        }
    };
    attach(m_model->invisibleRootItem(), top);

    m_status->clear();
    if (keep >= 0)
        selectNode(keep);
}

void TfAdress::insertSorted(QStandardItem *parent, QStandardItem *item)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int row = 0;
    while (row < parent->rowCount() && collator.compare(parent->child(row)->text(), item->text()) <= 0)
        ++row;
    parent->insertRow(row, item);
}

QStandardItem *TfAdress::placeItem(int id, int parent, int level, const QString &text)
{
    auto *item = new QStandardItem(reference::addressIcon(level), text);
    item->setData(id, IdRole);
    item->setData(level, LevelRole);
    item->setData(parent, Qt::UserRole + 10);
    item->setEditable(false);
    m_items.insert(id, item);
    QStandardItem *p = parent != 0 ? m_items.value(parent) : nullptr;
    insertSorted(p ? p : m_model->invisibleRootItem(), item);
    return item;
}

QString TfAdress::statusText() const
{
    return m_status->text();
}

void TfAdress::setChooseEnabled(bool enabled)
{
    m_choose->setEnabled(enabled);
}

int TfAdress::currentNode() const
{
    const QModelIndex i = m_tree->currentIndex();
    return i.isValid() ? i.data(IdRole).toInt() : -1;
}

int TfAdress::levelOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    return item ? item->data(LevelRole).toInt() : 0;
}

int TfAdress::parentOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    if (!item)
        return 0;
    const QStandardItem *p = item->parent();
    return p ? p->data(IdRole).toInt() : 0;
}

QString TfAdress::textOf(int node) const
{
    const QStandardItem *item = m_items.value(node);
    return item ? item->text() : QString();
}

bool TfAdress::selectNode(int node)
{
    QStandardItem *item = m_items.value(node);
    if (!item)
        return false;
    for (QStandardItem *p = item->parent(); p; p = p->parent())
        m_tree->expand(p->index());
    m_tree->setCurrentIndex(item->index());
    m_tree->scrollTo(item->index());
    return true;
}

QString TfAdress::fullAddress(int node) const
{
    QStringList texts;
    for (const QStandardItem *item = m_items.value(node); item; item = item->parent())
        texts.prepend(item->text());
    return texts.join(QStringLiteral(", "));
}

void TfAdress::updateAddItems()
{
    static const bool enabled[5][4] = {
        {true, false, false, false},  // no current node: a first locality
        {true, true, false, false},
        {true, true, true, false},
        {false, false, true, true},
        {false, false, false, true},
    };
    const int level = std::clamp(levelOf(currentNode()), 0, 4);
    for (int i = 0; i < 4; ++i)
        m_add[i]->setEnabled(enabled[level][i]);
}

// ---- writing ----

bool TfAdress::fitsColumn(const QString &text, const QString &fieldLabel)
{
    const int f = m_dataset->fieldIndex(kText);
    const int max = f >= 0 ? m_dataset->fields()[size_t(f)].length : 0;
    if (max <= 0 || text.size() <= max)
        return true;
    ui::dialogs().warning(this, ui::tooLongText(fieldLabel, text.size(), max));
    return false;
}

bool TfAdress::addNode(int parent, Level level, const QString &text)
{
    if (!fitsColumn(text, QStringLiteral("Адрес")))
        return false;
    m_writing = true;
    bool ok = m_dataset->append();
    if (ok) {
        m_dataset->setValue(kParent, parent != 0 ? QVariant(parent) : QVariant());
        m_dataset->setValue(kText, text);
        m_dataset->setValue(kState, int(level));
        ok = m_dataset->post();
        if (!ok)
            m_dataset->cancel();
    }
    m_writing = false;
    if (!ok)
        return false;
    const int id = m_dataset->value(kId).toInt();
    placeItem(id, parent, level, text);
    selectNode(id);
    return true;
}

bool TfAdress::renameNode(int node, const QString &text)
{
    if (!fitsColumn(text, QStringLiteral("Адрес")))
        return false;
    const int row = m_dataset->findRow(kId, node);
    if (row < 0)
        return false;
    m_writing = true;
    m_dataset->setCurrentRow(row);
    bool ok = m_dataset->setValue(kText, text) && m_dataset->post();
    if (!ok)
        m_dataset->cancel();
    m_writing = false;
    if (!ok)
        return false;
    QStandardItem *item = m_items.value(node);
    item->setText(text);
    // Its place among its brothers follows the new text.
    QStandardItem *parent = item->parent() ? item->parent() : m_model->invisibleRootItem();
    const QList<QStandardItem *> taken = parent->takeRow(item->row());
    insertSorted(parent, taken.front());
    selectNode(node);
    m_status->setText(fullAddress(node));
    return true;
}

std::optional<QString> TfAdress::chooseFromDirectory(Level level)
{
    const bool locality = level == Locality;
    const QString className = locality ? QStringLiteral("TfSp_Punkt") : QStringLiteral("TfSp_Street");
    if (TfDirectory::existing(className)) {
        ui::dialogs().warning(this, locality ? QStringLiteral("Справочник населенных пунктов уже открыт!")
                                             : QStringLiteral("Справочник улиц уже открыт!"));
        return std::nullopt;
    }
    std::unique_ptr<TfDirectory> directory = TfDirectory::create(className, this);
    directory->setChooseEnabled(true);
    if (ui::dialogs().exec(directory.get()) != QDialog::Accepted)
        return std::nullopt;
    Dataset *source = directory->dataset();
    if (source->currentRow() < 0)
        return std::nullopt;
    const QString name = source->value(locality ? QStringLiteral("NAIM_PUNKT") : QStringLiteral("NAIM_STREET")).toString();
    const QString kind = source->value(locality ? QStringLiteral("PUNKT_SOCR") : QStringLiteral("STREET_SOCR")).toString();
    return (name + QLatin1Char(' ') + kind).trimmed();
}

std::optional<QString> TfAdress::askNumber(Level level, const QString &preset)
{
    const int f = m_dataset->fieldIndex(kText);
    const int max = f >= 0 ? m_dataset->fields()[size_t(f)].length : 0;
    // A new number is stored after its prefix; an edited one as typed.
    const int room = preset.isNull() && max > 0 ? max - int(prefixOf(level).size()) : max;
    TextDialog dialog(QStringLiteral("HouseDialog"), QStringLiteral("Дом, корпус, квартира"),
                      level == House ? QStringLiteral("Дом/корпус:") : QStringLiteral("Квартира:"), room, this);
    dialog.edit()->setText(preset);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted || dialog.text().isEmpty())
        return std::nullopt;
    return dialog.text();
}

// ---- commands ----

void TfAdress::chooseNode()
{
    if (m_choose->isEnabled())
        accept();
}

void TfAdress::addLocality()
{
    const auto text = chooseFromDirectory(Locality);
    if (!text)
        return;
    const int current = currentNode();
    // Beside a locality, otherwise under the current node.
    const int parent = current < 0 ? 0 : (levelOf(current) == Locality ? parentOf(current) : current);
    addNode(parent, Locality, *text);
}

void TfAdress::addStreet()
{
    const auto text = chooseFromDirectory(Street);
    const int current = currentNode();
    if (!text || current < 0)
        return;
    addNode(levelOf(current) == Locality ? current : parentOf(current), Street, *text);
}

void TfAdress::addHouse()
{
    const auto number = askNumber(House, QString());
    const int current = currentNode();
    if (!number || current < 0)
        return;
    addNode(levelOf(current) == Street ? current : parentOf(current), House, prefixOf(House) + *number);
}

void TfAdress::addApartment()
{
    const auto number = askNumber(Apartment, QString());
    const int current = currentNode();
    if (!number || current < 0)
        return;
    addNode(levelOf(current) == House ? current : parentOf(current), Apartment, prefixOf(Apartment) + *number);
}

void TfAdress::editNode()
{
    const int node = currentNode();
    if (node < 0)
        return;
    const int level = levelOf(node);
    std::optional<QString> text;
    if (level == Locality || level == Street)
        text = chooseFromDirectory(Level(level));
    else if (level == House || level == Apartment)
        text = askNumber(Level(level), textOf(node));
    if (text)
        renameNode(node, *text);
}

void TfAdress::deleteNode()
{
    const int node = currentNode();
    if (node < 0)
        return;
    if (ui::dialogs().message(this, ui::Dialogs::Icon::Question, QString(),
                              QStringLiteral("Вы действительно хотите удалить адрес '") + textOf(node) + QStringLiteral("'")
                                  + QStringLiteral("?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // The node goes with everything under it: nothing is left unreachable.
    QList<int> doomed;
    std::function<void(const QStandardItem *)> collect = [&](const QStandardItem *item) {
        for (int r = 0; r < item->rowCount(); ++r)
            collect(item->child(r));
        doomed << item->data(IdRole).toInt();
    };
    collect(m_items.value(node));
    QStandardItem *item = m_items.value(node);
    const QModelIndex index = item->index();
    const QModelIndex after = index.sibling(index.row() + 1, 0).isValid() ? index.sibling(index.row() + 1, 0)
                              : index.row() > 0                          ? index.sibling(index.row() - 1, 0)
                                                                         : index.parent();
    const int next = after.isValid() ? after.data(IdRole).toInt() : -1;

    m_writing = true;
    bool all = true;
    for (const int id : std::as_const(doomed)) {
        const int row = m_dataset->findRow(kId, id);
        if (row < 0)
            continue;
        m_dataset->setCurrentRow(row);
        if (!m_dataset->remove()) {
            all = false;
            break;  // refused: the data module has said why
        }
    }
    m_writing = false;
    if (!all) {
        rebuild();
        return;
    }
    for (const int id : std::as_const(doomed))
        m_items.remove(id);
    QStandardItem *parent = item->parent() ? item->parent() : m_model->invisibleRootItem();
    parent->removeRow(item->row());
    if (next >= 0)
        selectNode(next);
    m_status->setText(fullAddress(currentNode()));
}

void TfAdress::search()
{
    TextDialog dialog(QStringLiteral("AddressSearch"), QStringLiteral("Фильтр"), QString(), 0, this);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted || dialog.text().isEmpty())
        return;
    const QString wanted = dialog.text().toUpper();
    QList<int> found;
    std::function<void(const QStandardItem *)> walk = [&](const QStandardItem *parent) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            const QStandardItem *child = parent->child(r);
            if (child->text().toUpper().contains(wanted))
                found << child->data(IdRole).toInt();
            walk(child);
        }
    };
    walk(m_model->invisibleRootItem());
    for (const int node : std::as_const(found)) {
        selectNode(node);
        m_tree->expand(m_items.value(node)->index());
        dialog.okButton()->setText(QStringLiteral("Следующий"));
        if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
            return;
    }
    ui::dialogs().message(this, ui::Dialogs::Icon::Information, QString(), QStringLiteral("Поиск закончен!"),
                          QMessageBox::Ok, QMessageBox::Ok);
}

void TfAdress::expandAll()
{
    m_tree->expandAll();
}

void TfAdress::collapseAll()
{
    m_tree->collapseAll();
}

void TfAdress::showHelp()
{
    Show_Help(4, this);
}

} // namespace zelvar
