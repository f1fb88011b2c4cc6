/*
 * Paints the node pictures of the tree windows with ui::paintedIcon, which gives each lambda a
 * QPainter and a side length s. Every coordinate is a fraction of s, so one drawing fits any icon
 * size. Two helpers draw the person and the building that the structure icons share, and each
 * address level draws its picture inline.
 */
#include "reference/reference_icons.h"

#include "ui/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace zelvar::reference {

using ui::iconPen;
using ui::paintedIcon;
namespace iconColor = ui::iconColor;

namespace {

// A person: a skin-coloured head of diameter 0.32s centred across the icon (0.34s to 0.66s), over
// a body in the given colour, either a widening trapezoid or a block with rounded shoulders, both
// down to 0.94s.
void person(QPainter &p, qreal s, const QColor &body, bool skirt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xc2, 0x7d));
    p.drawEllipse(QRectF(s * 0.34, s * 0.08, s * 0.32, s * 0.32));
    p.setBrush(body);
    QPainterPath b;
    if (skirt) {
        b.moveTo(s * 0.38, s * 0.44);
        b.lineTo(s * 0.62, s * 0.44);
        b.lineTo(s * 0.84, s * 0.94);
        b.lineTo(s * 0.16, s * 0.94);
    } else {
        b.moveTo(s * 0.22, s * 0.94);
        b.lineTo(s * 0.22, s * 0.6);
        b.quadTo(s * 0.22, s * 0.44, s * 0.4, s * 0.44);
        b.lineTo(s * 0.6, s * 0.44);
        b.quadTo(s * 0.78, s * 0.44, s * 0.78, s * 0.6);
        b.lineTo(s * 0.78, s * 0.94);
    }
    // Joins the last point to the first, which draws the bottom edge of either body.
    b.closeSubpath();
    p.drawPath(b);
}

// A building: a block 0.64s wide and 0.72s high with an outline darkened from its colour, and a
// grid of white windows.
void building(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(iconPen(c.darker(140), s, 0.06));
    p.setBrush(c);
    p.drawRect(QRectF(s * 0.18, s * 0.2, s * 0.64, s * 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Three rows by two columns: columns start at 0.30s and 0.54s, rows at 0.30s, 0.49s and 0.68s;
    // with s = 16 the first window is 2.24 by 1.76 pixels at (4.8, 4.8).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            p.drawRect(QRectF(s * (0.3 + column * 0.24), s * (0.3 + row * 0.19), s * 0.14, s * 0.11));
}

} // namespace

// 13 gives the building, 14 the person with a skirt, and every other index, not only 15, the
// person without one.
QIcon structureIcon(int imageIndex)
{
    switch (imageIndex) {
    case 13:
        return paintedIcon([](QPainter &p, qreal s) { building(p, s, QColor(0x7a, 0x9c, 0xc6)); });
    case 14:
        return paintedIcon([](QPainter &p, qreal s) { person(p, s, QColor(0xc2, 0x3b, 0x6e), true); });
    default:
        return paintedIcon([](QPainter &p, qreal s) { person(p, s, iconColor::blue, false); });
    }
}

// Levels 1 to 3 have their own drawings; any other level falls to the default drawing.
QIcon addressIcon(int level)
{
    switch (level) {
    case 1:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::red);
            QPainterPath pin;
            // Two cubic curves from the bottom point up over the top and back make the red marker,
            // with a white circle in its head.
            pin.moveTo(s * 0.5, s * 0.94);
            pin.cubicTo(s * 0.1, s * 0.5, s * 0.16, s * 0.08, s * 0.5, s * 0.08);
            pin.cubicTo(s * 0.84, s * 0.08, s * 0.9, s * 0.5, s * 0.5, s * 0.94);
            p.drawPath(pin);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(s * 0.38, s * 0.24, s * 0.24, s * 0.24));
        });
    case 2:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x60, 0x60, 0x60));
            p.drawRect(QRectF(s * 0.06, s * 0.3, s * 0.88, s * 0.4));
            p.setPen(iconPen(Qt::white, s, 0.06));
            // Three white dashes, each 0.14s long, starting at 0.14s, 0.44s and 0.74s across the
            // middle of a grey band.
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(s * (0.14 + i * 0.3), s * 0.5), QPointF(s * (0.28 + i * 0.3), s * 0.5));
        });
    case 3:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(QColor(0x8d, 0x5a, 0x2b), s, 0.06));
            p.setBrush(QColor(0xe8, 0xc5, 0x8f));
            p.drawRect(QRectF(s * 0.2, s * 0.46, s * 0.6, s * 0.46));
            p.setBrush(iconColor::red);
            // A red triangle over a light wall, with a brown panel at the bottom centre.
            p.drawPolygon(QPolygonF({QPointF(s * 0.1, s * 0.5), QPointF(s * 0.5, s * 0.12), QPointF(s * 0.9, s * 0.5)}));
            p.setBrush(QColor(0x8d, 0x5a, 0x2b));
            p.drawRect(QRectF(s * 0.42, s * 0.64, s * 0.16, s * 0.28));
        });
    default:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(QColor(0x55, 0x55, 0x55), s, 0.06));
            p.setBrush(QColor(0xb5, 0x7a, 0x3c));
            // A tall brown panel with a small amber circle on its right.
            p.drawRect(QRectF(s * 0.26, s * 0.1, s * 0.48, s * 0.82));
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::amber);
            p.drawEllipse(QRectF(s * 0.58, s * 0.48, s * 0.1, s * 0.1));
        });
    }
}

} // namespace zelvar::reference
