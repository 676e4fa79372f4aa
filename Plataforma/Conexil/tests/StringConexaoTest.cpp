/*
 * Tests how StringConexao reads and builds connection strings. Keys match without regard to case
 * or surrounding spaces. Values may be quoted, with a doubled quote standing for one quote. A
 * later key wins over an earlier one, empty segments are skipped, and backslashes in a path become
 * forward slashes. Malformed text raises ErroCom without quoting the input. montar quotes paths so
 * that ler returns them unchanged, and paraArquivo picks the provider from the file's extension.
 */
#include <Com/ErroCom.h>
#include <Conexil/StringConexao.h>

#include <gtest/gtest.h>

using Conexil::StringConexao;

TEST(StringConexao, ReadsKeysWithoutRegardToCaseAndQuotedValues)
{
    struct Caso
    {
        const char* texto;
        const char* provedor;
        const char* arquivo;
    };
    // For example, '/o''brien/c.ozw' reads as /o'brien/c.ozw, a repeated Data Source keeps /y.ozw,
    // and ";;Provider=SQLite;;" has no Data Source, so arquivo is empty.
    const Caso casos[] = {
        {"Provider=SQLite;Data Source=/dados/banco.ozw", "SQLite", "/dados/banco.ozw"},
        {"provider=sqlite; data source = /dados/banco.ozw ;", "sqlite", "/dados/banco.ozw"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=C:\\Fabrilo\\a.mdb",
         "Microsoft.Jet.OLEDB.4.0", "C:/Fabrilo/a.mdb"},
        {"Provider=SQLite;Data Source=\"/pasta;com ponto/b.ozw\"", "SQLite",
         "/pasta;com ponto/b.ozw"},
        {"Provider=SQLite;Data Source='/o''brien/c.ozw'", "SQLite", "/o'brien/c.ozw"},
        {"Provider=SQLite;Data Source=\"/a\"\"b.ozw\"  ;", "SQLite", "/a\"b.ozw"},
        {"Data Source=/x.ozw;Provider=SQLite;Data Source=/y.ozw", "SQLite", "/y.ozw"},
        {";;Provider=SQLite;;", "SQLite", ""},
    };
    for (const Caso& c : casos) {
        const auto sc = StringConexao::ler(QString::fromUtf8(c.texto));
        EXPECT_EQ(sc.provedor(), QString::fromUtf8(c.provedor)) << c.texto;
        EXPECT_EQ(sc.arquivo(), QString::fromUtf8(c.arquivo)) << c.texto;
    }
}

TEST(StringConexao, MalformedTextRaisesWithoutQuotingIt)
{
    // The cases are a key without =, a bare word after valid pairs, an unclosed quote, text after
    // a closing quote, and an empty key.
    const char* casos[] = {"Provider", "Provider=SQLite;Password=segredo;lixo",
                           "Data Source=\"/sem/fim", "Data Source=\"/a\"b", "=valor"};
    for (const char* c : casos) {
        try {
            StringConexao::ler(QString::fromUtf8(c));
            ADD_FAILURE() << c;
        } catch (const Com::ErroCom& e) {
            // The description must hold neither the password's value nor a key name from the
            // input.
            EXPECT_FALSE(e.descricao.contains(QStringLiteral("segredo")));
            EXPECT_FALSE(e.descricao.contains(QStringLiteral("Provider")));
        }
    }
}

TEST(StringConexao, EmptyTextHasNoKeys)
{
    // Empty or whitespace-only text parses to no keys rather than raising.
    EXPECT_TRUE(StringConexao::ler(QString()).vazia());
    EXPECT_TRUE(StringConexao::ler(QStringLiteral("  ")).vazia());
}

TEST(StringConexao, BuiltStringReadsBack)
{
    // The second path holds a semicolon and both kinds of quote. The third keeps its leading
    // space, which unquoted would be trimmed, as the second parse case shows.
    const QString caminhos[] = {"/dados/banco.ozw", "/pasta;estranha/o'b\"x.mdb", " /lead.ozw"};
    for (const QString& caminho : caminhos) {
        const auto sc =
            StringConexao::ler(StringConexao::montar(StringConexao::ProvedorSQLite, caminho));
        EXPECT_EQ(sc.valor(QStringLiteral("data source")), caminho);
        EXPECT_TRUE(sc.ehSQLite());
    }
}

TEST(StringConexao, ProviderFollowsTheFileExtension)
{
    EXPECT_TRUE(StringConexao::ler(StringConexao::paraArquivo("/a/Velho.MDB")).ehJet());
    EXPECT_TRUE(StringConexao::ler(StringConexao::paraArquivo("/a/Ortavo.ozw")).ehSQLite());
    // A file without an extension gets the SQLite provider.
    EXPECT_TRUE(StringConexao::ler(StringConexao::paraArquivo("/a/semextensao")).ehSQLite());
}
