/*
 * Places a command button's picture centred above its caption, with a given gap, by switching both
 * to custom positions computed from the sizes of the button, the picture and the caption text.
 */
#include "ArranjoBotao.h"

#include <Clavet/ButtonRenderer.h>
#include <Clavet/CommandButton.h>

#include <algorithm>

namespace Ortavo {

void ArranjoBotao::figuraSobreLegenda(Clavet::CommandButton* b, int espaco)
{
    const QSize texto = Clavet::ButtonRenderer::tamanhoTexto(b->Font(), b->Caption());
    const int figura = int(b->PicHeight());
    // Splits the free height evenly above and below, and clamps it at 0 when the button is too
    // short. For example, height 60, picture 24, gap 4 and text 16 give a top of 8.
    const int topo = std::max(0, (b->height() - figura - espaco - texto.height()) / 2);
    b->setAlignPicture(Clavet::CommandButton::AlignPicCustom);
    b->setPicturePosX(float(b->width() - int(b->PicWidth())) / 2);
    b->setPicturePosY(float(topo));
    b->setAlignCaption(Clavet::CommandButton::AlignCustom);
    b->setCaptionPosX((b->width() - texto.width()) / 2);
    b->setCaptionPosY(topo + figura + espaco);
}

} // namespace Ortavo
