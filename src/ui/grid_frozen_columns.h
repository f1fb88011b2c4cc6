#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QModelIndex;
class QTableView;

namespace zelvar::ui {

class GridHeader;

// The leading columns of a grid that stay in place when the grid scrolls
// sideways. A second table view over the same model and selection sits
// over the left edge of the grid and shows only those columns; it follows
// the grid's vertical scrolling, row heights, column widths and title
// height, and the grid keeps its own current cell out from under it.
// The grid gives the overlay its cell painters (a delegate serves one view).
class GridFrozenColumns : public QObject
{
    Q_OBJECT
public:
    explicit GridFrozenColumns(QTableView *grid);

    // How many leading visible columns stay; 0 for none.
    void setCount(int count);
    int count() const { return m_count; }
    bool isActive() const { return !m_columns.isEmpty(); }
    bool isFrozen(int logicalColumn) const { return m_columns.contains(logicalColumn); }
    // The logical columns that stay, in their visual order.
    const QList<int> &columns() const { return m_columns; }
    // The overlay view; null until there is something to freeze.
    QTableView *view() const { return m_view; }
    GridHeader *header() const;
    int width() const;

    // The grid calls these when its model, columns, row height or geometry
    // changed.
    void sync();
    void updateGeometry();
    // After the grid scrolled to index: keeps a cell that scrolls from
    // being hidden under the frozen part.
    void keepClear(const QModelIndex &index, int horizontalValueBefore);

signals:
    void titleClicked(int logicalIndex, Qt::KeyboardModifiers modifiers);
    void viewCreated(QTableView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createView();
    void syncColumns();

    QTableView *m_grid;
    QPointer<QTableView> m_view;
    int m_count = 0;
    QList<int> m_columns;
    bool m_syncing = false;
};

} // namespace zelvar::ui
