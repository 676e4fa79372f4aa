/*
 * Tests the connection list and single connections. A list saved with fSalvar is read back in
 * insertion order by a fresh list. Names are matched without regard to case, items are counted
 * from 1, and bad names, bad indexes or duplicate names raise ErroCom. Before each list test the
 * fixture empties the stored list, so every test starts from nothing. The connection tests check
 * three things: a copy starts closed, the global connection is one object, and the file chooser
 * builds a connection string from the chosen file and opens in the folder of the current database.
 */
#include "BancoTeste.h"

#include <Conexil/Conexao.h>
#include <Conexil/Conexoes.h>
#include <Utilvar/DialogosRoteiro.h>
#include <Com/ErroCom.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

using namespace Conexil;

namespace {

class ConexoesTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saving an emptied list overwrites whatever earlier tests stored, so the first Conexoes
        // built in each test sees a count of 0.
        Conexoes vazia;
        vazia.Clear();
        vazia.fSalvar();
    }
};

} // namespace

TEST_F(ConexoesTeste, SavedListComesBackInOrder)
{
    {
        // The inner scope saves and then destroys this list, so the list built below sees only
        // what the save stored.
        Conexoes l;
        EXPECT_EQ(l.Count(), 0);
        l.fAdd("Criar Nova", "");
        l.fAdd(Conexao::NomePadrao(),
               "Provider=SQLite;Data Source=/opt/Fabrilo/Ortavo/banco/Ortavo.ozw");
        // The quoted Data Source holds a semicolon; the lookup below shows it comes back
        // unchanged.
        l.fAdd("Rede", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/mnt/a;b/x.mdb\"");
        l.fSalvar();
    }
    Conexoes l;
    ASSERT_EQ(l.Count(), 3);
    QStringList nomes;
    for (const Conexao& c : l)
        nomes << c.Nome;
    EXPECT_EQ(nomes, (QStringList{"Criar Nova", Conexao::NomePadrao(), "Rede"}));
    // Lookup by name ignores case, so "rede" finds "Rede".
    EXPECT_EQ(l.Item("rede").StringConexao,
              "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"/mnt/a;b/x.mdb\"");
    // Indexes start at 1: Item(1) is "Criar Nova", which was added with an empty string.
    EXPECT_TRUE(l.Item(1).StringConexao.isEmpty());
    EXPECT_TRUE(l.fExiste("CRIAR NOVA"));
    EXPECT_FALSE(l.fExiste("Outra"));

    // Removing index 1 drops "Criar Nova", so the default name becomes item 1 in the reloaded
    // list.
    l.Remove(1);
    l.fSalvar();
    Conexoes depois;
    ASSERT_EQ(depois.Count(), 2);
    EXPECT_EQ(depois.Item(1).Nome, Conexao::NomePadrao());

    // The test reads the stored size key directly, which must show the count of 2 saved after the
    // removal.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "Ortavo", "Ortavo");
    EXPECT_EQ(s.value("conexoes/size").toInt(), 2);
}

TEST_F(ConexoesTeste, AddStoresACopyAndRefusesADuplicateName)
{
    Conexoes l;
    Conexao c("Local", "Provider=SQLite;Data Source=/a.ozw");
    // Add stores its own copy, so changing c afterwards leaves the stored string as it was.
    l.Add(c);
    c.StringConexao = "mudou";
    EXPECT_EQ(l.Item("Local").StringConexao, "Provider=SQLite;Data Source=/a.ozw");
    try {
        // A name that differs only in case counts as a duplicate; the error is 457 from Conexoes,
        // and the count stays 1.
        l.fAdd("LOCAL", "x");
        ADD_FAILURE();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 457);
        EXPECT_EQ(e.origem, "Conexoes");
    }
    EXPECT_EQ(l.Count(), 1);
    EXPECT_THROW(l.Item("nenhuma"), Com::ErroCom);
    // With one item, index 2 is past the end and index 0 is below the first index, so both throw.
    EXPECT_THROW(l.Item(2), Com::ErroCom);
    EXPECT_THROW(l.Remove(0), Com::ErroCom);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

using ConexaoTeste = BancoTeste;

