// An image to paint a picture into at a device pixel ratio.
#pragma once

#include <QImage>
#include <QSizeF>

namespace Ortavo {

// Its pixels are the logical size times the ratio, and the ratio is set, so a painter on it
// works in logical units and a screen at that scale shows every pixel.
inline QImage imagemNaRazao(QSize tamanho, qreal razao)
{
    QImage img((QSizeF(tamanho) * razao).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(razao);
    return img;
}

} // namespace Ortavo
