/*
 * Tests the general exercise window against a seeded test database. The fixture stores a plain
 * exercise, a locked one and a system row with ID -1, so the table starts with three rows. A
 * scripted dialog recorder answers each dialog, and each answer is queued before the toolbar click
 * or load that raises it. The tests cover the loaded selector lists, the defaults after New, the
 * guards on locked and system rows, a save-and-reload round trip, failed saves, deletes, search
 * and loading a missing ID.
 */
#include <Ortavo/windows/ToolBar.h>
#include <Ortavo/windows/frmExercicios.h>

#include <Ortavo/core/tests/BancoRegistros.h>

#include <Lintra/Lintra.h>
#include <Marquel/Marquel.h>
#include <Selvano/Selvano.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using Ortavo::frmExercicios;
using Ortavo::ModeloToolBar;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

class JanelaExerciciosTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        comum = inserirExercicio(QStringLiteral("Comum"), 0);
        bloqueado = inserirExercicio(QStringLiteral("Bloqueado"), 0);
        // Setting Bloqueado on the second row gives the guard test a locked exercise.
        cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET Bloqueado = 1 WHERE ID = ?"),
                       {bloqueado});
        // The row with the explicit ID -1 is the one the window treats as a system exercise in the
        // guard test and leaves out of the search list.
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (ID, Descricao, Modulo, "
                                      "Exercicio, QdeErros, TempoMax, Pontos, Criador, "
                                      "Bloqueado, Site, Tipo, PosicaoDedo) VALUES (-1, "
                                      "'Sistema', 0, 'x', 1, 1, 1, '', 0, '', 0, 0)"));
        dialogos = &DialogosRoteiro::instalarNovo();
        janela = std::make_unique<frmExercicios>();
        janela->Form_Load();
        janela->show();
    }

    void TearDown() override
    {
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        BancoRegistros::TearDown();
    }

    // Loads through the same string-ID entry point the window uses for a typed or picked number.
    void carregar(int id) { janela->fl_Carregar(QString::number(id)); }

    int comum = 0, bloqueado = 0;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmExercicios> janela;
};

TEST_F(JanelaExerciciosTest, LoadShowsTheCount)
{
    // All three seeded rows, including the system one, are counted; the selector counts 6, 3 and 4
    // are the entries each list holds after Form_Load.
    EXPECT_EQ(janela->lblinformacao->text(), QStringLiteral("3 exercícios"));
    EXPECT_EQ(janela->slvcPosicaoDedo->ListCount(), 6);
    EXPECT_EQ(janela->slvcTipo->ListCount(), 3);
    EXPECT_EQ(janela->slvcModulo->ListCount(), 4);
}

TEST_F(JanelaExerciciosTest, NovoEmptiesThenWritesTheDefaults)
{
    carregar(comum);
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    // New empties the form and then writes the defaults: module "Iniciante", time 5 and error
    // count 10.
    EXPECT_TRUE(janela->novoRegistro());
    EXPECT_EQ(janela->slvcModulo->Text(), QStringLiteral("Iniciante"));
    EXPECT_EQ(janela->lntrTempo->Text(), QStringLiteral("5"));
    EXPECT_EQ(janela->lntrQdeErros->Text(), QStringLiteral("10"));
    EXPECT_TRUE(janela->TxtDescricao->toPlainText().isEmpty());
    EXPECT_TRUE(janela->lntrNro->text().isEmpty());
    EXPECT_FALSE(janela->TxtDescricao->isReadOnly());
}

TEST_F(JanelaExerciciosTest, GuardsOnLockedAndSystemExercises)
{
    // Each case pairs a row and a toolbar action with the one critical message the guard must
    // show.
    struct Caso
    {
        int id;
        int acao;
        QString mensagem;
    };
    const std::vector<Caso> casos{
        {bloqueado, ModeloToolBar::AcEditar, "Não é possível editar este exercício!"},
        {bloqueado, ModeloToolBar::AcExcluir, "Não é possível excluir este exercício!"},
        {-1, ModeloToolBar::AcEditar, "Este exercício é do sistema. Não pode ser alterado!"},
        {-1, ModeloToolBar::AcExcluir, "Este exercício é do sistema. Não pode ser excluído!"},
    };
    for (const Caso& c : casos) {
        // A fresh recorder per case keeps one case's messages out of the next case's exact-list
        // check.
        dialogos = &DialogosRoteiro::instalarNovo();
        carregar(c.id);
        dialogos->responderMensagem(Resposta::Ok);
        int executadas = 0;
        // Counts AcaoExecutada during the click; the guard must stop the action before it runs, so
        // the count stays 0. Disconnecting afterwards matters because the lambda holds a reference
        // to the loop-local counter.
        auto conexao = QObject::connect(janela->toolBar, &Ortavo::ToolBar::AcaoExecutada,
                                        [&](int) { ++executadas; });
        janela->toolBar->clicar(c.acao);
        QObject::disconnect(conexao);
        EXPECT_EQ(dialogos->textosMensagens(), QStringList{c.mensagem});
        EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Aviso!"));
        EXPECT_EQ(dialogos->chamadas().first().icone, Utilvar::Icone::Critico);
        EXPECT_EQ(executadas, 0);
        EXPECT_FALSE(janela->toolBar->modelo().editando());
        // The guarded row is still in the table after the click.
        EXPECT_EQ(contar(QStringLiteral("tblExercicios"), QStringLiteral("ID = ?"), {c.id}), 1);
    }
}

