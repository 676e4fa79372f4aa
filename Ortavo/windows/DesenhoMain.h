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

    static QImage fundo(QSize tamanho);
    // 32 x 32.
    static QImage icone(Icone qual);
};

} // namespace Ortavo
