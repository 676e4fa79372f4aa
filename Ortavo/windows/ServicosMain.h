// What the main window asks of the rest of the program: the form loader, the services
// methods, the logged-in user's permissions, its caption and the shutdown. Tests replace them.
#pragma once

#include <QString>

#include <functional>

namespace Ortavo {

struct ServicosMain
{
    // Opens the window of that name modally through the form loader.
    std::function<void(const QString& nome)> abrirJanela;
    // Runs the services method of that name (one of DespachoMenu::servicos()).
    std::function<void(const QString& metodo)> chamarServico;
    // The logged-in user's Permissoes.
    std::function<QString()> permissoes;
    // The text of the skin's caption bar.
    std::function<QString()> legenda;
    // The shutdown.
    std::function<void()> finalizar;
};

// The services in use; the program's own unless a test replaced them.
ServicosMain& servicosMain();
// The program's own services.
ServicosMain servicosPrograma();

} // namespace Ortavo
