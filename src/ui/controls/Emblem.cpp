/*
 * Paints the tile and then the cross over it, every measure a fraction of `size`, so the
 * proportions hold at any size.
 */
#include "ui/controls/Emblem.h"

#include <QPainter>

QPixmap orvantaEmblem(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal edge = size / 16.0;
    painter.setPen(QPen(QColor(0, 110, 50), edge));
    painter.setBrush(Qt::white);
    // The pen straddles the outline, hence the half-edge inset: at size 32 the border is 2 wide
    // and the rectangle runs from 1 to 31.
    painter.drawRoundedRect(QRectF(edge / 2, edge / 2, size - edge, size - edge), size / 8.0,
                            size / 8.0);

    const qreal arm = size * 0.22;
    const qreal centre = size / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 150, 70));
    painter.drawRect(QRectF(centre - arm / 2, size * 0.17, arm, size * 0.66));
    painter.drawRect(QRectF(size * 0.17, centre - arm / 2, size * 0.66, arm));
    return pixmap;
}
