/*
 * Builds the common list window around a dataset and a model passed in by the caller. The window
 * has a toolbar, a vertical splitter holding a read-only grid above a hidden detail panel, and a
 * status bar. Create_Nav inserts a navigator below the list page. While the navigator is shown,
 * the toolbar and the list are hidden, and its execute signals bracket each run so that filter
 * texts carry over to the new statement while sorts are dropped. Filtering combines an optional
 * title search with the grid's filter row. Selection, footer sums, clipboard copy, printing and
 * export to an xlsx file or the office suite all work from the grid's model and its ticked rows.
 */
#include "lists/tf_parent_spisok.h"

#include "app/open_office.h"
#include "app/tf_help.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "lists/oo_calc.h"
#include "text/plural.h"
#include "ui/dialogs.h"
#include "ui/grid_frozen_columns.h"
#include "ui/grid_header.h"
#include "ui/grid_row_selection.h"
#include "ui/input_checks.h"
#include "ui/record_navigator.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zelvar {

using lists::TNavigator;

namespace {

// Caps the saved-settings menu; names past the first thousand are dropped.
constexpr int kMaxSavedNames = 1000;

// "Export_proc1" and the like: a truth value typed by hand.
bool paramIsTrue(const QString &value)
{
    const QString v = value.trimmed().toLower();
    // Trimmed and lower-cased first: " TRUE ", "-1" and "да" are true, while "0", "yes" and an
    // empty value are false.
    return v == QLatin1String("1") || v == QLatin1String("-1") || v == QLatin1String("true") || v == QLatin1String("да");
}

QString param(const QString &name)
{
    // Empty when no TDM instance exists, which paramIsTrue reads as false.
    return TDM::instance() ? TDM::instance()->param(name) : QString();
}

bool isTextField(const Field &f)
{
    return f.type == ColumnType::Char || f.type == ColumnType::VarChar || f.type == ColumnType::TextBlob;
}

// A typed value as the field's type compares it.
// The value a text stands for in a column of f's type; nullopt when it
// stands for none (letters for a number, a date that does not exist),
// which would otherwise compare as 0 or fail.
std::optional<QVariant> typedValue(const Field &f, const QString &text)
{
    switch (f.type) {
    case ColumnType::Date:
    case ColumnType::Timestamp: {
        // Only dd.MM.yyyy is accepted; a timestamp column gets the date at midnight.
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            return std::nullopt;
        return f.type == ColumnType::Date ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
    }
    case ColumnType::SmallInt:
    case ColumnType::Integer:
    case ColumnType::BigInt:
    case ColumnType::Decimal:
    case ColumnType::Float:
    case ColumnType::Double: {
        // Allows an optional sign and digits with an optional point-or-comma fraction, or a
        // fraction alone. "12", "-3,5", ".5" and "7." match; "1e3" and "12 000" do not. The
        // trimmed text is returned, not a converted number.
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
        if (!number.match(text.trimmed()).hasMatch())
            return std::nullopt;
        return text.trimmed();
    }
    default:
        // Other types keep the text exactly as typed, spaces included.
        return text;
    }
}

} // namespace

TfParent_Spisok::TfParent_Spisok(const QString &className, Mode mode, QWidget *parent, Dataset *dataset,
                                 DatasetModel *source, const QString &geometrySection)
    : TfFormStyle(className, mode, parent, geometrySection)
    , m_dataset(dataset)
    , m_source(source)
{
    // Widget order is toolbar, then the stretched list page, then the status bar; Create_Nav later
    // inserts the navigator right after the list page.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(m_toolBar);

    // The grid is built after the toolbar, whose lambdas use m_grid; they run only when clicked,
    // by which time the grid exists.
    m_listPage = new QSplitter(Qt::Vertical, this);
    m_listPage->setObjectName(QStringLiteral("ListPage"));
    buildGrid();
    layout->addWidget(m_listPage, 1);

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);

    // which export the commission uses
    const bool calc = paramIsTrue(param(QStringLiteral("Export_proc1")));
    // Exactly one export command is visible: Calc when Export_proc1 is true, Excel otherwise,
    // which includes when there is no TDM.
    action(QStringLiteral("actExportExcel"))->setVisible(!calc);
    action(QStringLiteral("actExportCalc"))->setVisible(calc);
}

