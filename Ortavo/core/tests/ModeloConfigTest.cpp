/*
 * Tests ModeloConfig, the model behind the connection list. Its rows are name and
 * connection-string pairs read from and written to the saved Conexil::Conexoes. The row named
 * exactly "Criar Nova" stays in the list but is never treated as a connection. regraExclusao
 * decides from the mode, the names and the row what a delete means. Edits and deletes change only
 * the model until gravar writes every row, and a failed save leaves both the model and the stored
 * list as they were. skinUtilizavel is tested apart, on folders made in a temporary directory.
 */
#include <Ortavo/core/ModeloConfig.h>

#include <Conexil/Conexoes.h>
#include <Testes/TestSupport.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Ortavo::ModeloConfig;
using Exclusao = Ortavo::ModeloConfig::Exclusao;

namespace {

using Linhas = QList<ModeloConfig::Linha>;

// Builds a fresh Conexoes and returns its rows as name/string pairs, for comparison with the
// model's rows.
Linhas salvas()
{
    Linhas l;
    for (const Conexil::Conexao& c : Conexil::Conexoes())
        l.append({c.Nome, c.StringConexao});
    return l;
}

// Clear drops whatever the new list already holds, so after fSalvar the store holds exactly these
// rows.
void salvar(const Linhas& linhas)
{
    Conexil::Conexoes lista;
    lista.Clear();
    for (const auto& l : linhas)
        lista.fAdd(l.first, l.second);
    lista.fSalvar();
}

class ModeloConfigTest : public ::testing::Test
{
protected:
    // Each test starts from three stored rows with "Criar Nova" in the middle; teardown stores an
    // empty list.
    void SetUp() override
    {
        salvar({{"Padrão", "Provider=SQLite;Data Source=/a.ozw"},
                {"Criar Nova", ""},
                {"Escola", "Provider=SQLite;Data Source=/b.ozw"}});
    }
    void TearDown() override { salvar({}); }
};

} // namespace

