#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace zelvar::ui {

// The cell painter of a grid: ticked rows are painted as selected and the
// current cell is highlighted while the grid has the focus, in every view
// that shows the grid's cells (the frozen part as well). Windows derive
// from it to paint their own cells.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridItemDelegate(QAbstractItemView *grid);

    QAbstractItemView *grid() const { return m_grid; }
    // The cell is the grid's current cell and the grid holds the focus.
    bool holdsFocus(const QModelIndex &index) const;

    // A text longer than its column is not written: the user is told, naming
    // the column, and the cell opens again with the text for mending.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemView> m_grid;
};

} // namespace zelvar::ui
