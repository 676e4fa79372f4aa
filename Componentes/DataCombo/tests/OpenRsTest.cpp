// A query's rows listed through the connection library, from a real SQLite file.
#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>
#include <Selvano/ListaCombo.h>
#include <Selvano/Selvano.h>
#include <Conexil/StringConexao.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets an SQLite file in a fresh temporary folder holding three exercises with IDs 1 to
// 3.
class OpenRs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        const QString arquivo = pasta.filePath(QStringLiteral("combo.ozw"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // an empty file is an empty database
        f.close();
        // The connection string is built for the SQLite provider over the empty file just created.
        cnn.fAbrir(Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo));
        cnn.fExecuta("CREATE TABLE tblExercicios (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "Descricao TEXT, Pontos REAL)");
        // Values are bound to the ? placeholders, so the quote in "Copo d'água" needs no escaping.
        for (const auto& [descricao, pontos] :
             {std::pair{"Linha de base", 1.5}, {"Copo d'água", 2.0}, {"Zxcvb", 3.25}})
            cnn.fExecuta("INSERT INTO tblExercicios (Descricao, Pontos) VALUES (?, ?)",
                         {QString::fromUtf8(descricao), pontos});
    }

    QTemporaryDir pasta;
    // Declared after pasta, so it is destroyed first and the connection is gone before the folder
    // is removed.
    Conexil::ConexaoBD cnn;
};

} // namespace

TEST_F(OpenRs, ListaUmaCopiaDasLinhasDaConsulta)
{
    Selvano::Selvano s;
    // With no display column, the first field of the query, ID, is taken.
    s.setShowColumn(QString());
    s.setGuidColumn(QStringLiteral("tblExercicios.ID"));
    // The query has one ? placeholder, and all three rows come back.
    s.OpenRs(QStringLiteral("SELECT ID, Descricao, Pontos FROM tblExercicios WHERE ID > ? "
                            "ORDER BY ID"),
             &cnn, 2, 3, {0});
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("ID"));
    EXPECT_EQ(s.ListCount(), 3);
    EXPECT_EQ(s.ColumnCount(), 3);
    // Column types come from the query's values: whole-number IDs read as Inteiro and the points
    // as Real.
    EXPECT_EQ(s.DataSource().coluna(0).tipo, Selvano::RowSet::Tipo::Inteiro);
    EXPECT_EQ(s.DataSource().coluna(2).tipo, Selvano::RowSet::Tipo::Real);

    s.setShowColumn(QStringLiteral("Descricao"));
    // The match ignores case, and the box shows the row's own writing.
    s.setText(QStringLiteral("copo D'ÁGUA"));
    EXPECT_EQ(s.Text(), QStringLiteral("Copo d'água"));
    EXPECT_EQ(s.GetGuid(), QStringLiteral("2"));
    // 2.0 is shown without decimals, and 3.25 is shown with a comma, as "3,25".
    EXPECT_EQ(s.GetField(QStringLiteral("Pontos")), QStringLiteral("2"));
    EXPECT_EQ(s.GetField(QStringLiteral("Pontos"), 3), QStringLiteral("3,25"));
    EXPECT_EQ(s.Search(QStringLiteral("3"), QStringLiteral("ID")), 3);

    // Changes stay in the list: the database keeps its rows.
    s.Change(QStringLiteral("Descricao"), QStringLiteral("Outro"));
    s.setText(QStringLiteral("77"), QStringLiteral("Temporário"));
    EXPECT_EQ(s.ListCount(), 4);
    // Three rows in the table show that the temporary row was never inserted into the database.
    auto r = cnn.fExecuta("SELECT COUNT(*) AS n, MAX(Descricao) AS d FROM tblExercicios");
    EXPECT_EQ(r.Valor("n").toInt(), 3);
    EXPECT_EQ(r.Valor("d").toString(), QStringLiteral("Zxcvb"));
}

TEST_F(OpenRs, ConsultaQueFalhaDeixaAListaComoEstava)
{
    Selvano::Selvano s;
    s.AddItem(QStringLiteral("a"));
    s.setListIndex(1);
    // A query naming an unknown table and a null connection both throw, and the row and text set
    // before are kept.
    EXPECT_THROW(s.OpenRs(QStringLiteral("SELECT Nada FROM tblNenhuma"), &cnn), Com::ErroCom);
    EXPECT_THROW(s.OpenRs(QStringLiteral("SELECT 1"), nullptr), Com::ErroCom);
    EXPECT_EQ(s.ListCount(), 1);
    EXPECT_EQ(s.Text(), QStringLiteral("a"));
}

TEST_F(OpenRs, ConsultaSemLinhasDaUmaListaVaziaComColunas)
{
    Selvano::Selvano s;
    s.setShowColumn(QStringLiteral("Descricao"));
    s.OpenRs(QStringLiteral("SELECT ID, Descricao FROM tblExercicios WHERE ID < 0"), &cnn);
    EXPECT_EQ(s.ListCount(), 0);
    EXPECT_EQ(s.ColumnCount(), 2);
    // An empty result still opens the list, so Search answers 0 here where a closed list answers
    // -1.
    EXPECT_EQ(s.Search(QStringLiteral("x")), 0);
}