TEST(ModeloConfigRegras, DeleteRuleTable)
{
    const QStringList tres{"Padrão", "Criar Nova", "Escola"};
    const QStringList umaReal{"Padrão", "Criar Nova"};
    struct Caso
    {
        bool editando;
        QStringList nomes;
        int linha;
        Exclusao esperado;
    };
    // For example, with umaReal, row 0 is the only real connection, so deleting it gives
    // UltimaConexao although the list has two rows. Rows -1 and 3 fall outside three names and are
    // refused.
    const Caso casos[] = {
        {false, tres, 0, Exclusao::Recusada},
        {false, tres, 1, Exclusao::Recusada}, // browsing comes before "Criar Nova"
        {true, tres, 1, Exclusao::CriarNova},
        {true, {"Criar Nova"}, 0, Exclusao::CriarNova},
        {true, tres, 0, Exclusao::Perguntar},
        {true, tres, 2, Exclusao::Perguntar},
        // "Criar Nova" is not a connection: the last real one stays.
        {true, umaReal, 0, Exclusao::UltimaConexao},
        {true, {"Padrão"}, 0, Exclusao::UltimaConexao},
        // Exact comparison: another spelling is an ordinary connection.
        {true, {"criar nova", "Padrão"}, 0, Exclusao::Perguntar},
        {true, tres, -1, Exclusao::Recusada},
        {true, tres, 3, Exclusao::Recusada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ModeloConfig::regraExclusao(c.editando, c.nomes, c.linha), c.esperado)
            << c.nomes.join('|').toStdString() << " row " << c.linha << " editing " << c.editando;
}

TEST_F(ModeloConfigTest, TheWindowsListIsTheSavedOne)
{
    ModeloConfig m;
    EXPECT_EQ(m.linhas(), salvas());
}

TEST_F(ModeloConfigTest, ChangedRowGoesIntoItsEntryOnlyWhileEditing)
{
    ModeloConfig m;
    // Refused while not editing, on the "Criar Nova" row, and past the end of three rows.
    EXPECT_FALSE(m.alterarLinha(false, 2, "Sala", "x"));
    EXPECT_FALSE(m.alterarLinha(true, 1, "Outra", "x")); // "Criar Nova"
    EXPECT_FALSE(m.alterarLinha(true, 3, "Fora", "x"));
    EXPECT_TRUE(m.alterarLinha(true, 2, "Sala", "Provider=SQLite;Data Source=/c.ozw"));
    EXPECT_EQ(m.linhas().at(2), ModeloConfig::Linha("Sala", "Provider=SQLite;Data Source=/c.ozw"));
    EXPECT_EQ(m.linhas().at(1), ModeloConfig::Linha("Criar Nova", ""));
    // Nothing is stored before a save.
    EXPECT_EQ(salvas().at(2).first, QStringLiteral("Escola"));
}

TEST_F(ModeloConfigTest, SaveWritesEveryRowInOrderCriarNovaIncluded)
{
    ModeloConfig m;
    const Linhas linhas{{"Escola", "Provider=SQLite;Data Source=/b.ozw"},
                        {"Criar Nova", ""},
                        {"Casa", "Provider=SQLite;Data Source=/c.ozw"}};
    // The stored list and the model both take the rows in the order given, with "Criar Nova"
    // written like any other row.
    m.gravar(linhas);
    EXPECT_EQ(salvas(), linhas);
    EXPECT_EQ(m.linhas(), linhas);
}

TEST_F(ModeloConfigTest, FailedSaveKeepsTheListAndTheStoredOne)
{
    ModeloConfig m;
    m.adicionar(Conexil::Conexao("Nova", "Provider=SQLite;Data Source=/n.ozw"));
    const Linhas antes = m.linhas();
    const Linhas guardadas = salvas();
    // Names ignore case in the list: two rows of the same name cannot be stored.
    const int erro = Teste::numeroErro([&] {
        m.gravar({{"Padrão", "a"}, {"Criar Nova", ""}, {"padrão", "b"}});
    });
    // A nonzero number means the save raised an error.
    EXPECT_NE(erro, 0);
    EXPECT_EQ(m.linhas(), antes);
    EXPECT_EQ(salvas(), guardadas);
}

TEST_F(ModeloConfigTest, AddRefusesANameTheListHoldsAndDeleteRemovesTheEntry)
{
    ModeloConfig m;
    // ESCOLA matches Escola ignoring case, so adicionar raises and the list keeps its three
    // entries.
    EXPECT_NE(Teste::numeroErro([&] { m.adicionar(Conexil::Conexao("ESCOLA", "x")); }), 0);
    EXPECT_EQ(m.lista().Count(), 3);
    // Deleting row 0 changes only the model: the store still has three rows.
    m.excluir(0);
    EXPECT_EQ(m.linhas().first().first, QStringLiteral("Criar Nova"));
    EXPECT_EQ(salvas().size(), 3);
}

TEST(ModeloConfigSkin, OnlyAFolderWithAStyleSheetIsAUsableSkin)
{
    QTemporaryDir raiz;
    const QString boa = raiz.filePath("boa"), vazia = raiz.filePath("vazia"),
                  semFolha = raiz.filePath("semFolha");
    for (const QString& p : {boa, vazia, semFolha})
        QDir().mkpath(p);
    const auto escrever = [](const QString& arquivo, const QByteArray& texto) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    // boa gets a non-empty skin.qss, vazia an empty one and semFolha none; only boa and the
    // shipped Default folder count as usable.
    escrever(boa + "/skin.qss", "QWidget { color: black; }");
    escrever(vazia + "/skin.qss", "");
    EXPECT_TRUE(ModeloConfig::skinUtilizavel(boa));
    EXPECT_TRUE(ModeloConfig::skinUtilizavel(Teste::pastaFontes() + "/Skins/Default"));
    EXPECT_FALSE(ModeloConfig::skinUtilizavel(vazia));
    EXPECT_FALSE(ModeloConfig::skinUtilizavel(semFolha));
    EXPECT_FALSE(ModeloConfig::skinUtilizavel(raiz.filePath("nenhuma")));
    EXPECT_FALSE(ModeloConfig::skinUtilizavel(QString()));
}