TfParent_Spisok::~TfParent_Spisok()
{
    // Disconnects the selection's signals from this window before the base destructors delete the
    // grid and its selection.
    if (m_grid)
        disconnect(m_grid->rowSelection(), nullptr, this, nullptr);
}

QAction *TfParent_Spisok::action(const QString &objectName) const
{
    // Searches all descendants by object name and gives null when nothing matches; the callers in
    // this file ask for names made in buildToolBar.
    return findChild<QAction *>(objectName);
}

void TfParent_Spisok::buildToolBar()
{
    m_toolBar = new ui::CommandToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolDock"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Hidden unless setChooser(true) is called; it accepts the window.
    m_toolBar->addCommand({.text = QStringLiteral("Выбрать"), .name = QStringLiteral("actChoose")}, this, [this] { accept(); })
        ->setVisible(false);

    auto *selection = new QToolButton(m_toolBar);
    selection->setText(QStringLiteral("Выделение записей"));
    selection->setPopupMode(QToolButton::InstantPopup);
    auto *selectionMenu = new QMenu(selection);
    // These commands act on the grid's rowSelection ticks through the helpers below.
    selectionMenu->addAction(QStringLiteral("Выделить все"), this, [this] { GridSelectAll(m_grid); })
        ->setObjectName(QStringLiteral("actSelectAll"));
    selectionMenu->addAction(QStringLiteral("Отменить выделение"), this, [this] { m_grid->rowSelection()->clear(); })
        ->setObjectName(QStringLiteral("actSelectNone"));
    selectionMenu->addAction(QStringLiteral("Инвертировать"), this, [this] { GridInvertSelect(m_grid); })
        ->setObjectName(QStringLiteral("actInvert"));
    selection->setMenu(selectionMenu);
    m_toolBar->addWidget(selection);

    m_functionsButton = new QToolButton(m_toolBar);
    m_functionsButton->setText(QStringLiteral("Функции"));
    m_functionsButton->setPopupMode(QToolButton::InstantPopup);
    // Stays disabled until setFunctions gives it a menu.
    m_functionsButton->setEnabled(false);
    m_toolBar->addWidget(m_functionsButton);

    m_navButton = new QToolButton(m_toolBar);
    m_navButton->setObjectName(QStringLiteral("btnNav"));
    m_navButton->setText(QStringLiteral("Вернуться в систему поиска документов"));
    m_navButton->setToolTip(m_navButton->text());
    // MenuButtonPopup: a click returns to the navigator, and the arrow opens the saved settings
    // that setSavedNames fills in.
    m_navButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_navMenu = new QMenu(m_navButton);
    m_navButton->setMenu(m_navMenu);
    connect(m_navButton, &QToolButton::clicked, this, &TfParent_Spisok::returnToNavigator);
    m_toolBar->addWidget(m_navButton);

    m_toolBar->addCommand({.text = QStringLiteral("Обновить"), .name = QStringLiteral("actRefresh")}, this, &TfParent_Spisok::refresh);
    QAction *sums = m_toolBar->addCommand({.text = QStringLiteral("Суммирование"), .name = QStringLiteral("actSumm")});
    sums->setCheckable(true);
    connect(sums, &QAction::toggled, this, [this, sums] { SummToColumnDBGrid(m_grid, sums); });
    m_toolBar->addCommand({.text = QStringLiteral("Экспорт в EXCEL"), .name = QStringLiteral("actExportExcel")}, this,
                          [this] { ExportToExcel(Nav); });
    m_toolBar->addCommand({.text = QStringLiteral("Экспорт в OO Calc"), .name = QStringLiteral("actExportCalc")}, this,
                          [this] { ExportToCalc(); });
    m_toolBar->addCommand({.text = QStringLiteral("Печать"), .name = QStringLiteral("actPrint")}, this, &TfParent_Spisok::printGrid);
    m_recordNavigator = new ui::RecordNavigator(m_toolBar, m_dataset,
                                                {QStringLiteral("в начало"), QStringLiteral("предыдущий документ"),
                                                 QStringLiteral("следующий документ"), QStringLiteral("посл. документ"),
                                                 QStringLiteral("обновить")});
    m_filterBox = new QCheckBox(QStringLiteral("Фильтр"), m_toolBar);
    m_filterBox->setToolTip(QStringLiteral("Применить фильтр"));
    // Toggling shows or hides the filter row; unchecking also drops every filter text and the
    // search.
    connect(m_filterBox, &QCheckBox::toggled, this, &TfParent_Spisok::onFilterToggled);
    m_toolBar->addWidget(m_filterBox);
    m_toolBar->addCommand({.text = QStringLiteral("Подсказка"), .name = QStringLiteral("actHelp")}, this, &TfParent_Spisok::showHelp);
}

