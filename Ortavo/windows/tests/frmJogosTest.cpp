// The games window on the program's side: opened by name, it tells the games control who is
// playing; a game played from it is stored for that user and continued the next time.
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Usuario.h>
#include <Ortavo/core/tests/BancoRegistros.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/frmJogos.h>

#include <Ludarin/Anfitriao.h>
#include <Ludarin/ValoresLudarin.h>
#include <Ludarin/ctlJogo.h>
#include <Ludarin/frmFallingLetters.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Ortavo;

namespace {

class frmJogosTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        // Every dialog is answered from this script; the played test ends by checking that none
        // was raised.
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        // The program's windows are registered so criarJanela can build frmJogos by name.
        registrarJanelasDoPrograma();
        cnn().fExecuta(QStringLiteral(
            "INSERT INTO tblUsuarios (Nome, Nome_Completo) VALUES ('ana', 'Ana Souza')"));
        ana = int(cnn().UltimoIDInserido());
        // The only catalogue game calls frmFallingLetters, the window jogarQuandoAbrir expects to
        // find as the active modal widget.
        cnn().fExecuta(QStringLiteral("INSERT INTO tblJogoCadastro (Nome, Descricao, Parametros, "
                                      "CallForm) VALUES ('Letras Cadentes', 'Digite', 'a', "
                                      "'frmFallingLetters')"));
        jogo = int(cnn().UltimoIDInserido());
        // The global user ID is kept here and put back in TearDown, since the tests overwrite it.
        usuarioAntes = gUsuario().ID;
    }

    void TearDown() override
    {
        // Windows still loaded are unloaded and their deferred deletions flushed before the
        // globals they use are put back.
        for (QWidget* w : janelasCarregadas())
            descarregarJanela(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gUsuario().ID = usuarioAntes;
        Ludarin::setUsuarioLogado(0);
        Ludarin::instalarAnfitriao(nullptr);
        Utilvar::Dialogos::instalar(nullptr);
        BancoRegistros::TearDown();
    }

    // Plays while the game window is up: Enter starts, the keys are typed, Esc closes.
    static void jogarQuandoAbrir(const QString& teclas, int* pontosVistos = nullptr)
    {
        // The zero timer fires inside the modal loop of the game window, which Return on the grid
        // opens; the game is then the active modal widget.
        QTimer::singleShot(0, [teclas, pontosVistos] {
            auto* jogo =
                qobject_cast<Ludarin::frmFallingLetters*>(QApplication::activeModalWidget());
            ASSERT_TRUE(jogo);
            QTest::keyClick(jogo, Qt::Key_Return);
            // Points are read after Enter starts the game and before any key is typed, so they
            // show the starting score.
            if (pontosVistos)
                *pontosVistos = jogo->lblPontos()->text().toInt();
            QTest::keyClicks(jogo, teclas);
            QTest::keyClick(jogo, Qt::Key_Escape);
        });
    }

    Utilvar::DialogosRoteiro* dialogos = nullptr;
    int ana = 0, jogo = 0, usuarioAntes = 0;
};

TEST_F(frmJogosTest, EachOpeningHandsTheCurrentUserToTheControl)
{
    // A different value is forced into the control before each opening, so a match shows the
    // window passes gUsuario().ID every time rather than keeping an earlier value.
    for (int usuario : {5, 9}) {
        SCOPED_TRACE(usuario);
        gUsuario().ID = usuario;
        Ludarin::setUsuarioLogado(1234);
        auto* janela = qobject_cast<frmJogos*>(criarJanela(QStringLiteral("frmJogos")));
        ASSERT_TRUE(janela);
        EXPECT_EQ(janela->ucJogo()->UsuarioLogado(), usuario);
        EXPECT_EQ(janela->ucJogo()->SkinPath(), QString());
        descarregarJanela(janela);
    }
}

TEST_F(frmJogosTest, WindowHoldsTheBoldHintAboveTheGamesList)
{
    frmJogos janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Jogos"));
    EXPECT_TRUE(Tegmor::Tegmor::de(&janela));
    EXPECT_EQ(janela.Label()->text(), QStringLiteral("Clique duas vezes em um jogo para Jogar"));
    EXPECT_TRUE(janela.Label()->font().bold());
    EXPECT_EQ(janela.ucJogo()->objectName(), QStringLiteral("ucJogo"));
    janela.show();
    // Geometry is only laid out once shown, so the order check comes after show().
    EXPECT_LT(janela.Label()->geometry().bottom(), janela.ucJogo()->geometry().top());
    // The one row is the game inserted in SetUp.
    EXPECT_EQ(janela.ucJogo()->dtblJogos()->rowCount(), 1);
}

TEST_F(frmJogosTest, PlayedResultIsStoredForTheUserAndContinuedNextTime)
{
    gUsuario().ID = ana;
    auto* janela = qobject_cast<frmJogos*>(criarJanela(QStringLiteral("frmJogos")));
    ASSERT_TRUE(janela);
    janela->show();
    QTableWidget* grade = janela->ucJogo()->dtblJogos();
    ASSERT_EQ(grade->rowCount(), 1);

    int vistos = -1;
    jogarQuandoAbrir(QStringLiteral("aaab"), &vistos); // three hits, one miss
    // Return on the grid plays the selected game; the queued timer plays it while this call is
    // still inside the game's modal loop.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(vistos, 0);
    // The first game leaves exactly one row for ana and the game.
    EXPECT_EQ(linhas(QStringLiteral("tblJogoUsuario")),
              QStringList{QStringLiteral("1|%1|%2|2|0|0").arg(ana).arg(jogo)});

    jogarQuandoAbrir(QStringLiteral("a"), &vistos);
    QTest::keyClick(grade, Qt::Key_Return);
    // The continued game adds one more 'a' over the 2 it started from, and updates the same row
    // rather than adding a second.
    EXPECT_EQ(vistos, 2); // the stored result is where the next game starts
    EXPECT_EQ(valor(QStringLiteral("SELECT Pontos FROM tblJogoUsuario WHERE Manter = 0")).toInt(),
              3);
    EXPECT_EQ(contar(QStringLiteral("tblJogoUsuario")), 1);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

} // namespace
