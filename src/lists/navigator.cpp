/*
 * Provides the navigator panel of a list window: a condition grid whose rows and cells live in a
 * NavCore, a table model and view over that core, a formula dialog, and the widget that ties them
 * to the list's dataset and grid. Mouse and key events in the view call back into TNavigator.
 * TNavigator edits the core and then resets the model through refreshGrid. Execute builds a
 * statement from the core, runs it on the dataset and lays out the list's grid columns from it.
 * Default and named settings are loaded into and saved from the core through NavStore, and the
 * loaded files are kept for export.
 */
#include "lists/navigator.h"

#include "app/tf_help.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "lists/nav_types.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace zelvar::lists {

using G = ConditionGrid;

namespace {

const QString kCaption = QStringLiteral("Система поиска и отбора документов");
const QString kHide = QStringLiteral("Скрыть систему поиска и отбора  (без выполнения запроса)");

// The images of the grid's marks, by the image index the cells name.
QIcon markIcon(int index)
{
    // Every index draws on a transparent 16×16 pixmap, so an index with no case below still yields
    // an icon, just an empty one.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1f, 0x4e, 0x8c);
    p.setPen(QPen(ink, 2));
    // Indices 0, 1, 2, 8, 37 and 38 have pictures. All of them are stroked or filled in the same
    // dark blue ink.
    switch (index) {
    case 0: {  // output: a tick
        QPainterPath path;
        path.moveTo(3, 8);
        path.lineTo(7, 12);
        path.lineTo(13, 4);
        p.drawPath(path);
        break;
    }
    case 1:  // group: a brace of rows
        p.drawLine(4, 3, 4, 13);
        p.drawLine(4, 3, 12, 3);
        p.drawLine(4, 8, 12, 8);
        p.drawLine(4, 13, 12, 13);
        break;
    case 2:  // sort
        p.drawLine(5, 3, 5, 13);
        p.drawLine(11, 3, 11, 13);
        p.drawLine(5, 3, 3, 6);
        p.drawLine(5, 3, 7, 6);
        p.drawLine(11, 13, 9, 10);
        p.drawLine(11, 13, 13, 10);
        break;
    case 8: {  // functions: a sigma
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(0x3A3)));
        break;
    }
    case 37:  // ascending
    case 38: {
        QPainterPath path;
        // Index 37 gets a triangle pointing up and 38 one pointing down. Both are filled rather
        // than stroked.
        if (index == 37) {
            path.moveTo(8, 3);
            path.lineTo(13, 12);
            path.lineTo(3, 12);
        } else {
            path.moveTo(3, 4);
            path.lineTo(13, 4);
            path.lineTo(8, 13);
        }
        path.closeSubpath();
        p.fillPath(path, ink);
        break;
    }
    default:
        break;
    }
    // The painter must end before the pixmap is wrapped in an icon, because the pixmap is still
    // being painted while the painter is active.
    p.end();
    return QIcon(pm);
}

// Returns the number inside a cell of the form <IMG src="idx:N"...>, or -1 for any other cell or a
// number that does not parse. For example, <IMG src="idx:37"> leaves 37"> after the prefix, the
// text before the first quote is 37, and the result is 37.
int imageIndex(const QString &cell)
{
    static const QString prefix = QStringLiteral("<IMG src=\"idx:");
    if (!cell.startsWith(prefix))
        return -1;
    bool ok = false;
    const int n = cell.mid(prefix.size()).section(QLatin1Char('"'), 0, 0).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

// ---- the condition grid's model ----

NavGridModel::NavGridModel(NavCore &core, QObject *parent)
    : QAbstractTableModel(parent)
    , m_core(core)
{
}

int NavGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children. The count comes straight from the core
    // on every call, so a refresh is enough to show added or removed rows.
    return parent.isValid() ? 0 : m_core.dataRows();
}

int NavGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : G::kColumns;
}

QVariant NavGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Core row 0 is the header row, so model row r reads core row r + 1. For example, model row 0
    // shows core row 1.
    const QString cell = m_core.grid().cell(index.column(), index.row() + 1);
    const int image = imageIndex(cell);
    switch (role) {
    case Qt::DisplayRole:
        // A cell holding an image tag shows only its icon, with no text. The raw tag is still
        // returned for EditRole.
        return image >= 0 ? QVariant() : QVariant(cell);
    case Qt::EditRole:
        return cell;
    case Qt::DecorationRole:
        return image >= 0 ? QVariant(markIcon(image)) : QVariant();
    case Qt::TextAlignmentRole:
        // Centring covers every column whose enum value lies from Group through GroupBy inclusive,
        // so it depends on the order of ConditionGrid's column constants.
        return index.column() >= G::Group && index.column() <= G::GroupBy ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::BackgroundRole:
        // The Type column is painted in the palette's button colour.
        return index.column() == G::Type ? QVariant(QApplication::palette().color(QPalette::Button)) : QVariant();
    default:
        return QVariant();
    }
}

