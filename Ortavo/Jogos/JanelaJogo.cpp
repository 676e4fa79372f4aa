/*
 * Keeps one name-to-factory register of game windows, seeded with the library's falling-letters
 * window on first use. setJogo ties a window to its game, loads the logged-in user's result into
 * that game and then calls jogoRecebido.
 */
#include "JanelaJogo.h"

#include "Jogo.h"
#include "ValoresLudarin.h"
#include "frmFallingLetters.h"

#include <Com/Registro.h>

namespace Ludarin {

namespace {

Com::Registro<JanelaJogo>& registro()
{
    // The library's own games are always there.
    static Com::Registro<JanelaJogo> r = [] {
        Com::Registro<JanelaJogo> novo;
        novo.registrar(QStringLiteral("frmFallingLetters"),
                       [] { return std::make_unique<frmFallingLetters>(); });
        return novo;
    }();
    return r;
}

} // namespace

void JanelaJogo::setJogo(Jogo* jogo)
{
    m_jogo = jogo;
    // A null game is stored, but nothing is loaded and jogoRecebido is not called.
    if (!m_jogo)
        return;
    // Loading comes first so that jogoRecebido already sees the player's result.
    m_jogo->fLoadByUser(usuarioLogado());
    jogoRecebido();
}

void registrarJanelaJogo(const QString& nome, FabricaJanelaJogo fabrica)
{
    registro().registrar(nome, std::move(fabrica));
}

void removerJanelaJogo(const QString& nome)
{
    registro().remover(nome);
}

std::unique_ptr<JanelaJogo> criarJanelaJogo(const QString& nome)
{
    return registro().criar(nome);
}

} // namespace Ludarin
