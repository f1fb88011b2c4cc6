/*
 * Keeps an overlay table view over the grid's left edge that shows only its first count visible
 * columns. Signals from the grid's headers drive sync and updateGeometry. sync rebuilds the frozen
 * list and copies the grid's model, selection model, header settings and widths onto the overlay,
 * creating the overlay on first need. Widths flow both ways between the two headers, and m_syncing
 * stops each copy from echoing back. The vertical scroll bars drive each other.
 */
#include "ui/grid_frozen_columns.h"

#include "ui/grid_header.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zelvar::ui {

GridFrozenColumns::GridFrozenColumns(QTableView *grid)
    : QObject(grid)
    , m_grid(grid)
{
    QHeaderView *gh = grid->horizontalHeader();
    // A frozen column's width is copied to the overlay. Any other resize, such as a column hidden
    // to size 0, rebuilds the list, because the leading visible columns may have changed.
    connect(gh, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_syncing || !m_view)
            return;
        if (m_columns.contains(logical) && size > 0) {
            m_syncing = true;
            m_view->setColumnWidth(logical, size);
            m_syncing = false;
            updateGeometry();
        } else {
            sync();  // a column was hidden or shown
        }
    });
    connect(gh, &QHeaderView::sectionMoved, this, [this] { sync(); });
    // Row heights are copied one by one, so the overlay's rows stay level with the grid's rows.
    connect(grid->verticalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (m_view)
            m_view->setRowHeight(logical, size);
    });
}

GridHeader *GridFrozenColumns::header() const
{
    return m_view ? qobject_cast<GridHeader *>(m_view->horizontalHeader()) : nullptr;
}

void GridFrozenColumns::setCount(int count)
{
    // A negative count is taken as 0.
    m_count = std::max(0, count);
    sync();
}

void GridFrozenColumns::createView()
{
    m_view = new QTableView(m_grid);
    m_view->setObjectName(m_grid->objectName() + QStringLiteral("_frozen"));
    auto *header = new GridHeader(m_view);
    m_view->setHorizontalHeader(header);
    connect(header, &GridHeader::titleClicked, this, &GridFrozenColumns::titleClicked);
    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // a frozen column widened from its own title
        if (m_syncing || size <= 0 || !m_columns.contains(logical))
            return;
        // With m_syncing set, the grid's sectionResized handler returns at once and does not copy
        // the width back.
        m_syncing = true;
        m_grid->setColumnWidth(logical, size);
        m_syncing = false;
        updateGeometry();
    });
    m_view->verticalHeader()->hide();
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(m_grid->verticalScrollMode());
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);  // the grid decides
    // The overlay takes no focus, so eventFilter hands a press on it to the grid.
    m_view->viewport()->installEventFilter(this);
    // Puts the grid's viewport below the overlay, so the overlay's cells are drawn over it.
    m_grid->viewport()->stackUnder(m_view);
    // What the grid's owner does on a double-click (open the row) answers
    // on the frozen columns too.
    connect(m_view, &QAbstractItemView::doubleClicked, m_grid, &QAbstractItemView::doubleClicked);

    // Each bar drives the other. setValue emits valueChanged only when the value changes, so the
    // pair settles after one round.
    connect(m_view->verticalScrollBar(), &QAbstractSlider::valueChanged, m_grid->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(m_grid->verticalScrollBar(), &QAbstractSlider::valueChanged, m_view->verticalScrollBar(),
            &QAbstractSlider::setValue);
    emit viewCreated(m_view);
}

void GridFrozenColumns::sync()
{
    if (m_syncing)
        return;
    syncColumns();
    updateGeometry();
}

