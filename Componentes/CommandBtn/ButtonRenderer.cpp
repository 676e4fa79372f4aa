/*
 * Paints a command button into a QImage in three steps. First comes a face chosen by state:
 * disabled, pressed, or normal with an optional hover or focus border. Then the dark frame and its
 * corner pixels are drawn, and last the caption. The face and borders are set pixel by pixel with
 * linha and ponto at the control's own size, then scaled to the device pixel ratio; the caption is
 * painted with QPainter on the scaled image. The one piece of state is the background colour,
 * which a solid face overwrites and which later gradient and pressed faces use as their fill.
 */
#include "ButtonRenderer.h"

#include "ButtonLayout.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace Clavet {

namespace {

// A 1-pixel line leaves out its end point, as the platform's line drawing does.
void linha(QImage& img, int x1, int x2, int y, const QColor& cor)
{
    // Rows outside the image are ignored and columns are clamped, so callers may pass edges such
    // as R or B that lie past the image.
    if (y < 0 || y >= img.height())
        return;
    const QRgb c = cor.rgb();
    // The range is half-open: linha(img, 2, 5, y, c) sets columns 2, 3 and 4.
    for (int x = std::max(0, x1); x < std::min(x2, img.width()); ++x)
        img.setPixel(x, y, c);
}

void ponto(QImage& img, int x, int y, const QColor& cor)
{
    if (img.rect().contains(x, y))
        img.setPixel(x, y, cor.rgb());
}

// A 4-pixel pen centred on row y covers rows y-2 to y+1; its round caps reach past both ends.
void faixa4(QImage& img, int y, const QColor& cor)
{
    // For y = 3 this fills rows 1 through 4 across the full width.
    for (int r = y - 2; r <= y + 1; ++r)
        linha(img, 0, img.width(), r, cor);
}

// A 2-pixel pen on the single pixel (x, y) covers columns x-1 and x.
void segmento2(QImage& img, int x, int y, const QColor& cor)
{
    ponto(img, x - 1, y, cor);
    ponto(img, x, y, cor);
}

void moldura(QImage& img, const QColor& cor)
{
    const int w = img.width(), h = img.height();
    linha(img, 0, w, 0, cor);
    linha(img, 0, w, h - 1, cor);
    for (int y = 0; y < h; ++y) {
        ponto(img, 0, y, cor);
        ponto(img, w - 1, y, cor);
    }
}

struct Canal
{
    int r, g, b;
    QColor cor() const { return QColor(r, g, b); }
};

// Corner pixels shared by the frame and the disabled face, in drawing order.
struct Cantos
{
    // R is the last column but B is the image height, one past the last row, so B - 1 is the
    // bottom row and B - 2 the row above it.
    int L, T, R, B;
    // Each corner gets two border-colour pixels and one middle-colour pixel diagonally inside
    // them, which rounds off the square corner the frame drew.
    void tres(QImage& img, const QColor& borda, const QColor& meio) const
    {
        ponto(img, L, T + 1, borda);
        ponto(img, L + 1, T + 1, meio);
        ponto(img, L + 1, T, borda);
        ponto(img, R - 1, T, borda);
        ponto(img, R - 1, T + 1, meio);
        ponto(img, R, T + 1, borda);
        ponto(img, L, B - 2, borda);
        ponto(img, L + 1, B - 2, meio);
        ponto(img, L + 1, B - 1, borda);
        ponto(img, R, B - 2, borda);
        ponto(img, R - 1, B - 2, meio);
        ponto(img, R - 1, B - 1, borda);
    }
};

void drawFrame(QImage& img, const Cantos& c)
{
    // The frame is drawn before the corners, so the corner pixels overwrite its square corners.
    moldura(img, QColor(0, 60, 116));
    c.tres(img, QColor(122, 149, 168), QColor(37, 87, 131));
}

void drawHoverBorder(QImage& img, const Cantos& k)
{
    const int L = k.L, T = k.T, R = k.R, B = k.B;
    linha(img, L + 2, R - 1, T + 1, QColor(255, 240, 207));
    linha(img, L + 1, R, T + 2, QColor(253, 216, 137));
    // The outer side lines darken by (1, 3, 7) per row while blue is at least 49, so after 16 rows
    // they stay at (238, 175, 42).
    Canal c{254, 223, 154};
    for (int y = T + 2; y <= B - 3; ++y) {
        ponto(img, L + 1, y, c.cor());
        ponto(img, R - 1, y, c.cor());
        if (c.b >= 49)
            c = {c.r - 1, c.g - 3, c.b - 7};
    }
    // The inner side lines darken by (1, 4, 8) per row while blue is at least 57, so after 9 rows
    // they stay at (243, 174, 49).
    c = {252, 210, 121};
    for (int y = T + 3; y <= B - 3; ++y) {
        ponto(img, L + 2, y, c.cor());
        ponto(img, R - 2, y, c.cor());
        if (c.b >= 57)
            c = {c.r - 1, c.g - 4, c.b - 8};
    }
    // The inner bottom line continues with whatever colour the second ramp reached.
    linha(img, L + 3, R, B - 3, c.cor());
    linha(img, L + 2, R - 1, B - 2, QColor(229, 151, 0));
}

void drawFocusBorder(QImage& img, const Cantos& k)
{
    const int L = k.L, T = k.T, R = k.R, B = k.B;
    linha(img, L + 2, R - 1, T + 1, QColor(206, 231, 251));
    linha(img, L + 1, R, T + 2, QColor(188, 212, 246));
    // The focus sides darken by (4, 3, 1) per row while blue is at least 228, so after 19 rows
    // they stay at (110, 154, 227).
    Canal c{186, 211, 246};
    for (int y = T + 3; y <= B - 4; ++y) {
        // segmento2 at L+2 and R-1 fills columns L+1 to L+2 and R-2 to R-1, giving 2-pixel side
        // lines.
        segmento2(img, L + 2, y, c.cor());
        segmento2(img, R - 1, y, c.cor());
        if (c.b >= 228)
            c = {c.r - 4, c.g - 3, c.b - 1};
    }
    linha(img, L + 1, R - 1, B - 3, c.cor());
    ponto(img, L + 2, B - 2, QColor(77, 125, 193));
    linha(img, L + 3, R - 2, B - 2, QColor(97, 125, 229));
    ponto(img, R - 2, B - 2, QColor(77, 125, 193));
}

} // namespace