void TfParent_Spisok::buildGrid()
{
    m_grid = new ui::DataGrid(m_listPage);
    m_grid->setObjectName(QStringLiteral("gr"));
    m_grid->setReadOnly(true);
    m_grid->setTitleLines(3);
    if (m_source)
        m_grid->setDatasetModel(m_source);
    m_detail = new QWidget(m_listPage);
    m_detail->setObjectName(QStringLiteral("DetailPanel"));
    // Hidden until a subclass fills it and shows it.
    m_detail->hide();

    // Every change of ticks rewrites the count shown in the status bar.
    connect(m_grid->rowSelection(), &ui::GridRowSelection::changed, this, &TfParent_Spisok::selectionChanged);
    connect(m_grid, &ui::DataGrid::filterChanged, this, &TfParent_Spisok::applyFilter);

    m_titlePopup = new QMenu(this);
    // The popup's actions work on the column recorded by titleRightClicked, which is stored
    // one-based.
    m_titlePopup->addAction(QStringLiteral("По возрастанию"), this, [this] { sortColumn(c - 1, false); });
    m_titlePopup->addAction(QStringLiteral("По убыванию"), this, [this] { sortColumn(c - 1, true); });
    m_titlePopup->addSeparator();
    m_titlePopup->addAction(QStringLiteral("Поиск"), this, [this] { searchColumn(c - 1); });
    m_titlePopup->addAction(QStringLiteral("Копировать в буфер..."), this, [this] { CopyToClipBoard(m_grid, Find_Prop); });

    // Applied to the main header and to each frozen-column view's header as it is created, so that
    // both open the same popup.
    auto watchHeader = [this](QHeaderView *header) {
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint &pos) {
            const int logical = header->logicalIndexAt(pos);
            // A click past the last column gives -1 and shows nothing.
            if (logical < 0)
                return;
            titleRightClicked(logical);
            m_titlePopup->popup(header->viewport()->mapToGlobal(pos));
        });
    };
    watchHeader(m_grid->horizontalHeader());
    connect(m_grid->frozen(), &ui::GridFrozenColumns::viewCreated, this, [watchHeader](QTableView *view) {
        watchHeader(view->horizontalHeader());
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_grid->indexAt(pos);
        if (!index.isValid())
            return;
        // A right-click on a cell records its position one-based, then shows the functions menu if
        // a subclass has set one that is not empty.
        c = index.column() + 1;
        r = index.row() + 1;
        if (m_functions && !m_functions->isEmpty())
            m_functions->popup(m_grid->viewport()->mapToGlobal(pos));
    });
}

// ---- the navigator ----

TNavigator *TfParent_Spisok::Create_Nav(QObject *AOwner, QWidget *AParent, Dataset *ADS, Dataset *AdSet_Nav,
                                        const QString &AFromQuery, ui::DataGrid *Agr, const QString &ASection,
                                        DatasetModel *ADSource, const QVariantMap &Param_Query, const QString &AQBEItem,
                                        TNavigator::PickerList ANav_List)
{
    // Any earlier navigator is deleted first, so a window holds at most one; if construction
    // fails, Nav stays null.
    delete Nav;
    Nav = nullptr;
    try {
        Nav = new TNavigator(AOwner, AParent, ADS, AdSet_Nav, AFromQuery, Agr, ASection, ADSource, Param_Query, AQBEItem,
                             std::move(ANav_List));
    } catch (const std::exception &) {
        ui::dialogs().error(this, QStringLiteral("Ошибка создания объекта (Навигатор)! Повторите действие."));
        return nullptr;
    }
    // Placed right after the list page with stretch 1, and kept hidden until ShowNav.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(box->indexOf(m_listPage) + 1, Nav, 1);
    Nav->hide();
    connect(Nav, &TNavigator::shownChanged, this, &TfParent_Spisok::navigatorShown);
    connect(Nav, &TNavigator::savedNamesChanged, this, &TfParent_Spisok::setSavedNames);
    connect(Nav, &TNavigator::aboutToExecute, this, &TfParent_Spisok::beforeExecute);
    connect(Nav, &TNavigator::executed, this, &TfParent_Spisok::afterExecute);
    // The menu is filled at once with the names the navigator already holds.
    setSavedNames(Nav->savedNames());
    return Nav;
}