// Only EditRole writes are taken. The text goes to the core at core row index.row() + 1, and then
// the whole model is reset so every dependent cell is read again.
bool NavGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    m_core.editCell(index.column(), index.row() + 1, value.toString());
    refresh();
    return true;
}

QVariant NavGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are numbered from 1 and carry nothing but that number.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    // Column headers are the core's row 0, with tooltips taken from headerHints by column. A
    // section outside that list gets an empty tooltip.
    const QString cell = m_core.grid().cell(section, 0);
    const int image = imageIndex(cell);
    switch (role) {
    case Qt::DisplayRole:
        return image >= 0 ? QVariant() : QVariant(cell);
    case Qt::DecorationRole:
        return image >= 0 ? QVariant(markIcon(image)) : QVariant();
    case Qt::ToolTipRole:
        return G::headerHints().value(section);
    default:
        return QVariant();
    }
}

Qt::ItemFlags NavGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the Nazv and Values columns can be edited in place. Other columns change through clicks
    // and popups routed to TNavigator.
    if (index.column() == G::Nazv || index.column() == G::Values)
        f |= Qt::ItemIsEditable;
    return f;
}

void NavGridModel::refresh()
{
    // The data lives in the core, so nothing changes between begin and end. The reset only tells
    // views to drop their cached rows, and with them their current index, which refreshGrid
    // restores.
    beginResetModel();
    endResetModel();
}

// ---- the condition grid's view ----