TEST_F(JanelaExerciciosTest, TheNumberBoxCannotBeTypedIntoSoDeleteActsOnTheHeldRecord)
{
    carregar(bloqueado);
    // Cancel while already browsing changes nothing.
    janela->toolBar->clicar(ModeloToolBar::AcCancelar); // nothing: browsing already
    EXPECT_TRUE(janela->lntrNro->isReadOnly());
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    EXPECT_TRUE(janela->lntrNro->isReadOnly());
    // The number box stays read-only and unfocusable even in New mode, so actions use the held
    // record and never a typed number.
    EXPECT_EQ(janela->lntrNro->focusPolicy(), Qt::NoFocus);
}

TEST_F(JanelaExerciciosTest, SaveAndReloadRoundTrip)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    janela->TxtDescricao->setPlainText(QStringLiteral("Linha de casa"));
    janela->TxtExercicio->setPlainText(QStringLiteral("asdfg çlkj\nasdfg"));
    janela->txtCriadorExercicio->setText(QStringLiteral("Equipe"));
    janela->slvcTipo->setText(QStringLiteral("Digitação"));
    janela->slvcModulo->setText(QStringLiteral("Avançado"));
    // The finger position "Asdfg" is stored as 4, as the query below expects.
    janela->slvcPosicaoDedo->setText(QStringLiteral("Asdfg"));
    // The comma decimal "12,50" is stored as 12.5 and shown back as "12,50" after reload.
    janela->lntrPontos->setText(QStringLiteral("12,50"));
    janela->lntrSite->setText(QStringLiteral("exemplo.com.br"));
    janela->lntrTempo->setText(QStringLiteral("7"));
    janela->lntrQdeErros->setText(QStringLiteral("3"));
    janela->mrqBloqueado->setValue(true);
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Registro Gravado com sucesso."});
    EXPECT_FALSE(janela->toolBar->modelo().editando());

    const int id = janela->exercicio()->ID;
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT PosicaoDedo FROM tblExercicios WHERE ID = ?"), {id}).toInt(),
        4);
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT Pontos FROM tblExercicios WHERE ID = ?"), {id}).toDouble(),
        12.5);

    // A fresh window shows what was stored.
    janela = std::make_unique<frmExercicios>();
    janela->Form_Load();
    janela->show();
    carregar(id);
    EXPECT_EQ(janela->lntrNro->text(), QString::number(id));
    EXPECT_EQ(janela->TxtDescricao->toPlainText(), QStringLiteral("Linha de casa"));
    EXPECT_EQ(janela->TxtExercicio->toPlainText(), QStringLiteral("asdfg çlkj\nasdfg"));
    EXPECT_EQ(janela->slvcPosicaoDedo->Text(), QStringLiteral("Asdfg"));
    EXPECT_EQ(janela->slvcModulo->Text(), QStringLiteral("Avançado"));
    EXPECT_EQ(janela->slvcTipo->Text(), QStringLiteral("Digitação"));
    EXPECT_EQ(janela->lntrPontos->Text(), QStringLiteral("12,50"));
    EXPECT_DOUBLE_EQ(janela->lntrPontos->GetValue(), 12.5);
    EXPECT_EQ(janela->lntrTempo->Text(), QStringLiteral("7"));
    EXPECT_EQ(janela->lntrQdeErros->Text(), QStringLiteral("3"));
    EXPECT_TRUE(janela->mrqBloqueado->Value());
    // "de 4" counts the three seeded rows plus the one just saved.
    EXPECT_EQ(janela->lblinformacao->text(), QStringLiteral("Exercício %1 de 4").arg(id));
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/exercicios.png");
}

