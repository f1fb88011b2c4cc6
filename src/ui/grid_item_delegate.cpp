#include "ui/grid_item_delegate.h"

#include "ui/data_grid.h"
#include "ui/grid_row_selection.h"

#include <QAbstractItemView>

namespace zelvar::ui {

GridItemDelegate::GridItemDelegate(QAbstractItemView *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

bool GridItemDelegate::holdsFocus(const QModelIndex &index) const
{
    return m_grid && m_grid->hasFocus() && index.isValid() && index == m_grid->currentIndex();
}

void GridItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto *grid = qobject_cast<const DataGrid *>(m_grid.data()))
        if (grid->rowSelection()->isChecked(index.row()))
            option->state |= QStyle::State_Selected;
    if (holdsFocus(index))
        option->state |= QStyle::State_Selected | QStyle::State_HasFocus;
    else
        option->state &= ~QStyle::State_HasFocus;
}

} // namespace zelvar::ui
