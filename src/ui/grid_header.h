#pragma once

#include <QHeaderView>
#include <QList>

namespace zelvar::ui {

// The column titles of a grid: titles wrap over as many lines as the
// title row has, and every column of a sort of several keys carries its
// own marker (with its place among the keys when there are several).
// A click reports the keyboard modifiers that were held, which decide
// whether the column replaces the sort or is added to it.
class GridHeader : public QHeaderView
{
    Q_OBJECT
public:
    struct SortMarker
    {
        int column = -1;        // logical index
        bool descending = false;
    };

    explicit GridHeader(QWidget *parent = nullptr);

    // Height of the title row in text lines.
    void setLines(int lines);
    int lines() const { return m_lines; }
    void setSortMarkers(const QList<SortMarker> &markers);
    const QList<SortMarker> &sortMarkers() const { return m_markers; }

    QSize sizeHint() const override;

signals:
    void titleClicked(int logicalIndex, Qt::KeyboardModifiers modifiers);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_lines = 1;
    QList<SortMarker> m_markers;
    int m_pressedSection = -1;
};

} // namespace zelvar::ui
