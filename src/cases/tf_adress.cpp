/*
 * Keeps the address registry: a tree of localities, streets, houses and apartments loaded from the
 * dAdress rows, which the user adds to, renames, deletes and searches. Each write goes to the
 * dataset first and then patches the tree model by hand. m_writing is raised around those writes
 * so that the dataset's reset signal does not rebuild the tree in the middle of them. One hidden
 * registry, held in s_hidden, serves pickAddress and the work menu. addressPicker destroys that
 * registry and runs a registry of its own. The small TextDialog asks for house and apartment
 * numbers and for the search text.
 */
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
#include "ui/form_binding.h"
#include "ui/input_checks.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace zelvar {

namespace {

// A QPointer turns null once the hidden registry is deleted, whether by destroyHiddenInstance or
// by its owner. pickAddress relies on this after its modal run.
QPointer<TfAdress> s_hidden;

// The columns of dAdress: ID is the node key; ID_PARENT is the parent key, null for a top node;
// NAIM is the node's text; STATE is the level, which the tree uses as the node's kind.
const QString kId = QStringLiteral("ID");
const QString kParent = QStringLiteral("ID_PARENT");
const QString kText = QStringLiteral("NAIM");
const QString kState = QStringLiteral("STATE");

// A dialog of one text box: the house or apartment number, or the text
// the registry is searched for.
class TextDialog : public QDialog
{
public:
    // maxLength is only handed to the length check in accept; the search dialog passes 0 and an
    // empty label.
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
        // With an empty label, as in the search dialog, only the box and the buttons show.
        l->setVisible(!label.isEmpty());
        auto *buttons = new QDialogButtonBox(this);
        m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
        m_ok->setObjectName(QStringLiteral("OK"));
        // As the default button, OK is pressed by Enter from the text box.
        m_ok->setDefault(true);
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
        // Goes through the overridden accept, so OK cannot close the dialog with a text that fails
        // the length check.
        connect(buttons, &QDialogButtonBox::accepted, this, &TextDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(l);
        layout->addWidget(m_edit);
        layout->addWidget(buttons);
        // The dialog takes the size of its contents and cannot be resized.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    QLineEdit *edit() const { return m_edit; }
    QPushButton *okButton() const { return m_ok; }
    // Callers treat a text that is empty after trimming as a cancel.
    QString text() const { return m_edit->text().trimmed(); }

    void accept() override
    {
        // What does not fit the registry is refused, never cut.
        if (ui::FormBinding::fitsLength(this, m_label, text(), m_maxLength))
            QDialog::accept();
    }

private:
    QLineEdit *m_edit;
    QPushButton *m_ok;
    int m_maxLength;
    QString m_label;
};

// House gives "д." and any other level gives "кв."; only House and Apartment are ever passed. A
// house typed as 12 is stored as "д.12".
QString prefixOf(int level)
{
    return level == TfAdress::House ? QStringLiteral("д.") : QStringLiteral("кв.");
}

} // namespace

// The tree's node kind comes from STATE, and icons come from the level. The dataset is shared
// through the data module, so it may already be open.
TfAdress::TfAdress(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfAdress"), mode, parent)
    , ui::TreeWindow(this, {.kind = kState}, reference::addressIcon)
{
    setWindowTitle(QStringLiteral("Адресный реестр"));
    m_dataset = TDM::instance()->dataset(QStringLiteral("dAdress"));
    if (!m_dataset->isOpen())
        m_dataset->open();

    tree()->setIconSize(QSize(18, 18));
    // A double-click chooses only while the window serves as a picker, which is when choose is
    // enabled.
    connect(tree(), &QAbstractItemView::doubleClicked, this, [this] {
        if (chooseAction()->isEnabled())
            chooseNode();
    });

    addMenu()->setTitle(QStringLiteral("Добавить (Ins)"));
    const char *const addTexts[] = {"Добавить административное образование", "Добавиь улицу, проспект, переулок",
                                    "Добавить дом, корпус", "Добавить квартиру"};
    // Levels 1 to 4 fill m_add[0] to m_add[3]. addCommand and updateAddItems rely on the index
    // being level − 1.
    for (int level = Locality; level <= Apartment; ++level) {
        m_add[level - 1] = addMenu()->addAction(reference::addressIcon(level), QString::fromUtf8(addTexts[level - 1]));
        m_add[level - 1]->setObjectName(QStringLiteral("Add%1").arg(level));
    }
    m_add[0]->setToolTip(QStringLiteral("Город, район, населенный пункт"));
    connect(m_add[0], &QAction::triggered, this, &TfAdress::addLocality);
    connect(m_add[1], &QAction::triggered, this, &TfAdress::addStreet);
    connect(m_add[2], &QAction::triggered, this, &TfAdress::addHouse);
    connect(m_add[3], &QAction::triggered, this, &TfAdress::addApartment);

    buildToolBar();
    statusBar()->setSizeGripEnabled(mode == Mode::Ordinary);

    // A reset caused by anyone else reloads the tree. The window's own writes skip this, since
    // addNode, renameNode and deleteNode update the model themselves.
    connect(m_dataset, &Dataset::reset, this, [this] {
        if (!m_writing)
            rebuild();
    });
    rebuild();
    // Choosing stays off until a picker turns it on.
    setChooseEnabled(false);
    if (model()->rowCount() > 0)
        tree()->setCurrentIndex(model()->index(0, 0));
    resize(620, 640);
    // A size stored for an ordinary window replaces the default 620×640.
    if (mode == Mode::Ordinary)
        storage().load();
}

TfAdress::~TfAdress() = default;

void TfAdress::buildToolBar()
{
    using ui::CommandIcon;
    // The buttons after the add menu are pictures whose hint is their text.
    const auto picture = [](const QString &text, CommandIcon icon, const QKeySequence &key = QKeySequence()) {
        // The buttons carry no caption, so the text becomes the tooltip only.
        return ui::ToolCommand{.text = text, .hint = text, .icon = icon, .key = key, .caption = false};
    };
    ui::CommandToolBar *bar = toolBar();
    chooseAction()->setToolTip(QStringLiteral("(Ctrl+<-)"));
    bar->addMenuButton(QStringLiteral("Добавить (Ins)"), CommandIcon::Add, addMenu(), QStringLiteral("AddButton"));
    bar->addCommand(picture(QStringLiteral("Редактировать (F4)"), CommandIcon::Edit, Qt::Key_F4), this, &TfAdress::editNode);
    bar->addCommand(picture(QStringLiteral("Удалить (Ctrl+Del)"), CommandIcon::Delete, QKeySequence(Qt::CTRL | Qt::Key_Delete)),
                    this, &TfAdress::deleteNode);
    bar->addSeparator();
    bar->addCommand(picture(QStringLiteral("Раскрыть все (Ctrl+F10)"), CommandIcon::Expand, QKeySequence(Qt::CTRL | Qt::Key_F10)),
                    this, [this] { expandAll(); });
    bar->addCommand(picture(QStringLiteral("Свернуть все (Ctrl+F11)"), CommandIcon::Collapse, QKeySequence(Qt::CTRL | Qt::Key_F11)),
                    this, [this] { collapseAll(); });
    bar->addCommand(picture(QStringLiteral("Поиск (F7)"), CommandIcon::Find, Qt::Key_F7), this, &TfAdress::search);
    bar->addCommand(picture(QStringLiteral("Подсказка"), CommandIcon::Help), this, &TfAdress::showHelp);
}

// ---- the hidden registry and the pickers ----

TfAdress *TfAdress::createHiddenInstance(QWidget *owner)
{
    // At most one hidden registry exists at a time. It is a child of owner, so it dies with owner,
    // and s_hidden then reads null.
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
    // Deleting a null pointer does nothing, so this is harmless when no hidden registry exists.
    delete s_hidden.data();
}

std::optional<QString> TfAdress::pickAddress(QWidget *parent)
{
    TfAdress *registry = hiddenInstance();
    // The main window is preferred as owner, so the registry outlives the form that asked for it.
    if (!registry)
        registry = createHiddenInstance(TfMain::instance() ? static_cast<QWidget *>(TfMain::instance()) : parent);
    registry->setChooseEnabled(true);
    const int result = ui::dialogs().exec(registry);
    // The registry may have been destroyed while it ran modally. In that case registry dangles and
    // is not touched again.
    if (!s_hidden)
        return std::nullopt;
    registry->setChooseEnabled(false);
    // Accepted with no current node still yields nothing. Otherwise the status text, the full
    // address, is returned.
    if (result != QDialog::Accepted || registry->currentNode() < 0)
        return std::nullopt;
    return registry->statusText();
}

std::function<void(QAbstractItemView *)> addressPicker()
{
    return [](QAbstractItemView *grid) {
        // The next use of the registry makes a new one.
        TfAdress::destroyHiddenInstance();
        // A registry on the stack, owned by the grid's window and gone when the picker returns.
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
                                                  // While the hidden registry exists, the factory
                                                  // shows it as a plain window with choose off. It
                                                  // returns null, so no second registry is made.
                                                  if (TfAdress *hidden = TfAdress::hiddenInstance()) {
                                                      hidden->setChooseEnabled(false);
                                                      hidden->show();
                                                      hidden->raise();
                                                      hidden->activateWindow();
                                                      return nullptr;
                                                  }
                                                  return new TfAdress(mode, parent);
                                              });
    // Without a main window only the factory is registered: no picker and no hidden registry.
    if (!main)
        return;
    main->setPicker(4, addressPicker());
    TfAdress::createHiddenInstance(main);
}

// ---- the tree ----

void TfAdress::rebuild()
{
    // The current node is remembered by ID and selected again after the reload.
    const int keep = currentNode();
    loadTree(*m_dataset);
    if (keep >= 0)
        selectNode(keep);
}

int TfAdress::levelOf(int node) const
{
    // Negative kinds, as for an unknown node or no node, count as level 0.
    return std::max(model()->kindOf(node), 0);
}

int TfAdress::parentOf(int node) const
{
    return model()->parentOf(node);
}

QString TfAdress::fullAddress(int node) const
{
    return model()->pathOf(node, QStringLiteral(", "));
}

void TfAdress::updateAddItems()
{
    // Rows are the current level from 0 (no node) to 4; columns are Locality to Apartment. For a
    // house (3) the row is false,false,true,true: a house beside it or an apartment under it. For
    // a street (2) the row allows a locality, a street or a house.
    static const bool enabled[5][4] = {
        {true, false, false, false},  // no current node: a first locality
        {true, true, false, false},
        {true, true, true, false},
        {false, false, true, true},
        {false, false, false, true},
    };
    // The clamp keeps an unexpected level inside the table.
    const int level = std::clamp(levelOf(currentNode()), 0, 4);
    for (int i = 0; i < 4; ++i)
        m_add[i]->setEnabled(enabled[level][i]);
}

// ---- writing ----

bool TfAdress::fitsColumn(const QString &text, const QString &fieldLabel)
{
    const int f = m_dataset->fieldIndex(kText);
    // The limit is the declared length of NAIM, or 0 when the dataset has no such field.
    return ui::FormBinding::fitsLength(this, fieldLabel, text, f >= 0 ? m_dataset->fields()[size_t(f)].length : 0);
}

bool TfAdress::addNode(int parent, Level level, const QString &text)
{
    if (!fitsColumn(text, QStringLiteral("Адрес")))
        return false;
    // Raised before append so that the dataset's reset signals during the write do not rebuild the
    // tree.
    m_writing = true;
    bool ok = m_dataset->append();
    if (ok) {
        // A top node (parent 0) is stored with a null ID_PARENT.
        m_dataset->setValue(kParent, parent != 0 ? QVariant(parent) : QVariant());
        m_dataset->setValue(kText, text);
        m_dataset->setValue(kState, int(level));
        ok = m_dataset->post();
        // A failed post is cancelled so the dataset does not stay in insert mode.
        if (!ok)
            m_dataset->cancel();
    }
    m_writing = false;
    if (!ok)
        return false;
    // The key is read back from the posted row and becomes the new tree node's ID.
    const int id = m_dataset->value(kId).toInt();
    model()->insertNode(id, parent, level, text);
    selectNode(id);
    return true;
}

bool TfAdress::renameNode(int node, const QString &text)
{
    if (!fitsColumn(text, QStringLiteral("Адрес")))
        return false;
    const int row = m_dataset->findRow(kId, node);
    // A node with no row in the dataset is neither written nor renamed.
    if (row < 0)
        return false;
    m_writing = true;
    m_dataset->setCurrentRow(row);
    // When setValue fails, post is skipped; either way a failure is cancelled.
    bool ok = m_dataset->setValue(kText, text) && m_dataset->post();
    if (!ok)
        m_dataset->cancel();
    m_writing = false;
    if (!ok)
        return false;
    model()->setNodeText(node, text);
    selectNode(node);
    // The status bar shows the current node's full address, which contains the new text.
    updateStatus();
    return true;
}

std::optional<QString> TfAdress::chooseFromDirectory(Level level)
{
    const bool locality = level == Locality;
    const QString className = locality ? QStringLiteral("TfSp_Punkt") : QStringLiteral("TfSp_Street");
    // Only one directory window of a class may exist. An open one makes this command stop with a
    // warning.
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
    // Name and abbreviation are joined by a space. The trim drops that space when the abbreviation
    // is empty.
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
    // An empty number counts as a cancel.
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted || dialog.text().isEmpty())
        return std::nullopt;
    return dialog.text();
}

