/*
 * Draws the two button pictures, pixel by pixel or with a painter, into transparent ARGB images
 * and returns them as pixmaps.
 */
#include "FigurasSelvano.h"

#include <QImage>
#include <QPainter>

namespace Selvano {

QPixmap figuraSeta()
{
    QImage img(7, 8, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x <= 4; ++x)
            img.setPixelColor(x, y, Qt::black);
    // Each head row narrows by one pixel per side: row 4 spans columns 0 to 6, row 5 spans 1 to 5,
    // and row 7 holds only column 3.
    for (int y = 4; y < 8; ++y) {
        const int margem = y - 4;
        for (int x = margem; x < 7 - margem; ++x)
            img.setPixelColor(x, y, Qt::black);
    }
    return QPixmap::fromImage(img);
}

QPixmap figuraAcao()
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The page, its corner folded.
    const QPolygon pagina(
        {QPoint(2, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(2, 14)});
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    p.drawPolygon(pagina);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
    // The plus sign, over the lower left of the page.
    p.setPen(QColor(0, 90, 0));
    p.setBrush(QColor(40, 170, 40));
    p.drawRect(3, 9, 8, 2);
    p.drawRect(6, 6, 2, 8);
    // Without a pen these rects fill the bars' insides again, covering the outline each bar drew
    // across the other.
    p.setPen(Qt::NoPen);
    p.drawRect(4, 10, 7, 1);
    p.drawRect(7, 7, 1, 7);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace Selvano
