/*
 * Tests the data helpers against a real SQLite file set as the library's live connection through
 * global(). The rows hold IDs 3, 9 and 500. The search tests queue dialog answers and inspect the
 * list handed to the dialog.
 */
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilDados.h>

#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>
#include <Conexil/StringConexao.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {

// A few users in a real SQLite file, made the library's live connection.
class Dados : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        const QString arquivo = pasta.filePath("Ortavo.ozw");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        cnn.fAbrir(Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo));
        cnn.fExecuta("CREATE TABLE tblUsuarios (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nome TEXT, "
                     "Nota REAL, Administrador INTEGER)");
        cnn.fExecuta("CREATE TABLE tblExercicios (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "Descricao TEXT)");
        cnn.fExecuta("INSERT INTO tblUsuarios (ID, Nome, Nota, Administrador) VALUES "
                     "(3, 'fabrilo', 7.5, 1), (9, 'ana', NULL, 0), (500, 'zeca', 2, 0)");
        // TearDown clears the connection and the dialogs so no later test reaches this fixture's
        // connection after it is destroyed.
        global().setConexao(&cnn);
    }
    void TearDown() override
    {
        global().setConexao(nullptr);
        Dialogos::instalar(nullptr);
    }

    QTemporaryDir pasta;
    Conexil::ConexaoBD cnn;
};

} // namespace

TEST_F(Dados, UltimoIDIsTheRowJustInsertedNotTheLargestKey)
{
    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblUsuarios (ID, Nome) VALUES (?, ?)", {42, "novo"});
    // The result is the row just inserted (42), although 500 is larger. The next automatic key is
    // 501, because AUTOINCREMENT continues after the largest key.
    EXPECT_EQ(fUltimoID("tblUsuarios"), 42);
    cnn.fExecuta("INSERT INTO tblUsuarios (Nome) VALUES (?)", {"outro"});
    EXPECT_EQ(fUltimoID("tblUsuarios"), 501);
    cnn.fConfirmaTransacao();

    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblExercicios (Descricao) VALUES (?)", {"asdfg"});
    // Another table counts on its own. The insert is rolled back afterwards.
    EXPECT_EQ(fUltimoID("tblExercicios"), 1);
    cnn.fCancelaTransacao();
}

TEST_F(Dados, UltimoIDWithoutAConnectionRaises)
{
    global().setConexao(nullptr);
    EXPECT_THROW(fUltimoID("tblUsuarios"), Com::ErroCom);
    // A connection that was never opened raises too.
    Conexil::ConexaoBD fechada;
    global().setConexao(&fechada);
    EXPECT_THROW(fUltimoID("tblUsuarios"), Com::ErroCom);
}

TEST_F(Dados, PesquisaShowsTheRowsAndGivesThePickedID)
{
    auto& d = DialogosRoteiro::instalarNovo();
    // Index 1 picks the second row, ID 9. The value comes from the column named ID even though it
    // is the second column.
    d.responderPesquisa(1);
    EXPECT_EQ(fPesquisa("SELECT Nome, ID, Nota, Administrador FROM tblUsuarios ORDER BY ID"), "9");
    ASSERT_EQ(d.chamadas().size(), 1);
    const ListaPesquisa& lista = d.chamadas()[0].lista;
    EXPECT_EQ(lista.colunas, (QStringList{"Nome", "ID", "Nota", "Administrador"}));
    ASSERT_EQ(lista.linhas.size(), 3);
    // The decimal shows with a comma, and NULL becomes empty text.
    EXPECT_EQ(lista.linhas[0], (QStringList{"fabrilo", "3", "7,5", "1"}));
    EXPECT_EQ(lista.linhas[1], (QStringList{"ana", "9", "", "0"}));
}

TEST_F(Dados, PesquisaWithoutAnIDColumnGivesTheFirstColumn)
{
    auto& d = DialogosRoteiro::instalarNovo();
    // No column is named exactly ID (the alias is Número), so row index 2 gives its first column,
    // 500.
    d.responderPesquisa(2);
    EXPECT_EQ(fPesquisa("SELECT tblUsuarios.ID AS Número, tblUsuarios.Nome FROM tblUsuarios "
                        "WHERE ID > 0 ORDER BY ID ASC"),
              "500");
    EXPECT_EQ(d.chamadas()[0].lista.colunas.first(), "Número");
}

TEST_F(Dados, PesquisaCancelledOrEmptyGivesEmptyText)
{
    auto& d = DialogosRoteiro::instalarNovo();
    // -1 answers a cancel. A query without rows still opens the dialog with an empty list, and
    // both calls give "".
    d.responderPesquisa(-1);
    d.responderPesquisa(-1);
    EXPECT_EQ(fPesquisa("SELECT ID, Nome FROM tblUsuarios"), "");
    EXPECT_EQ(fPesquisa("SELECT ID, Nome FROM tblUsuarios WHERE ID < 0"), "");
    EXPECT_TRUE(d.chamadas()[1].lista.linhas.isEmpty());
}

TEST_F(Dados, PesquisaBindsItsValues)
{
    auto& d = DialogosRoteiro::instalarNovo();
    d.responderPesquisa(0);
    d.responderPesquisa(0);
    EXPECT_EQ(fPesquisa("SELECT ID, Nome FROM tblUsuarios WHERE Nome = ?", {"ana"}), "9");
    // The text is bound as a value, so its quotes match no name.
    EXPECT_EQ(fPesquisa("SELECT ID, Nome FROM tblUsuarios WHERE Nome = ?", {"x' OR '1'='1"}), "");
    EXPECT_TRUE(d.chamadas()[1].lista.linhas.isEmpty());
}

TEST_F(Dados, PesquisaOfABadStatementRaisesWithoutAList)
{
    DialogosRoteiro::instalarNovo();
    // No answers are queued, so any dialog opened would fail the test. The statement must raise
    // before a list is shown.
    EXPECT_THROW(fPesquisa("SELECT * FROM tblNaoExiste"), Com::ErroCom);
    global().setConexao(nullptr);
    EXPECT_THROW(fPesquisa("SELECT ID FROM tblUsuarios"), Com::ErroCom);
}
