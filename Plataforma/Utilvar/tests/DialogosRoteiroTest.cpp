/*
 * Tests the scripted dialogs: answers are used in queue order, each call is recorded, and an
 * unexpected or mismatched call fails the test and answers like a cancel. Also checks two things
 * on the Qt dialogs: the filter text conversion, and that a short message box is wide enough for
 * its title.
 */
#include <Utilvar/DialogosQt.h>
#include <Utilvar/DialogosRoteiro.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

using namespace Utilvar;

TEST(DialogosRoteiro, AnswersInOrderAndRecordsCalls)
{
    auto& d = DialogosRoteiro::instalarNovo();
    d.responderMensagem(Resposta::Sim);
    d.responderEntrada(QStringLiteral("Rede"));
    d.responderPesquisa(2);
    EXPECT_EQ(dialogos().mensagem("Continuar?", "Aviso!", Botoes::SimNao, Icone::Pergunta),
              Resposta::Sim);
    EXPECT_EQ(dialogos().entrada("Nome?", "Conexão?", ""), std::optional<QString>("Rede"));
    EXPECT_EQ(dialogos().pesquisar({"t", {"ID"}, {{"1"}, {"2"}, {"3"}}}), 2);
    // Beeps are counted apart: the three calls exclude the beep.
    dialogos().bip();
    ASSERT_EQ(d.chamadas().size(), 3);
    EXPECT_EQ(d.chamadas()[0].titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(d.chamadas()[0].botoes, Botoes::SimNao);
    // Only message boxes add texts here, not the input or search calls.
    EXPECT_EQ(d.textosMensagens(), QStringList{"Continuar?"});
    EXPECT_EQ(d.bips(), 1);
    Dialogos::instalar(nullptr);
}

TEST(DialogosRoteiro, UnexpectedDialogFailsTheTest)
{
    // Passes only if the block records a non-fatal failure containing "unexpected dialog". With
    // nothing queued, the message call answers Cancelar.
    EXPECT_NONFATAL_FAILURE(
        {
            auto& d = DialogosRoteiro::instalarNovo();
            EXPECT_EQ(dialogos().mensagem("?", "Erro!", Botoes::SimNao), Resposta::Cancelar);
            (void)d;
            Dialogos::instalar(nullptr);
        },
        "unexpected dialog");
}

TEST(DialogosRoteiro, WrongKindOfAnswerFailsAndCancels)
{
    EXPECT_NONFATAL_FAILURE(
        {
            auto& d = DialogosRoteiro::instalarNovo();
            d.responderPasta("/tmp");
            EXPECT_EQ(dialogos().entrada("Nome?", "x", ""), std::nullopt);
            d.escolherPasta("p", "");
            Dialogos::instalar(nullptr);
        },
        "unexpected dialog");
}

TEST(DialogosRoteiro, ActionRunsWhileTheDialogIsOpen)
{
    auto& d = DialogosRoteiro::instalarNovo();
    int visto = 0;
    // The action gets the recorded call while the box is still open.
    d.responderMensagem(Resposta::Ok, [&](const DialogosRoteiro::Chamada& c) {
        EXPECT_EQ(c.texto, QStringLiteral("Olá"));
        ++visto;
    });
    dialogos().mensagem("Olá", "t");
    EXPECT_EQ(visto, 1);
    Dialogos::instalar(nullptr);
}

TEST(DialogosQt, FilterTextBecomesQtFilter)
{
    // Each name|patterns pair becomes "name (patterns)", pairs are joined with ";;", and ";"
    // between patterns becomes a space. Text without "|" passes unchanged.
    EXPECT_EQ(DialogosQt::filtroQt("Banco SQLite|*.ozw;*.db|Todos|*.*"),
              QStringLiteral("Banco SQLite (*.ozw *.db);;Todos (*.*)"));
    EXPECT_EQ(DialogosQt::filtroQt("Imagens (*.png)"), QStringLiteral("Imagens (*.png)"));
}

TEST(DialogosQt, ShortMessageBoxIsWideEnoughForItsTitle)
{
    const QString titulo = QStringLiteral("Campo Obrigatório! Campo Obrigatório!");
    int largura = 0;
    int necessaria = 0;
    // Runs once the modal box's event loop starts. It measures the title in bold and the box
    // width, then clicks a button so mensagem returns.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        QFont fonte = caixa->font();
        fonte.setBold(true);
        necessaria = QFontMetrics(fonte).horizontalAdvance(titulo);
        largura = caixa->width();
        caixa->buttons().first()->click();
    });
    DialogosQt d;
    EXPECT_EQ(d.mensagem({QStringLiteral("Ok."), titulo, Botoes::Ok, Icone::Exclamacao}, nullptr),
              Resposta::Ok);
    // Room for the title in a bold caption font beside the frame's three buttons.
    EXPECT_GE(largura, necessaria + 120);
}
