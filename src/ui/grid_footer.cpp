/*
 * Paints a row of texts, keyed by logical column, lined up under the grid's columns. setTexts
 * stores the texts and repaints. paintEvent draws each shown, unfrozen column at its scrolled
 * place, then draws the frozen columns side by side from the viewport's left edge, over any
 * scrolled cell beneath them.
 */
#include "ui/grid_footer.h"

#include "ui/grid_frozen_columns.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace zelvar::ui {

GridFooter::GridFooter(QTableView *grid, GridFrozenColumns *frozen)
    : QWidget(grid)
    , m_grid(grid)
    , m_frozen(frozen)
{
    setObjectName(QStringLiteral("footer"));
    setAutoFillBackground(false);
}

void GridFooter::setTexts(const QHash<int, QString> &texts)
{
    m_texts = texts;
    update();
}

int GridFooter::rowHeight() const
{
    // Font height plus 4 pixels above and below the text.
    return fontMetrics().height() + 8;
}

void GridFooter::paintCell(QPainter &p, int x, int width, int logicalColumn)
{
    const QRect cell(x, 0, width, height());
    p.fillRect(cell, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::ButtonText));
    // The left margin is kTextMargins - 4 = 4 and the right margin is 4; a column with no text
    // shows only its framed cell.
    p.drawText(cell.adjusted(kTextMargins - 4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, m_texts.value(logicalColumn));
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    QHeaderView *header = m_grid->horizontalHeader();
    // the columns as they scroll, under the grid's viewport
    const int offset = m_grid->viewport()->x() - x();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || (m_frozen && m_frozen->isFrozen(logical)))
            continue;
        paintCell(p, offset + m_grid->columnViewportPosition(logical), m_grid->columnWidth(logical), logical);
    }
    // the frozen columns stay at the left edge
    if (m_frozen && m_frozen->isActive()) {
        int left = offset;
        for (const int logical : m_frozen->columns()) {
            paintCell(p, left, m_grid->columnWidth(logical), logical);
            left += m_grid->columnWidth(logical);
        }
    }
}

} // namespace zelvar::ui
