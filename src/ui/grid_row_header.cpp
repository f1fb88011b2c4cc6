/*
 * Paints the vertical header of a grid row by row. Each row shows the style's header background, a
 * triangle marking the parent view's current row, a check box that follows the GridRowSelection,
 * and the 1-based row number aligned right. sizeHint computes the width from the same margins
 * paintSection uses. Left presses become rowClicked and are not passed to QHeaderView, so the
 * header neither selects nor resizes rows.
 */
#include "ui/grid_row_header.h"

#include "ui/grid_row_selection.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

namespace zelvar::ui {

namespace {
constexpr int kMargin = 2;
constexpr int kMarkerWidth = 7;
} // namespace

GridRowHeader::GridRowHeader(GridRowSelection *selection, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
    , m_selection(selection)
{
    // Sections are fixed in size and not clickable, so the base class never reacts to them.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    if (selection)
        connect(selection, &GridRowSelection::changed, viewport(), qOverload<>(&QWidget::update));
}

int GridRowHeader::currentRow() const
{
    // The current row is read from the parent view; when the parent is not an item view, no row is
    // marked.
    const auto *view = qobject_cast<const QAbstractItemView *>(parentWidget());
    return view && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}

QSize GridRowHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    const int rows = model() ? std::max(1, model()->rowCount()) : 1;
    // Room for one more digit than the row count has, measured in zeros: 250 rows reserve the
    // width of "0000".
    const int digits = fontMetrics().horizontalAdvance(QString(QString::number(rows).size() + 1, QLatin1Char('0')));
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    // Width from left to right: margin, marker, margin, check box, margin, digits, then two
    // margins.
    size.setWidth(kMargin + kMarkerWidth + kMargin + box + kMargin + digits + 2 * kMargin);
    return size;
}

QRect GridRowHeader::checkBoxRect(const QRect &section) const
{
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // The box sits just after the marker and is centred vertically in the section.
    return QRect(section.left() + kMargin + kMarkerWidth + kMargin, section.center().y() - h / 2, w, h);
}

void GridRowHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    // The text is cleared so that the style draws no header text under the row number painted
    // below.
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();

    painter->save();
    // Clipping keeps the marker, box and number inside this section.
    painter->setClipRect(rect);
    if (logicalIndex == currentRow()) {
        // the current-row marker: a small triangle pointing at the row
        const int cy = rect.center().y();
        const int x = rect.left() + kMargin;
        QPainterPath triangle;
        // The triangle is 8 pixels tall and kMarkerWidth - 2 pixels wide, with its point at the
        // row's centre.
        triangle.moveTo(x, cy - 4);
        triangle.lineTo(x + kMarkerWidth - 2, cy);
        triangle.lineTo(x, cy + 4);
        triangle.closeSubpath();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(triangle, palette().color(QPalette::ButtonText));
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    QStyleOptionButton box;
    box.initFrom(this);
    box.rect = checkBoxRect(rect);
    box.state = QStyle::State_Enabled
                | (m_selection && m_selection->isChecked(logicalIndex) ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);

    // The number fills the space from just after the box to the section's right edge, less the
    // margins.
    const QRect numberRect(box.rect.right() + kMargin, rect.top(), rect.right() - box.rect.right() - 2 * kMargin,
                           rect.height());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(logicalIndex + 1));
    painter->restore();
}

// The header takes its own clicks: the table would otherwise select the
// whole row and move the current column.
void GridRowHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int row = logicalIndexAt(event->position().toPoint());
    if (row >= 0)
        emit rowClicked(row);
}

void GridRowHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click counts as a second press, so a quick second click on a row ticks or unticks
    // it again.
    mousePressEvent(event);
}

// Left empty so the base class starts no drag selection across rows.
void GridRowHeader::mouseMoveEvent(QMouseEvent *)
{
}

void GridRowHeader::mouseReleaseEvent(QMouseEvent *)
{
}

} // namespace zelvar::ui
