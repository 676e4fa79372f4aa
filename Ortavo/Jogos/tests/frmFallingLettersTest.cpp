// The falling-letters window: keys from anywhere reach the game, the timer follows the level,
// the messages go through the dialogs, and the letter is painted where the game has it.
#include "BancoJogos.h"

#include <Ludarin/CampoLetras.h>
#include <Ludarin/Jogo.h>
#include <Ludarin/frmFallingLetters.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class frmFallingLettersTest : public TesteJogos::BancoJogos
{
protected:
    void SetUp() override
    {
        BancoJogos::SetUp();
        ana = inserirUsuario(QStringLiteral("Ana Souza"));
        Ludarin::setUsuarioLogado(ana);
    }

    // A window with its game handed over, as the game record does it.
    std::unique_ptr<Ludarin::frmFallingLetters> abrir(const QString& caracteres,
                                                      int pontosSalvos = -1, int nivelSalvo = 0)
    {
        const int id = inserirJogo(QStringLiteral("Letras"), QStringLiteral("d"), caracteres);
        if (pontosSalvos >= 0)
            inserirResultado(ana, id, pontosSalvos, nivelSalvo, 0);
        EXPECT_TRUE(jogo.fCarregaJogo(id));
        auto janela = std::make_unique<Ludarin::frmFallingLetters>([] { return 0.1; });
        janela->setJogo(&jogo);
        janela->show();
        return janela;
    }

    Ludarin::Jogo jogo;
    int ana = 0;
};

TEST_F(frmFallingLettersTest, GivenGameLoadsThePlayersResultWithoutShowingIt)
{
    auto janela = abrir(QStringLiteral("a"), 4200, 7);
    EXPECT_EQ(jogo.Pontos, 4200);
    EXPECT_EQ(jogo.NomeJogador, QStringLiteral("Ana Souza"));
    // Stopped, with the design texts, until the game starts.
    EXPECT_EQ(janela->lblPontos()->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->lblNivel()->text(), QStringLiteral("1"));
    EXPECT_FALSE(janela->Timer()->isActive());

    janela->mcmdInicia()->click();
    EXPECT_EQ(janela->lblPontos()->text(), QStringLiteral("4200"));
    EXPECT_EQ(janela->lblNivel()->text(), QStringLiteral("7"));
    EXPECT_TRUE(janela->Timer()->isActive());
    EXPECT_EQ(janela->Timer()->interval(), 100);
}

TEST_F(frmFallingLettersTest, CharactersReachTheGameWhateverHasTheFocus)
{
    auto janela = abrir(QStringLiteral("a"));
    QTest::keyClick(janela.get(), Qt::Key_Return); // Enter starts a stopped game
    ASSERT_TRUE(janela->modelo().rodando());
    // Controls pass the characters they do not use on to the window.
    for (QWidget* alvo :
         {static_cast<QWidget*>(janela.get()), static_cast<QWidget*>(janela->mcmdInicia()),
          static_cast<QWidget*>(janela->picLetters())})
        QTest::keyClick(alvo, 'a');
    QTest::keyClicks(janela.get(), QStringLiteral("A"));
    EXPECT_EQ(janela->lblPontos()->text(), QStringLiteral("2")); // three hits, one miss
    EXPECT_EQ(janela->Pontos(), 2);
    EXPECT_TRUE(janela->Jogou());
}

TEST_F(frmFallingLettersTest, TickMovesTheLetterAndKeepsTheTimerAtTheLevelsInterval)
{
    auto janela = abrir(QStringLiteral("a"), 600, 1);
    janela->mcmdInicia_Click();
    janela->moverLetra(300, 0);
    janela->Timer_Timer();
    EXPECT_EQ(janela->modelo().topo(), 375);
    EXPECT_TRUE(janela->Timer()->isActive());
    EXPECT_EQ(janela->Timer()->interval(), 700);
    // The glide ends where the game put the letter, well before the next tick.
    QTRY_VERIFY_WITH_TIMEOUT(!janela->picLetters()->deslizando(), 1000);
    const double escala = janela->picLetters()->height() / 3540.0;
    EXPECT_NEAR(janela->picLetters()->retanguloLetra().top(), 375 * escala, 0.01);
}

TEST_F(frmFallingLettersTest, OnlyANewLetterStartsTheFallTimerAgain)
{
    auto janela = abrir(QStringLiteral("a"));
    QTest::keyClick(janela.get(), Qt::Key_Return);
    ASSERT_TRUE(janela->Timer()->isActive());
    // The timer stands as a tick leaves it between its steps: wrong keys must not touch it,
    // or hammering keys would hold the letter in the air.
    janela->Timer()->stop();
    QTest::keyClicks(janela.get(), QStringLiteral("bbA"));
    EXPECT_EQ(janela->lblPontos()->text(), QStringLiteral("-3"));
    EXPECT_FALSE(janela->Timer()->isActive());
    QTest::keyClick(janela.get(), 'a');
    EXPECT_TRUE(janela->Timer()->isActive());
    EXPECT_EQ(janela->Timer()->interval(), 800);
}

TEST_F(frmFallingLettersTest, TopLevelShowsTheMessageAndNoLetterFalls)
{
    auto janela = abrir(QStringLiteral("a"), 5200, 8);
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    janela->mcmdInicia()->click();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().texto,
              QStringLiteral("Parabéns! Você alcançou o nível máximo do jogo."));
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Parabéns!"));
    EXPECT_EQ(dialogos->chamadas().first().icone, Utilvar::Icone::Informacao);
    EXPECT_FALSE(janela->Timer()->isActive());
    EXPECT_EQ(janela->lblNivel()->text(), QStringLiteral("8"));

    // "Novo Jogo" starts over from 0; the record's result is reset with it.
    janela->mcmdNovoJogo()->click();
    EXPECT_EQ(janela->lblPontos()->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->lblNivel()->text(), QStringLiteral("0"));
    EXPECT_EQ(jogo.Pontos, 0);
    EXPECT_EQ(jogo.Nivel, 0);
    EXPECT_FALSE(janela->Timer()->isActive());
    QTest::keyClick(janela.get(), 'a');
    EXPECT_TRUE(janela->Timer()->isActive());
    EXPECT_EQ(janela->Timer()->interval(), 800);
}

TEST_F(frmFallingLettersTest, EmptyCharacterSetWarnsAndStaysStopped)
{
    auto janela = abrir(QString());
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    janela->mcmdInicia()->click();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Aviso!"));
    EXPECT_FALSE(janela->Timer()->isActive());
}

TEST_F(frmFallingLettersTest, EscCloses)
{
    auto janela = abrir(QStringLiteral("a"));
    janela->mcmdInicia_Click();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_FALSE(janela->Timer()->isActive());
}

TEST_F(frmFallingLettersTest, LetterIsPaintedInsideItsBox)
{
    auto janela = abrir(QStringLiteral("W"));
    janela->mcmdInicia_Click();
    janela->moverLetra(2400, 1500);
    const QImage campo = janela->picLetters()->grab().toImage();
    const QRect caixa = janela->picLetters()->retanguloLetra().toAlignedRect();
    const QRect resto(0, 0, campo.width(), caixa.top() - 2);
    EXPECT_GT(
        Teste::pixelsEscuros(
            campo, caixa.adjusted(-caixa.width(), 0, caixa.width(), 0).intersected(campo.rect())),
        20);
    EXPECT_EQ(Teste::pixelsEscuros(campo, resto.adjusted(2, 2, -2, 0)), 0);
}

} // namespace
