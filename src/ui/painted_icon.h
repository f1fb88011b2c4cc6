#pragma once

#include <QColor>
#include <QIcon>
#include <QPen>

#include <functional>

class QPainter;

namespace zelvar::ui {

// Draws a picture on a square of side s pixels.
using IconPainter = std::function<void(QPainter &painter, qreal s)>;

// The program's pictures are drawn rather than shipped: one pixmap for
// each size a toolbar or a tree asks for, so they stay sharp at any scale.
QIcon paintedIcon(const IconPainter &paint);

// A pen whose width is a share of the side, with round ends and joins.
QPen iconPen(const QColor &color, qreal s, qreal width = 0.12);

// The colours the pictures share.
namespace iconColor {
inline const QColor blue{0x1f, 0x4e, 0x8c};
inline const QColor green{0x2e, 0x8b, 0x32};
inline const QColor red{0xc6, 0x28, 0x28};
inline const QColor amber{0xd9, 0x8c, 0x1a};
} // namespace iconColor

} // namespace zelvar::ui
