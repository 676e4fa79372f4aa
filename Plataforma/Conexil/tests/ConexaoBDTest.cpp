/*
 * Checks ConexaoBD against a fresh SQLite file. The tests cover positional bound values and the
 * fMontaSQL builder (values kept out of the SQL text, accepted condition forms, refusals, per-type
 * conversion and its errors). They also cover the last inserted key per connection, nested
 * transaction levels, rollback on close, and the Unicode-aware NOCASE_U, LOWER_U, UPPER_U and
 * LIKE. The remaining tests cover driver errors, closed sets from non-queries, open failures that
 * never echo the connection string, and a file that overrides the provider name. The campos helper
 * turns a brace list of Campo into a Campos.
 */
#include "BancoTeste.h"

#include <Com/ErroCom.h>
#include <Conexil/Conexao.h>
#include <Conexil/ErrosConexil.h>
#include <Testes/TestSupport.h>

#include <cmath>

using namespace Conexil;

namespace {

// Lets each test write its fields inline, as campos({{"Nome", e_Texto, valor}}).
Campos campos(std::initializer_list<Campo> lista)
{
    Campos r;
    for (const Campo& c : lista)
        r.Add(c);
    return r;
}

using Teste::erroDe;

} // namespace

using ConexaoBDTeste = BancoTeste;

TEST_F(ConexaoBDTeste, BoundValuesRoundTripWithTheirKinds)
{
    // Values bind to the ? marks in order; true is stored as a number and reads back as true.
    cnn.fExecuta("INSERT INTO tblPessoas (Nome, Idade, Nota, Ativo) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("Ana"), 30, 7.25, true});
    cnn.fExecuta("INSERT INTO tblPessoas (Nome, Idade, Nota, Ativo) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("Bia"), QVariant(), 5.0, -1});
    auto r = cnn.fExecuta("SELECT * FROM tblPessoas ORDER BY ID");
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Valor("nome").toString(), "Ana");
    EXPECT_EQ(r.Valor("IDADE").toInt(), 30);
    EXPECT_DOUBLE_EQ(r.Valor("Nota").toDouble(), 7.25);
    EXPECT_TRUE(r.Valor("Ativo").toBool());
    r.MoveNext();
    EXPECT_FALSE(r.Valor("Idade").isValid()) << "Null is an invalid QVariant";
    EXPECT_TRUE(r.Valor("Ativo").toBool()) << "any non-zero reads as true";
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
    // The rows are held in memory, so MoveFirst after Eof goes back to the first row without
    // running the query again.
    r.MoveFirst();
    EXPECT_EQ(r.Valor("Nome").toString(), "Ana");
}

TEST_F(ConexaoBDTeste, HostileTextIsStoredLiterallyByTheBuilder)
{
    const QString hostil = QStringLiteral("O'Brien'); DROP TABLE tblPessoas;--");
    const Comando ins = cnn.fMontaSQL("tblPessoas", 0, campos({{"Nome", e_Texto, hostil}}));
    // The value is absent from the built SQL, which shows it is bound rather than spliced into the
    // text.
    EXPECT_FALSE(ins.sql.contains("Brien"));
    cnn.fExecuta(ins);
    // The AUTOINCREMENT ID of that insert, used next as the update condition.
    const qint64 id = cnn.UltimoIDInserido();
    const QString hostil2 = QStringLiteral("x\"; DELETE FROM tblPessoas; --'");
    cnn.fExecuta(cnn.fMontaSQL("tblPessoas", 1, campos({{"Nome", e_Texto, hostil2}}),
                               QStringLiteral("WHERE ID = %1").arg(id)));
    // One row still exists, so neither the DROP nor the DELETE inside the texts ran; the second
    // text is stored exactly as given.
    ASSERT_EQ(contar(), 1);
    auto r = cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE Nome = ?", {hostil2});
    EXPECT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("Nome").toString(), hostil2);
}

