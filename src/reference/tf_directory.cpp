/*
 * Builds the window of a reference directory from its DirectoryDescription, which it keeps by
 * reference, so the description must outlive the window. The constructor opens the shared dataset
 * and lays out the toolbar, grid and status bar. It also registers the window by class name, so
 * that existing() can find it. Toolbar commands work on that dataset through append, edit and
 * remove and the edit dialog. The filter closes the dataset, sets a main condition on the search
 * field and reopens it; removeFilter undoes this, and both keep the current ID where they can.
 * done and closeEvent cancel a pending insert or edit and save the grid layout, and the destructor
 * drops any filter and the registry entry.
 */
#include "reference/tf_directory.h"

#include "app/form_storage.h"
#include "app/tf_help.h"
#include "base/ini_file.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/sql_text.h"
#include "reference/directory_edit_dialog.h"
#include "reference/find_dialog.h"
#include "text/plural.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_header.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_selection.h"
#include "ui/grid_window.h"
#include "ui/input_checks.h"
#include "ui/record_navigator.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zelvar {

using namespace reference;

namespace {

// There is one registry per process, keyed by class name. A later window of the same class
// replaces the entry, and the destructor removes the entry only if it still points at that window.
QHash<QString, TfDirectory *> &openWindows()
{
    static QHash<QString, TfDirectory *> windows;
    return windows;
}

// A cell of a key column shows the text of the row it points at, and a
// cell of a stored position the text of that position.
class TextOfValueDelegate : public ui::GridItemDelegate
{
public:
    // m_source is looked up once, here. With no lookup or no data module it stays null, and only
    // choices or the base text are used. As a QPointer it also turns null if that dataset is
    // destroyed.
    TextOfValueDelegate(QAbstractItemView *grid, const ColumnDescription &column)
        : ui::GridItemDelegate(grid)
        , m_column(column)
        , m_source(column.lookup.isSet() && TDM::instance() ? TDM::instance()->dataset(column.lookup.dataset) : nullptr)
    {
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        ui::GridItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // a text, though the key is a number
    }

    // An empty value stays empty. With choices, the value is an index: "2" with three choices
    // shows choices[2], while "5" or "x" falls back to the raw text. Without choices, the lookup
    // dataset's row whose ID equals the value gives resultField. An ID that is not found gets the
    // base delegate's text.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString text = value.toString();
        if (text.isEmpty())
            return text;
        if (!m_column.choices.isEmpty()) {
            bool ok = false;
            const int i = text.toInt(&ok);
            return ok && i >= 0 && i < m_column.choices.size() ? m_column.choices[i] : text;
        }
        if (m_source) {
            const int row = m_source->findRow(QStringLiteral("ID"), text.toInt());
            if (row >= 0)
                return m_source->value(row, m_column.lookup.resultField).toString();
        }
        return ui::GridItemDelegate::displayText(value, locale);
    }

private:
    ColumnDescription m_column;
    QPointer<Dataset> m_source;
};

} // namespace

TfDirectory::TfDirectory(const DirectoryDescription &description, Mode mode, QWidget *parent)
    : TfFormStyle(description.className, mode, parent)
    , m_description(description)
{
    // The window is registered before anything else is built. A second window of the same class
    // replaces this entry.
    openWindows().insert(description.className, this);
    setWindowTitle(description.caption);
    m_dataset = TDM::instance()->dataset(description.dataset);
    // The dataset is opened only if it is not open yet, so a dataset already open for other
    // windows is left as it is.
    if (m_dataset && !m_dataset->isOpen())
        m_dataset->open();

    // The toolbar must exist before sizeHint is called further down, because sizeHint reads the
    // toolbar's width.
    const ui::GridWindowBody body = ui::makeGridWindowBody(this);
    m_toolBar = body.toolBar;
    m_grid = body.grid;
    buildToolBar();
    buildGrid();

    auto *statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(mode == Mode::Ordinary);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(QStringLiteral("Status"));
    statusBar->addWidget(m_status, 1);

    body.layout->addWidget(statusBar);

    setChooseEnabled(description.chooseEnabled);
    updateStatus();
    // Other modes skip both the first size and the stored settings, and their status bar gets no
    // size grip.
    if (mode == Mode::Ordinary) {
        resize(sizeHint());
        storage().load();  // a remembered size wins over the first one
    }
    m_grid->setFocus();
}