// ---- commands ----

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
    // The directory is asked before the current node is checked. The new street goes under a
    // current locality; from any other level it goes beside the current node, under its parent.
    addNode(levelOf(current) == Locality ? current : parentOf(current), Street, *text);
}

void TfAdress::addHouse()
{
    const auto number = askNumber(House, QString());
    const int current = currentNode();
    if (!number || current < 0)
        return;
    // Under a current street; from a house it becomes a sibling under the same street.
    addNode(levelOf(current) == Street ? current : parentOf(current), House, prefixOf(House) + *number);
}

void TfAdress::addApartment()
{
    const auto number = askNumber(Apartment, QString());
    const int current = currentNode();
    if (!number || current < 0)
        return;
    // Under a current house; from an apartment it becomes a sibling under the same house.
    addNode(levelOf(current) == House ? current : parentOf(current), Apartment, prefixOf(Apartment) + *number);
}

void TfAdress::editNode()
{
    const int node = currentNode();
    if (node < 0)
        return;
    const int level = levelOf(node);
    std::optional<QString> text;
    // Localities and streets are picked again from their directories. House and apartment numbers
    // are retyped, starting from the stored text with its prefix, and are stored as typed. A
    // level-0 node changes nothing.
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
    const QList<int> doomed = model()->branchOf(node);
    // The node to select next is found before the model loses the branch.
    const int next = nodeAfterRemoval(node);

    m_writing = true;
    bool all = true;
    for (const int id : std::as_const(doomed)) {
        const int row = m_dataset->findRow(kId, id);
        // A branch node with no dataset row is skipped.
        if (row < 0)
            continue;
        m_dataset->setCurrentRow(row);
        if (!m_dataset->remove()) {
            all = false;
            break;  // refused: the data module has said why
        }
    }
    m_writing = false;
    // After a refusal part of the branch may already be deleted, so the tree is reloaded from the
    // dataset instead of patched.
    if (!all) {
        rebuild();
        return;
    }
    model()->removeNode(node);
    if (next >= 0)
        selectNode(next);
    updateStatus();
}

void TfAdress::search()
{
    TextDialog dialog(QStringLiteral("AddressSearch"), QStringLiteral("Фильтр"), QString(), 0, this);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted || dialog.text().isEmpty())
        return;
    // The match is a substring test that ignores case, over the nodes in tree order.
    const QString wanted = dialog.text().toUpper();
    QList<int> found;
    for (const int node : nodesInOrder())
        if (textOf(node).toUpper().contains(wanted))
            found << node;
    // All matches are fixed when the first dialog is accepted; text typed into the reopened dialog
    // does not change them. Each match is selected and expanded, and Cancel ends the walk.
    for (const int node : std::as_const(found)) {
        selectNode(node);
        tree()->expand(model()->indexOf(node));
        dialog.okButton()->setText(QStringLiteral("Следующий"));
        if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
            return;
    }
    // Shown after the last match, or at once when nothing matched.
    ui::dialogs().message(this, ui::Dialogs::Icon::Information, QString(), QStringLiteral("Поиск закончен!"),
                          QMessageBox::Ok, QMessageBox::Ok);
}

void TfAdress::showHelp()
{
    Show_Help(4, this);
}

} // namespace zelvar