TEST_F(ConexaoBDTeste, UpdateAcceptsBothConditionForms)
{
    // Conditions with and without WHERE, with leading spaces, in lower case and compound must all
    // reach the second row only.
    const QString condicoes[] = {"WHERE ID = 2", "ID = 2", "  where ID=2", "ID=2 AND Nome='b'"};
    for (const QString& condicao : condicoes) {
        // DELETE does not reset AUTOINCREMENT, so the IDs grow on each pass: 1,2,3, then 4,5,6,
        // and so on.
        cnn.fExecuta("DELETE FROM tblPessoas");
        for (const char* n : {"a", "b", "c"})
            cnn.fExecuta(cnn.fMontaSQL("tblPessoas", 0, campos({{"Nome", e_Texto, n}})));
        auto ids = cnn.fExecuta("SELECT ID FROM tblPessoas ORDER BY ID");
        ids.MoveNext();
        const QString alvo = condicao;
        QString c = alvo;
        // Swaps the literal 2 for the real ID of row "b": on the second pass, "ID = 2" becomes "ID
        // = 5".
        c.replace("2", ids.Valor("ID").toString());
        cnn.fExecuta(cnn.fMontaSQL("tblPessoas", 1, campos({{"Idade", e_Longo, 9}}), c));
        auto r = cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE Idade = 9");
        ASSERT_EQ(r.RecordCount(), 1) << condicao.toStdString();
        EXPECT_EQ(r.Valor("Nome").toString(), "b");
    }
}

TEST_F(ConexaoBDTeste, BuilderRefusesWhatWouldHarmTheTable)
{
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('a')");
    const Campos um = campos({{"Nome", e_Texto, "z"}});
    // An update with no condition or a bare "WHERE " would hit every row and is refused. Mode 2
    // and an empty field list are refused too, and the stored row stays "a".
    EXPECT_THROW(cnn.fMontaSQL("tblPessoas", 1, um, ""), Com::ErroCom);
    EXPECT_THROW(cnn.fMontaSQL("tblPessoas", 1, um, "WHERE "), Com::ErroCom);
    EXPECT_THROW(cnn.fMontaSQL("tblPessoas", 2, um, ""), Com::ErroCom);
    EXPECT_THROW(cnn.fMontaSQL("tblPessoas", 0, Campos(), ""), Com::ErroCom);
    EXPECT_EQ(cnn.fExecuta("SELECT Nome FROM tblPessoas").Valor("Nome").toString(), "a");
}

TEST_F(ConexaoBDTeste, BuilderConvertsEachValueByItsTypeCode)
{
    struct Caso
    {
        int tipo;
        QVariant valor;
        QVariant esperado; // invalid: Null stored
    };
    // Text numbers use comma as the decimal mark and dot as the group mark: "1.234" gives 1234 and
    // "7,5" gives 7.5. e_Simples stores the float-rounded value, and booleans become 1 or 0, with
    // the words "Falso" and "True" accepted.
    const Caso casos[] = {
        {e_Inteiro, QStringLiteral("12"), 12},
        {e_Inteiro, 2.5, 2}, // halves to even
        {e_Longo, QStringLiteral("1.234"), 1234},
        {e_Longo, QVariant(), QVariant()},
        {e_Simples, 0.1, double(float(0.1))},
        {e_Duplo, QStringLiteral("7,5"), 7.5},
        {e_Texto, 12.5, 12.5},
        {e_Texto, QStringLiteral("texto"), QStringLiteral("texto")},
        {e_Booleano, true, 1},
        {e_Booleano, -1, 1},
        {e_Booleano, 0, 0},
        {e_Booleano, QStringLiteral("Falso"), 0},
        {e_Booleano, QStringLiteral("True"), 1},
    };
    // A column with no declared type keeps whatever kind of value the builder binds.
    cnn.fExecuta("CREATE TABLE t (v)");
    for (const Caso& c : casos) {
        cnn.fExecuta("DELETE FROM t");
        cnn.fExecuta(cnn.fMontaSQL("t", 0, campos({{"v", c.tipo, c.valor}})));
        const QVariant lido = cnn.fExecuta("SELECT v FROM t").Valor("v");
        // An invalid expected value means Null, doubles are compared with tolerance, and anything
        // else is compared as text.
        if (!c.esperado.isValid())
            EXPECT_FALSE(lido.isValid());
        else if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(lido.toDouble(), c.esperado.toDouble()) << c.tipo;
        else
            EXPECT_EQ(lido.toString(), c.esperado.toString()) << c.tipo;
    }
}

TEST_F(ConexaoBDTeste, BuilderConversionErrorsNameTheField)
{
    struct Caso
    {
        int tipo;
        QVariant valor;
        std::int32_t numero;
    };
    // 40000 is out of range for e_Inteiro, 1e300 is out of range for e_Simples, unreadable text is
    // a type mismatch, and the unknown code 99 is an invalid call.
    const Caso casos[] = {
        {e_Inteiro, 40000, Com::Erros::Estouro},
        {e_Longo, QStringLiteral("abc"), Com::Erros::TiposIncompativeis},
        {e_Booleano, QStringLiteral("talvez"), Com::Erros::TiposIncompativeis},
        {e_Simples, 1e300, Com::Erros::Estouro},
        {99, 1, Com::Erros::ChamadaInvalida},
    };
    for (const Caso& c : casos) {
        // Table t doesn't exist here, so every error comes from building the statement, before any
        // SQL runs; each must name the field.
        const auto e = erroDe([&] { cnn.fMontaSQL("t", 0, campos({{"Idade", c.tipo, c.valor}})); });
        EXPECT_EQ(e.numero, c.numero) << c.tipo;
        EXPECT_EQ(e.origem, "ConexaoBD");
        EXPECT_TRUE(e.descricao.contains("Idade")) << e.descricao.toStdString();
    }
}

