// What every game window offers the game record: the game it plays, the points and level it
// ends with, and whether anything was played at all. Game windows register by the name the
// games register holds in CallForm.
#pragma once

#include "LudarinExport.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace Ludarin {

class Jogo;

class LUDARIN_EXPORT JanelaJogo : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Hands the game over (the caller keeps it alive while the window is open) and loads the
    // library player's current result into it.
    void setJogo(Jogo* jogo);
    Jogo* jogo() const { return m_jogo; }

    virtual qint32 Pontos() const = 0;
    virtual qint32 Nivel() const = 0;
    // True once a key was scored, a tick ran or a button was used: only then is the window's
    // result worth storing.
    virtual bool Jogou() const = 0;

protected:
    // The game arrived, with the player's result loaded.
    virtual void jogoRecebido() {}

private:
    Jogo* m_jogo = nullptr;
};

using FabricaJanelaJogo = std::function<std::unique_ptr<JanelaJogo>()>;

// Names ignore letter case; a later registration replaces an earlier one.
LUDARIN_EXPORT void registrarJanelaJogo(const QString& nome, FabricaJanelaJogo fabrica);
LUDARIN_EXPORT void removerJanelaJogo(const QString& nome);
// A new window of that name; null when no game window has it.
LUDARIN_EXPORT std::unique_ptr<JanelaJogo> criarJanelaJogo(const QString& nome);

} // namespace Ludarin
