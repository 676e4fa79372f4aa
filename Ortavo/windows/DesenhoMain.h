// The main window's pictures, painted by code: the background and the shortcut buttons' icons.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace Ortavo {

class DesenhoMain
{
public:
    enum Icone { Digitacao, Teclado, Musical, PosDedos, Usuarios, Config, Ajuda, Sobre };

    // Both are painted at a device pixel ratio (the screen's): the image's own ratio is set and
    // its pixels are the logical size times it.
    static QImage fundo(QSize tamanho, qreal razao = 1);
    // 32 x 32.
    static QImage icone(Icone qual, qreal razao = 1);
};

} // namespace Ortavo
