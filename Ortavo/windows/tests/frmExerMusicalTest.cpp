/*
 * Tests the song-exercise window against a seeded test database. The fixture stores one typing
 * exercise (type 0) and one song (type 1), then installs a scripted dialog recorder before
 * building and showing the window. Each test drives the window through toolbar clicks and
 * afterwards checks the widgets, the recorded dialogs and the table rows. A dialog answer must be
 * queued before the click that raises that dialog, because the dialog is answered while the click
 * runs.
 */
#include <Ortavo/windows/ToolBar.h>
#include <Ortavo/windows/frmExerMusical.h>

#include <Ortavo/core/tests/BancoRegistros.h>

#include <Utilvar/DialogosRoteiro.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using Ortavo::frmExerMusical;
using Ortavo::ModeloToolBar;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

class JanelaMusicasTest : public BancoRegistros
{
protected:
    void SetUp() override
    {
        BancoRegistros::SetUp();
        digitacao = inserirExercicio(QStringLiteral("Digitação"), 0);
        cancao = inserirExercicio(QStringLiteral("Canção"), 1);
        // The song gets TempoMax 9 and Modulo 2 so the save test can see these values carried into
        // a new row.
        cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET TempoMax = 9, Modulo = 2 "
                                      "WHERE ID = ?"),
                       {cancao});
        // The recorder is installed before the window exists and uninstalled in TearDown only
        // after the window is destroyed, so every dialog the window raises in between is recorded.
        dialogos = &DialogosRoteiro::instalarNovo();
        janela = std::make_unique<frmExerMusical>();
        janela->Form_Load();
        janela->show();
    }

    void TearDown() override
    {
        // The window goes first, while the recorder and the database it may touch on close still
        // exist.
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        BancoRegistros::TearDown();
    }

    // Searches and picks the first row; returns the IDs listed.
    QStringList procurar()
    {
        QStringList ids;
        // Answer 0 picks the first listed row; the callback runs during the click and copies
        // column 0 of each row, the IDs, into ids by reference.
        dialogos->responderPesquisa(0, [&](const DialogosRoteiro::Chamada& c) {
            for (const QStringList& l : c.lista.linhas)
                ids << l.value(0);
        });
        janela->toolBar->clicar(ModeloToolBar::AcProcurar);
        return ids;
    }

    int digitacao = 0, cancao = 0;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmExerMusical> janela;
};

TEST_F(JanelaMusicasTest, SearchListsOnlySongsAndShowsThePick)
{
    // Only the song's ID is listed although a typing exercise also exists, so the search filters
    // by type.
    EXPECT_EQ(procurar(), QStringList{QString::number(cancao)});
    EXPECT_EQ(janela->txtNome->text(), QStringLiteral("Canção"));
    // The author and key text come from what inserirExercicio stored, not from this fixture.
    EXPECT_EQ(janela->TxtAutor->text(), QStringLiteral("Equipe"));
    EXPECT_EQ(janela->TxtMusica->toPlainText(), QStringLiteral("asdfg"));
    // Set ORTAVO_CAPTURA to a folder to save a screenshot of the loaded window there.
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/musicas.png");
}

TEST_F(JanelaMusicasTest, NewSongAfterALoadTakesTheOtherMembersFromIt)
{
    procurar();
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    EXPECT_TRUE(janela->txtNome->text().isEmpty());
    janela->txtNome->setText(QStringLiteral("Asa Branca"));
    janela->TxtAutor->setText(QStringLiteral("Gonzaga"));
    janela->TxtMusica->setPlainText(QStringLiteral("qwe rty"));
    // This Ok answers the success message raised inside the save click.
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Registro Gravado com sucesso."});
    const int id = janela->musica()->ID;
    ASSERT_GT(id, cancao);
    // The 2 and 9 in the expected row are the Modulo and TempoMax set on the loaded song in SetUp,
    // so fields not typed in come from the song shown before New.
    EXPECT_EQ(
        linhas(QStringLiteral("tblExercicios")).last().toStdString(),
        QStringLiteral("%1|Asa Branca|2|qwe rty|3|9|4|Gonzaga|0|<null>|1|4").arg(id).toStdString());
    // Saved values stay on screen, browsing.
    EXPECT_EQ(janela->txtNome->text(), QStringLiteral("Asa Branca"));
    // After a successful save the toolbar is back in browse mode, not editing.
    EXPECT_FALSE(janela->toolBar->modelo().editando());
}

TEST_F(JanelaMusicasTest, AFailedSearchNeverTurnsTheNextSongIntoATypingExercise)
{
    // Removing the row first makes the following load fail with the "not registered" message.
    cnn().fExecuta(QStringLiteral("DELETE FROM tblExercicios WHERE ID = ?"), {cancao});
    dialogos->responderMensagem(Resposta::Ok);
    janela->fl_Carregar(QString::number(cancao));
    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Música não cadastrada"});
    EXPECT_EQ(dialogos->chamadas().first().titulo, QStringLiteral("Música"));

    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    janela->txtNome->setText(QStringLiteral("Nova"));
    janela->TxtMusica->setPlainText(QStringLiteral("asd"));
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    // The new record must still be saved as type 1, a song, even though the previous load failed.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT Tipo FROM tblExercicios WHERE Descricao = 'Nova'")).toInt(),
        1);
}

TEST_F(JanelaMusicasTest, RequiredFieldsStopTheSave)
{
    janela->toolBar->clicar(ModeloToolBar::AcNovo);
    janela->txtNome->setText(QStringLiteral("Sem teclas"));
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcGravar);
    // The single dialog is the required-field warning naming the keys box, with no success
    // message; the window stays editing and the table keeps its two seeded rows.
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_TRUE(dialogos->chamadas().first().texto.contains(QStringLiteral("Teclas da música")));
    EXPECT_TRUE(janela->toolBar->modelo().editando());
    EXPECT_EQ(contar(QStringLiteral("tblExercicios")), 2);
}

TEST_F(JanelaMusicasTest, DeleteRemovesTheShownSongOnce)
{
    procurar();
    // Answers are consumed in order: Sim for the delete question, then Ok for the success message.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    EXPECT_EQ(contar(QStringLiteral("tblExercicios"), QStringLiteral("ID = ?"), {cancao}), 0);
    EXPECT_EQ(contar(QStringLiteral("tblExercicios"), QStringLiteral("ID = ?"), {digitacao}), 1);
    // The deleted song's name stays on screen after the delete.
    EXPECT_EQ(janela->txtNome->text(), QStringLiteral("Canção"));
    // The row is gone: a second delete asks nothing and reports nothing.
    janela->toolBar->clicar(ModeloToolBar::AcExcluir);
    // Three dialogs in all: the search, the question and the success message; the second delete
    // adds none because the row no longer exists.
    EXPECT_EQ(dialogos->chamadas().size(), 3); // search, question, success
}

} // namespace