void TfParent_Spisok::navigatorShown(bool shown)
{
    // The navigator and the list take turns: while it is shown, the toolbar and the list page are
    // hidden, and focus goes back to the grid when it hides.
    m_toolBar->setVisible(!shown);
    m_listPage->setVisible(!shown);
    if (!shown && m_grid)
        m_grid->setFocus();
}

void TfParent_Spisok::returnToNavigator()
{
    if (Nav)
        Nav->ShowNav();
}

void TfParent_Spisok::runSavedSetting(const QString &name)
{
    // Runs only when the setting loads; an unknown name does nothing.
    if (Nav && Nav->loadSetting(name))
        Nav->Execute();
}

void TfParent_Spisok::refresh()
{
    // Refreshing means executing the navigator's statement again; with no navigator it does
    // nothing.
    if (Nav)
        Nav->Execute();
}

void TfParent_Spisok::setSavedNames(const QStringList &names)
{
    // The menu is rebuilt from scratch, and each action captures its name by value.
    m_names = names.mid(0, kMaxSavedNames);
    m_navMenu->clear();
    for (const QString &name : std::as_const(m_names))
        m_navMenu->addAction(name, this, [this, name] { runSavedSetting(name); });
}

QStringList TfParent_Spisok::savedNames() const
{
    return m_names;
}

void TfParent_Spisok::setChooser(bool chooser)
{
    action(QStringLiteral("actChoose"))->setVisible(chooser);
}

void TfParent_Spisok::setFunctions(QMenu *menu)
{
    m_functions = menu;
    m_functionsButton->setMenu(menu);
    m_functionsButton->setEnabled(menu != nullptr);
}

// The filter and the sorts belong to the columns of one statement: kept
// by field across a run, dropped for fields the new statement lacks.
void TfParent_Spisok::beforeExecute()
{
    // Texts are kept by field name rather than column, since the new statement may place or omit
    // columns differently: a filter on NAME in column 3 comes back wherever NAME lands.
    m_keptFilterTexts.clear();
    if (Dataset *ds = m_grid->dataset())
        for (const Field &f : ds->fields()) {
            const QString text = m_grid->filterText(f.name);
            if (!text.isEmpty())
                m_keptFilterTexts.insert(f.name, text);
        }
    // Filter texts are cleared and sort marks dropped; only the texts return after the run.
    m_grid->clearFilterTexts();
    m_sortStates.clear();
    m_grid->titleHeader()->setHighlighted(-1);
}

void TfParent_Spisok::afterExecute()
{
    // Holds applyFilter off while the texts are restored, so it runs once, below, with all of
    // them.
    m_settingFilter = true;
    for (auto it = m_keptFilterTexts.begin(); it != m_keptFilterTexts.end(); ++it)
        if (m_grid->columnOf(it.key()) >= 0)
            m_grid->setFilterText(it.key(), it.value());
    m_settingFilter = false;
    // A title search on a field the new statement lacks is dropped.
    if (m_search && m_dataset->fieldIndex(m_search->column) < 0)
        m_search.reset();
    applyFilter();
    // The tick count is shown again for the new rows.
    selectionChanged();
}

// ---- selection ----

void TfParent_Spisok::selectionChanged()
{
    m_status->showMessage(QStringLiteral("Выделено ")
                          + text::countOf(m_grid->rowSelection()->count(), text::nouns::records));
}

QString TfParent_Spisok::vID_nav(ui::DataGrid *grid)
{
    return ui::vID_nav(grid);
}

void TfParent_Spisok::CopyToClipBoard(ui::DataGrid *grid, const TFind_Prop &prop)
{
    Dataset *ds = grid ? grid->dataset() : nullptr;
    // The clipboard is emptied first, so a grid without a dataset leaves it empty.
    ui::dialogs().setClipboardText(QString());
    if (!ds)
        return;
    ui::BusyCursor wait;
    const int remembered = ds->currentRow();
    // The column comes from the field last recorded by titleRightClicked; a field that is not
    // shown gives -1 and empty texts.
    const int column = grid->columnOf(prop.Field_Copy);
    auto text = [&](int row) {
        return column >= 0 && grid->model() ? grid->model()->index(row, column).data(Qt::DisplayRole).toString() : QString();
    };
    QString result;
    // With no ticks, only the current row is copied; otherwise each ticked row's displayed text is
    // joined with '/', as in 12/15/20.
    if (grid->rowSelection()->isEmpty()) {
        result = text(ds->currentRow());
    } else {
        QStringList values;
        for (const int row : grid->rowSelection()->rows())
            values << text(row);
        result = values.join(QLatin1Char('/'));
    }
    ui::dialogs().setClipboardText(result);
    // Puts back the current row read at the start.
    ds->setCurrentRow(remembered);
}

