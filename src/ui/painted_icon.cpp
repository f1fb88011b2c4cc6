/*
 * Builds icons by running a drawing function at 16, 24 and 32 pixels on transparent pixmaps, and
 * makes pens scaled to that side.
 */
#include "ui/painted_icon.h"

#include <QPainter>
#include <QPixmap>

namespace zelvar::ui {

QIcon paintedIcon(const IconPainter &paint)
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QPen iconPen(const QColor &color, qreal s, qreal width)
{
    // For example, s 24 with the default 0.12 gives a 2.88 px stroke.
    QPen p(color, s * width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

} // namespace zelvar::ui
