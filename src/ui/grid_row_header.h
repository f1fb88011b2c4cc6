#pragma once

#include <QHeaderView>
#include <QPointer>

namespace zelvar::ui {

class GridRowSelection;

// The indicator column of a grid: for every row a marker of the current
// row, a check box that shows whether the row is ticked, and the row's
// number. A click on a row's indicator ticks or unticks it.
class GridRowHeader : public QHeaderView
{
    Q_OBJECT
public:
    GridRowHeader(GridRowSelection *selection, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void rowClicked(int row);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int currentRow() const;
    QRect checkBoxRect(const QRect &section) const;

    QPointer<GridRowSelection> m_selection;
};

} // namespace zelvar::ui
