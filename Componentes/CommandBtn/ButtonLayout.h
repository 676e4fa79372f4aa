// Where the button puts its caption and picture, and which key is its access key.
#pragma once

#include "ClavetExport.h"

#include <QChar>
#include <QPoint>
#include <QPointF>
#include <QString>

namespace Clavet {

class CLAVET_EXPORT ButtonLayout
{
public:
    // Margin used by both placements: -0.5 on buttons taller than 25 pixels, else 0.
    static float margem(double alturaEscala);

    // Caption origin for an alignment 0..8 (any other value: the custom position), rounded
    // halves to even. sw, sh: the client size; tw, th: the whole caption's size.
    static QPoint posicaoLegenda(int alinhamento, double sw, double sh, double tw, double th,
                                 int posX, int posY);

    // Picture element position, unrounded; pw, ph: the element's size.
    static QPointF posicaoFigura(int alinhamento, double sw, double sh, double pw, double ph,
                                 double posX, double posY);

    // The access key of a caption in lower case, or a null QChar when it has none.
    static QChar teclaDeAcesso(const QString& legenda);
};

} // namespace Clavet
