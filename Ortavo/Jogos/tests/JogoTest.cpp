// The game record against a real SQLite file: storing and loading results, the register row,
// and starting a game through the host.
#include "BancoJogos.h"

#include <Ludarin/Jogo.h>
#include <Ludarin/frmFallingLetters.h>

#include <Com/ErroCom.h>

#include <QLabel>
#include <QTest>

using TesteJogos::linha;

namespace {

// Each test starts with two players and two games; outro has a null description.
class JogoTest : public TesteJogos::BancoJogos
{
protected:
    void SetUp() override
    {
        BancoJogos::SetUp();
        ana = inserirUsuario(QStringLiteral("Ana Souza"));
        beto = inserirUsuario(QStringLiteral("Beto Lima"));
        letras = inserirJogo(QStringLiteral("Letras Cadentes"), QStringLiteral("Digite"));
        outro = inserirJogo(QStringLiteral("Outro"), QVariant());
    }

    // Marks the test failed, without stopping it, if the register row cannot be read.
    Ludarin::Jogo jogoCarregado(int id)
    {
        Ludarin::Jogo j;
        EXPECT_TRUE(j.fCarregaJogo(id));
        return j;
    }

    int ana = 0, beto = 0, letras = 0, outro = 0;
};

// Indexes into the fixture's players and games, so a case table can be written before the keys
// exist.
struct Resultado
{
    int usuario; // 0 Ana, 1 Beto
    int jogo;    // 0 Letras, 1 Outro
    int pontos, nivel, manter;
};

struct CasoGravaRes
{
    const char* nome;
    QList<Resultado> antes;
    int pontos, nivel; // Ana's new result in Letras
    QList<Resultado> depois;
};

// Each case saves Ana's new Letras result and compares the whole table. The row with Manter 0 is
// replaced; a level-8 result instead turns the previous current row into a kept one (Manter 1) and
// adds a new row. Earlier kept rows and rows of other players or games never change.
TEST_F(JogoTest, GravaResKeepsExactlyOneCurrentRowPerPlayerAndGame)
{
    const QList<CasoGravaRes> casos = {
        {"no row yet", {}, 120, 0, {{0, 0, 120, 0, 0}}},
        {"same level replaces the current row",
         {{0, 0, 2600, 5, 0}},
         2700,
         5,
         {{0, 0, 2700, 5, 0}}},
        {"lower level replaces it too", {{0, 0, 1200, 2, 0}}, 300, 0, {{0, 0, 300, 0, 0}}},
        {"level 8 keeps the old row as kept",
         {{0, 0, 4900, 7, 0}},
         5001,
         8,
         {{0, 0, 4900, 7, 1}, {0, 0, 5001, 8, 0}}},
        {"earlier kept rows stay as they are",
         {{0, 0, 5100, 8, 1}, {0, 0, 800, 1, 0}},
         900,
         1,
         {{0, 0, 5100, 8, 1}, {0, 0, 900, 1, 0}}},
        {"other players and games untouched",
         {{0, 0, 700, 1, 0}, {1, 0, 40, 0, 0}, {0, 1, 60, 0, 0}, {1, 1, 5200, 8, 1}},
         710,
         1,
         {{0, 0, 710, 1, 0}, {1, 0, 40, 0, 0}, {0, 1, 60, 0, 0}, {1, 1, 5200, 8, 1}}},
    };
    for (const CasoGravaRes& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared per case because the cases share one database.
        cnn().fExecuta(QStringLiteral("DELETE FROM tblJogoUsuario"));
        const int usuarios[] = {ana, beto};
        const int jogos[] = {letras, outro};
        for (const Resultado& r : c.antes)
            inserirResultado(usuarios[r.usuario], jogos[r.jogo], r.pontos, r.nivel, r.manter);

        Ludarin::setUsuarioLogado(ana);
        Ludarin::Jogo j = jogoCarregado(letras);
        j.Pontos = c.pontos;
        j.Nivel = c.nivel;
        EXPECT_TRUE(j.fGravaRes());

        QStringList esperado;
        for (const Resultado& r : c.depois)
            esperado << linha(usuarios[r.usuario], jogos[r.jogo], r.pontos, r.nivel, r.manter);
        esperado.sort();
        EXPECT_EQ(resultados(), esperado);
        // No transaction may be left open after a save.
        EXPECT_EQ(cnn().NivelTransacao(), 0);
    }
}

TEST_F(JogoTest, FailedInsertRollsBackAndKeepsTheCurrentRow)
{
    inserirResultado(ana, letras, 2600, 5, 0);
    inserirResultado(ana, letras, 4000, 7, 0);
    // The trigger makes every insert fail, so both the level-8 path (keep the old row, insert) and
    // the replacing path must roll back to the rows seen before.
    cnn().fExecuta(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tblJogoUsuario "
                                  "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
    const QStringList antes = resultados();
    // One OK is queued per expected error message; the second is queued just before the second
    // save.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);

    // Both the retiring of the level-7 row (Manter 1) and the deleting road are undone.
    for (int nivel : {8, 5}) {
        if (nivel == 5)
            dialogos->responderMensagem(Utilvar::Resposta::Ok);
        Ludarin::setUsuarioLogado(ana);
        Ludarin::Jogo j = jogoCarregado(letras);
        j.Pontos = nivel == 8 ? 5050 : 2700;
        j.Nivel = nivel;
        EXPECT_FALSE(j.fGravaRes());
        EXPECT_EQ(resultados(), antes);
        EXPECT_EQ(cnn().NivelTransacao(), 0);
    }
    // Each failed save reports once; the first report names the class and the method that failed.
    ASSERT_EQ(dialogos->chamadas().size(), 2);
    const auto& relato = dialogos->chamadas().first();
    EXPECT_EQ(relato.titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(relato.texto.contains(QStringLiteral("Jogo"))) << relato.texto.toStdString();
    EXPECT_TRUE(relato.texto.contains(QStringLiteral("fGravaRes"))) << relato.texto.toStdString();
}

// With a transaction already open, the failing save leaves the level at 1: here the test itself
// cancels it with fCancelaTransacao.
TEST_F(JogoTest, FailureInsideTheHostsTransactionLeavesItOpen)
{
    cnn().fExecuta(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tblJogoUsuario "
                                  "BEGIN SELECT RAISE(ABORT, 'falha'); END"));
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    cnn().fIniciaTransacao();
    Ludarin::setUsuarioLogado(ana);
    Ludarin::Jogo j = jogoCarregado(letras);
    EXPECT_FALSE(j.fGravaRes());
    EXPECT_EQ(cnn().NivelTransacao(), 1);
    cnn().fCancelaTransacao();
}

// The current row is the one with Manter 0 at the highest level of Ana's rows in this game: 2100
// at level 4 wins over 900 at level 1. Kept rows, even the level-8 one, and rows of other games or
// players are ignored.
TEST_F(JogoTest, LoadByUserTakesTheCurrentRowAtTheHighestLevel)
{
    inserirResultado(ana, letras, 900, 1, 0);
    const int atual = inserirResultado(ana, letras, 2100, 4, 0);
    inserirResultado(ana, letras, 3200, 6, 1);  // kept
    inserirResultado(ana, letras, 5100, 8, 1);  // kept: never the current one
    inserirResultado(ana, outro, 4500, 7, 0);   // another game
    inserirResultado(beto, letras, 3900, 7, 0); // another player

    Ludarin::Jogo j = jogoCarregado(letras);
    j.fLoadByUser(ana);
    EXPECT_EQ(j.Nivel, 4);
    EXPECT_EQ(j.ID_Jogador, atual);
    EXPECT_EQ(j.Pontos, 2100);
    EXPECT_EQ(j.NomeJogador, QStringLiteral("Ana Souza"));
    EXPECT_FALSE(j.Manter);
    EXPECT_EQ(j.NomeJogo, QStringLiteral("Letras Cadentes")); // game fields stay

    // Beto has nothing in the other game: the player fields empty out.
    Ludarin::Jogo o = jogoCarregado(outro);
    // Stale player values are set first to show that a miss clears them instead of leaving them.
    o.Pontos = 77;
    o.Nivel = 3;
    o.NomeJogador = QStringLiteral("resto");
    o.Manter = true;
    o.fLoadByUser(beto);
    EXPECT_EQ(o.Pontos, 0);
    EXPECT_EQ(o.Nivel, 0);
    EXPECT_EQ(o.ID_Jogador, 0);
    EXPECT_EQ(o.NomeJogador, QString());
    EXPECT_FALSE(o.Manter);
}

// After the level-8 save the current row is the 5001-point one, so the next load continues from
// level 8, not from the kept 4900.
TEST_F(JogoTest, ResultAtLevelEightIsWhereTheNextGameContinues)
{
    inserirResultado(ana, letras, 4900, 7, 0);
    Ludarin::setUsuarioLogado(ana);
    Ludarin::Jogo j = jogoCarregado(letras);
    j.Pontos = 5001;
    j.Nivel = 8;
    ASSERT_TRUE(j.fGravaRes());
    Ludarin::Jogo proximo = jogoCarregado(letras);
    proximo.fLoadByUser(ana);
    EXPECT_EQ(proximo.Pontos, 5001);
    EXPECT_EQ(proximo.Nivel, 8);
}

TEST_F(JogoTest, CarregaJogoReadsTheRegisterRowOrLeavesEverythingAsItWas)
{
    Ludarin::Jogo j;
    ASSERT_TRUE(j.fCarregaJogo(outro));
    EXPECT_EQ(j.GameCode, outro);
    EXPECT_EQ(j.NomeJogo, QStringLiteral("Outro"));
    EXPECT_EQ(j.Descricao, QString()); // null reads as empty
    EXPECT_EQ(j.CallForm, QStringLiteral("frmFallingLetters"));

    // A missing key returns false and leaves the previously loaded fields unchanged.
    EXPECT_FALSE(j.fCarregaJogo(999));
    EXPECT_EQ(j.GameCode, outro);
    EXPECT_EQ(j.NomeJogo, QStringLiteral("Outro"));
}

TEST_F(JogoTest, GravaCadTakesTheKeyOfItsOwnInsert)
{
    // Another row lands right after ours, as another writer's would: the highest ID is not ours.
    cnn().fExecuta(QStringLiteral(
        "CREATE TRIGGER vizinho AFTER INSERT ON tblJogoCadastro WHEN NEW.Nome <> 'vizinho' "
        "BEGIN INSERT INTO tblJogoCadastro (Nome, CallForm) VALUES ('vizinho', 'x'); END"));
    Ludarin::Jogo novo;
    novo.NomeJogo = QStringLiteral("Palavras");
    novo.Descricao = QStringLiteral("Digite palavras");
    novo.Parametros = QStringLiteral("casa;bola");
    novo.CallForm = QStringLiteral("frmFallingLetters");
    ASSERT_TRUE(novo.fGravaCad());
    // A nonzero key that loads back as "Palavras" shows the trigger's "vizinho" row was not taken.
    EXPECT_NE(novo.GameCode, 0);
    Ludarin::Jogo lido;
    ASSERT_TRUE(lido.fCarregaJogo(novo.GameCode));
    EXPECT_EQ(lido.NomeJogo, QStringLiteral("Palavras"));
    EXPECT_EQ(lido.Parametros, QStringLiteral("casa;bola"));

    // With a key, the row is updated in place.
    lido.NomeJogo = QStringLiteral("Palavras Cadentes");
    // A second save with the key set updates the same row; fields left alone, such as the
    // description, keep their stored values.
    ASSERT_TRUE(lido.fGravaCad());
    Ludarin::Jogo relido;
    ASSERT_TRUE(relido.fCarregaJogo(novo.GameCode));
    EXPECT_EQ(relido.NomeJogo, QStringLiteral("Palavras Cadentes"));
    EXPECT_EQ(relido.Descricao, QStringLiteral("Digite palavras"));
}

// fCopy returns a pointer to a new record with every field copied; each clearing method then
// resets only its own half.
TEST_F(JogoTest, CopyAndClearingCoverEveryField)
{
    Ludarin::Jogo j;
    j.CallForm = QStringLiteral("f");
    j.Pontos = 1;
    j.ID_Jogador = 2;
    j.Descricao = QStringLiteral("d");
    j.Nivel = 3;
    j.Parametros = QStringLiteral("p");
    j.GameCode = 4;
    j.NomeJogo = QStringLiteral("n");
    j.NomeJogador = QStringLiteral("j");
    j.Manter = true;
    const auto copia = j.fCopy();
    EXPECT_EQ(copia->CallForm, j.CallForm);
    EXPECT_EQ(copia->ID_Jogador, 2);
    EXPECT_EQ(copia->NomeJogador, j.NomeJogador);
    EXPECT_TRUE(copia->Manter);

    Ludarin::Jogo jogador = *copia;
    // fLimpaJogador clears the player half (points, level, player key and name, Manter) and keeps
    // the game's fields.
    jogador.fLimpaJogador();
    EXPECT_EQ(jogador.GameCode, 4);
    EXPECT_EQ(jogador.NomeJogo, QStringLiteral("n"));
    EXPECT_EQ(jogador.Pontos + jogador.Nivel + jogador.ID_Jogador, 0);
    EXPECT_TRUE(jogador.NomeJogador.isEmpty());
    EXPECT_FALSE(jogador.Manter);

    Ludarin::Jogo jogo = *copia;
    // fLimpaJogo clears the register half and keeps the player's.
    jogo.fLimpaJogo();
    EXPECT_EQ(jogo.Pontos, 1);
    EXPECT_EQ(jogo.NomeJogador, QStringLiteral("j"));
    EXPECT_EQ(jogo.GameCode, 0);
    EXPECT_TRUE(jogo.CallForm.isEmpty() && jogo.Descricao.isEmpty() && jogo.Parametros.isEmpty() &&
                jogo.NomeJogo.isEmpty());

    Ludarin::Jogo novo = *copia;
    // fNovoJogo zeroes points, level and Manter but keeps ID_Jogador, the key of the player's
    // result row.
    novo.fNovoJogo();
    EXPECT_EQ(novo.Pontos, 0);
    EXPECT_EQ(novo.Nivel, 0);
    EXPECT_FALSE(novo.Manter);
    EXPECT_EQ(novo.ID_Jogador, 2);
}

// --- starting a game ---

TEST_F(JogoTest, StartGameShowsTheStoredResultAndStoresThePlayedOne)
{
    // The window opens showing the stored 2600; one hit on "a" adds a point, and after closing,
    // 2601 at level 5 replaces the stored row and is copied back into the record.
    inserirResultado(ana, letras, 2600, 5, 0);
    Ludarin::setUsuarioLogado(ana);
    Ludarin::Jogo j = jogoCarregado(letras);
    qint32 pontosVistos = -1;
    anfitriao->jogar = [&](QWidget* w) {
        auto* janela = qobject_cast<Ludarin::frmFallingLetters*>(w);
        ASSERT_NE(janela, nullptr);
        janela->mcmdInicia_Click();
        pontosVistos = janela->lblPontos()->text().toInt();
        QTest::keyClick(janela, Qt::Key_A); // the only character there is: a hit
    };
    j.fStartGame();
    EXPECT_EQ(pontosVistos, 2600);
    EXPECT_EQ(anfitriao->titulos, QList<QString>{QStringLiteral("Letras Cadentes")});
    EXPECT_EQ(resultados(), QStringList{linha(ana, letras, 2601, 5, 0)});
    EXPECT_EQ(j.Pontos, 2601);
}

TEST_F(JogoTest, ClosingWithoutPlayingKeepsTheStoredResult)
{
    // Nothing is played, so the stored row keeps its values and its key.
    const int id = inserirResultado(ana, letras, 2600, 5, 0);
    Ludarin::setUsuarioLogado(ana);
    Ludarin::Jogo j = jogoCarregado(letras);
    j.fStartGame();
    ASSERT_EQ(anfitriao->titulos.size(), 1);
    EXPECT_EQ(resultados(), QStringList{linha(ana, letras, 2600, 5, 0)});
    EXPECT_EQ(cnn().fExecuta(QStringLiteral("SELECT ID FROM tblJogoUsuario")).Valor("ID").toInt(),
              id);
}

// With no player logged in (0), the game refuses with one warning and opens no window, so the
// scripted Enter is never pressed.
TEST_F(JogoTest, NoPlayerRefusesToStart)
{
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    Ludarin::Jogo j = jogoCarregado(letras);
    anfitriao->jogar = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    j.fStartGame();
    EXPECT_TRUE(anfitriao->titulos.isEmpty());
    EXPECT_TRUE(resultados().isEmpty());
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Aviso!"));
}

// An unknown CallForm raises NaoCriaObjeto before the host is asked to show anything or a result
// is written.
TEST_F(JogoTest, UnknownGameWindowFailsBeforeAnythingIsShownOrStored)
{
    Ludarin::setUsuarioLogado(ana);
    Ludarin::Jogo j = jogoCarregado(letras);
    j.CallForm = QStringLiteral("frmNaoExiste");
    EXPECT_EQ(Teste::numeroErro([&] { j.fStartGame(); }), Com::Erros::NaoCriaObjeto);
    EXPECT_TRUE(anfitriao->titulos.isEmpty());
    EXPECT_TRUE(resultados().isEmpty());
}

} // namespace