NavConditionView::NavConditionView(TNavigator *navigator)
    : QTableView(navigator)
    , m_navigator(navigator)
{
    setObjectName(QStringLiteral("NavGrid"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing start an editor directly. The edit override below decides which of
    // these triggers actually open one.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Dragging a row header emits sectionMoved, which the navigator turns into a move of the core
    // row.
    verticalHeader()->setSectionsMovable(true);
    verticalHeader()->setToolTip(QString());
    horizontalHeader()->setSectionsClickable(true);
    // No context menu event is produced, so a right click is handled on release in
    // mouseReleaseEvent instead.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void NavConditionView::mouseReleaseEvent(QMouseEvent *event)
{
    // The cell is found before the base handler runs. The base handler's work is kept, and the
    // navigator's routing follows it.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    if (!index.isValid())
        return;
    const int column = index.column();
    const int row = index.row() + 1;
    // Left button routing: Func and Where open their popup menus, Values goes to the row's picker
    // or editor, and any other column goes to the core's click handling. The row passed on is the
    // core row, model row + 1.
    if (event->button() == Qt::LeftButton) {
        if (column == G::Func || column == G::Where) {
            if (QMenu *menu = m_navigator->popupFor(column, row))
                menu->popup(event->globalPosition().toPoint());
        } else if (column == G::Values) {
            m_navigator->valueCell(row);
        } else {
            m_navigator->cellClicked(column, row);
        }
    } else if (event->button() == Qt::RightButton) {
        // A right click asks for a popup in any column. Only Func, Where and Nazv cells of an
        // existing row get one.
        if (QMenu *menu = m_navigator->popupFor(column, row))
            menu->popup(event->globalPosition().toPoint());
    }
}

void NavConditionView::keyPressEvent(QKeyEvent *event)
{
    // F9 runs the query unless an editor is open, and the key is consumed so the base view does
    // not act on it.
    if (event->key() == Qt::Key_F9 && state() != EditingState) {
        m_navigator->Execute();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool NavConditionView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (index.isValid() && index.column() == G::Values) {
        // a click on a value cell was handled when the button came up
        if (trigger == DoubleClicked)
            return false;
        // F2 on a value cell with a picker runs the picker
        const TRecQuery *rec = m_navigator->core().record(index.row() + 1);
        // F2 on a row whose grColumnNav is 0 or more goes to valueCell, which runs a picker when
        // the navigator has one for that position. Every other trigger, including typing on a
        // value cell, falls through to the base edit.
        if (trigger == EditKeyPressed && rec && rec->grColumnNav >= 0) {
            m_navigator->valueCell(index.row() + 1);
            return false;
        }
    }
    return QTableView::edit(index, trigger, event);
}

// ---- the formula dialog ----

NavFormulaDialog::NavFormulaDialog(const NavCore &core, QWidget *parent)
    : QDialog(parent)
    , m_formula(core)
{
    setWindowTitle(QStringLiteral("Ввод формулы"));
    auto *layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setFrameShape(QFrame::StyledPanel);
    m_text->setMinimumHeight(40);
    layout->addWidget(m_text);
    auto *lists = new QHBoxLayout;
    auto *fieldsBox = new QVBoxLayout;
    fieldsBox->addWidget(new QLabel(QStringLiteral("Список полей "), this));
    m_fields = new QListWidget(this);
    // The field list is filled in the builder's own order, so a row number in this list is the
    // index addField passes back to the builder.
    m_fields->addItems(m_formula.fieldTitles());
    m_fields->setToolTip(QStringLiteral("Выбор - двойной щелчок мышью"));
    fieldsBox->addWidget(m_fields);
    lists->addLayout(fieldsBox, 3);
    m_operators = new QListWidget(this);
    m_operators->addItems(FormulaBuilder::operators());
    m_operators->setToolTip(QStringLiteral("Выбор - двойной щелчок мышью"));
    lists->addWidget(m_operators, 1);
    layout->addLayout(lists);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click passes the list row of the item, and the formula text is redrawn after each
    // addition.
    connect(m_fields, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { addField(m_fields->row(item)); });
    connect(m_operators, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { addOperator(m_operators->row(item)); });
    resize(520, 360);
}

void NavFormulaDialog::addField(int index)
{
    m_formula.addField(index);
    m_text->setText(m_formula.visibleText());
}

void NavFormulaDialog::addOperator(int index)
{
    // The same static operator list fills the widget, so a row of the widget maps to one entry
    // here. An index outside it is ignored.
    const QStringList ops = FormulaBuilder::operators();
    if (index < 0 || index >= ops.size())
        return;
    m_formula.addOperator(ops[index]);
    m_text->setText(m_formula.visibleText());
}

// ---- the navigator ----

TNavigator::TNavigator(QObject *AOwner, QWidget *AParent, Dataset *ADS, Dataset *AdSet_Nav, const QString &AFromQuery,
                       ui::DataGrid *Agr, const QString &ASection, DatasetModel *ADSource, const QVariantMap &Param_Query,
                       const QString &AQBEItem, PickerList ANav_List)
    : QWidget(AParent)
    , m_store(TDM::instance() ? TDM::instance()->LocalDataPath() : QString(), AQBEItem, ASection)
    , m_ds(ADS)
    , m_setNav(AdSet_Nav)
    , m_gr(Agr)
    , m_source(ADSource)
    , m_paramQuery(Param_Query)
    , m_pickers(std::move(ANav_List))
    , m_section(ASection)
{
    Q_UNUSED(AOwner);
    setObjectName(QStringLiteral("Nav"));
    setWindowTitle(kCaption);
    // The dataset and an open SET_NAV positioned on a row are required before anything is built.
    // Otherwise construction throws and no widgets exist.
    if (!ADS || !AdSet_Nav || !AdSet_Nav->isOpen() || AdSet_Nav->currentRow() < 0)
        throw std::runtime_error("the list's navigator setting is not positioned");
    // The list's ID is taken from SET_NAV's current row, and loadDefaultSetting later returns
    // SET_NAV to this ID.
    m_id = AdSet_Nav->value(QStringLiteral("ID")).toInt();
    m_core.setFromQuery(AFromQuery);
    if (m_gr && m_source)
        m_gr->setDatasetModel(m_source);
    // Widgets must exist before refreshGrid, which resets the view's model and rebuilds the two
    // drop-down menus.
    buildWidgets();

    m_names = m_store.loadNames();
    refreshGrid();
    // Passing true selects the error texts used at creation.
    loadDefaultSetting(true);
    // Saved and imported settings may name the columns of the default
    // setting and what the navigator makes of them, nothing else.
    m_store.setExpressionCheck(NavExpressionCheck(NavExpressionCheck::columnsOf(m_core.prop())));
}

TNavigator::~TNavigator()
{
    // The grid and its model read the core, which goes before the widget's children.
    delete m_view;
    delete m_model;
}

QVariantMap TNavigator::queryParams() const
{
    // A copy of the creation parameters. Every key matching Cnt_Grid without regard to case gets
    // the data module's current limit. The key is never added when it is absent, and without a
    // data module nothing is replaced.
    QVariantMap params = m_paramQuery;
    // The limit may have changed in its dialog since the list was opened.
    if (const TDM *dm = TDM::instance())
        for (auto it = params.begin(); it != params.end(); ++it)
            if (it.key().compare(QLatin1String("Cnt_Grid"), Qt::CaseInsensitive) == 0)
                it.value() = dm->RecordLimit();
    return params;
}

void TNavigator::buildWidgets()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbNav"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // The default button's click loads the default setting, and its drop-down lists saved names
    // whose actions delete that setting.
    m_defaultButton = new QToolButton(m_toolBar);
    m_defaultButton->setText(QStringLiteral("Настройка запроса по умолчанию"));
    m_defaultButton->setToolTip(m_defaultButton->text());
    m_defaultButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_deleteMenu = new QMenu(m_defaultButton);
    m_defaultButton->setMenu(m_deleteMenu);
    connect(m_defaultButton, &QToolButton::clicked, this, &TNavigator::loadDefault);
    m_toolBar->addWidget(m_defaultButton);

    // The save button's click saves under a prompted name. Its drop-down holds export, import and
    // then the saved names, which load a setting.
    m_saveButton = new QToolButton(m_toolBar);
    m_saveButton->setText(QStringLiteral("Сохранение настройки запроса"));
    m_saveButton->setToolTip(m_saveButton->text());
    m_saveButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_saveMenu = new QMenu(m_saveButton);
    m_saveButton->setMenu(m_saveMenu);
    connect(m_saveButton, &QToolButton::clicked, this, &TNavigator::saveSetting);
    m_toolBar->addWidget(m_saveButton);

    QAction *execute = m_toolBar->addAction(QStringLiteral("Выполнить запрос"), this, [this] { Execute(); });
    execute->setObjectName(QStringLiteral("actExecute"));
    // An expanding spacer pushes the hide and help actions to the far end of the tool bar.
    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_toolBar->addAction(kHide, this, &TNavigator::HideNav)->setObjectName(QStringLiteral("actHide"));
    m_toolBar->addAction(QStringLiteral("Подсказка"), this, &TNavigator::showHelp)->setObjectName(QStringLiteral("actHelp"));
    layout->addWidget(m_toolBar);

    // The model takes the core by reference, so it must not outlive it. The destructor enforces
    // that order.
    m_model = new NavGridModel(m_core, this);
    m_view = new NavConditionView(this);
    m_view->setModel(m_model);
    layout->addWidget(m_view, 1);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &TNavigator::headerClicked);
    connect(m_view->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int oldVisual, int newVisual) {
        // The rows themselves move; the view shows them in order again.
        QHeaderView *header = m_view->verticalHeader();
        // The header's own move is undone with signals blocked, so this handler does not run again
        // and row n on screen stays core row n + 1. The core then moves the row itself, and the
        // grid is reset. For example, dragging the third row to the top moves core row 3 to row 1.
        header->blockSignals(true);
        header->moveSection(newVisual, oldVisual);
        header->blockSignals(false);
        m_core.moveRow(oldVisual + 1, newVisual + 1);
        refreshGrid();
        m_view->setCurrentIndex(m_model->index(newVisual, G::Nazv));
    });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // Widths applied by refreshGrid are not written back. Only resizes made by the user reach
        // the core grid, where they are stored with a saved setting.
        if (!m_refreshing)
            m_core.grid().setColumnWidth(column, size);  // kept with a saved setting
    });

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_panel0 = new QLabel(QStringLiteral("Настройка навигатора:"), m_status);
    m_panel1 = new QLabel(m_status);
    // Panel 1's text is the name of the setting in use. settingName reads it back from here, so
    // the label is the only place that name is kept.
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_status->addWidget(m_panel0);
    m_status->addWidget(m_panel1, 1);
    layout->addWidget(m_status);
}

