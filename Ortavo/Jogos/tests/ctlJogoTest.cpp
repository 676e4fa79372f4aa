// The games control: the grid over the games register, the tooltip, starting a row's game, the
// library-wide values and the property bag; and the games list it holds.
#include "BancoJogos.h"

#include <Ludarin/Jogos.h>
#include <Ludarin/ctlJogo.h>
#include <Ludarin/frmFallingLetters.h>

#include <Com/ErroCom.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

namespace {

// Each test starts with one registered user, Ana, logged in library-wide, so any results a game
// writes are recorded under her id.
class ctlJogoTest : public TesteJogos::BancoJogos
{
protected:
    void SetUp() override
    {
        BancoJogos::SetUp();
        ana = inserirUsuario(QStringLiteral("Ana Souza"));
        Ludarin::setUsuarioLogado(ana);
    }

    // Reads every column of one row as text. A cell with no item shows as "<nada>", so a missing
    // item can be told apart from an empty text.
    static QStringList linhaDaGrade(const QTableWidget* grade, int linha)
    {
        QStringList r;
        for (int c = 0; c < grade->columnCount(); ++c)
            r << (grade->item(linha, c) ? grade->item(linha, c)->text() : QStringLiteral("<nada>"));
        return r;
    }

    int ana = 0;
};

TEST_F(ctlJogoTest, ShowListsTheRegisteredGamesInOrder)
{
    const int a = inserirJogo(QStringLiteral("Primeiro"), QStringLiteral("um"));
    const int b = inserirJogo(QStringLiteral("Segundo"), QVariant());
    const int c = inserirJogo(QStringLiteral("Terceiro"), QStringLiteral("três"));
    Ludarin::ctlJogo controle;
    controle.show();
    QTableWidget* grade = controle.dtblJogos();
    QStringList titulos;
    for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
        titulos << grade->horizontalHeaderItem(coluna)->text();
    EXPECT_EQ(titulos, (QStringList{"Número", "Jogo", "Descrição"}));
    ASSERT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(linhaDaGrade(grade, 0), (QStringList{QString::number(a), "Primeiro", "um"}));
    // A null description gives an item with empty text, not a missing item.
    EXPECT_EQ(linhaDaGrade(grade, 1), (QStringList{QString::number(b), "Segundo", ""}));
    EXPECT_EQ(linhaDaGrade(grade, 2), (QStringList{QString::number(c), "Terceiro", "três"}));
    ASSERT_EQ(controle.jogos().Count(), 3);
    // Positions in the list count from 1, so 3 is the last game inserted.
    EXPECT_EQ(controle.jogos().Item(3).NomeJogo, QStringLiteral("Terceiro"));
    EXPECT_EQ(controle.jogos().Item(1).Parametros, QStringLiteral("a"));

    // Hidden and shown again, as a window does when it is minimised: still three rows.
    controle.hide();
    // Showing the control again must not add the rows a second time.
    controle.show();
    EXPECT_EQ(grade->rowCount(), 3);
    EXPECT_EQ(controle.jogos().Count(), 3);
}

TEST_F(ctlJogoTest, EmptyRegisterGivesAnEmptyGrid)
{
    Ludarin::ctlJogo controle;
    controle.show();
    EXPECT_EQ(controle.dtblJogos()->rowCount(), 0);
    EXPECT_EQ(controle.jogos().Count(), 0);
    // With no rows there is no current row, so the tooltip is left empty.
    EXPECT_TRUE(controle.dtblJogos()->toolTip().isEmpty());
}

TEST_F(ctlJogoTest, DesignModeNeverReadsTheDatabase)
{
    inserirJogo(QStringLiteral("Primeiro"), QStringLiteral("um"));
    // Closing the global connection makes any database read fail and show a dialog, so an empty
    // dialog log proves nothing was read.
    Conexil::conexaoGlobal().fFechar(); // any read would fail and report
    Ludarin::ctlJogo controle;
    controle.setUserMode(false);
    controle.show();
    EXPECT_EQ(controle.dtblJogos()->rowCount(), 0);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(ctlJogoTest, DoubleClickOnRowTwoStartsTheThirdGame)
{
    inserirJogo(QStringLiteral("Primeiro"), QStringLiteral("um"));
    inserirJogo(QStringLiteral("Segundo"), QStringLiteral("dois"));
    const int terceiro = inserirJogo(QStringLiteral("Terceiro"), QStringLiteral("três"));
    // The host's play callback drives the opened window: a new game, a start and one 'a' key. The
    // one result row checked below comes from that.
    anfitriao->jogar = [](QWidget* w) {
        auto* janela = qobject_cast<Ludarin::frmFallingLetters*>(w);
        janela->mcmdNovoJogo_Click();
        janela->mcmdInicia_Click();
        QTest::keyClick(janela, 'a');
    };
    Ludarin::ctlJogo controle;
    controle.resize(480, 220);
    controle.show();
    QTableWidget* grade = controle.dtblJogos();
    // Row 2 counts from zero, so this cell belongs to the third game inserted.
    const QRect celula = grade->visualItemRect(grade->item(2, 1));
    // A real double click: press and release, then the double-click event.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(anfitriao->titulos, QList<QString>{QStringLiteral("Terceiro")});
    EXPECT_EQ(resultados(), QStringList{TesteJogos::linha(ana, terceiro, 1, 0, 0)});

    // Enter on the current row does the same.
    grade->setCurrentCell(0, 0);
    // Return starts the current row's game, here row 0, so the host now holds two titles with
    // "Primeiro" last.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(anfitriao->titulos.size(), 2);
    EXPECT_EQ(anfitriao->titulos.last(), QStringLiteral("Primeiro"));
}

TEST_F(ctlJogoTest, GameThatCannotStartIsReportedNotThrown)
{
    inserirJogo(QStringLiteral("Quebrado"), QStringLiteral("x"), QStringLiteral("a"),
                QStringLiteral("frmNaoExiste"));
    // The error dialog gets a queued Ok answer, so the report ends without waiting for a user.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    Ludarin::ctlJogo controle;
    controle.show();
    // Called directly with row 0. The unknown form name must become one "Erro!" dialog and start
    // no game.
    controle.dtblJogos_DblClick(0);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(anfitriao->titulos.isEmpty());
}

TEST_F(ctlJogoTest, TooltipIsTheCurrentRowsDescription)
{
    inserirJogo(QStringLiteral("Primeiro"), QStringLiteral("Digite as letras"));
    inserirJogo(QStringLiteral("Segundo"), QVariant());
    Ludarin::ctlJogo controle;
    controle.show();
    QTableWidget* grade = controle.dtblJogos();
    // After show the first row is current, so its description is already the tooltip.
    EXPECT_EQ(grade->toolTip(), QStringLiteral("Digite as letras"));
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(grade->currentRow(), 1);
    // A null description clears the tooltip to a null string.
    EXPECT_EQ(grade->toolTip(), QString());
    QTest::keyClick(grade, Qt::Key_Up);
    EXPECT_EQ(grade->toolTip(), QStringLiteral("Digite as letras"));
}

TEST_F(ctlJogoTest, ValuesAreSharedByTheWholeLibraryAndAlwaysSaved)
{
    Ludarin::ctlJogo um;
    Ludarin::ctlJogo outro;
    // Set through one control and read through the other: the values are held library-wide, not
    // per control.
    um.setUsuarioLogado(42);
    um.setSkinPath(QStringLiteral("/skins/azul"));
    EXPECT_EQ(outro.UsuarioLogado(), 42);
    EXPECT_EQ(outro.SkinPath(), QStringLiteral("/skins/azul"));

    // Saved with no default: even the start values are written.
    outro.InitProperties();
    EXPECT_EQ(um.UsuarioLogado(), 0);
    Com::PropertyBag bag;
    // Both keys are written even when they hold the start values.
    outro.WriteProperties(bag);
    EXPECT_TRUE(bag.contem(QStringLiteral("UsuarioLogado")));
    EXPECT_TRUE(bag.contem(QStringLiteral("SkinPath")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("UsuarioLogado")).toInt(), 0);

    // Reading a saved control replaces the values for every control; missing keys read as
    // the start values.
    Com::PropertyBag salvo;
    salvo.WriteProperty(QStringLiteral("UsuarioLogado"), 7);
    um.ReadProperties(salvo);
    EXPECT_EQ(outro.UsuarioLogado(), 7);
    // An empty bag resets every shared value to its start value.
    um.ReadProperties(Com::PropertyBag());
    EXPECT_EQ(outro.UsuarioLogado(), 0);
    EXPECT_EQ(outro.SkinPath(), QString());
}

TEST(JogosTest, PositionsCountFromOneAndTheListStoresCopies)
{
    Ludarin::Jogos lista;
    EXPECT_FALSE(lista.KeyExist(1));
    EXPECT_FALSE(lista.KeyExist(QStringLiteral("Letras")));
    // An empty list has no position 1, so Item(1) raises the invalid-call error.
    EXPECT_EQ(Teste::numeroErro([&] { lista.Item(1); }), Com::Erros::ChamadaInvalida);

    Ludarin::Jogo jogo;
    jogo.NomeJogo = QStringLiteral("Primeiro");
    // Add stores its own copy, so renaming the local record afterwards leaves position 1 as
    // "Primeiro".
    Ludarin::Jogo& guardado = lista.Add(jogo);
    jogo.NomeJogo = QStringLiteral("Segundo");
    lista.Add(jogo);
    EXPECT_NE(&guardado, &jogo);
    EXPECT_EQ(lista.Item(1).NomeJogo, QStringLiteral("Primeiro"));
    EXPECT_TRUE(lista.KeyExist(2));
    EXPECT_FALSE(lista.KeyExist(3));
    EXPECT_FALSE(lista.KeyExist(0));
    // Only positions are keys: a game's name does not count, even when it is stored.
    EXPECT_FALSE(lista.KeyExist(QStringLiteral("Primeiro")));
    EXPECT_EQ(Teste::numeroErro([&] { lista.Remove(3); }), Com::Erros::ChamadaInvalida);

    // Removing position 1 moves every later record down by one.
    lista.Remove(1);
    EXPECT_EQ(lista.Item(1).NomeJogo, QStringLiteral("Segundo"));
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
}

} // namespace