TEST_F(ConexaoTeste, OpensItsOwnLiveConnectionAndCopiesStartClosed)
{
    // Building a connection with a string does not open it; only fAbrir does.
    Conexao c("Local", stringConexao());
    EXPECT_FALSE(c.Cnn().estaAberta());
    EXPECT_TRUE(c.fAbrir());
    EXPECT_TRUE(c.Cnn().estaAberta());
    // fCopia carries over the name and the string but not the open state.
    Conexao copia = c.fCopia();
    EXPECT_EQ(copia.Nome, "Local");
    EXPECT_EQ(copia.StringConexao, c.StringConexao);
    EXPECT_FALSE(copia.Cnn().estaAberta());
    c.fFechar();
    EXPECT_FALSE(c.Cnn().estaAberta());
}

TEST_F(ConexaoTeste, GlobalConnectionIsOneObject)
{
    // Every call returns the same object, so the string set on g is the one the later call uses.
    Conexao& g = conexaoGlobal();
    EXPECT_EQ(&g, &conexaoGlobal());
    g.StringConexao = stringConexao();
    g.fAbrir();
    // The test expects tblPessoas to be empty in the fixture's database.
    EXPECT_EQ(conexaoGlobal().Cnn().fExecuta("SELECT COUNT(*) AS n FROM tblPessoas").Valor("n"), 0);
    g.fFechar();
}

TEST(Conexao, AsksForADatabaseFile)
{
    struct Caso
    {
        QString escolhido;
        QString esperado;
    };
    // The provider follows the extension, upper-case .MDB included. A path with a semicolon gets a
    // quoted Data Source. An empty choice, as when the dialog is cancelled, gives an empty string.
    const Caso casos[] = {
        {"/home/ana/Duzurirereda.MDB",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/home/ana/Duzurirereda.MDB"},
        {"/opt/Fabrilo/Ortavo/banco/Ortavo.ozw",
         "Provider=SQLite;Data Source=/opt/Fabrilo/Ortavo/banco/Ortavo.ozw"},
        {"/home/ana/pasta;estranha/b.ozw",
         "Provider=SQLite;Data Source=\"/home/ana/pasta;estranha/b.ozw\""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        // A fresh scripted dialog for each case, so each one records exactly one call.
        auto& d = Utilvar::DialogosRoteiro::instalarNovo();
        d.responderArquivo(c.escolhido);
        EXPECT_EQ(Conexao().fPedeStringConexao(), c.esperado);
        ASSERT_EQ(d.chamadas().size(), 1);
        EXPECT_EQ(d.chamadas()[0].tipo, Utilvar::DialogosRoteiro::Tipo::AbrirArquivo);
        EXPECT_TRUE(d.chamadas()[0].texto.contains("*.mdb"));
        EXPECT_TRUE(d.chamadas()[0].texto.contains("*.ozw"));
    }
    // Removes the scripted dialogs so later tests do not use them.
    Utilvar::Dialogos::instalar(nullptr);
}

TEST(Conexao, DatabaseChooserStartsBesideTheDatabase)
{
    QTemporaryDir programa;
    ASSERT_TRUE(QDir(programa.path()).mkpath("banco"));
    ASSERT_TRUE(QDir(programa.path()).mkpath("outra"));
    // ORTAVO_PASTA points at the temporary program folder, whose banco subfolder is the fallback
    // starting folder.
    qputenv("ORTAVO_PASTA", programa.path().toUtf8());
    struct Caso
    {
        QString stringConexao;
        QString pasta;
    };
    // An empty string starts in banco. An existing database's folder is used as it is. A folder
    // that does not exist falls back to banco.
    const Caso casos[] = {
        {"", programa.path() + "/banco"},
        {"Provider=SQLite;Data Source=" + programa.path() + "/outra/x.ozw",
         programa.path() + "/outra"},
        {"Provider=SQLite;Data Source=/nao/existe/x.ozw", programa.path() + "/banco"},
    };
    for (const Caso& c : casos) {
        auto& d = Utilvar::DialogosRoteiro::instalarNovo();
        d.responderArquivo(QString());
        Conexao cnn;
        cnn.StringConexao = c.stringConexao;
        EXPECT_EQ(cnn.fPedeStringConexao(), QString());
        ASSERT_EQ(d.chamadas().size(), 1);
        EXPECT_EQ(d.chamadas()[0].padrao, c.pasta) << c.stringConexao.toStdString();
    }
    Utilvar::Dialogos::instalar(nullptr);
    qunsetenv("ORTAVO_PASTA");
}