void TNavigator::refreshGrid()
{
    // The current cell is saved before the reset clears it, and put back only if its row still
    // exists afterwards.
    const QModelIndex current = m_view->currentIndex();
    m_refreshing = true;
    m_model->refresh();
    // Only positive stored widths are applied. Other columns keep whatever width the view already
    // has.
    for (int c = 0; c < G::kColumns; ++c)
        if (m_core.grid().columnWidth(c) > 0)
            m_view->setColumnWidth(c, m_core.grid().columnWidth(c));
    m_refreshing = false;
    if (current.isValid() && current.row() < m_model->rowCount())
        m_view->setCurrentIndex(m_model->index(current.row(), current.column()));

    // the drop-downs of saved settings
    m_deleteMenu->clear();
    // Both menus are rebuilt from m_names on every refresh. Each action captures its name by
    // value, so it still names the right setting after the list changes.
    for (const QString &name : std::as_const(m_names))
        m_deleteMenu->addAction(name, this, [this, name] { deleteSetting(name); });
    m_saveMenu->clear();
    m_saveMenu->addAction(QStringLiteral("Экспорт настроек в файл"), this, &TNavigator::exportSettings);
    m_saveMenu->addAction(QStringLiteral("Импорт настроек из файла"), this, &TNavigator::importSettings);
    m_saveMenu->addSeparator();
    for (const QString &name : std::as_const(m_names))
        m_saveMenu->addAction(name, this, [this, name] { loadSetting(name); });
}

