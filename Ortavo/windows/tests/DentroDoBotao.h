// Whether a command button shows its picture above its caption, both centred and clear of
// the frame.
#pragma once

#include <Clavet/ButtonRenderer.h>
#include <Clavet/CommandButton.h>

#include <gtest/gtest.h>

#include <cstdlib>

// Returns a gtest assertion result, so a caller can wrap it in EXPECT_TRUE and get the message
// below on failure; folga is the margin in pixels that must stay free along every edge.
inline testing::AssertionResult figuraSobreLegendaDentro(const Clavet::CommandButton* b, int folga)
{
    // The caption box starts at the caption position and takes the size tamanhoTexto gives for the
    // caption in the button's font.
    const QSize texto = Clavet::ButtonRenderer::tamanhoTexto(b->Font(), b->Caption());
    const QRect legenda(QPoint(b->CaptionPosX(), b->CaptionPosY()), texto);
    const QRect figura(QPoint(int(b->PicturePosX()), int(b->PicturePosY())),
                       QSize(int(b->PicWidth()), int(b->PicHeight())));
    // Shrinks the button's rectangle by folga on each side: with folga 4 a 60x50 button leaves
    // (4,4) to (55,45).
    const QRect dentro = b->rect().adjusted(folga, folga, -folga, -folga);
    const auto falha = [&](const char* o_que) {
        return testing::AssertionFailure()
               << b->objectName().toStdString() << " " << b->Caption().toStdString() << ": "
               << o_que << " (caption y " << legenda.top() << ".." << legenda.bottom()
               << ", picture y " << figura.top() << ".." << figura.bottom() << ", button "
               << b->width() << "x" << b->height() << ")";
    };
    if (!dentro.contains(legenda))
        return falha("caption touches the frame");
    if (!dentro.contains(figura))
        return falha("picture touches the frame");
    // QRect::bottom is the last row inside, so a shared row counts as overlap.
    if (figura.bottom() >= legenda.top())
        return falha("picture not above the caption");
    // A one-pixel slack allows for an odd width that cannot be split evenly.
    if (std::abs(legenda.center().x() - b->rect().center().x()) > 1 ||
        std::abs(figura.center().x() - b->rect().center().x()) > 1)
        return falha("not centred");
    return testing::AssertionSuccess();
}
