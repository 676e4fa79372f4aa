/*
 * Tests fExecuta with a recording Lancador in place of the installed one, so no URL is opened and
 * no process is started. Each request is stored as a Pedido holding either a URL or a program with
 * its argument list. The fixture writes small files in a temporary directory, some executable by
 * the owner, so that programs and documents can be told apart. The tests check that addresses and
 * documents become URLs, that programs get a split argument list, and that nothing is requested
 * when there is nothing to start.
 */
#include <Utilvar/Lancador.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {
// Only url or only programa and argumentos are filled, depending on which Lancador method was
// called.
struct Pedido
{
    QString url;
    QString programa;
    QStringList argumentos;
};

class LancadorGravador : public Lancador
{
public:
    explicit LancadorGravador(QList<Pedido>* pedidos) : m_pedidos(pedidos) {}
    bool abrirUrl(const QUrl& url) override
    {
        m_pedidos->append({url.toString(), {}, {}});
        return true;
    }
    bool iniciarPrograma(const QString& programa, const QStringList& argumentos) override
    {
        m_pedidos->append({{}, programa, argumentos});
        return true;
    }

private:
    QList<Pedido>* m_pedidos;
};

class Executa : public ::testing::Test
{
protected:
    // Each test installs a fresh recorder and uninstalls it afterwards, so requests never leak
    // between tests.
    void SetUp() override { Lancador::instalar(std::make_unique<LancadorGravador>(&pedidos)); }
    void TearDown() override { Lancador::instalar(nullptr); }

    QString arquivo(const QString& nome, bool executavel)
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (executavel)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return caminho;
    }

    QTemporaryDir dir;
    QList<Pedido> pedidos;
};
} // namespace

TEST_F(Executa, WebAddressesGoToTheDesktop)
{
    EXPECT_TRUE(fExecuta("http://www.fabrilo.com.br/forum/", ""));
    EXPECT_TRUE(fExecuta("www.fabrilo.com.br"));
    EXPECT_TRUE(fExecuta("mailto:suporte@fabrilo.com.br"));
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[0].url, "http://www.fabrilo.com.br/forum/");
    EXPECT_EQ(pedidos[1].url, "http://www.fabrilo.com.br");
    EXPECT_EQ(pedidos[2].url, "mailto:suporte@fabrilo.com.br");
    for (const auto& p : pedidos)
        EXPECT_TRUE(p.programa.isEmpty());
}

TEST_F(Executa, ProgramsGetAnArgumentListNeverAShellLine)
{
    const QString programa = arquivo("ortavo", true);
    EXPECT_TRUE(fExecuta(programa, "-update"));
    // Quotes group words into one argument and are removed; shell characters reach the program as
    // literal arguments, never interpreted.
    EXPECT_TRUE(fExecuta(programa, R"("C:\Meus Arquivos\x.txt" ; rm -rf / $(id) `id`)"));
    EXPECT_TRUE(fExecuta(programa, QStringList{"a b", "$HOME"}));
    EXPECT_TRUE(fExecuta(programa, ""));
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_EQ(pedidos[0].programa, programa);
    EXPECT_EQ(pedidos[0].argumentos, QStringList{"-update"});
    EXPECT_EQ(pedidos[1].argumentos,
              (QStringList{R"(C:\Meus Arquivos\x.txt)", ";", "rm", "-rf", "/", "$(id)", "`id`"}));
    EXPECT_EQ(pedidos[2].argumentos, (QStringList{"a b", "$HOME"}));
    EXPECT_TRUE(pedidos[3].argumentos.isEmpty());
}

TEST_F(Executa, DocumentsAndFoldersOpenWithTheDesktop)
{
    const QString doc = arquivo("leia-me.txt", false);
    // The arguments are dropped for a document, which opens as a file URL.
    EXPECT_TRUE(fExecuta(doc, "-ignorado"));
    EXPECT_TRUE(fExecuta(dir.path()));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].url, QUrl::fromLocalFile(doc).toString());
    EXPECT_EQ(pedidos[1].url, QUrl::fromLocalFile(dir.path()).toString());
}

TEST_F(Executa, BareProgramNamesAreLookedUpOnThePath)
{
    const QString sh = QStandardPaths::findExecutable("sh");
    ASSERT_FALSE(sh.isEmpty());
    // The bare name is resolved to the full path found on PATH, and the argument text is split on
    // spaces.
    EXPECT_TRUE(fExecuta("sh", "-c true"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].programa, sh);
    EXPECT_EQ(pedidos[0].argumentos, (QStringList{"-c", "true"}));
}

TEST_F(Executa, NothingToStartAnswersFalse)
{
    EXPECT_FALSE(fExecuta(""));
    EXPECT_FALSE(fExecuta("   "));
    // A blank text, a missing path or an unknown name answers false without making any request.
    EXPECT_FALSE(fExecuta(dir.filePath("nao-existe.exe"), "-update"));
    EXPECT_FALSE(fExecuta("programa-que-nao-existe-em-lugar-algum"));
    EXPECT_TRUE(pedidos.isEmpty());
}