int TfParent_Spisok::GridSelectAll(ui::DataGrid *grid)
{
    Dataset *ds = grid ? grid->dataset() : nullptr;
    if (!ds)
        return 0;
    const int remembered = ds->currentRow();
    ui::GridRowSelection *selection = grid->rowSelection();
    selection->clear();
    // All rows are fetched before ticking, so checkAll covers the whole result and not only the
    // loaded part.
    ds->fetchAll();
    selection->checkAll();
    ds->setCurrentRow(remembered);
    return selection->count();
}

int TfParent_Spisok::GridInvertSelect(ui::DataGrid *grid)
{
    Dataset *ds = grid ? grid->dataset() : nullptr;
    if (!ds)
        return 0;
    const int remembered = ds->currentRow();
    ui::GridRowSelection *selection = grid->rowSelection();
    ds->fetchAll();
    // Each fetched row is flipped: with 5 rows and rows 1 and 3 ticked, rows 0, 2 and 4 end up
    // ticked and 3 is returned.
    for (int row = 0; row < ds->rowCount(); ++row)
        selection->toggle(row);
    ds->setCurrentRow(remembered);
    return selection->count();
}

// ---- the footer ----

void TfParent_Spisok::SummToColumnDBGrid(ui::DataGrid *grid, QAction *button)
{
    if (!grid || !button)
        return;
    if (button->isChecked()) {
        // The busy cursor covers only turning the footer on.
        ui::BusyCursor wait;
        grid->setFooterVisible(true);
    } else {
        grid->setFooterVisible(false);
    }
}

// ---- the column-title popup ----

void TfParent_Spisok::titleRightClicked(int logicalColumn)
{
    // Records the column one-based; its field becomes the one copied, and its header text becomes
    // the title.
    c = logicalColumn + 1;
    r = 0;
    Find_Prop.Field_Copy = m_grid->fieldAt(logicalColumn);
    Find_Prop.Title_Field = m_grid->model() ? m_grid->model()->headerData(logicalColumn, Qt::Horizontal).toString() : QString();
}

int TfParent_Spisok::sortState(int logicalColumn) const
{
    // Sort states are kept by field name: 1 for ascending, -1 for descending, 0 for none.
    return m_sortStates.value(m_grid->fieldAt(logicalColumn), 0);
}

void TfParent_Spisok::sortColumn(int logicalColumn, bool descending)
{
    const QString field = m_grid->fieldAt(logicalColumn);
    if (field.isEmpty())
        return;
    const int state = sortState(logicalColumn);
    // Asking for the order already in force does nothing; choosing ascending twice sorts only
    // once.
    if ((!descending && state == 1) || (descending && state == -1))
        return;
    // Only one column sorts at a time: earlier states are cleared, and the highlight moves to this
    // column in both headers.
    m_sortStates.clear();
    m_sortStates.insert(field, descending ? -1 : 1);
    m_grid->sortBy({SortKey{field, descending}});
    m_grid->titleHeader()->setHighlighted(logicalColumn);
    if (ui::GridHeader *frozen = m_grid->frozen()->header())
        frozen->setHighlighted(logicalColumn);
}