TfDirectory::~TfDirectory()
{
    // A filter of this window is not left on the shared dataset, where the
    // lookups of other windows would lose the rows it hides.
    if (m_filtered)
        removeFilter();
    // The entry is removed only when it is this window, so a newer window of the same class stays
    // findable.
    if (openWindows().value(m_description.className) == this)
        openWindows().remove(m_description.className);
}

std::unique_ptr<TfDirectory> TfDirectory::create(const QString &className, QWidget *parent)
{
    // An unknown class name gives nullptr. A known one gives an Ordinary-mode window bound to the
    // description that directory() returned.
    const DirectoryDescription *description = directory(className);
    if (!description)
        return nullptr;
    return std::make_unique<TfDirectory>(*description, Mode::Ordinary, parent);
}

TfDirectory *TfDirectory::existing(const QString &className)
{
    return openWindows().value(className);
}

QSize TfDirectory::sizeHint() const
{
    // The width is 60 plus each column's width for its character count, at least the toolbar's
    // width plus 20, and then clamped to 480..1200; the height is always 520. Example, before the
    // grid exists, with an 8 px average character: three 20-character columns give 60 + 480 = 540.
    // With a 400 px toolbar the minimum is 420, so the result is 540.
    int width = 60;
    for (const ColumnDescription &c : m_description.columns)
        width += m_grid ? m_grid->widthForCharacters(c.chars) : c.chars * fontMetrics().averageCharWidth();
    return {std::clamp(std::max(width, m_toolBar->sizeHint().width() + 20), 480, 1200), 520};
}

void TfDirectory::buildToolBar()
{
    using ui::CommandIcon;
    // A button without a caption: its text is its hint.
    auto add = [this](Command command, const QString &text, CommandIcon icon, const QKeySequence &key, bool caption) {
        // Only commands the description has get a button and an entry in m_actions. Every later
        // m_actions.value() check relies on a missing command giving nullptr.
        if (m_description.has(command))
            m_actions.insert(command, m_toolBar->addCommand({.text = text, .icon = icon, .key = key, .caption = caption, .name = text}));
    };
    // Choose, Filter, Reread and Help always show a caption. Add, Edit and Delete show one only
    // when the description does not ask for icon buttons.
    const bool captions = !m_description.iconButtons;
    add(Choose, QStringLiteral("Выбрать"), CommandIcon::Choose, QKeySequence(Qt::CTRL | Qt::Key_Left), true);
    add(Add, QStringLiteral("Добавить"), CommandIcon::Add, QKeySequence(Qt::Key_Insert), captions);
    add(Edit, QStringLiteral("Редактировать"), CommandIcon::Edit, QKeySequence(Qt::Key_F4), captions);
    add(Delete, QStringLiteral("Удалить"), CommandIcon::Delete, QKeySequence(Qt::Key_Delete), captions);
    add(Filter, QStringLiteral("Фильтр"), CommandIcon::Filter, QKeySequence(Qt::Key_F7), true);
    add(Reread, QStringLiteral("Обновить"), CommandIcon::Refresh, QKeySequence(), true);
    add(Help, QStringLiteral("Подсказка"), CommandIcon::Help, QKeySequence(), true);

    if (QAction *a = m_actions.value(Choose))
        connect(a, &QAction::triggered, this, &TfDirectory::chooseRecord);
    if (QAction *a = m_actions.value(Add))
        connect(a, &QAction::triggered, this, &TfDirectory::addRecord);
    if (QAction *a = m_actions.value(Edit))
        connect(a, &QAction::triggered, this, &TfDirectory::editRecord);
    if (QAction *a = m_actions.value(Delete))
        connect(a, &QAction::triggered, this, &TfDirectory::deleteRecords);
    if (QAction *a = m_actions.value(Filter)) {
        // The item is checkable. Its toggled handler is skipped while m_switching is set, so
        // setFilter can check the item without calling itself again.
        a->setCheckable(true);
        a->setToolTip(QStringLiteral("Фильтр"));
        connect(a, &QAction::toggled, this, [this](bool on) {
            if (!m_switching)
                setFilter(on);
        });
    }
    if (QAction *a = m_actions.value(Reread))
        connect(a, &QAction::triggered, this, &TfDirectory::reread);
    if (QAction *a = m_actions.value(Help))
        connect(a, &QAction::triggered, this, &TfDirectory::showHelp);
    // Extra commands are added whether or not has() lists them. Each one runs only when the
    // dataset has a current row, and gets this window and the dataset.
    for (const ExtraCommand &c : m_description.extraCommands) {
        const auto run = c.run;
        m_toolBar->addCommand({.text = c.text, .name = c.name}, this, [this, run] {
            if (m_dataset->currentRow() >= 0)
                run(this, *m_dataset);
        });
    }

    m_toolBar->addSeparator();
    // The navigator is bound to m_dataset, the same dataset whose model the grid shows.
    m_navigator = new ui::RecordNavigator(m_toolBar, m_dataset,
                                          {QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                                           QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись"),
                                           QStringLiteral("Обновить")});
    // The navigator's buttons are pictures with hints.
    for (int b = 0; b < ui::RecordNavigator::ButtonCount; ++b)
        m_toolBar->hideCaption(m_navigator->action(ui::RecordNavigator::Button(b)));
}