QString TNavigator::settingName() const
{
    return m_panel1->text();
}

void TNavigator::setSettingName(const QString &name)
{
    m_panel1->setText(name);
}

void TNavigator::storeNames()
{
    // Persists the list first. Then the drop-downs are rebuilt and listeners are told the new
    // names.
    m_store.storeNames(m_names);
    refreshGrid();
    emit savedNamesChanged(m_names);
}

void TNavigator::clearConditions()
{
    m_core.clearConditions();
    // Only the model is reset here. Stored widths are not applied again and the drop-downs are
    // left as they are.
    m_model->refresh();
}

void TNavigator::setCell(int column, int row, const QString &text)
{
    m_core.grid().setCell(column, row, text);
    m_model->refresh();
}

// ---- default and saved settings ----

bool TNavigator::loadDefaultSetting(bool creating)
{
    // The default setting has no files, so m_saved is emptied, and export does nothing until a
    // named setting is loaded or saved. The dataset is closed with an empty statement and the
    // list's grid loses its columns.
    m_saved.clear();
    m_core.grid().clear();
    m_core.prop().CreatePropQuery();
    if (m_ds) {
        m_ds->close();
        m_ds->setSelectSql(QString());
    }
    if (m_gr)
        m_gr->setColumns({});
    m_layout.clear();
    // readSetNav gives no value when the list's default cannot be read. The grid is then shown
    // empty, and the error text depends on whether the navigator is being created.
    const auto defaults = m_setNav ? readSetNav(*m_setNav, m_id) : std::nullopt;
    if (!defaults) {
        refreshGrid();
        ui::dialogs().error(this, creating ? QStringLiteral("Ошибка загрузки свойств запроса по умолчанию! Перезапустите программу!!!")
                                           : QStringLiteral("Ошибка загрузки запроса по умолчанию! Повторите действие."));
        return false;
    }
    // Puts SET_NAV back on the list's row by its ID.
    m_setNav->locate({QStringLiteral("ID")}, {m_id});
    if (m_ds) {
        // The default statement and its parameters are set, but the dataset is not opened here.
        m_ds->setSelectSql(defaults->query);
        const QVariantMap params = queryParams();
        for (auto it = params.begin(); it != params.end(); ++it)
            m_ds->setParam(it.key(), it.value());
    }
    // The core is filled from the store even when the properties or grid fail, and refreshGrid
    // shows whatever was loaded before any error is reported.
    const NavStore::Load loaded = m_store.loadDefault(m_core, *defaults);
    refreshGrid();
    if (loaded == NavStore::Load::PropFailed) {
        ui::dialogs().error(this, QStringLiteral("Ошибка загрузки свойств запроса по умолчанию! Перезапустите программу!!!"));
        return false;
    }
    if (loaded == NavStore::Load::GridFailed) {
        ui::dialogs().error(this, QStringLiteral("Ошибка загрузки настройки навигатора! Перезапустите программу!!!"));
        return false;
    }
    // The status panel only names the default after a full success. Every failure returns false
    // and leaves the previous name shown.
    setSettingName(defaultName());
    return true;
}

void TNavigator::loadDefault()
{
    loadDefaultSetting(false);
}

