// The command button's pixels: faces, borders, frame and caption, painted into an image.
#pragma once

#include "ClavetExport.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace Clavet {

// Everything one repaint reads; colours already resolved to RGB.
struct ButtonLook
{
    QSize tamanho;
    bool enabled = true;
    bool pressionado = false; // a press may show and the last press was the left button
    bool hover = false;
    bool foco = false;
    int faceType = 0; // 1 solid, anything else gradient
    QColor faceColor{255, 255, 253};
    QColor foreColor{0, 0, 0};
    QColor foreHover{0, 0, 0};
    QString caption;
    QFont font;
    int alignCaption = 6;
    int captionPosX = 3;
    int captionPosY = 3;
    // The screen's device pixel ratio: the image has tamanho times as many pixels.
    qreal razao = 1;
};

class CLAVET_EXPORT ButtonRenderer
{
public:
    // The surface's background colour persists between repaints: a solid face sets it.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& cor) { m_backColor = cor; }

    // The face is drawn on the control's pixels and then enlarged pixel by pixel to the
    // ratio, so a line stays crisp; the caption is drawn at the full resolution.
    QImage render(const ButtonLook& look);

    // The whole caption's size in the font ("&" counted), as used to place it.
    static QSize tamanhoTexto(const QFont& fonte, const QString& texto);
    // The client rectangle less its four corner pixels.
    static QRegion regiaoJanela(QSize tamanho);

private:
    void drawFace(QImage& img, const ButtonLook& look);
    void drawPressedFace(QImage& img);
    void drawDisabledFace(QImage& img);
    void drawCaption(QImage& img, const ButtonLook& look);

    QColor m_backColor{233, 233, 233};
};

} // namespace Clavet
