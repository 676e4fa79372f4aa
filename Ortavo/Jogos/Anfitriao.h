// What the games library needs from the program that hosts it: the open database, the skin
// folder and a modal show. The program installs its own; the default reaches the global
// connection and shows windows with a local event loop, which is enough for tests and hosts
// of their own.
#pragma once

#include "LudarinExport.h"

#include <QString>

#include <memory>

class QWidget;

namespace Conexil {
class ConexaoBD;
}

namespace Ludarin {

class LUDARIN_EXPORT Anfitriao
{
public:
    virtual ~Anfitriao() = default;

    // The live connection the results are read from and stored in.
    virtual Conexil::ConexaoBD& conexao();
    // The skin folder of a game window when the library's own SkinPath is empty.
    virtual QString pastaSkin() const;
    // Shows the game window modally and returns once it is hidden or closed. The caller
    // keeps ownership.
    virtual void mostrarModal(QWidget* janela);
};

// The host in use: the default one until another is installed.
LUDARIN_EXPORT Anfitriao& anfitriao();
// Takes ownership; nullptr restores the default host.
LUDARIN_EXPORT void instalarAnfitriao(std::unique_ptr<Anfitriao> novo);

} // namespace Ludarin
