// Where the combo's parts go, in twips: the list element, the arrow button over its right
// end and the action button beside it.
#pragma once

#include "SelvanoExport.h"

#include <QRectF>

namespace Selvano {

struct SELVANO_EXPORT LayoutSelvano
{
    static constexpr double Altura = 320;      // the control's fixed height
    static constexpr double LarguraSeta = 270; // the arrow (and action) button's width
    static constexpr double SobreposicaoAcao = 20;

    QRectF elemento;
    QRectF seta;
    QRectF acao; // empty when the action button is not shown

    static LayoutSelvano calcular(double larguraTwips, bool mostrarAcao);
};

} // namespace Selvano
