/*
 * Paints the main window's background and shortcut icons at run time with QPainter, on images made
 * at the given device pixel ratio. fundo draws a vertical gradient, a faint row of home-row keys,
 * the title, a subtitle and a rule. icone draws one of several 32 x 32 symbols, two of which use
 * the shared small-keyboard helper. Nothing is cached, so each call paints a new image.
 */
#include "DesenhoMain.h"

#include "ImagemNaRazao.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Ortavo {

namespace {

const QColor kTinta(0x2E, 0x4A, 0x7A);
const QColor kClaro(0xF4, 0xF4, 0xF0);
const QColor kDestaque(0xFF, 0xB8, 0x4D);

// Draws one keycap with the ink outline; the fill defaults to the light key colour.
void tecla(QPainter& p, const QRectF& r, const QColor& cor = kClaro)
{
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(cor);
    p.drawRoundedRect(r, 2, 2);
}

// Draws a small keyboard 30 wide and 16 tall starting at y topo: two rows of four keys, the lower
// row shifted 2 to the right, and a space bar near the bottom. realce fills the second key of the
// lower row with the highlight colour.
void teclado(QPainter& p, double topo, bool realce)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x63, 0x70));
    p.drawRoundedRect(QRectF(1, topo, 30, 16), 3, 3);
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 4; ++c)
            tecla(p, QRectF(3 + c * 6.8 + l * 2, topo + 2 + l * 6, 5.5, 5),
                  realce && l == 1 && c == 1 ? kDestaque : kClaro);
    tecla(p, QRectF(8, topo + 14 - 1.5, 16, 2.5));
}

} // namespace

QImage DesenhoMain::fundo(QSize tamanho, qreal razao)
{
    QImage img = imagemNaRazao(tamanho, razao);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, 0, tamanho.height());
    grad.setColorAt(0, QColor(0xE9, 0xEE, 0xF4));
    grad.setColorAt(1, QColor(0xC9, 0xD3, 0xDF));
    p.fillRect(QRect(QPoint(), tamanho), grad);

    // A faint home row under the buttons, F and J with their bumps.
    const QString linha = QStringLiteral("ASDFGHJKLÇ");
    const double lado = 34, passo = lado + 6;
    // Centres the key row within a span that starts at x 34 and is 4*158-12 = 620 wide. With 10
    // keys and passo 40 the row is 394 wide, so inicio = 34 + (620-394)/2 = 147.
    const double inicio = 34 + (4 * 158 - 12 - (linha.size() * passo - 6)) / 2;
    QFont letra(QStringLiteral("Verdana"));
    letra.setPixelSize(15);
    letra.setBold(true);
    p.setFont(letra);
    for (int i = 0; i < linha.size(); ++i) {
        const QRectF tecla(inicio + i * passo, 398, lado, lado);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRoundedRect(tecla, 6, 6);
        p.setPen(QColor(0x2E, 0x4A, 0x7A, 110));
        p.drawText(tecla, Qt::AlignCenter, linha.mid(i, 1));
        if (linha[i] == QLatin1Char('F') || linha[i] == QLatin1Char('J'))
            p.drawLine(QPointF(tecla.center().x() - 4, tecla.bottom() - 6),
                       QPointF(tecla.center().x() + 4, tecla.bottom() - 6));
    }
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(44);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(kTinta);
    p.drawText(QRectF(40, 60, tamanho.width() - 60, 66), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ortavo"));
    fonte.setPixelSize(16);
    fonte.setBold(false);
    p.setFont(fonte);
    p.setPen(QColor(0x44, 0x55, 0x6B));
    p.drawText(QRectF(42, 130, tamanho.width() - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Curso de digitação: treine com todos os dedos"));
    p.setPen(QPen(QColor(0x2E, 0x4A, 0x7A, 90), 1.5));
    p.drawLine(QPointF(42, 164), QPointF(tamanho.width() - 20, 164));
    return img;
}

QImage DesenhoMain::icone(Icone qual, qreal razao)
{
    // The image starts transparent, so only the drawn shape shows on the button.
    QImage img = imagemNaRazao(QSize(32, 32), razao);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setBold(true);

    switch (qual) {
    case Digitacao: {
        // A page with lines of text over a keyboard.
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 1.5, 16, 13));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(11, 5 + i * 3.2), QPointF(i == 2 ? 17 : 21, 5 + i * 3.2));
        teclado(p, 15, false);
        break;
    }
    case Teclado:
        teclado(p, 8, true);
        break;
    case Musical:
        // Draws five white keys, then black keys over the joins after the first, second and fourth
        // white keys (for example, 6 to 9.4 covers the join at 7.6).
        for (int i = 0; i < 5; ++i)
            tecla(p, QRectF(2 + i * 5.6, 6, 5.6, 20));
        p.setBrush(kTinta);
        for (int i : {0, 1, 3})
            p.drawRect(QRectF(6 + i * 5.6, 6, 3.4, 12));
        break;
    case PosDedos: {
        // An open hand.
        p.setPen(QPen(QColor(0x96, 0x64, 0x46), 1.2));
        p.setBrush(QColor(0xEC, 0xC4, 0xA0));
        const double xs[] = {9, 13.5, 18, 22.5};
        const double ys[] = {7, 3, 4, 8};
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(xs[i] - 2, ys[i], 4, 16), 2, 2);
        p.save();
        // The thumb is drawn in a frame moved to (8, 20) and turned 40 degrees anticlockwise. The
        // previous transform is restored before the palm is drawn.
        p.translate(8, 20);
        p.rotate(-40);
        p.drawRoundedRect(QRectF(-2, -9, 4, 10), 2, 2);
        p.restore();
        p.drawRoundedRect(QRectF(7, 15, 17.5, 14), 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(kDestaque);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(xs[i], ys[i] + 2), 1.4, 1.4);
        break;
    }
    case Usuarios:
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(QColor(0x8F, 0xCB, 0xF2));
        p.drawEllipse(QPointF(16, 10), 6, 6);
        // drawChord takes angles in sixteenths of a degree, so 0 to 180 degrees gives the upper
        // half of the circle as the shoulders.
        p.drawChord(QRectF(5, 18, 22, 22), 0, 180 * 16);
        break;
    case Config: {
        QPainterPath engrenagem;
        // Sixteen points, alternating between radius 14.5 and radius 11 every 22.5 degrees around
        // (16, 16), form an outline with eight teeth.
        for (int i = 0; i < 16; ++i) {
            const double ang = i * M_PI / 8;
            const double r = i % 2 ? 11 : 14.5;
            const QPointF q(16 + r * qCos(ang), 16 + r * qSin(ang));
            i ? engrenagem.lineTo(q) : engrenagem.moveTo(q);
        }
        engrenagem.closeSubpath();
        // The circle added to the same path becomes a hole under the path's default odd-even fill.
        engrenagem.addEllipse(QPointF(16, 16), 4.5, 4.5);
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(QColor(0xB0, 0xBE, 0xC5));
        p.drawPath(engrenagem);
        break;
    }
    case Ajuda:
    case Sobre:
        p.setPen(QPen(kTinta, 1.5));
        // Help and About share the drawing; only the fill and the letter differ.
        p.setBrush(qual == Ajuda ? kDestaque : QColor(0x8F, 0xCB, 0xF2));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        fonte.setPixelSize(19);
        p.setFont(fonte);
        p.setPen(kTinta);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter,
                   qual == Ajuda ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    return img;
}

} // namespace Ortavo