TEST_F(JanelaExerciciosTest, FailedSaveReportsNoSuccessAndStaysEditing)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    // An empty time box is not a number, so the save fails with an "Erro!" dialog, stays editing
    // and leaves the row count at 3.
    janela->lntrTempo->setText(QString()); // not a number: the record refuses it
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(janela->toolBar->modelo().editando());
    EXPECT_EQ(contar(QStringLiteral("tblExercicios")), 3);
}

TEST_F(JanelaExerciciosTest, EditWithoutALoadedExerciseReportsNoSuccess)
{
    // Editing with nothing loaded can be entered, but the save never reports success and the
    // window stays editing.
    janela->toolBar->clicar(ModeloToolBar::AcEditar);
    janela->lntrTempo->setText(QStringLiteral("5"));
    janela->lntrQdeErros->setText(QStringLiteral("5"));
    dialogos->responderMensagem(Resposta::Ok); // the error report
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    EXPECT_FALSE(
        dialogos->textosMensagens().contains(QStringLiteral("Registro Gravado com sucesso.")));
    EXPECT_TRUE(janela->toolBar->modelo().editando());
}

TEST_F(JanelaExerciciosTest, DeleteAsksAndRemovesTheHeldRow)
{
    carregar(comum);
    // With Nao the row is kept and only the question is recorded.
    dialogos->responderMensagem(Resposta::Nao);
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_EQ(contar(QStringLiteral("tblExercicios"), QStringLiteral("ID = ?"), {comum}), 1);
    EXPECT_EQ(dialogos->chamadas().size(), 1); // the question, no success message

    // Sim answers the question, then Ok answers the success message.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_EQ(contar(QStringLiteral("tblExercicios"), QStringLiteral("ID = ?"), {comum}), 0);
    EXPECT_EQ(dialogos->textosMensagens().last(), QStringLiteral("Registro Excluído com sucesso."));
    // After a delete the number box is emptied.
    EXPECT_TRUE(janela->lntrNro->text().isEmpty());
}

TEST_F(JanelaExerciciosTest, DeleteWithNothingLoadedDeletesNothingAndReportsNothing)
{
    // With nothing loaded, delete raises no dialog at all and the table keeps 3 rows.
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_EQ(contar(QStringLiteral("tblExercicios")), 3);
}

TEST_F(JanelaExerciciosTest, SearchListsEveryTypeAndLoadsThePick)
{
    const int musica = inserirExercicio(QStringLiteral("Canção"), 1);
    QStringList ids;
    int escolha = 0;
    // Answer 2 picks the third row; the callback records the listed IDs and the ID at index 2, so
    // the test knows which row was picked.
    dialogos->responderPesquisa(2, [&](const DialogosRoteiro::Chamada& c) {
        for (const QStringList& l : c.lista.linhas)
            ids << l.value(0);
        escolha = c.lista.linhas.value(2).value(0).toInt();
    });
    janela->toolBar->clicar(ModeloToolBar::AcProcurar);
    // Songs too; the system exercise is never listed.
    EXPECT_EQ(ids, (QStringList{QString::number(comum), QString::number(bloqueado),
                                QString::number(musica)}));
    EXPECT_EQ(janela->lntrNro->text(), QString::number(escolha));
    // The picked row is the song, so the type selector shows "Musical".
    EXPECT_EQ(janela->slvcTipo->Text(), QStringLiteral("Musical"));

    // Closing the list without a pick keeps what the window showed.
    const QString antes = janela->lntrNro->text();
    // Answer -1 closes the list without a pick.
    dialogos->responderPesquisa(-1);
    janela->toolBar->clicar(ModeloToolBar::AcProcurar);
    EXPECT_EQ(janela->lntrNro->text(), antes);
}

TEST_F(JanelaExerciciosTest, MissingExerciseEmptiesAndSays)
{
    carregar(comum);
    dialogos->responderMensagem(Resposta::Ok);
    // ID 9999 was never inserted, so loading it shows the not-registered message and empties the
    // number box and the info label.
    carregar(9999);
    EXPECT_EQ(dialogos->textosMensagens(),
              QStringList{"Exercício não cadastrado,digite novamente!"});
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Exercício inexistente"));
    EXPECT_TRUE(janela->lntrNro->text().isEmpty());
    EXPECT_TRUE(janela->lblinformacao->text().isEmpty());
}

} // namespace