QSize ButtonRenderer::tamanhoTexto(const QFont& fonte, const QString& texto)
{
    const QFontMetrics fm(fonte);
    // An empty caption still splits into one line, so its height is one font height with a width
    // of 0.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    int largura = 0;
    for (const QString& l : linhas)
        largura = std::max(largura, fm.horizontalAdvance(l));
    return {largura, fm.height() * int(linhas.size())};
}

QRegion ButtonRenderer::regiaoJanela(QSize tamanho)
{
    const int w = tamanho.width(), h = tamanho.height();
    QRegion r(0, 0, w, h);
    // For a 79x51 control the removed pixels are (0,0), (0,50), (78,0) and (78,50).
    for (const QPoint p : {QPoint(0, 0), QPoint(0, h - 1), QPoint(w - 1, 0), QPoint(w - 1, h - 1)})
        r -= QRegion(p.x(), p.y(), 1, 1);
    return r;
}

QImage ButtonRenderer::render(const ButtonLook& look)
{
    // A zero or negative size becomes 1x1, so the pixel helpers always have a non-null image to
    // draw on.
    QImage img(look.tamanho.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const Cantos cantos{0, 0, img.width() - 1, img.height()};
    // The disabled face draws its own lighter frame and corners, so drawFrame is skipped there;
    // for a normal face, hover takes precedence over focus.
    if (!look.enabled) {
        drawDisabledFace(img);
    } else if (look.pressionado) {
        drawPressedFace(img);
        drawFrame(img, cantos);
    } else {
        drawFace(img, look);
        if (look.hover)
            drawHoverBorder(img, cantos);
        else if (look.foco)
            drawFocusBorder(img, cantos);
        drawFrame(img, cantos);
    }
    // Only a positive ratio other than 1 rescales. FastTransformation repeats pixels without
    // blending. Example: 79x51 at ratio 1.5 becomes 119x77, since toSize rounds 118.5 and 76.5 up.
    if (!qFuzzyCompare(look.razao, 1.0) && look.razao > 0) {
        img = img.scaled((QSizeF(img.size()) * look.razao).toSize(), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
        // With the ratio set, the image paints at the control's logical size, and painter
        // coordinates in drawCaption stay in logical pixels.
        img.setDevicePixelRatio(look.razao);
    }
    drawCaption(img, look);
    return img;
}

void ButtonRenderer::drawFace(QImage& img, const ButtonLook& look)
{
    // A solid face also becomes the stored background colour, which later gradient and pressed
    // faces fill with.
    if (look.faceType == 1) {
        m_backColor = look.faceColor;
        img.fill(m_backColor);
        return;
    }
    // Rows 0 to 2 and column R keep the stored background. From row 3, each row is 2 darker per
    // channel, clamped at 0: a face of (255, 255, 253) gives (253, 253, 251) on row 4. The last
    // three rows are then overwritten.
    img.fill(m_backColor);
    const int R = img.width() - 1, B = img.height();
    Canal c{look.faceColor.red(), look.faceColor.green(), look.faceColor.blue()};
    for (int y = 3; y <= B - 3; ++y) {
        linha(img, 0, R, y, c.cor());
        c = {std::max(0, c.r - 2), std::max(0, c.g - 2), std::max(0, c.b - 2)};
    }
    linha(img, 0, R, B - 2, QColor(214, 208, 197));
    linha(img, 0, R, B - 3, QColor(226, 223, 214));
    linha(img, 0, R, B - 4, QColor(236, 235, 230));
}

void ButtonRenderer::drawPressedFace(QImage& img)
{
    img.fill(m_backColor);
    const int R = img.width() - 1, B = img.height();
    Canal c{226, 225, 218};
    // Four-row bands start at rows 1 to 4, then 5 to 8, and so on. The colour darkens only while
    // blue is at least 218, so the first band is (226, 225, 218) and every later band is (225,
    // 224, 217).
    for (int y = 3; y <= B - 2; y += 4) {
        faixa4(img, y, c.cor());
        if (c.b >= 218)
            c = {c.r - 1, c.g - 1, c.b - 1};
    }
    linha(img, 0, R, 1, QColor(209, 204, 192));
    linha(img, 0, R, 2, QColor(220, 216, 207));
    linha(img, 0, R, B - 3, QColor(234, 233, 227));
    linha(img, 0, R, B - 2, QColor(242, 241, 238));
}

void ButtonRenderer::drawDisabledFace(QImage& img)
{
    // Per corner, three dark pixels are drawn with two light pixels just inside them, in place of
    // the enabled frame's corner colours.
    img.fill(QColor(245, 244, 234));
    moldura(img, QColor(201, 199, 186));
    const int L = 0, T = 0, R = img.width() - 1, B = img.height();
    const QColor escuro(216, 213, 199), claro(234, 233, 222);
    const struct
    {
        QPoint escuros[3];
        QPoint claros[2];
    } cantos[] = {
        {{{L, T + 1}, {L + 1, T + 1}, {L + 1, T}}, {{L + 1, T + 2}, {L + 2, T + 1}}},
        {{{R - 1, T}, {R - 1, T + 1}, {R, T + 1}}, {{R - 2, T + 1}, {R - 1, T + 2}}},
        {{{L, B - 2}, {L + 1, B - 2}, {L + 1, B - 1}}, {{L + 1, B - 3}, {L + 2, B - 2}}},
        {{{R, B - 2}, {R - 1, B - 2}, {R - 1, B - 1}}, {{R - 1, B - 3}, {R - 2, B - 2}}},
    };
    for (const auto& canto : cantos) {
        for (const QPoint& p : canto.escuros)
            ponto(img, p.x(), p.y(), escuro);
        for (const QPoint& p : canto.claros)
            ponto(img, p.x(), p.y(), claro);
    }
}

void ButtonRenderer::drawCaption(QImage& img, const ButtonLook& look)
{
    if (look.caption.isEmpty())
        return;
    // Disabled takes precedence over hover when choosing the caption colour.
    const QColor cor = !look.enabled ? QColor(161, 161, 146)
                       : look.hover  ? look.foreHover
                                     : look.foreColor;
    const QSize texto = tamanhoTexto(look.font, look.caption);
    // Placement uses the logical size from the look rather than the scaled image, matching the
    // painter's logical coordinates after setDevicePixelRatio.
    const QSize lado = look.tamanho.expandedTo(QSize(1, 1));
    const QPoint origem =
        ButtonLayout::posicaoLegenda(look.alignCaption, lado.width(), lado.height(), texto.width(),
                                     texto.height(), look.captionPosX, look.captionPosY);
    QPainter p(&img);
    p.setFont(look.font);
    p.setPen(cor);
    // The rectangle keeps the client's right and bottom edges: wrapping happens there.
    const QRect caixa(origem, QPoint(lado.width() - 1, lado.height() - 1));
    p.drawText(caixa, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
               look.caption);
}

} // namespace Clavet
