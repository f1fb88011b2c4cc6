#include "ui/command_icons.h"

#include "ui/painted_icon.h"

#include <QPainter>

namespace zelvar::ui {

QIcon commandIcon(CommandIcon which)
{
    switch (which) {
    case CommandIcon::None:
        return QIcon();
    case CommandIcon::Choose:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::green, s, 0.16));
            p.drawPolyline(QPolygonF({QPointF(s * 0.18, s * 0.52), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.84, s * 0.26)}));
        });
    case CommandIcon::Add:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::green, s, 0.18));
            p.drawLine(QPointF(s * 0.5, s * 0.18), QPointF(s * 0.5, s * 0.82));
            p.drawLine(QPointF(s * 0.18, s * 0.5), QPointF(s * 0.82, s * 0.5));
        });
    case CommandIcon::Edit:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::blue, s, 0.16));
            p.drawLine(QPointF(s * 0.24, s * 0.76), QPointF(s * 0.78, s * 0.22));
            p.setPen(iconPen(iconColor::amber, s, 0.16));
            p.drawLine(QPointF(s * 0.18, s * 0.84), QPointF(s * 0.26, s * 0.74));
            p.setPen(iconPen(Qt::darkGray, s, 0.06));
            p.drawLine(QPointF(s * 0.16, s * 0.9), QPointF(s * 0.86, s * 0.9));
        });
    case CommandIcon::Delete:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::red, s, 0.16));
            p.drawLine(QPointF(s * 0.24, s * 0.24), QPointF(s * 0.76, s * 0.76));
            p.drawLine(QPointF(s * 0.76, s * 0.24), QPointF(s * 0.24, s * 0.76));
        });
    case CommandIcon::Filter:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(iconPen(iconColor::blue.darker(120), s, 0.06));
            p.setBrush(QColor(0x6f, 0x9f, 0xd8));
            p.drawPolygon(QPolygonF({QPointF(s * 0.12, s * 0.16), QPointF(s * 0.88, s * 0.16), QPointF(s * 0.58, s * 0.52),
                                     QPointF(s * 0.58, s * 0.86), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.42, s * 0.52)}));
        });
    case CommandIcon::Help:
        return paintedIcon([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::blue);
            p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
            QFont f = p.font();
            f.setPixelSize(int(s * 0.62));
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        });
    case CommandIcon::Expand:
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
            p.drawArc(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(iconColor::green);
            p.drawPolygon(QPolygonF({QPointF(s * 0.6, s * 0.06), QPointF(s * 0.86, s * 0.24), QPointF(s * 0.58, s * 0.36)}));
        });
    }
    return QIcon();
}

} // namespace zelvar::ui