bool TNavigator::loadSetting(const QString &name)
{
    m_saved.clear();
    m_core.grid().clear();
    QString refused;
    // The store reports a refused setting through the refused text, which goes into the message
    // shown to the user.
    const NavStore::Load loaded = m_store.load(m_core, name, &refused);
    refreshGrid();
    if (loaded == NavStore::Load::Refused) {
        ui::dialogs().error(this, refusedSettingMessage(name, refused));
        loadDefaultSetting(false);  // nothing of the refused setting stays
        return false;
    }
    if (loaded == NavStore::Load::GridFailed) {
        ui::dialogs().error(this, QStringLiteral("Ошибка загрузки настройки навигатора!(") + m_store.datPath(name) + QLatin1Char(')')
                                      + QStringLiteral(" Перезапустите программу!!!"));
        return false;
    }
    if (loaded == NavStore::Load::PropFailed) {
        ui::dialogs().error(this, QStringLiteral("Ошибка загрузки системных свойств навигатора!(") + m_store.pqrPath(name)
                                      + QLatin1Char(')') + QStringLiteral("  Перезапустите программу!!!"));
        return false;
    }
    // Only after a full success are the setting's two files recorded for export and its name
    // shown.
    m_saved = {m_store.datPath(name), m_store.pqrPath(name)};
    setSettingName(name);
    return true;
}

void TNavigator::saveSetting()
{
    const QString current = settingName();
    // When the default is in use, no name is proposed, so saving never offers to write over the
    // default's name.
    const QString proposed = current == defaultName() ? QString() : current;
    const std::optional<QString> answer
        = ui::dialogs().input(this, QStringLiteral("Сохранение текущей настройки для поиска"), QStringLiteral("Имя настройки"), proposed);
    if (!answer)
        return;
    const QString name = answer->trimmed();
    // nameProblem screens the trimmed name, and any problem found is shown as a warning with
    // nothing saved.
    if (const std::optional<QString> problem = NavStore::nameProblem(name)) {
        ui::dialogs().warning(this, *problem);
        return;
    }
    if (!m_store.save(m_core, name)) {
        ui::dialogs().error(this, QStringLiteral("Ошибка сохранения файла!"));
        return;
    }
    // A name that is new to the list goes to its front. For example, saving "A" while the default
    // is in use and "A" is not yet listed prepends it and stores the list. Saving again under the
    // setting in use leaves the list as it is.
    if (name != current && !m_names.contains(name)) {
        m_names.prepend(name);
        storeNames();
    }
    m_status->showMessage(QStringLiteral("Настройка навигатора - ") + name);
    // What was saved is the setting in use from now on.
    m_saved = {m_store.datPath(name), m_store.pqrPath(name)};
    setSettingName(name);
}