void TfDirectory::buildGrid()
{
    // By the data source's name: "dSp_..." alone would read as "ds" + "p_...".
    m_grid->setDatasetModel(TDM::instance()->model(QStringLiteral("ds") + m_description.dataset.mid(1)));
    QList<ui::DataGrid::Column> columns;
    for (const ColumnDescription &c : m_description.columns)
        columns.append({c.field, c.title, m_grid->widthForCharacters(c.chars), true});
    m_grid->setColumns(columns);
    // Only columns with a lookup or with choices get the text delegate. Each delegate holds its
    // own copy of the column description.
    for (const ColumnDescription &c : m_description.columns)
        if (c.lookup.isSet() || !c.choices.isEmpty())
            m_grid->setColumnDelegate(c.field, [c](ui::DataGrid *grid) { return new TextOfValueDelegate(grid, c); });
    m_grid->setReadOnly(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);  // no dead grey beside the last column
    m_grid->setRowLines(2);
    m_grid->setTitleLines(2);
    // Titles in navy on silver.
    QPalette titles = m_grid->titleHeader()->palette();
    titles.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
    titles.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    titles.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    m_grid->titleHeader()->setPalette(titles);
    m_grid->titleHeader()->setAutoFillBackground(true);

    // The stored layout is restored after the columns and their widths are set, so what it
    // restores is applied on top of them.
    storage().restoreGrid(m_grid);

    // The status line follows the count of ticked rows.
    connect(m_grid->rowSelection(), &ui::GridRowSelection::changed, this, &TfDirectory::updateStatus);
    // Order of checks: if Choose was enabled although the description does not enable it, the row
    // is chosen. Otherwise Edit runs if the directory has it, else Choose runs if it is enabled.
    // With none of these, a double click does nothing.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        // A chooser takes the row; a maintained directory edits it.
        if (isChooseEnabled() && !m_description.chooseEnabled)
            chooseRecord();
        else if (m_actions.value(Edit))
            editRecord();
        else if (isChooseEnabled())
            chooseRecord();
    });
}

QAction *TfDirectory::action(Command command) const
{
    return m_actions.value(command);
}

QString TfDirectory::statusText() const
{
    return m_status->text();
}

void TfDirectory::updateStatus()
{
    m_status->setText(QStringLiteral("Выделено ")
                      + text::countOf(m_grid->rowSelection()->count(), text::nouns::records));
}

void TfDirectory::setChooseEnabled(bool enabled)
{
    // Without a Choose command this does nothing, and isChooseEnabled then stays false.
    if (QAction *a = m_actions.value(Choose))
        a->setEnabled(enabled);
}