void TfParent_Spisok::searchColumn(int logicalColumn)
{
    Dataset *ds = m_grid->dataset();
    // The logical column is used as an index into the dataset's fields, so it must lie within
    // them.
    if (!ds || logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return;
    const Field field = ds->fields()[size_t(logicalColumn)];
    const QString title = m_grid->model()->headerData(logicalColumn, Qt::Horizontal).toString();
    const std::optional<QString> value
        = ui::dialogs().input(this, QStringLiteral("Поиск по заголовку таблицы"), title, Find_Prop.Value);
    if (!value)
        return;
    Find_Prop.Value = *value;
    if (m_filterBox->isChecked())
        setFilterChecked(false);
    Predicate p;
    p.column = field.name;
    if (isTextField(field)) {
        p.op = Predicate::Op::Contains;  // LIKE '%VALUE%'
        p.value = value->toUpper();
    } else {
        p.op = Predicate::Op::Equal;
        const std::optional<QVariant> typed = typedValue(field, *value);
        // Input that does not parse gives a warning and returns before the search is stored, as
        // with "abc" in a number column or a day that does not exist in a date column.
        if (!typed) {
            const bool date = field.type == ColumnType::Date || field.type == ColumnType::Timestamp;
            ui::dialogs().warning(this, (date ? ui::notADate(title, *value) : ui::notANumber(title, *value))
                                            + QStringLiteral(" Записей не найдено."));
            return;
        }
        p.value = *typed;
    }
    m_search = p;
    // Checking only shows the filter row, so applyFilter is called here directly.
    setFilterChecked(true);
    applyFilter();
}

// ---- the filter ----

void TfParent_Spisok::setFilterChecked(bool checked)
{
    m_filterBox->setChecked(checked);
}

void TfParent_Spisok::onFilterToggled(bool checked)
{
    m_filterBox->setToolTip(checked ? QStringLiteral("Отменить фильтр") : QStringLiteral("Применить фильтр"));
    m_grid->setFilterRowVisible(checked);
    if (!checked) {
        m_grid->clearFilterTexts();
        // Drops every filter text and the search, then applies again, which sets an empty filter.
        m_search.reset();
        applyFilter();
    }
}

void TfParent_Spisok::applyFilter()
{
    // Skipped while afterExecute is restoring texts, and when no dataset was given.
    if (m_settingFilter || !m_dataset)
        return;
    QList<Predicate> predicates;
    if (m_search)
        predicates << *m_search;
    predicates << m_grid->filterPredicates();
    // The search comes first, then the filter row's predicates; an empty list sets no filter and
    // fetches nothing.
    if (!predicates.isEmpty())
        m_dataset->fetchAll();  // the filter is over every row of the list
    m_dataset->setFilter(predicates);
}

// ---- keys, showing, closing ----

void TfParent_Spisok::keyPressEvent(QKeyEvent *event)
{
    // F7 runs a search on the current cell's column, as the title popup's search does for a
    // header.
    if (event->key() == Qt::Key_F7) {
        const QModelIndex current = m_grid->currentIndex();
        if (current.isValid()) {
            titleRightClicked(current.column());
            searchColumn(current.column());
        }
        m_grid->setFocus();
        event->accept();
        return;
    }
    TfFormStyle::keyPressEvent(event);
}

void TfParent_Spisok::showEvent(QShowEvent *event)
{
    TfFormStyle::showEvent(event);
    // A window shown with a search or filter texts already set shows its filter box checked.
    if (m_search || !m_grid->filterPredicates().isEmpty())
        setFilterChecked(true);
}

void TfParent_Spisok::closeEvent(QCloseEvent *event)
{
    // Selection signals are cut on close as well as in the destructor.
    disconnect(m_grid->rowSelection(), nullptr, this, nullptr);
    TfFormStyle::closeEvent(event);
}

void TfParent_Spisok::showHelp()
{
    Show_Help(3, this);
}

// ---- print ----

QString TfParent_Spisok::signatureForPrint() const
{
    TDM *dm = TDM::instance();
    const auto secretary = dm ? dm->secretary() : std::nullopt;
    // The post, 25 spaces, then the full name; empty when there is no TDM or no secretary.
    return secretary ? secretary->post + QString(25, QLatin1Char(' ')) + secretary->fullName() : QString();
}

ui::DataGrid::PrintTexts TfParent_Spisok::printTexts() const
{
    ui::DataGrid::PrintTexts t;
    t.pageHeaderRight = param(QStringLiteral("Out_Doc_Title"));
    t.pageFooterRight = param(QStringLiteral("Name_Prog_OutDoc"));
    // The navigator's setting name, after two blank lines, heads the printed grid.
    t.beforeGrid = QStringLiteral("\n\n") + (Nav ? Nav->settingName() : QString());
    const QString signature = signatureForPrint();
    if (!signature.isEmpty())
        t.afterGrid = QStringLiteral("\n\n\n") + signature;
    return t;
}

void TfParent_Spisok::printGrid()
{
    m_grid->printPreview(printTexts());
}

// ---- export ----

QString TfParent_Spisok::signatureForExport() const
{
    TDM *dm = TDM::instance();
    const auto secretary = dm ? dm->secretary() : std::nullopt;
    // Same as the print signature, but with initials instead of the full name.
    return secretary ? secretary->post + QString(25, QLatin1Char(' ')) + secretary->initials() : QString();
}

lists::ExportTable TfParent_Spisok::gridTable() const
{
    lists::ExportTable t;
    QList<int> columns;
    QHeaderView *header = m_grid->horizontalHeader();
    // Columns are taken in visual order with hidden ones skipped, so the file matches what is on
    // screen; columns maps each export column to its logical column.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!m_grid->isColumnHidden(logical)) {
            columns << logical;
            t.titles << m_grid->model()->headerData(logical, Qt::Horizontal).toString();
        }
    }
    // No model gives zero rows.
    t.rows = m_grid->model() ? m_grid->model()->rowCount() : 0;
    QAbstractItemModel *model = m_grid->model();
    // Lazy cell readers capture the model and the column map by value, and read the model only
    // when the writer calls them.
    t.cell = [model, columns](int row, int column) {
        return model->index(row, columns[column]).data(Qt::DisplayRole).toString();
    };
    Dataset *ds = m_grid->dataset();
    t.typed = [model, columns, ds](int row, int column) {
        lists::ExportCell cell;
        const QModelIndex index = model->index(row, columns[column]);
        cell.text = index.data(Qt::DisplayRole).toString();
        // Stays text-only when there is no dataset, when the column lies past the fields, or when
        // the cell is empty.
        if (!ds || columns[column] >= int(ds->fields().size()) || cell.text.isEmpty())
            return cell;
        const Field &f = ds->fields()[size_t(columns[column])];
        switch (f.type) {
        case ColumnType::SmallInt:
        case ColumnType::Integer:
        case ColumnType::BigInt:
        case ColumnType::Float:
        case ColumnType::Double:
        case ColumnType::Decimal: {
            // The shown text is exact (money has its two places); the sheet reads it as a number.
            bool ok = false;
            // Spaces are removed and the comma becomes a point, so "1 234,50" reads as 1234.5. A
            // Decimal with scale 2 is marked Money and other numbers Number; text that does not
            // parse stays text.
            const double number = QString(cell.text).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok) {
                cell.kind = f.type == ColumnType::Decimal && f.scale == 2 ? lists::ExportCell::Kind::Money : lists::ExportCell::Kind::Number;
                cell.number = number;
            }
            break;
        }
        case ColumnType::Date:
        case ColumnType::Timestamp: {
            // Dates use the raw value rather than the displayed text; a QDate becomes midnight of
            // that day.
            const QVariant v = ds->value(row, columns[column]);
            cell.when = v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            if (cell.when.isValid())
                cell.kind = f.type == ColumnType::Date || cell.when.time() == QTime(0, 0) ? lists::ExportCell::Kind::Date
                                                                                              : lists::ExportCell::Kind::DateTime;
            break;
        }
        default:
            break;
        }
        return cell;
    };
    return t;
}