void GridFrozenColumns::syncColumns()
{
    QHeaderView *gh = m_grid->horizontalHeader();
    m_columns.clear();
    // Takes the first m_count visible columns in visual order. With count 2 and visual order 3, 0,
    // 1, where 0 is hidden, the list is [3, 1].
    if (m_grid->model())
        for (int visual = 0; visual < gh->count() && m_columns.size() < m_count; ++visual) {
            const int logical = gh->logicalIndex(visual);
            if (!gh->isSectionHidden(logical))
                m_columns << logical;
        }
    if (m_columns.isEmpty()) {
        if (m_view)
            m_view->hide();
        return;
    }
    if (!m_view)
        createView();

    m_syncing = true;
    // The overlay shares the grid's selection model, so the selection and current cell show in
    // both. It is set after setModel, which gives the view a new selection model of its own.
    if (m_view->model() != m_grid->model()) {
        m_view->setModel(m_grid->model());
        m_view->setSelectionModel(m_grid->selectionModel());
    } else if (m_view->selectionModel() != m_grid->selectionModel()) {
        m_view->setSelectionModel(m_grid->selectionModel());
    }
    m_view->setWordWrap(m_grid->wordWrap());
    m_view->setTextElideMode(m_grid->textElideMode());
    m_view->verticalHeader()->setMinimumSectionSize(m_grid->verticalHeader()->minimumSectionSize());
    m_view->verticalHeader()->setDefaultSectionSize(m_grid->verticalHeader()->defaultSectionSize());
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (auto *gridHeader = qobject_cast<GridHeader *>(gh)) {
        header()->setLines(gridHeader->lines());
        header()->setSortMarkers(gridHeader->sortMarkers());
        header()->setFilterRowVisible(gridHeader->isFilterRowVisible());
        header()->setHighlighted(gridHeader->highlighted());
        for (int c : std::as_const(m_columns))
            header()->setFilterText(c, gridHeader->filterText(c));
    }
    QHeaderView *fh = m_view->horizontalHeader();
    fh->setFont(gh->font());
    // Every logical column outside the list is hidden in the overlay; each frozen column takes the
    // grid's width.
    for (int c = 0; c < gh->count(); ++c) {
        const bool frozen = m_columns.contains(c);
        m_view->setColumnHidden(c, !frozen);
        if (frozen)
            m_view->setColumnWidth(c, m_grid->columnWidth(c));
    }
    // Moves the frozen columns to visual places 0, 1, …, in the grid's order.
    for (int i = 0; i < m_columns.size(); ++i)
        fh->moveSection(fh->visualIndex(m_columns[i]), i);
    m_syncing = false;
    m_view->show();
}

int GridFrozenColumns::width() const
{
    int w = 0;
    for (int c : m_columns)
        w += m_grid->columnWidth(c);
    return w;
}

void GridFrozenColumns::updateGeometry()
{
    if (!m_view || m_columns.isEmpty())
        return;
    QHeaderView *vh = m_grid->verticalHeader();
    QHeaderView *gh = m_grid->horizontalHeader();
    const int frame = m_grid->frameWidth();
    // With a frame of 1 and a 30-pixel row header, the overlay starts at x 31, level with the
    // viewport. It starts at the grid's top, so its own title covers the grid's title.
    const int left = frame + (vh->isVisible() ? vh->width() : 0);
    const int headerHeight = gh->isVisible() ? gh->height() : 0;
    m_view->horizontalHeader()->setVisible(gh->isVisible());
    m_view->horizontalHeader()->setFixedHeight(headerHeight);
    m_view->setGeometry(left, frame, std::min(width(), m_grid->viewport()->width()),
                        m_grid->viewport()->height() + headerHeight);
    m_view->verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void GridFrozenColumns::keepClear(const QModelIndex &index, int horizontalValueBefore)
{
    if (m_columns.isEmpty() || !index.isValid())
        return;
    QScrollBar *bar = m_grid->horizontalScrollBar();
    if (m_columns.contains(index.column())) {
        // Undoes the sideways scroll the grid just made.
        bar->setValue(horizontalValueBefore);  // a frozen cell is always in view
        return;
    }
    const int left = m_grid->columnViewportPosition(index.column());
    const int frozenWidth = width();
    // With a frozen width of 120 and the cell's left edge at 50, the bar moves back by 70. That
    // brings the cell's left edge to 120, just past the frozen part.
    if (left < frozenWidth)
        bar->setValue(bar->value() - (frozenWidth - left));
}

bool GridFrozenColumns::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the frozen part is a click on the grid.
    if (m_view && watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress)
        m_grid->setFocus(Qt::MouseFocusReason);
    // The press still reaches the overlay.
    return QObject::eventFilter(watched, event);
}

} // namespace zelvar::ui