bool TfDirectory::isChooseEnabled() const
{
    const QAction *a = m_actions.value(Choose);
    return a && a->isEnabled();
}

QString TfDirectory::vID_nav()
{
    return ui::vID_nav(m_grid);
}

// ---- commands ----

void TfDirectory::chooseRecord()
{
    // accept() ends in done(), which cancels a pending insert or edit and saves the layout, plus
    // the settings in Ordinary mode.
    if (isChooseEnabled())
        accept();
}

void TfDirectory::runEditor()
{
    // This is reached only after append() or edit() succeeded. Any result but Accepted cancels
    // that pending state, so a closed dialog leaves no half-made record behind.
    DirectoryEditDialog dialog(m_description, m_dataset, this);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
        m_dataset->cancel();
    m_grid->setFocus();
}

void TfDirectory::addRecord()
{
    // Nothing happens without an Add command or with Editor::None. If the dataset refuses the
    // append, no editor opens.
    if (!m_actions.value(Add) || m_description.editor == Editor::None)
        return;
    if (!m_dataset->append())
        return;
    runEditor();
}

void TfDirectory::editRecord()
{
    // Editing needs an Edit command, an editor and a current row. If edit() fails, no dialog
    // opens.
    if (!m_actions.value(Edit) || m_description.editor == Editor::None || m_dataset->currentRow() < 0)
        return;
    if (!m_dataset->edit())
        return;
    runEditor();
}

void TfDirectory::deleteRecords()
{
    if (!m_actions.value(Delete))
        return;
    ui::GridRowSelection *selection = m_grid->rowSelection();
    // Ticked rows take precedence and are deleted by ID after one confirmation that names their
    // count. With none ticked, only the current row is deleted, after its own question.
    if (!selection->isEmpty()) {
        const QVariantList keys = selection->keys();
        if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить ") + text::countOf(keys.size(), text::nouns::records)
                                              + QStringLiteral(" из справочника?"),
                                    ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение")))
            return;
        m_dataset->removeRows(QStringLiteral("ID"), keys);  // a refusal is told; that row and the rest stay
        // Rows that stayed are no longer meant to be ticked.
        selection->clear();
    } else {
        if (m_dataset->currentRow() < 0)
            return;
        if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить запись из справочника?"), ui::Dialogs::Icon::Question,
                                    QStringLiteral("Подтверждение")))
            return;
        m_dataset->remove();
    }
    // The status count follows the cleared selection.
    updateStatus();
}

void TfDirectory::setFilter(bool on)
{
    QAction *item = m_actions.value(Filter);
    // Nothing happens without a Filter command or a search field.
    if (!item || m_description.searchField.isEmpty())
        return;
    // The item's check is brought in line with on while m_switching is set, so the toggled handler
    // does not call back into setFilter.
    if (item->isChecked() != on) {
        m_switching = true;
        item->setChecked(on);
        m_switching = false;
    }
    if (!on) {
        removeFilter();
        return;
    }
    FindDialog find(this);
    // The find dialog calls applyFilter for each search the user makes.
    find.setSearch([this](const QString &text) { return applyFilter(text); });
    ui::dialogs().exec(&find);
    // A cancelled search leaves the item on and every row in view.
}

