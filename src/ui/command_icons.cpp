/*
 * Draws each toolbar command's picture as vector shapes through paintedIcon, in coordinates given
 * as fractions of the side s, so one description serves every size. Pictures made only of straight
 * lines go through strokes(), which scales each Stroke by s; the others make their own painter
 * calls. Pen widths are passed to iconPen as shares together with s. CommandIcon::None gives a
 * null QIcon.
 */
#include "ui/command_icons.h"

#include "ui/painted_icon.h"

#include <QPainter>

namespace zelvar::ui {

namespace {

// A line of a picture, given in shares of the side.
struct Stroke
{
    // Drawn with every pen in the list set in turn, so a later stroke paints over an earlier one.
    QColor color;
    // A share of the side, handed to iconPen together with s.
    qreal width;
    // Both ends are in shares of the side, from 0 to 1.
    QLineF line;
};

QIcon strokes(const QList<Stroke> &lines)
{
    // The list is captured by value, so the lambda keeps its own copy and not a reference to the
    // caller's temporary list.
    return paintedIcon([lines](QPainter &p, qreal s) {
        for (const Stroke &stroke : lines) {
            p.setPen(iconPen(stroke.color, s, stroke.width));
            // Both ends are multiplied by s; for example, at s = 32 the vertical Add stroke from
            // (0.5, 0.18) to (0.5, 0.82) runs from (16, 5.76) to (16, 26.24).
            p.drawLine(QLineF(stroke.line.p1() * s, stroke.line.p2() * s));
        }
    });
}

} // namespace

QIcon commandIcon(CommandIcon which)
{
    switch (which) {
    case CommandIcon::None:
        return QIcon();
    case CommandIcon::Choose:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::green, s, 0.16));
            // A three-point polyline that goes down to a low point and then rises further to the
            // right, forming a check mark.
            p.drawPolyline(QPolygonF({QPointF(s * 0.18, s * 0.52), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.84, s * 0.26)}));
        });
    case CommandIcon::Add:
        // Two strokes cross at the centre (0.5, 0.5) and form a plus.
        return strokes({{iconColor::green, 0.18, {0.5, 0.18, 0.5, 0.82}}, {iconColor::green, 0.18, {0.18, 0.5, 0.82, 0.5}}});
    case CommandIcon::Edit:
        // A blue diagonal, a short amber piece at its lower-left end and a thin grey base line
        // under both.
        return strokes({{iconColor::blue, 0.16, {0.24, 0.76, 0.78, 0.22}},
                        {iconColor::amber, 0.16, {0.18, 0.84, 0.26, 0.74}},
                        {Qt::darkGray, 0.06, {0.16, 0.9, 0.86, 0.9}}});
    case CommandIcon::Delete:
        // Two diagonals from corner to corner form a cross.
        return strokes({{iconColor::red, 0.16, {0.24, 0.24, 0.76, 0.76}}, {iconColor::red, 0.16, {0.76, 0.24, 0.24, 0.76}}});
    case CommandIcon::Filter:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::blue.darker(120), s, 0.06));
            p.setBrush(QColor(0x6f, 0x9f, 0xd8));
            // A six-point funnel: a wide top edge that narrows to a stem between x = 0.42 and
            // 0.58.
            p.drawPolygon(QPolygonF({QPointF(s * 0.12, s * 0.16), QPointF(s * 0.88, s * 0.16), QPointF(s * 0.58, s * 0.52),
                                     QPointF(s * 0.58, s * 0.86), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.42, s * 0.52)}));
        });
    case CommandIcon::Help:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::blue);
            p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
            QFont f = p.font();
            // The glyph is 62 per cent of the side high, so the question mark stays inside the
            // circle, whose diameter is 0.8 of the side.
            f.setPixelSize(int(s * 0.62));
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        });
    case CommandIcon::Expand:
    // Expand and Collapse share the box and its horizontal bar; only Expand adds the vertical bar,
    // turning the minus into a plus.
    case CommandIcon::Collapse: {
        const bool expand = which == CommandIcon::Expand;
        return paintedIcon([expand](QPainter &p, qreal s) {
            p.setPen(iconPen(Qt::darkGray, s, 0.06));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68));
            p.setPen(iconPen(iconColor::blue, s, 0.12));
            p.drawLine(QPointF(s * 0.32, s * 0.5), QPointF(s * 0.68, s * 0.5));
            if (expand)
                p.drawLine(QPointF(s * 0.5, s * 0.32), QPointF(s * 0.5, s * 0.68));
        });
    }
    case CommandIcon::Find:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::blue, s, 0.12));
            p.setBrush(QColor(0xdd, 0xea, 0xf8));
            p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.48, s * 0.48));
            p.setPen(iconPen(iconColor::blue, s, 0.18));
            p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.86, s * 0.86));
        });
    case CommandIcon::Refresh:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::green, s, 0.12));
            p.setBrush(Qt::NoBrush);
            // QPainter angles are in sixteenths of a degree: the arc starts at 60 degrees and
            // spans 280, which leaves an 80-degree gap where the arrowhead triangle is drawn.
            p.drawArc(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::green);
            p.drawPolygon(QPolygonF({QPointF(s * 0.6, s * 0.06), QPointF(s * 0.86, s * 0.24), QPointF(s * 0.58, s * 0.36)}));
        });
    case CommandIcon::Run:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::green.darker(130), s, 0.05));
            p.setBrush(iconColor::green);
            // A triangle whose tip points right, towards x = 0.84.
            p.drawPolygon(QPolygonF({QPointF(s * 0.26, s * 0.16), QPointF(s * 0.84, s * 0.5), QPointF(s * 0.26, s * 0.84)}));
        });
    case CommandIcon::Print:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(Qt::darkGray, s, 0.06));
            p.setBrush(Qt::white);
            // Paper above the body, a rounded grey body, then a sheet below it with two blue lines
            // standing for text.
            p.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.3));
            p.setBrush(QColor(0x9a, 0xa4, 0xb0));
            p.drawRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.8, s * 0.34), s * 0.06, s * 0.06);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(s * 0.28, s * 0.6, s * 0.44, s * 0.3));
            p.setPen(iconPen(iconColor::blue, s, 0.05));
            p.drawLine(QPointF(s * 0.36, s * 0.7), QPointF(s * 0.64, s * 0.7));
            p.drawLine(QPointF(s * 0.36, s * 0.8), QPointF(s * 0.58, s * 0.8));
        });
    case CommandIcon::Settings:
        // Three grey tracks, each with a short thick blue knob at a different position, like
        // sliders.
        return strokes({{Qt::darkGray, 0.07, {0.16, 0.28, 0.84, 0.28}},
                        {Qt::darkGray, 0.07, {0.16, 0.5, 0.84, 0.5}},
                        {Qt::darkGray, 0.07, {0.16, 0.72, 0.84, 0.72}},
                        {iconColor::blue, 0.16, {0.34, 0.2, 0.34, 0.36}},
                        {iconColor::blue, 0.16, {0.64, 0.42, 0.64, 0.58}},
                        {iconColor::blue, 0.16, {0.44, 0.64, 0.44, 0.8}}});
    }
    // Reached only for a value outside the enumerators, because every enumerator returns inside
    // the switch.
    return QIcon();
}

} // namespace zelvar::ui
