// The five finger position pictures (600 x 400): a keyboard with the keys of one row, or the
// numeric keypad, coloured by the finger that strikes them, and two hands resting on them.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace Ortavo {

class DesenhoPosDedos
{
public:
    enum Posicao { NumericoTopo = 0, Qwerty = 1, Asdfg = 2, Zxcvb = 3, TecladoNumerico = 4 };
    enum Dedo {
        Nenhum = -1,
        MinimoEsquerdo,
        AnelarEsquerdo,
        MedioEsquerdo,
        IndicadorEsquerdo,
        Polegar,
        IndicadorDireito,
        MedioDireito,
        AnelarDireito,
        MinimoDireito
    };

    static constexpr int kLargura = 600;
    static constexpr int kAltura = 400;
    static constexpr int kPosicoes = 5;

    // Painted at a device pixel ratio (the screen's), so a scaled screen gets every pixel;
    // the image's own ratio is set and its size in pixels is the logical size times it.
    static QImage desenhar(int posicao, qreal razao = 1);
    // A small picture for the button of the position.
    static QImage miniatura(int posicao, qreal razao = 1);

    // The finger that strikes the key in that picture; Nenhum when its key is not coloured
    // there (another row) or the picture does not show the key.
    static Dedo dedo(int posicao, const QString& tecla);
    // Where the key stands in that picture; empty when the picture does not show it.
    static QRectF retangulo(int posicao, const QString& tecla);
    static QColor cor(Dedo dedo);
    // The colour of a key no finger of the picture is on.
    static QColor corTecla();
};

} // namespace Ortavo