bool TfDirectory::applyFilter(const QString &text)
{
    // A text longer than the field can be in no row; the database would
    // only refuse it in its own words.
    const int fi = m_dataset->fieldIndex(m_description.searchField);
    if (fi >= 0) {
        const Field &f = m_dataset->fields()[size_t(fi)];
        // Example: a 40-character text against a VarChar field of length 30 gets a warning, and
        // the dataset is left untouched. Fields of other types, or with no length, skip this
        // check.
        if (f.length > 0 && (f.type == ColumnType::VarChar || f.type == ColumnType::Char) && text.size() > f.length) {
            ui::dialogs().warning(this, ui::tooLongText(searchTitle(), text.size(), f.length));
            return false;
        }
    }
    const int key = m_dataset->fieldIndex(QStringLiteral("ID"));
    // The current ID is read before close(), so it can be located again if nothing matches.
    const QVariant current = key >= 0 ? m_dataset->value(QStringLiteral("ID")) : QVariant();
    m_dataset->close();
    // Bound as text of its own length, not the column's (a longer text
    // finds nothing rather than failing), and upper-cased by the database,
    // whose upper case stays in the code page.
    const QString pattern = sqltext::containsPattern(text);
    m_dataset->setMainCondition(QStringLiteral("upper(%1) like upper(cast(:p_Filter as varchar(%2))) escape '\\'")
                                    .arg(m_description.searchField)
                                    .arg(std::clamp(int(pattern.size()), 1, 32765)));
    m_dataset->setParam(QStringLiteral("p_Filter"), pattern);
    m_dataset->open();
    // If any row is found, the filter stays and the dialog is told the search succeeded.
    if (m_dataset->rowCount() > 0) {
        m_filtered = true;
        return true;
    }
    ui::dialogs().message(this, ui::Dialogs::Icon::Warning, QString(), QStringLiteral("Записей не найдено!"),
                          QMessageBox::Cancel, QMessageBox::Cancel);
    // Nothing matched: the rows come back, so the grid never stands empty
    // behind the find dialog.
    m_filtered = true;
    removeFilter();
    // The row that was current before filtering is found again by its ID. A null or invalid ID
    // leaves the dataset wherever reopening put it.
    if (!current.isNull() && current.isValid())
        m_dataset->locate({QStringLiteral("ID")}, {current});
    return false;
}

QString TfDirectory::searchTitle() const
{
    // The result is the trimmed title of the column whose field matches searchField, ignoring
    // case; it is used in the too-long warning. When no column shows the field, the field name
    // itself is returned.
    for (const auto &c : m_description.columns)
        if (c.field.compare(m_description.searchField, Qt::CaseInsensitive) == 0)
            return c.title.trimmed();
    return m_description.searchField;
}

void TfDirectory::removeFilter()
{
    // This returns only when this window applied no filter and the dataset has no main condition.
    // So a main condition set anywhere else is cleared too.
    if (!m_filtered && m_dataset->mainCondition().isEmpty())
        return;
    // The current ID is kept across close and open, then located again.
    const QVariant current = m_dataset->fieldIndex(QStringLiteral("ID")) >= 0 ? m_dataset->value(QStringLiteral("ID")) : QVariant();
    m_dataset->close();
    m_dataset->setMainCondition(QString());
    m_dataset->open();
    m_filtered = false;
    if (!current.isNull() && current.isValid())
        m_dataset->locate({QStringLiteral("ID")}, {current});
}

void TfDirectory::showHelp()
{
    Show_Help(1, this);
}

void TfDirectory::reread()
{
    // For the TfSp_AdmK directory, dSp_Dolgnost_AdmK_SYS is refreshed first, and then this
    // window's own dataset.
    if (Dataset *posts = m_description.className == QLatin1String("TfSp_AdmK") ? TDM::instance()->dataset(QStringLiteral("dSp_Dolgnost_AdmK_SYS")) : nullptr)
        posts->refresh();
    m_dataset->refresh();
}

void TfDirectory::saveLayout()
{
    storage().saveGrid(m_grid);
}

void TfDirectory::done(int result)
{
    // "Выбрать" and the window's own closing end here, not in closeEvent.
    if (m_dataset->state() == Dataset::State::Insert || m_dataset->state() == Dataset::State::Edit)
        m_dataset->cancel();
    // The grid layout is saved in every mode. The form settings are saved only in Ordinary mode,
    // the only mode that loaded them.
    saveLayout();
    if (mode() == Mode::Ordinary)
        storage().save();
    TfFormStyle::done(result);
}

void TfDirectory::closeEvent(QCloseEvent *event)
{
    // This does the same cancel and layout save as done(), but does not save the form settings.
    if (m_dataset->state() == Dataset::State::Insert || m_dataset->state() == Dataset::State::Edit)
        m_dataset->cancel();
    saveLayout();
    TfFormStyle::closeEvent(event);
}

} // namespace zelvar
