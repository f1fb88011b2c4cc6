#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class QTableView;

namespace zelvar::ui {

class GridFrozenColumns;

// The footer row of a grid: one text under each shown column, following
// the grid's sideways scrolling, with the frozen columns' cells in place.
class GridFooter : public QWidget
{
    Q_OBJECT
public:
    GridFooter(QTableView *grid, GridFrozenColumns *frozen);

    // Room around a text in its cell, both sides together.
    static constexpr int kTextMargins = 8;

    void setTexts(const QHash<int, QString> &texts);
    QString text(int logicalColumn) const { return m_texts.value(logicalColumn); }
    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintCell(QPainter &p, int x, int width, int logicalColumn);

    QTableView *m_grid;
    GridFrozenColumns *m_frozen;
    QHash<int, QString> m_texts;
};

} // namespace zelvar::ui
