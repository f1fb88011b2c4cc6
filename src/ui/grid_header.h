#pragma once

#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QPointer>

#include <functional>

class QLineEdit;

namespace zelvar::ui {

// The column titles of a grid: titles wrap over as many lines as the
// title row has, and every column of a sort of several keys carries its
// own marker (with its place among the keys when there are several).
// A click reports the keyboard modifiers that were held, which decide
// whether the column replaces the sort or is added to it.
//
// Under the titles a filter row may be shown: one text per column, typed
// in an editor that opens over the column's filter cell and offers the
// column's values; every change is reported as it is typed.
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

    // A title painted in the highlight colour (-1: none).
    void setHighlighted(int logicalIndex);
    int highlighted() const { return m_highlighted; }

    // ---- the filter row ----
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return m_filterRow; }
    QString filterText(int logicalIndex) const { return m_filters.value(logicalIndex); }
    void setFilterText(int logicalIndex, const QString &text);
    void clearFilterTexts();
    // The values the editor of a column offers.
    void setFilterValues(std::function<QStringList(int logicalIndex)> values) { m_filterValues = std::move(values); }
    // Opens the editor of a column's filter cell.
    QLineEdit *editFilter(int logicalIndex);
    QRect filterRect(int logicalIndex) const;

    QSize sizeHint() const override;

signals:
    void titleClicked(int logicalIndex, Qt::KeyboardModifiers modifiers);
    void filterEdited(int logicalIndex, const QString &text);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int filterHeight() const;
    // Lines the titles need in their columns' widths, at least lines().
    int linesNeeded() const;
    int titleFlags(const QString &title, int width) const;
    void closeFilterEditor();

    int m_lines = 1;
    int m_linesShown = 1;
    QList<SortMarker> m_markers;
    int m_pressedSection = -1;
    int m_highlighted = -1;
    bool m_filterRow = false;
    QHash<int, QString> m_filters;
    std::function<QStringList(int)> m_filterValues;
    QPointer<QLineEdit> m_filterEditor;
    int m_editedSection = -1;
};

} // namespace zelvar::ui