void TNavigator::deleteSetting(const QString &name)
{
    if (ui::dialogs().message(this, ui::Dialogs::Icon::Critical, QString(), QStringLiteral("Удалить выбранную настройку навигатора?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // An invalid name counts as a failure without any file being touched. A file that does not
    // exist is not an error, and the name leaves the list only if every existing file was removed.
    bool ok = NavStore::isValidName(name);
    for (const QString &path : {m_store.pqrPath(name), m_store.datPath(name)})
        if (ok && QFile::exists(path) && !QFile::remove(path))
            ok = false;
    if (!ok)
        ui::dialogs().error(this, QStringLiteral("Ошибка удаления файла настройки навигатора!!!"));
    else
        m_names.removeAll(name);
    // The list is stored and the menus rebuilt whether or not the deletion succeeded.
    storeNames();
}

void TNavigator::exportSettings()
{
    QString path = ui::dialogs().saveFileName(this, QStringLiteral("Ввод имени файла"), m_store.localDataPath(),
                                              QStringLiteral("(*.nav)"));
    // A cancelled dialog, or the default being in use (no loaded files), leaves nothing to export.
    if (path.isEmpty() || m_saved.isEmpty())
        return;
    // .nav is added only when the chosen file name has neither that ending nor any dot. For
    // example, /d/a becomes /d/a.nav, while /d/a.txt is kept as it is.
    if (!path.endsWith(QLatin1String(".nav"), Qt::CaseInsensitive) && !path.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
        path += QStringLiteral(".nav");
    QString error;
    if (!m_store.exportPacked(path, m_saved, &error))
        ui::dialogs().error(this, QStringLiteral("Ошибка сохранения файла!") + (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
}

void TNavigator::importSettings()
{
    const QString path = ui::dialogs().openFileName(this, QStringLiteral("Выберите файл"), m_store.localDataPath(),
                                                    QStringLiteral("(*.nav)"));
    if (path.isEmpty())
        return;
    QString error;
    // The import yields the name it stored the setting under, or no value together with an error
    // text that may be empty.
    const std::optional<QString> name = m_store.importPacked(path, &error);
    if (!name) {
        ui::dialogs().error(this, QStringLiteral("Ошибка открытия файла!") + (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
        return;
    }
    // A new name goes to the front of the list. The list is stored again even when the name was
    // already there.
    if (!m_names.contains(*name))
        m_names.prepend(*name);
    storeNames();
}

void TNavigator::showHelp()
{
    Show_Help(2, this);
}

// ---- showing and hiding ----

void TNavigator::ShowNav()
{
    // Widths the user gave the list's columns are copied into the condition rows before the
    // navigator is shown again.
    takeWidthsBack();
    setVisible(true);
    emit shownChanged(true);
    m_view->setFocus();
    // When no cell is current, focus lands on the first row's title cell, provided the grid has
    // rows.
    if (!m_view->currentIndex().isValid() && m_model->rowCount() > 0)
        m_view->setCurrentIndex(m_model->index(0, G::Nazv));
}

void TNavigator::HideNav()
{
    setVisible(false);
    emit shownChanged(false);
}

void TNavigator::takeWidthsBack()
{
    // Nothing is read unless the last run left an open dataset and a grid to measure.
    if (!m_ds || !m_ds->isOpen() || !m_gr)
        return;
    for (const auto &[row, field] : m_layout) {
        TRecQuery *rec = m_core.record(row);
        const int column = m_gr->columnOf(field);
        // Only rows that still exist, have grColumn set, are output, and whose column is found and
        // not hidden get a new width. It is stored in characters so it survives a change of font.
        if (rec && rec->grColumn && m_core.hasOutput(row) && column >= 0 && !m_gr->isColumnHidden(column))
            rec->grColumnWidth = m_gr->charactersForWidth(m_gr->columnWidth(column));
    }
}

// ---- running ----

bool TNavigator::Execute()
{
    if (!m_ds)
        return false;
    NavStatement st;
    try {
        // A NavBuildError from the core ends the run with a message before anything on the list
        // changes.
        st = m_core.build();
    } catch (const NavBuildError &) {
        ui::dialogs().error(this, QStringLiteral("Ошибка формирования запроса к данным!"));
        return false;
    }
    // What the engine would refuse in English is said here, and the
    // navigator stays open for mending.
    if (const std::optional<QString> problem = m_core.valueProblem()) {
        ui::dialogs().warning(this, *problem);
        return false;
    }
    // Listeners are told before the dataset and grid are torn down.
    emit aboutToExecute();
    m_ds->close();
    m_ds->setSelectSql(QString());
    // A local order or filter of the last statement's columns does not
    // belong to the next one.
    m_ds->setSort({});
    m_ds->clearFilter();
    if (m_gr) {
        m_gr->sortBy({});
        m_gr->setColumns({});
        // The list's grid is hidden while the statement runs, and layoutGrid shows it again.
        m_gr->hide();
    }
    m_layout.clear();
    HideNav();

    // The notice is painted before it returns; pending window messages
    // are processed so that the hidden navigator and the cursor show too.
    auto banner = ui::Show_Wait_Form(QStringLiteral("выполнение запроса..."));
    ui::BusyCursor busy;
    // User input is excluded while pending events are processed, so no click can start another run
    // or an edit in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_ds->setSelectSql(st.sql);
    const QVariantMap params = queryParams();
    // The list's parameters are set first and the statement's own parameters after them, so a
    // statement parameter with the same name wins.
    for (auto it = params.begin(); it != params.end(); ++it)
        m_ds->setParam(it.key(), it.value());
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        m_ds->setParam(it.key(), it.value());
    if (!m_ds->open()) {
        // The busy cursor and the wait banner are removed before each error dialog.
        busy.release();
        banner.reset();
        ui::dialogs().error(this, QStringLiteral("Ошибка выполнения запроса!!! Обратитесь к администратору!!!"));
        return false;
    }
    // layoutGrid pairs statement column k with dataset field k, so the dataset must have at least
    // as many fields as the statement has columns.
    if (int(m_ds->fields().size()) < int(st.columns.size())) {
        busy.release();
        banner.reset();
        ui::dialogs().error(this, QStringLiteral("Ошибка вывода запроса в таблицу!!! Обратитесь к администратору!!!"));
        return false;
    }
    layoutGrid(st);
    busy.release();
    banner.reset();
    emit executed();
    return true;
}

void TNavigator::layoutGrid(const NavStatement &st)
{
    if (!m_gr)
        return;
    QList<ui::DataGrid::Column> columns;
    for (size_t k = 0; k < st.columns.size(); ++k) {
        const TRecQuery *rec = m_core.record(st.columns[k].row);
        const QString field = m_ds->fields()[k].name;
        // Every statement column, visible or not, is recorded with its condition row and field
        // name. takeWidthsBack later uses these to read widths back.
        m_layout.emplace_back(st.columns[k].row, field);
        if (!st.columns[k].visible || !rec)
            continue;
        // A stored width is given in characters and converted to pixels. -1 is passed when none is
        // stored.
        int width = rec->grColumnWidth > 0 ? m_gr->widthForCharacters(rec->grColumnWidth) : -1;
        if (width > 0) {
            // a narrow stored width still shows every word of the title
            // whole: the title wraps between words, never inside one
            const QFontMetrics metrics(m_gr->horizontalHeader()->font());
            // Each word of the title plus 12 pixels sets a minimum width. For example, a stored
            // width of 40 px with a widest word of 90 px gives 102 px.
            for (const QString &word : rec->title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                width = std::max(width, metrics.horizontalAdvance(word) + 12);
        }
        columns << ui::DataGrid::Column{field, rec->title, width, true};
    }
    m_gr->setColumns(columns);
    m_gr->show();
}

// ---- the condition grid ----

void TNavigator::cellClicked(int column, int row)
{
    // The core reports whether the click changed anything, and the grid is reset only then.
    if (m_core.click(column, row))
        refreshGrid();
}

void TNavigator::headerClicked(int column)
{
    // Header clicks go to the core as clicks on row 0.
    if (m_core.click(column, 0))
        refreshGrid();
}

QMenu *TNavigator::popupFor(int column, int row)
{
    const TRecQuery *rec = m_core.record(row);
    if (!rec)
        return nullptr;
    // Each call replaces the previous popup, which deletes it, so the navigator owns at most one
    // popup at a time.
    m_popup = std::make_unique<QMenu>(this);
    QMenu *menu = m_popup.get();
    if (column == G::Func || column == G::Where) {
        // The entries depend on the row's type. A type with no entries gets no menu at all.
        const QStringList entries = column == G::Func ? functionsFor(rec->tip) : conditionsFor(rec->tip);
        if (entries.isEmpty())
            return nullptr;
        for (const QString &e : entries)
            menu->addAction(e, this, [this, column, row, e] { choose(column, row, e); });
        return menu;
    }
    if (column == G::Nazv) {
        // The title column's menu offers duplicating the row, a new formula row and renaming the
        // row.
        menu->addAction(QStringLiteral("Дублировать строку"), this, [this, row] { duplicateRow(row); });
        menu->addSeparator();
        menu->addAction(QStringLiteral("Новая стока (формула)"), this, &TNavigator::newFormulaRow);
        menu->addAction(QStringLiteral("Изменить"), this, [this, row] { changeRow(row); });
        return menu;
    }
    return nullptr;
}

void TNavigator::choose(int column, int row, const QString &text)
{
    m_core.editCell(column, row, text);
    refreshGrid();
}

void TNavigator::duplicateRow(int row)
{
    if (m_core.duplicateRow(row) > 0)
        refreshGrid();
}

void TNavigator::newFormulaRow()
{
    NavFormulaDialog dialog(m_core, this);
    // A cancelled dialog or an empty formula expression adds no row.
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted || dialog.formula().expression().isEmpty())
        return;
    // The core returns a positive value when it added the row, and only then is the grid reset.
    if (m_core.addFormulaRow(dialog.formula().visibleText(), dialog.formula().result()) > 0)
        refreshGrid();
}

void TNavigator::changeRow(int row)
{
    const TRecQuery *rec = m_core.record(row);
    if (!rec)
        return;
    // The prompt starts from the row's current title. A cancelled prompt changes nothing, while
    // any accepted text, even an empty one, goes to the core.
    const std::optional<QString> text
        = ui::dialogs().input(this, QStringLiteral("Редактирование параматра"), QString(), m_core.grid().cell(G::Nazv, row));
    if (!text)
        return;
    m_core.changeRow(row, *text);
    refreshGrid();
}

void TNavigator::valueCell(int row)
{
    const TRecQuery *rec = m_core.record(row);
    if (!rec)
        return;
    // Core row r is model row r - 1. For example, row 3's value cell is model row 2.
    const QModelIndex index = m_model->index(row - 1, G::Values);
    // The value cell is made current before a picker runs, so the picker, which is given only the
    // view, can find the cell it fills.
    m_view->setCurrentIndex(index);
    // A picker is used only when the row names a position of 0 or more, the navigator was given a
    // picker list, and that list returns a non-empty picker. Otherwise the ordinary editor opens.
    const Picker picker = rec->grColumnNav >= 0 && m_pickers ? m_pickers(rec->grColumnNav) : Picker();
    if (picker)
        picker(m_view);
    else
        m_view->edit(index);
}

} // namespace zelvar::lists
