#include "ui/grid_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace zelvar::ui {

namespace {
constexpr int kTextMargin = 3;
constexpr int kMarkerWidth = 12;
} // namespace

GridHeader::GridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void GridHeader::setLines(int lines)
{
    m_lines = std::max(1, lines);
    updateGeometry();
    viewport()->update();
}

void GridHeader::setSortMarkers(const QList<SortMarker> &markers)
{
    m_markers = markers;
    viewport()->update();
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    const int height = fontMetrics().lineSpacing() * m_lines + 2 * kTextMargin + 2;
    size.setHeight(height);
    return size;
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The frame and background come from the style; the title is drawn here
    // because the style would cut it to one line.
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    const QString title = opt.text;
    opt.rect = rect;
    opt.text.clear();
    opt.icon = QIcon();
    opt.sortIndicator = QStyleOptionHeader::None;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();

    int place = -1;
    bool descending = false;
    for (int i = 0; i < m_markers.size(); ++i)
        if (m_markers[i].column == logicalIndex) {
            place = i;
            descending = m_markers[i].descending;
        }

    QRect textRect = rect.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (place >= 0)
        textRect.setRight(textRect.right() - kMarkerWidth);
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setClipRect(rect);
    const QVariant alignment = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    const int flags = (alignment.isValid() ? alignment.toInt() : int(defaultAlignment())) | Qt::TextWordWrap;
    painter->drawText(textRect, flags, title);

    if (place >= 0) {
        const QRect markerRect(rect.right() - kTextMargin - kMarkerWidth + 2, rect.center().y() - 4, kMarkerWidth - 4, 8);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = markerRect;
        style()->drawPrimitive(descending ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, &arrow,
                               painter, this);
        if (m_markers.size() > 1) {
            QFont small = font();
            small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.7));
            painter->setFont(small);
            const QRect numberRect(markerRect.left(), markerRect.bottom() + 1, markerRect.width(),
                                   QFontMetrics(small).height());
            painter->drawText(numberRect, Qt::AlignHCenter | Qt::AlignTop, QString::number(place + 1));
        }
    }
    painter->restore();
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    m_pressedSection = logicalIndexAt(event->position().toPoint());
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that became a resize or a move of the column is not a click;
    // QHeaderView emits sectionClicked only for a plain click.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int pressed = m_pressedSection;
    m_pressedSection = -1;
    bool clicked = false;
    const auto connection = connect(this, &QHeaderView::sectionClicked, this, [&](int logical) {
        clicked = logical == pressed;
    });
    QHeaderView::mouseReleaseEvent(event);
    disconnect(connection);
    if (clicked && pressed >= 0)
        emit titleClicked(pressed, modifiers);
}

} // namespace zelvar::ui
