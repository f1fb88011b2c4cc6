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

    // The editor of a cell of a dataset's column is made from its type: a
    // date is typed as dd.MM.yyyy, a decimal with its places ("0.00",
    // comma or point), anything else as Qt makes it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // What cannot be stored (a text longer than its column, a date that
    // does not exist, a number that is none) is not written: the user is
    // told, naming the column, and the cell opens again with the text for
    // mending.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    // Why the editor's value cannot be written, naming the column; empty
    // when it can.
    virtual QString refusalOf(QWidget *editor, const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QPointer<QAbstractItemView> m_grid;
};

} // namespace zelvar::ui
