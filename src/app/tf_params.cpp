/*
 * Shows the dParams dataset in a three-column grid under a record navigator and keeps fixed
 * parameters from being changed. StatusDelegate colours each status cell by its text.
 * ValueDelegate drops what is typed over a row whose EDITED is not 1. cancelLockedEdit is the
 * shared exit for a fixed row's edit: the navigator's before-move hook, the grid's rowLeaving
 * signal and closeEvent all call it. Enter in the value column posts an editable row and moves on.
 */
#include "app/tf_params.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "base/ini_file.h"
#include "ui/data_grid.h"
#include "ui/grid_item_delegate.h"
#include "ui/record_navigator.h"

#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace zelvar {

namespace {

const QString kStatus = QStringLiteral("Status_Edit");
const QString kDescription = QStringLiteral("DESCRIPTION");
const QString kValue = QStringLiteral("VALUE_PARAM");
// The status text that StatusDelegate paints teal; the edit rules themselves go by the EDITED
// field, not by this text.
const QString kEditable = QStringLiteral("редактируемый");

// The status cell: teal for an editable parameter, the light 3-D colour
// for a fixed one, black text; the cell holding the focus is painted as
// any current cell.
class StatusDelegate : public ui::GridItemDelegate
{
public:
    using ui::GridItemDelegate::GridItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        ui::GridItemDelegate::initStyleOption(option, index);
        if (holdsFocus(index))
            return;
        const bool editable = index.data(Qt::DisplayRole).toString() == kEditable;
        // Dropping the selected state keeps the selection highlight from covering the status
        // colour.
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = editable ? QColor(0x00, 0x80, 0x80) : option->palette.color(QPalette::Midlight);
        option->palette.setColor(QPalette::Text, Qt::black);
    }
};

// The value cell: what is typed over a fixed parameter never reaches the
// dataset.
class ValueDelegate : public ui::GridItemDelegate
{
public:
    ValueDelegate(QAbstractItemView *grid, std::function<bool(int)> editable)
        : ui::GridItemDelegate(grid)
        , m_editable(std::move(editable))
    {
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Editability is checked at commit time, so a fixed row's editor closes with the dataset
        // untouched.
        if (m_editable(index.row()))
            ui::GridItemDelegate::setModelData(editor, model, index);
    }

private:
    std::function<bool(int)> m_editable;
};

} // namespace

TfParams::TfParams(Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfParams"), mode, parent)
{
    setWindowTitle(QStringLiteral("Параметры программы"));
    m_params = TDM::instance()->dataset(QStringLiteral("dParams"));

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbNavigator"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_navigator = new ui::RecordNavigator(m_toolBar, m_params,
                                          {QStringLiteral("в начало"), QStringLiteral("предыдущий документ"),
                                           QStringLiteral("следующий документ"), QStringLiteral("посл. документ"),
                                           QStringLiteral("обновить")});
    // Runs before every navigator move, so a fixed row's edit is cancelled before the dataset
    // leaves that row.
    m_navigator->setBeforeMove([this] { cancelLockedEdit(); });

    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("gridParams"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid);
    buildGrid();
    if (mode == Mode::Ordinary) {
        resize(sizeHint());
        storage().load();  // the remembered size wins over the first one
    }
}

TfParams::~TfParams()
{
    // The grid goes first: an open editor commits through this window's
    // checks, which must still exist when it does.
    delete m_grid;
    m_grid = nullptr;
}

void TfParams::buildGrid()
{
    if (!m_params->isOpen())
        m_params->open();
    const QFontMetrics fm(m_grid->font());
    // The wider of the two status texts plus 16 pixels, so either status fits; the other columns
    // are sized in characters.
    const int statusWidth = std::max(fm.horizontalAdvance(QStringLiteral("не изменяемый")), fm.horizontalAdvance(kEditable)) + 16;
    m_grid->setDatasetModel(TDM::instance()->model(QStringLiteral("dsParams")));
    m_grid->setColumns({
        {kStatus, QStringLiteral("Статус параметра"), statusWidth, true},
        {kDescription, QStringLiteral("Наименование параметра"), m_grid->widthForCharacters(36), true},
        {kValue, QStringLiteral("Значение"), m_grid->widthForCharacters(66), false},
    });
    m_grid->setColumnDelegate(kStatus, [](ui::DataGrid *grid) { return new StatusDelegate(grid); });
    // The editability check captures this window, which is why the destructor removes the grid
    // before anything else.
    m_grid->setColumnDelegate(kValue, [this](ui::DataGrid *grid) {
        return new ValueDelegate(grid, [this](int row) { return isEditable(row); });
    });
    m_grid->setFrozenColumns(2);
    m_grid->setRowLines(2);
    m_grid->setTitleLines(3);
    storage().restoreGrid(m_grid);

    connect(m_grid, &ui::DataGrid::rowLeaving, this, &TfParams::cancelLockedEdit);
    connect(m_grid, &ui::DataGrid::enterPressed, this, &TfParams::onEnter);
    connect(m_grid, &ui::DataGrid::currentColumnChanged, this, &TfParams::onColumnEntered);
    focusValue();
}

bool TfParams::isEditable(int row) const
{
    return m_params->value(row, QStringLiteral("EDITED")).toInt() == 1;
}

// Whatever ends the edit of a fixed parameter other than Enter (another
// row, the navigator, closing the window) cancels it.
void TfParams::cancelLockedEdit()
{
    const Dataset::State state = m_params->state();
    // Insert counts as well as Edit. An editable row is left in its state, to be posted by Enter
    // or on close.
    if ((state == Dataset::State::Edit || state == Dataset::State::Insert) && !isEditable(m_params->currentRow()))
        m_params->cancel();
}

void TfParams::onEnter(const QModelIndex &index)
{
    // Enter anywhere but the value column does nothing, focus included.
    if (m_grid->fieldAt(index.column()).compare(kValue, Qt::CaseInsensitive) != 0)
        return;
    // Only an Edit is finished here. An editable row is posted and, if that succeeds, the next row
    // becomes current; a failed post leaves the row in edit. A fixed row's edit is cancelled.
    if (m_params->state() == Dataset::State::Edit) {
        if (isEditable(m_params->currentRow())) {
            if (m_params->post())  // written and committed at once
                m_params->next();
        } else {
            m_params->cancel();
        }
    }
    focusValue();
}

void TfParams::onColumnEntered(int column)
{
    if (m_grid->fieldAt(column).compare(kDescription, Qt::CaseInsensitive) == 0)
        QMetaObject::invokeMethod(this, [this] { focusValue(); }, Qt::QueuedConnection);
}

void TfParams::focusValue()
{
    m_grid->setCurrentField(kValue);
    m_grid->setFocus();
}

void TfParams::closeEvent(QCloseEvent *event)
{
    // The order matters: once a fixed row's edit is cancelled, an Edit that remains can only
    // belong to an editable row, which is then posted.
    cancelLockedEdit();
    if (m_params->state() == Dataset::State::Edit)
        m_params->post();  // a changed editable value is kept, as when leaving its row
    storage().saveGrid(m_grid);
    TfFormStyle::closeEvent(event);
}

} // namespace zelvar
