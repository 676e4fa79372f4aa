/*
 * Places the parts in twips: showing the action button takes one button width from the element,
 * the arrow covers the element's right end, and the action button overlaps the arrow by 20.
 */
#include "LayoutSelvano.h"

namespace Selvano {

LayoutSelvano LayoutSelvano::calcular(double larguraTwips, bool mostrarAcao)
{
    LayoutSelvano l;
    const double larguraElemento = mostrarAcao ? larguraTwips - LarguraSeta : larguraTwips;
    l.elemento = QRectF(0, 0, larguraElemento, Altura);
    l.seta = QRectF(l.elemento.left() + l.elemento.width() - LarguraSeta, 0, LarguraSeta, Altura);
    if (mostrarAcao)
        l.acao = QRectF(l.seta.left() + l.seta.width() - SobreposicaoAcao, 0, LarguraSeta, Altura);
    return l;
}

} // namespace Selvano