TEST_F(ConexaoBDTeste, LastInsertedKeyBelongsToThisConnection)
{
    // A second connection to the same file, used to check that the last inserted key is kept per
    // connection.
    ConexaoBD outra;
    outra.fAbrir(stringConexao());
    cnn.fIniciaTransacao();
    cnn.fExecuta(cnn.fMontaSQL("tblPessoas", 0, campos({{"Nome", e_Texto, "minha"}})));
    const qint64 meu = cnn.UltimoIDInserido();
    cnn.fConfirmaTransacao();
    outra.fExecuta(outra.fMontaSQL("tblPessoas", 0, campos({{"Nome", e_Texto, "dela"}})));
    outra.fExecuta(outra.fMontaSQL("tblPessoas", 0, campos({{"Nome", e_Texto, "dela2"}})));
    // The other connection's two inserts leave this connection's value alone, while its own value
    // is the next two IDs after meu.
    EXPECT_EQ(cnn.UltimoIDInserido(), meu);
    EXPECT_EQ(cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE ID = ?", {meu}).Valor("Nome"),
              "minha");
    EXPECT_EQ(outra.UltimoIDInserido(), meu + 2);
}

TEST_F(ConexaoBDTeste, NestedTransactions)
{
    // Inner committed, outer rolled back: nothing stays.
    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('externa')");
    // The inner start raises the level to 2. The inner commit only lowers it to 1, so the outer
    // rollback still discards both rows.
    cnn.fIniciaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 2);
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('interna')");
    cnn.fConfirmaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 1);
    cnn.fCancelaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 0);
    EXPECT_EQ(contar(), 0);

    // Inner rolled back, outer committed: the outer row stays.
    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('externa')");
    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('interna')");
    // Rolling back the inner level undoes only 'interna'; the outer commit keeps 'externa'.
    cnn.fCancelaTransacao();
    cnn.fConfirmaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 0);
    auto r = cnn.fExecuta("SELECT Nome FROM tblPessoas");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("Nome").toString(), "externa");

    // Another connection sees the committed row only.
    ConexaoBD outra;
    // Opened after the commit, so it sees exactly the one committed row.
    outra.fAbrir(stringConexao());
    EXPECT_EQ(outra.fExecuta("SELECT COUNT(*) AS n FROM tblPessoas").Valor("n").toInt(), 1);
}

TEST_F(ConexaoBDTeste, TransactionLevelNeverGoesBelowZero)
{
    // A rollback at level 0 does nothing, and a commit at level 0 raises; neither takes the level
    // below 0.
    cnn.fCancelaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 0);
    EXPECT_THROW(cnn.fConfirmaTransacao(), Com::ErroCom);
    EXPECT_EQ(cnn.NivelTransacao(), 0);
    cnn.fIniciaTransacao();
    cnn.fCancelaTransacao();
    cnn.fCancelaTransacao();
    EXPECT_EQ(cnn.NivelTransacao(), 0);
}

TEST_F(ConexaoBDTeste, ClosingUndoesOpenTransactions)
{
    cnn.fIniciaTransacao();
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('perdida')");
    // Closing with a transaction open rolls it back and resets the level, so the reopened file has
    // no rows.
    cnn.fFechar();
    EXPECT_EQ(cnn.NivelTransacao(), 0);
    cnn.fAbrir(stringConexao());
    EXPECT_EQ(contar(), 0);
}

