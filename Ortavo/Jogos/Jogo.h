// One registered game (a row of tblJogoCadastro) with the current player's result beside it
// (from tblJogoUsuario): starting it, storing the result and loading it back.
#pragma once

#include "LudarinExport.h"

#include <QString>

#include <memory>

namespace Ludarin {

class LUDARIN_EXPORT Jogo
{
public:
    QString CallForm;
    qint32 Pontos = 0;
    qint32 ID_Jogador = 0;
    QString Descricao;
    qint32 Nivel = 0;
    QString Parametros;
    qint32 GameCode = 0;
    QString NomeJogo;
    QString NomeJogador;
    bool Manter = false;

    qint32 ID() const { return GameCode; }

    std::unique_ptr<Jogo> fCopy() const { return std::make_unique<Jogo>(*this); }
    void fLimpaTudo();
    void fLimpaJogo();
    void fLimpaJogador();
    // A new game: no points, level 0, not a kept result.
    void fNovoJogo();

    // Creates the window named by CallForm, skins it, shows it modally with this game and,
    // when a game was played in it, stores the points and level it ends with. Refuses to start
    // while no player is set. Raises when CallForm names no game window.
    void fStartGame();

    // Stores the result for the library's player: the player's current rows for this game are
    // retired (kept at level 8, deleted otherwise) and the new one becomes current, all in one
    // transaction. A failure rolls back, is reported and stores nothing; false then.
    bool fGravaRes();

    // Inserts (GameCode 0) or updates the register row, then reloads it. Gives up silently
    // (false) on the first failure.
    bool fGravaCad();

    // Loads the register row of that game; false, and nothing changed, when there is none.
    bool fCarregaJogo(qint32 id);

    // Loads the user's current result for this game at its highest level; the player fields
    // stay empty when there is none.
    void fLoadByUser(qint32 usuario);
};

} // namespace Ludarin
