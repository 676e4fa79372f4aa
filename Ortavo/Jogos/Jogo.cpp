/*
 * Runs a game record's operations against the host's database connection. fStartGame checks that a
 * player is set, creates the window named by CallForm, skins it between fIniciaForm and
 * fTerminaForm, and shows it modally. If the player played, it copies the window's points and
 * level and calls fGravaRes. fGravaRes retires the current rows and inserts the new one in a
 * transaction. fGravaCad writes the register row and reloads it through fCarregaJogo. fLoadByUser
 * fills the player fields from the current row at the highest level.
 */
#include "Jogo.h"

#include "Anfitriao.h"
#include "JanelaJogo.h"
#include "ValoresLudarin.h"

#include <Com/ErroCom.h>
#include <Conexil/ConexaoBD.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>
#include <Utilvar/UtilValores.h>

#include <QScopeGuard>

namespace Ludarin {

namespace {

// Column type codes handed to Campos::fAdd for integer and text fields.
constexpr int kTipoInteiro = 3;
constexpr int kTipoTexto = 8;
// The level at which a player's earlier current rows are kept rather than deleted.
constexpr qint32 kNivelMaximo = 8;

Conexil::ConexaoBD& cnn()
{
    return anfitriao().conexao();
}

QString texto(const Conexil::Registros& r, const QString& coluna)
{
    // Every text column read through here passes through Utilvar::fNz before becoming a QString.
    return Utilvar::fNz(r.Valor(coluna)).toString();
}

} // namespace

void Jogo::fLimpaTudo()
{
    fLimpaJogo();
    fLimpaJogador();
}

void Jogo::fLimpaJogo()
{
    CallForm.clear();
    Descricao.clear();
    GameCode = 0;
    NomeJogo.clear();
    Parametros.clear();
}

void Jogo::fLimpaJogador()
{
    NomeJogador.clear();
    Pontos = 0;
    ID_Jogador = 0;
    Nivel = 0;
    Manter = false;
}

// Unlike fLimpaJogador, this keeps the player's name and row ID; only the result is reset.
void Jogo::fNovoJogo()
{
    Pontos = 0;
    Nivel = 0;
    Manter = false;
}

void Jogo::fStartGame()
{
    // Without a player the results would be filed under user 0, which nobody can reach.
    if (usuarioLogado() == 0) {
        Utilvar::dialogos().mensagem(
            QStringLiteral("Nenhum usuário está conectado. Entre no Ortavo com o seu usuário "
                           "para jogar e guardar os seus pontos."),
            QStringLiteral("Aviso!"), Utilvar::Botoes::Ok, Utilvar::Icone::Exclamacao);
        return;
    }
    std::unique_ptr<JanelaJogo> janela = criarJanelaJogo(CallForm);
    if (!janela)
        throw Com::ErroCom(
            Com::Erros::NaoCriaObjeto, QStringLiteral("Jogo"),
            QStringLiteral("O jogo \"%1\" não está disponível nesta versão.").arg(NomeJogo));

    {
        Utilvar::fIniciaForm(janela.get());
        // The guard runs fTerminaForm even if skinning throws. A non-ErroCom error from loadSkin,
        // or any error from setCaption, leaves through it.
        auto pintura = qScopeGuard([&] { Utilvar::fTerminaForm(janela.get()); });
        auto* skin = Tegmor::Tegmor::de(janela.get());
        // Reuses a skin already attached to the window; otherwise a new one is created with the
        // window as parent, so it goes with the window.
        if (!skin)
            skin = new Tegmor::Tegmor(janela.get());
        skin->setAutoLoad(false);
        skin->setLoadSkinTxt(true);
        // The program never sets the library's folder: its own skin stands in.
        skin->setSkinPath(skinPath().isEmpty() ? anfitriao().pastaSkin() : skinPath());
        try {
            skin->loadSkin();
        } catch (const Com::ErroCom&) {
            // A folder without a usable skin leaves the window with its own look.
        }
        skin->setCaption(NomeJogo);
    }
    Utilvar::fPreparaForm(janela.get());

    // setJogo loads the player's stored result into this record before the window is shown.
    janela->setJogo(this);
    // Blocks until the window closes; the window is destroyed when this method returns.
    anfitriao().mostrarModal(janela.get());

    // A window closed without a game keeps the stored result as it is.
    if (!janela->Jogou())
        return;
    Pontos = janela->Pontos();
    Nivel = janela->Nivel();
    fGravaRes();
}

bool Jogo::fGravaRes()
{
    const qint32 usuario = usuarioLogado();
    bool iniciada = false;
    try {
        Conexil::ConexaoBD& c = cnn();
        c.fIniciaTransacao();
        iniciada = true;
        // For example, at level 8 the player's Manter=0 rows for this game become Manter=1 and
        // stay. At level 3 they are deleted. Either way, after the insert below the new row is the
        // only Manter=0 row for this user and game.
        if (Nivel == kNivelMaximo) {
            Conexil::Campos campos;
            campos.fAdd(1, QStringLiteral("Manter"), kTipoInteiro);
            c.fExecuta(c.fMontaSQL(QStringLiteral("tblJogoUsuario"), 1, campos,
                                   QStringLiteral(" ID_Usuario=%1 AND ID_Jogo=%2 AND Manter=0")
                                       .arg(usuario)
                                       .arg(GameCode)));
        } else {
            c.fExecuta(QStringLiteral("DELETE FROM tblJogoUsuario WHERE ID_Usuario=? AND "
                                      "ID_Jogo=? AND Manter=0"),
                       {usuario, GameCode});
        }
        Conexil::Campos campos;
        campos.fAdd(usuario, QStringLiteral("ID_Usuario"), kTipoInteiro);
        campos.fAdd(GameCode, QStringLiteral("ID_Jogo"), kTipoInteiro);
        campos.fAdd(Pontos, QStringLiteral("Pontos"), kTipoInteiro);
        campos.fAdd(Nivel, QStringLiteral("Nivel"), kTipoInteiro);
        campos.fAdd(0, QStringLiteral("Manter"), kTipoInteiro);
        c.fExecuta(c.fMontaSQL(QStringLiteral("tblJogoUsuario"), 0, campos));
        c.fConfirmaTransacao();
        return true;
    } catch (...) {
        // Only the transaction begun here is undone: an outer one of the host stays open.
        if (iniciada) {
            try {
                cnn().fCancelaTransacao();
            } catch (...) {
            }
        }
        Utilvar::fTrataErro(std::current_exception(), QStringLiteral("Jogo"),
                            QStringLiteral("fGravaRes"), QString(), true);
        return false;
    }
}

bool Jogo::fGravaCad()
{
    try {
        Conexil::ConexaoBD& c = cnn();
        Conexil::Campos campos;
        campos.fAdd(Descricao, QStringLiteral("Descricao"), kTipoTexto);
        campos.fAdd(Parametros, QStringLiteral("Parametros"), kTipoTexto);
        campos.fAdd(CallForm, QStringLiteral("CallForm"), kTipoTexto);
        campos.fAdd(NomeJogo, QStringLiteral("Nome"), kTipoTexto);
        // GameCode 0 marks a game not yet in the register.
        if (GameCode != 0) {
            c.fExecuta(c.fMontaSQL(QStringLiteral("tblJogoCadastro"), 1, campos,
                                   QStringLiteral("ID=%1").arg(GameCode)));
        } else {
            c.fExecuta(c.fMontaSQL(QStringLiteral("tblJogoCadastro"), 0, campos));
            // The key of this insert: the highest ID may belong to another writer's row.
            GameCode = qint32(c.UltimoIDInserido());
        }
        // Reloading makes the fields match the stored row. A failed reload returns false even
        // though the write went through.
        return fCarregaJogo(GameCode);
    } catch (...) {
        return false;
    }
}

bool Jogo::fCarregaJogo(qint32 id)
{
    Conexil::Registros r =
        cnn().fExecuta(QStringLiteral("SELECT * FROM tblJogoCadastro WHERE ID=?"), {id});
    // No matching row: all fields keep their previous values.
    if (r.Eof())
        return false;
    Descricao = texto(r, QStringLiteral("Descricao"));
    Parametros = texto(r, QStringLiteral("Parametros"));
    CallForm = texto(r, QStringLiteral("CallForm"));
    NomeJogo = texto(r, QStringLiteral("Nome"));
    GameCode = r.Valor(QStringLiteral("ID")).toInt();
    return true;
}

void Jogo::fLoadByUser(qint32 usuario)
{
    // Reads the Manter=0 rows of this user and game whose level equals the highest level among
    // those rows. The join also requires the user to exist in tblUsuarios. The parameters follow
    // the placeholders: user and game for the outer query, then game and user for the subquery.
    Conexil::Registros r = cnn().fExecuta(
        QStringLiteral(
            "SELECT tblJogoUsuario.Manter, tblJogoUsuario.ID, tblJogoUsuario.ID_Usuario, "
            "tblJogoUsuario.ID_Jogo, tblJogoUsuario.Pontos, tblJogoUsuario.Nivel, "
            "tblUsuarios.Nome_Completo FROM tblUsuarios INNER JOIN tblJogoUsuario ON "
            "tblUsuarios.ID = tblJogoUsuario.ID_Usuario WHERE tblJogoUsuario.Manter=0 AND "
            "tblJogoUsuario.ID_Usuario=? AND tblJogoUsuario.ID_Jogo=? AND "
            "tblJogoUsuario.Nivel=(SELECT Max(tblJogoUsuario.Nivel) AS n FROM tblJogoUsuario "
            "WHERE tblJogoUsuario.Manter=0 AND tblJogoUsuario.ID_Jogo=? AND "
            "tblJogoUsuario.ID_Usuario=?)"),
        {usuario, GameCode, GameCode, usuario});
    // Cleared only after the query succeeds, so a throwing query leaves the previous player
    // fields. An empty result leaves them cleared.
    fLimpaJogador();
    if (r.Eof())
        return;
    NomeJogador = texto(r, QStringLiteral("Nome_Completo"));
    Pontos = r.Valor(QStringLiteral("Pontos")).toInt();
    // The tblJogoUsuario row ID, not the user's ID.
    ID_Jogador = r.Valor(QStringLiteral("ID")).toInt();
    Nivel = r.Valor(QStringLiteral("Nivel")).toInt();
    Manter = r.Valor(QStringLiteral("Manter")).toInt() != 0;
}

} // namespace Ludarin
