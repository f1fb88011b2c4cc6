#include "reference/reference_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace zelvar::reference {

namespace {

using Draw = std::function<void(QPainter &p, qreal s)>;

QIcon drawn(const Draw &draw)
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

const QColor kBlue(0x1f, 0x4e, 0x8c);
const QColor kGreen(0x2e, 0x8b, 0x32);
const QColor kRed(0xc6, 0x28, 0x28);
const QColor kAmber(0xd9, 0x8c, 0x1a);

QPen pen(const QColor &c, qreal s, qreal width = 0.12)
{
    QPen p(c, s * width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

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
    b.closeSubpath();
    p.drawPath(b);
}

void building(QPainter &p, qreal s, const QColor &c)
{
    p.setPen(pen(c.darker(140), s, 0.06));
    p.setBrush(c);
    p.drawRect(QRectF(s * 0.18, s * 0.2, s * 0.64, s * 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            p.drawRect(QRectF(s * (0.3 + column * 0.24), s * (0.3 + row * 0.19), s * 0.14, s * 0.11));
}

} // namespace

QIcon commandIcon(CommandIcon which)
{
    switch (which) {
    case CommandIcon::Choose:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kGreen, s, 0.16));
            p.drawPolyline(QPolygonF({QPointF(s * 0.18, s * 0.52), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.84, s * 0.26)}));
        });
    case CommandIcon::Add:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kGreen, s, 0.18));
            p.drawLine(QPointF(s * 0.5, s * 0.18), QPointF(s * 0.5, s * 0.82));
            p.drawLine(QPointF(s * 0.18, s * 0.5), QPointF(s * 0.82, s * 0.5));
        });
    case CommandIcon::Edit:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kBlue, s, 0.16));
            p.drawLine(QPointF(s * 0.24, s * 0.76), QPointF(s * 0.78, s * 0.22));
            p.setPen(pen(kAmber, s, 0.16));
            p.drawLine(QPointF(s * 0.18, s * 0.84), QPointF(s * 0.26, s * 0.74));
            p.setPen(pen(Qt::darkGray, s, 0.06));
            p.drawLine(QPointF(s * 0.16, s * 0.9), QPointF(s * 0.86, s * 0.9));
        });
    case CommandIcon::Delete:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kRed, s, 0.16));
            p.drawLine(QPointF(s * 0.24, s * 0.24), QPointF(s * 0.76, s * 0.76));
            p.drawLine(QPointF(s * 0.76, s * 0.24), QPointF(s * 0.24, s * 0.76));
        });
    case CommandIcon::Filter:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kBlue.darker(120), s, 0.06));
            p.setBrush(QColor(0x6f, 0x9f, 0xd8));
            p.drawPolygon(QPolygonF({QPointF(s * 0.12, s * 0.16), QPointF(s * 0.88, s * 0.16), QPointF(s * 0.58, s * 0.52),
                                     QPointF(s * 0.58, s * 0.86), QPointF(s * 0.42, s * 0.76), QPointF(s * 0.42, s * 0.52)}));
        });
    case CommandIcon::Help:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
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
        return drawn([expand](QPainter &p, qreal s) {
            p.setPen(pen(Qt::darkGray, s, 0.06));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68));
            p.setPen(pen(kBlue, s, 0.12));
            p.drawLine(QPointF(s * 0.32, s * 0.5), QPointF(s * 0.68, s * 0.5));
            if (expand)
                p.drawLine(QPointF(s * 0.5, s * 0.32), QPointF(s * 0.5, s * 0.68));
        });
    }
    case CommandIcon::Find:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kBlue, s, 0.12));
            p.setBrush(QColor(0xdd, 0xea, 0xf8));
            p.drawEllipse(QRectF(s * 0.14, s * 0.14, s * 0.48, s * 0.48));
            p.setPen(pen(kBlue, s, 0.18));
            p.drawLine(QPointF(s * 0.58, s * 0.58), QPointF(s * 0.86, s * 0.86));
        });
    case CommandIcon::Refresh:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(kGreen, s, 0.12));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(s * 0.18, s * 0.18, s * 0.64, s * 0.64), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF({QPointF(s * 0.6, s * 0.06), QPointF(s * 0.86, s * 0.24), QPointF(s * 0.58, s * 0.36)}));
        });
    }
    return QIcon();
}

QIcon structureIcon(int imageIndex)
{
    switch (imageIndex) {
    case 13:
        return drawn([](QPainter &p, qreal s) { building(p, s, QColor(0x7a, 0x9c, 0xc6)); });
    case 14:
        return drawn([](QPainter &p, qreal s) { person(p, s, QColor(0xc2, 0x3b, 0x6e), true); });
    default:
        return drawn([](QPainter &p, qreal s) { person(p, s, kBlue, false); });
    }
}

QIcon addressIcon(int level)
{
    switch (level) {
    case 1:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            QPainterPath pin;
            pin.moveTo(s * 0.5, s * 0.94);
            pin.cubicTo(s * 0.1, s * 0.5, s * 0.16, s * 0.08, s * 0.5, s * 0.08);
            pin.cubicTo(s * 0.84, s * 0.08, s * 0.9, s * 0.5, s * 0.5, s * 0.94);
            p.drawPath(pin);
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(s * 0.38, s * 0.24, s * 0.24, s * 0.24));
        });
    case 2:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x60, 0x60, 0x60));
            p.drawRect(QRectF(s * 0.06, s * 0.3, s * 0.88, s * 0.4));
            p.setPen(pen(Qt::white, s, 0.06));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(s * (0.14 + i * 0.3), s * 0.5), QPointF(s * (0.28 + i * 0.3), s * 0.5));
        });
    case 3:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(QColor(0x8d, 0x5a, 0x2b), s, 0.06));
            p.setBrush(QColor(0xe8, 0xc5, 0x8f));
            p.drawRect(QRectF(s * 0.2, s * 0.46, s * 0.6, s * 0.46));
            p.setBrush(kRed);
            p.drawPolygon(QPolygonF({QPointF(s * 0.1, s * 0.5), QPointF(s * 0.5, s * 0.12), QPointF(s * 0.9, s * 0.5)}));
            p.setBrush(QColor(0x8d, 0x5a, 0x2b));
            p.drawRect(QRectF(s * 0.42, s * 0.64, s * 0.16, s * 0.28));
        });
    default:
        return drawn([](QPainter &p, qreal s) {
            p.setPen(pen(QColor(0x55, 0x55, 0x55), s, 0.06));
            p.setBrush(QColor(0xb5, 0x7a, 0x3c));
            p.drawRect(QRectF(s * 0.26, s * 0.1, s * 0.48, s * 0.82));
            p.setPen(Qt::NoPen);
            p.setBrush(kAmber);
            p.drawEllipse(QRectF(s * 0.58, s * 0.48, s * 0.1, s * 0.1));
        });
    }
}

} // namespace zelvar::reference
