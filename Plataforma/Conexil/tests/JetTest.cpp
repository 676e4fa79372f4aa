#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>
#include <Conexil/ErrosConexil.h>
#include <Conexil/StringConexao.h>
#include <Testes/TestSupport.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Conexil;

namespace {

QString arquivoJet()
{
    return Teste::pastaFixtures() + "/jet/DateTestDatabase.mdb";
}

QByteArray resumo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class JetTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(arquivoJet()))
            GTEST_SKIP() << "Jet fixture not available";
        cnn.fAbrir("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" +
                   QString(arquivoJet()).replace('/', '\\'));
    }
    ConexaoBD cnn;
};

QDateTime dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

} // namespace

TEST_F(JetTeste, ListsItsUserTablesOnly)
{
    EXPECT_TRUE(cnn.somenteLeitura());
    EXPECT_EQ(cnn.tabelas(), QStringList{"DateTest"});
}

TEST_F(JetTeste, ReadsRowsWithTheirTextsAndDates)
{
    auto r = cnn.fExecuta("SELECT * FROM DateTest ORDER BY IDCol");
    ASSERT_EQ(r.RecordCount(), 6);
    EXPECT_EQ(r.nomesColunas(), (QStringList{"IDCol", "DateTimeCol", "DateCol", "TimeCol",
                                             "LongTextCol", "ShortTextCol"}));
    struct Linha
    {
        int id;
        QDateTime dataHora, data, hora;
        const char* textoLongo;
        const char* textoCurto;
    };
    const Linha esperadas[] = {
        {1, dia(2021, 12, 2), dia(2021, 12, 2), dia(2021, 12, 2), "Hello", "Hello"},
        {2, dia(9999, 1, 1), dia(9999, 1, 1), dia(9999, 1, 1), "Year 9999", "Year 1999"},
        {3, dia(1898, 1, 1), dia(1899, 1, 1), dia(1900, 1, 1), "Pre-1900 years", "Pre-1900 years"},
        {4, dia(632, 1, 1), dia(633, 1, 1), dia(634, 1, 1), "Pre-1000 years", "Pre-1000 years"},
        {5, dia(2021, 12, 2), dia(2021, 12, 2), dia(2021, 12, 2),
         "Escaped new line \\r\\n in field", "Escaped new line \\r\\n in field"},
        {6, dia(2021, 12, 2), dia(2021, 12, 2), dia(2021, 12, 2), "New line\r\nin field",
         "No new line"},
    };
    for (const Linha& e : esperadas) {
        ASSERT_FALSE(r.Eof());
        EXPECT_EQ(r.Valor("idcol").toInt(), e.id);
        EXPECT_EQ(r.Valor("DateTimeCol").typeId(), QMetaType::QDateTime);
        EXPECT_EQ(r.Valor("DateTimeCol").toDateTime(), e.dataHora) << e.id;
        EXPECT_EQ(r.Valor("DateCol").toDateTime(), e.data) << e.id;
        EXPECT_EQ(r.Valor("TimeCol").toDateTime(), e.hora) << e.id;
        EXPECT_EQ(r.Valor("LongTextCol").toString(), QString::fromUtf8(e.textoLongo));
        EXPECT_EQ(r.Valor("ShortTextCol").toString(), QString::fromUtf8(e.textoCurto));
        r.MoveNext();
    }
    EXPECT_TRUE(r.Eof());
}

TEST_F(JetTeste, TextComparesWithoutRegardToCaseAndJoinsRun)
{
    auto r = cnn.fExecuta("SELECT IDCol FROM DateTest WHERE ShortTextCol = ?", {"HELLO"});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("IDCol").toInt(), 1);
    auto j =
        cnn.fExecuta("SELECT a.IDCol, b.IDCol AS Outro FROM DateTest a INNER JOIN DateTest b "
                     "ON a.DateCol = b.DateCol AND a.IDCol < b.IDCol ORDER BY a.IDCol, b.IDCol");
    EXPECT_EQ(j.RecordCount(), 3); // rows 1, 5 and 6 share their date
}

TEST_F(JetTeste, RefusesEveryWrite)
{
    const QByteArray antes = resumo(arquivoJet());
    Campos campos;
    campos.fAdd(QStringLiteral("x"), "ShortTextCol", e_Texto);
    const QString comandos[] = {
        "INSERT INTO DateTest (IDCol) VALUES (7)",
        "UPDATE DateTest SET ShortTextCol = 'x'",
        "DELETE FROM DateTest",
        "DROP TABLE DateTest",
        "CREATE TABLE Nova (a)",
        "ALTER TABLE DateTest ADD COLUMN b",
        "PRAGMA query_only = 0",
        "ATTACH DATABASE ':memory:' AS outro",
    };
    for (const QString& sql : comandos) {
        try {
            cnn.fExecuta(sql);
            ADD_FAILURE() << sql.toStdString();
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, Erros::SomenteLeitura) << sql.toStdString();
            EXPECT_TRUE(e.descricao.contains("somente leitura"));
            EXPECT_TRUE(e.descricao.contains("DateTestDatabase.mdb"));
        }
    }
    EXPECT_THROW(cnn.fExecuta(cnn.fMontaSQL("DateTest", 1, campos, "IDCol = 1")), Com::ErroCom);
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(*) AS n FROM DateTest").Valor("n").toInt(), 6);
    EXPECT_EQ(resumo(arquivoJet()), antes);
    // Reads still work after a refusal, inside a transaction too.
    cnn.fIniciaTransacao();
    EXPECT_EQ(cnn.fExecuta("SELECT IDCol FROM DateTest WHERE IDCol = 2").RecordCount(), 1);
    cnn.fCancelaTransacao();
}

TEST(Jet, AnMdbNamedWithTheSQLiteProviderStillOpensReadOnly)
{
    if (!QFile::exists(arquivoJet()))
        GTEST_SKIP() << "Jet fixture not available";
    ConexaoBD cnn;
    cnn.fAbrir(StringConexao::montar(StringConexao::ProvedorSQLite, arquivoJet()));
    EXPECT_TRUE(cnn.somenteLeitura());
    EXPECT_THROW(cnn.fExecuta("DELETE FROM DateTest"), Com::ErroCom);
}