TEST_F(ConexaoBDTeste, TextComparesWithoutRegardToCaseInAnyAlphabet)
{
    for (const char* n : {"josé", "ÇÃO", "Zoë"})
        cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES (?)", {QString::fromUtf8(n)});
    struct Caso
    {
        const char* procurado;
        const char* achado;
    };
    const Caso casos[] = {{"JOSÉ", "josé"}, {"ção", "ÇÃO"}, {"ZOË", "Zoë"}};
    for (const Caso& c : casos) {
        // NOCASE_U matches across case for non-ASCII letters, and LOWER_U on both sides gives the
        // same match.
        auto r = cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE Nome = ? COLLATE NOCASE_U",
                              {QString::fromUtf8(c.procurado)});
        ASSERT_EQ(r.RecordCount(), 1) << c.procurado;
        EXPECT_EQ(r.Valor("Nome").toString(), QString::fromUtf8(c.achado));
        auto f = cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE LOWER_U(Nome) = LOWER_U(?)",
                              {QString::fromUtf8(c.procurado)});
        EXPECT_EQ(f.RecordCount(), 1) << c.procurado;
    }
    EXPECT_EQ(cnn.fExecuta("SELECT UPPER_U('ação') AS u").Valor("u").toString(),
              QString::fromUtf8("AÇÃO"));
    // Without the collation, "=" stays exact. With it, accents still count: JOSE does not match
    // josé.
    EXPECT_EQ(cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE Nome = 'JOSÉ'").RecordCount(), 0)
        << "plain comparison stays exact";
    EXPECT_EQ(cnn.fExecuta("SELECT Nome FROM tblPessoas WHERE Nome = 'JOSE' COLLATE NOCASE_U")
                  .RecordCount(),
              0)
        << "accents still count";
}

TEST_F(ConexaoBDTeste, LikeIgnoresCaseInAnyAlphabetButNotAccents)
{
    for (const char* n : {"Océano", "Ângela", "ação", "ÇÃO", "Zé", "100%", "a_b", "aXb"})
        cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES (?)", {QString::fromUtf8(n)});
    const struct
    {
        const char* condicao;
        const char* achados; // in ID order, joined by "|"
    } casos[] = {
        {"Nome LIKE 'OCÉ%'", "Océano"},
        {"Nome LIKE 'océANO'", "Océano"},
        {"Nome LIKE 'oce%'", ""}, // accents still count
        {"Nome LIKE '%ção'", "ação|ÇÃO"},
        {"Nome LIKE 'â%'", "Ângela"},
        {"Nome LIKE '_É'", "Zé"},
        {"Nome LIKE '%n%a'", "Ângela"},
        {"Nome LIKE 'a_b'", "a_b|aXb"},
        {"Nome LIKE 'a\\_b' ESCAPE '\\'", "a_b"},
        {"Nome LIKE '100\\%' ESCAPE '\\'", "100%"},
        {"Nome LIKE '%\\' ESCAPE '\\'", ""},    // a pattern cannot end in its escape
        {"Nome NOT LIKE '%a%'", "ÇÃO|Zé|100%"}, // Ã is not a
        {"Nome LIKE NULL", ""},
    };
    for (const auto& c : casos) {
        auto r = cnn.fExecuta(QStringLiteral("SELECT Nome FROM tblPessoas WHERE %1 ORDER BY ID")
                                  .arg(QString::fromUtf8(c.condicao)));
        QStringList achados;
        // Names are collected in ID order and joined by "|" to compare with the expected list.
        for (; !r.Eof(); r.MoveNext())
            achados << r.Valor("Nome").toString();
        EXPECT_EQ(achados.join('|'), QString::fromUtf8(c.achados)) << c.condicao;
    }
    // An ESCAPE of more than one character raises.
    EXPECT_THROW(cnn.fExecuta("SELECT 'a' LIKE 'a' ESCAPE 'xy'"), Com::ErroCom);
    // Greek capitals match their lower-case forms, the final sigma included; the accented iota is
    // on both sides.
    auto um = cnn.fExecuta("SELECT ? LIKE ? AS v", {QStringLiteral("ΣΊΣΥΦΟΣ"), "σίσυφος"});
    EXPECT_EQ(um.Valor("v").toInt(), 1);
}

TEST_F(ConexaoBDTeste, TextSortsAccentedLettersBesideTheirBaseLetter)
{
    // The collation is declared on the column, so ORDER BY and "=" use it without a COLLATE
    // clause.
    cnn.fExecuta("CREATE TABLE tblNomes (Nome TEXT COLLATE NOCASE_U)");
    const char* nomes[] = {"Zé",   "Ângela", "bruno", "Ana",     "Éder",
                           "Eder", "Álvaro", "ação",  "Antônio", "Acaso"};
    for (const char* n : nomes)
        cnn.fExecuta("INSERT INTO tblNomes (Nome) VALUES (?)", {QString::fromUtf8(n)});
    auto r = cnn.fExecuta("SELECT Nome FROM tblNomes ORDER BY Nome");
    QStringList ordem;
    for (; !r.Eof(); r.MoveNext())
        ordem << r.Valor("Nome").toString();
    // Accented letters sort as their base letter and case is ignored: "ação" reads as acao and
    // comes before "acaso" because o sorts before s. Eder comes before Éder when the base letters
    // are equal.
    EXPECT_EQ(ordem.join(' '),
              QString::fromUtf8("ação Acaso Álvaro Ana Ângela Antônio bruno Eder Éder Zé"));
    // Equal but for case, still told apart by accents.
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(*) AS n FROM tblNomes WHERE Nome = 'ÉDER'").Valor("n"), 1);
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(DISTINCT Nome) AS n FROM tblNomes").Valor("n"), 10);
}