// Every model column in model order, hidden ones included, as text only; this is the table the
// office export uses.
lists::ExportTable TfParent_Spisok::datasetTable() const
{
    lists::ExportTable t;
    QAbstractItemModel *model = m_grid->model();
    if (!model)
        return t;
    for (int column = 0; column < model->columnCount(); ++column)
        t.titles << model->headerData(column, Qt::Horizontal).toString();
    t.rows = model->rowCount();
    t.cell = [model](int row, int column) { return model->index(row, column).data(Qt::DisplayRole).toString(); };
    return t;
}

lists::ExportProgress TfParent_Spisok::progressDisplay(const QString &label)
{
    // When m_exportProgress is set, it is returned and no dialog is made.
    if (m_exportProgress)
        return m_exportProgress;
    auto *dialog = new QProgressDialog(label, QStringLiteral("Отмена"), 0, 100, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Appears only when the export runs longer than half a second.
    dialog->setMinimumDuration(500);
    // The dialog deletes itself on close; the QPointer lets later calls notice this and return
    // false.
    QPointer<QProgressDialog> guard(dialog);
    return [guard](int done, int total) {
        if (!guard)
            return false;
        // At least 1, so a total of 0 still gives a valid range; processEvents keeps the dialog
        // live and lets Cancel register.
        guard->setMaximum(std::max(1, total));
        guard->setValue(done);
        QApplication::processEvents();
        const bool go = !guard->wasCanceled();
        // Closes at the end or on cancel: done 100 of 100 closes it and returns true.
        if (done >= total || !go)
            guard->close();
        return go;
    };
}

namespace {

// Where an export goes when the caller names no file: the local data folder,
// named after the moment, so that exports never overwrite each other.
QString queryResultFile(const QString &extension)
{
    // Without a TDM, the system temp folder is used.
    const QString folder = TDM::instance() ? TDM::instance()->LocalDataPath() : QDir::tempPath();
    return folder + QStringLiteral("/Результат запроса ")
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QLatin1Char('.') + extension;
}

} // namespace

QString TfParent_Spisok::ExportToExcel(TNavigator *nav, const QString &path)
{
    Dataset *ds = m_grid->dataset();
    if (!ds)
        return QString();
    // An empty path writes to a new file named after the current time.
    const QString file = path.isEmpty() ? queryResultFile(QStringLiteral("xlsx")) : path;
    lists::XlsxTexts texts;
    {
        ui::BusyCursor wait;
        // All rows are fetched first so the table covers the whole result; first() moves to the
        // top both before and after the write.
        ds->fetchAll();
        ds->first();
        texts.settingName = nav ? nav->settingName() : QString();
        texts.footerRight = param(QStringLiteral("Out_Doc_Title")) + QStringLiteral(", версия ") + param(QStringLiteral("Ver_Prog"));
        texts.signature = signatureForExport();
    }
    QString error;
    // A failure with an empty message shows no dialog.
    const bool ok = lists::writeXlsx(file, gridTable(), texts, progressDisplay(QStringLiteral("Экспорт в EXCEL")), &error);
    ds->first();
    if (!ok) {
        if (!error.isEmpty())
            ui::dialogs().error(this, QStringLiteral("Ошибка сохранения файла!") + QLatin1Char('\n') + error);
        return QString();
    }
    // If no program opens the file, the user is told where it was saved; the path is returned
    // either way.
    if (!ui::dialogs().openUrl(QUrl::fromLocalFile(file)))
        ui::dialogs().information(this, QStringLiteral("Программа для просмотра таблиц не установлена.\nТаблица сохранена в файл:\n%1")
                                            .arg(QDir::toNativeSeparators(file)));
    return file;
}

bool TfParent_Spisok::ExportToCalc(const QString &copyPath)
{
    Dataset *ds = m_grid->dataset();
    if (!ds)
        return false;
    lists::TOOCalc calc;
    calc.setConnect(true);
    // A failed connection ends the export before any document is made.
    if (!calc.Connect()) {
        ui::dialogs().error(this, QStringLiteral("OpenOffice не установлен в системе!"));
        return false;
    }
    try {
        // Made hidden: it is filled out of sight and shown when done.
        calc.OpenDocument(QString(), oomHidden);
    } catch (const OfficeError &) {
        ui::dialogs().error(this, QStringLiteral("Ошибка создания нового документа OpenOffice!"));
        return false;
    }
    QString failure;
    bool written = false;
    {
        ui::BusyCursor wait;
        ds->fetchAll();
        ds->first();
        try {
            // Shown again however the fill ends.
            written = lists::writeCalc(calc, datasetTable(), progressDisplay(QStringLiteral("Экспорт в OO Calc")));
        } catch (const OfficeError &e) {
            // A failed fill is remembered rather than reported here, so the document is still
            // shown.
            failure = e.message();
        }
        try {
            // A copy is saved only when the fill succeeded and a path was given.
            if (written && !copyPath.isEmpty())
                calc.SaveDocument(copyPath);
        } catch (const OfficeError &e) {
            failure = e.message();
            written = false;
        }
        try {
            calc.setVisible(true);
        } catch (const OfficeError &e) {
            // An error while showing is reported only if nothing failed earlier, but it always
            // makes the result false.
            if (failure.isEmpty())
                failure = e.message();
            written = false;
        }
        ds->first();
    }
    // At most one error dialog, carrying the first failure.
    if (!failure.isEmpty())
        ui::dialogs().error(this, failure);
    // The spreadsheet stays open in the office for the user.
    return written;
}

} // namespace zelvar