TEST_F(ConexaoBDTeste, SqlErrorsCarryTheDriverMessage)
{
    // Driver errors come from ConexaoBD with Erros::Sql, and the driver's own text is kept in the
    // description.
    const auto e = erroDe([&] { cnn.fExecuta("SELEC * FROM tblPessoas"); });
    EXPECT_EQ(e.origem, "ConexaoBD");
    EXPECT_EQ(e.numero, Erros::Sql);
    EXPECT_TRUE(e.descricao.contains("syntax error")) << e.descricao.toStdString();
    EXPECT_THROW(cnn.fExecuta("SELECT * FROM tblNada"), Com::ErroCom);
    // Two values for one ? mark raise, and so does blank SQL.
    EXPECT_THROW(cnn.fExecuta("SELECT * FROM tblPessoas WHERE ID = ?", {1, 2}), Com::ErroCom);
    EXPECT_THROW(cnn.fExecuta("   "), Com::ErroCom);
}

TEST_F(ConexaoBDTeste, NonQueryGivesAClosedSet)
{
    // A statement with no result rows gives a closed set: Eof is true and RecordCount is 0.
    auto r = cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('a')");
    EXPECT_TRUE(r.Eof());
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_FALSE(r.aberto());
}

TEST_F(ConexaoBDTeste, OpeningFailuresNameTheFileButNeverTheString)
{
    // The text file is not empty, so it cannot pass as the empty database the fixture relies on;
    // opening it must fail.
    QFile texto(pasta.filePath("notas.txt"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("isto não é um banco de dados, apenas texto comprido o bastante");
    texto.close();
    // A password key is appended to each string. Each error must name the file or provider, or say
    // what is missing, without echoing the password or "Provider=".
    const QString segredo = QStringLiteral(";Jet OLEDB:Database Password=segredo");
    struct Caso
    {
        QString string;
        QString trecho;
    };
    // The cases are a missing SQLite file, a missing .mdb file, a text file, an unknown provider,
    // a string with no Data Source and an empty string.
    const Caso casos[] = {
        {"Provider=SQLite;Data Source=" + pasta.filePath("falta.ozw") + segredo, "falta.ozw"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + pasta.filePath("falta.mdb") + segredo,
         "falta.mdb"},
        {"Provider=SQLite;Data Source=" + texto.fileName() + segredo, "notas.txt"},
        {"Provider=Oracle;Data Source=x" + segredo, "Oracle"},
        {"Provider=SQLite" + segredo, "arquivo"},
        {"", "Nenhuma conexão"},
    };
    for (const Caso& c : casos) {
        ConexaoBD outra;
        const auto e = erroDe([&] { outra.fAbrir(c.string); });
        EXPECT_EQ(e.origem, "ConexaoBD");
        EXPECT_TRUE(e.descricao.contains(c.trecho)) << e.descricao.toStdString();
        EXPECT_FALSE(e.descricao.contains("segredo")) << e.descricao.toStdString();
        EXPECT_FALSE(e.descricao.contains("Provider=")) << e.descricao.toStdString();
        EXPECT_FALSE(outra.estaAberta());
    }
    // A mistyped file name never leaves an empty database behind.
    EXPECT_FALSE(QFile::exists(pasta.filePath("falta.ozw")));
    ConexaoBD fechada;
    // A connection that was never opened raises on fExecuta.
    EXPECT_THROW(fechada.fExecuta("SELECT 1"), Com::ErroCom);
}

TEST_F(ConexaoBDTeste, TheFileDecidesOverTheProviderName)
{
    // A stored string may still name the Jet provider for the SQLite database beside the program.
    cnn.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('a')");
    ConexaoBD outra;
    // The Jet provider name with backslashes still opens the SQLite file beside it. The connection
    // can write to it and lists its one table.
    outra.fAbrir("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                 QString(arquivo).replace('/', '\\'));
    EXPECT_FALSE(outra.somenteLeitura());
    outra.fExecuta("INSERT INTO tblPessoas (Nome) VALUES ('b')");
    EXPECT_EQ(contar(), 2);
    EXPECT_EQ(outra.tabelas(), QStringList{"tblPessoas"});
}
