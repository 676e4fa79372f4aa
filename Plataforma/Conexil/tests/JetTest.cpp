/*
 * Tests reading Jet .mdb files through ConexaoBD. The fixture database opens read-only and lists
 * only its user table. It returns dates, texts, case-blind comparisons and joins, and it refuses
 * every write with SomenteLeitura while leaving the file's bytes unchanged. Dates outside the Jet
 * years read as null. The fixture has no Yes/No or Currency column, so copiaComSimNaoEMoeda
 * patches a copy's column types and row bytes. The JetSimNaoMoeda tests then check that Yes/No
 * reads as 1 or 0 and that currency sums keep four decimal places. Each fixture test is skipped
 * when the file is absent.
 */
#include <Com/ErroCom.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/ErrosConexil.h>
#include <Conexil/LeitorJet.h>
#include <Conexil/StringConexao.h>
#include <Testes/TestSupport.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Conexil;

namespace {

const QString jet = QStringLiteral("jet/DateTestDatabase.mdb");

QString arquivoJet()
{
    return Teste::arquivoFixture(jet);
}

// SHA-256 of the file's bytes, used to show that a file did not change; empty when the file cannot
// be opened.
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
        // The path is given with backslashes, which the connection string reader turns into
        // forward slashes.
        PULAR_SEM_FIXTURE(jet);
        cnn.fAbrir("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" +
                   QString(arquivoJet()).replace('/', '\\'));
    }
    ConexaoBD cnn;
};

// Midnight of the given day, the form in which every date column is compared below.
QDateTime dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

// The rows of DateTest by their IDCol: whether its Yes/No value is Yes, and its amount.
struct LinhaSimNaoMoeda
{
    const char* textoLongo;
    bool sim;
    double valor;
};
// Kept in IDCol order: copiaComSimNaoEMoeda looks rows up by id - 1, and the tests below derive
// their expected counts and sums from these flags and amounts.
const LinhaSimNaoMoeda linhasSimNaoMoeda[] = {
    {"Hello", true, 45184.3256},
    {"Year 9999", false, 83.912},
    {"Pre-1900 years", true, 2231.1836},
    {"Pre-1000 years", false, 11576.444},
    {"Escaped new line \\r\\n in field", true, 2223.1896},
    {"New line\r\nin field", false, 3643.6352},
};

// No tool here writes Jet files, so a copy of the fixture is turned into one with a Yes/No
// and a Currency column, byte by byte in the Jet 4 layout: IDCol (long integer) becomes
// Yes/No, whose value Jet keeps in the row's null mask; DateTimeCol (eight bytes) becomes
// Currency, a 64-bit count of ten-thousandths. Returns the copy's path, empty on failure.
QString copiaComSimNaoEMoeda(const QTemporaryDir& pasta)
{
    constexpr qsizetype pagina = 4096;
    constexpr qsizetype definicao = 18 * pagina;   // DateTest's table definition
    constexpr qsizetype colunaId = definicao + 63; // the descriptors, 25 bytes each, type first
    constexpr qsizetype colunaDataHora = colunaId + 25;
    constexpr qsizetype dados = 20 * pagina; // its rows
    // The column type codes; the original ones are checked before the bytes are overwritten.
    constexpr char simNao = 0x01, moeda = 0x05, inteiroLongo = 0x04, dataHora = 0x08;
    QFile origem(arquivoJet());
    if (!origem.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = origem.readAll();
    auto u16 = [&](qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); };
    auto u32 = [&](qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); };
    // Checks the layout before patching: both columns hold their original types, the data page
    // starts with byte 1, the value at offset 4 is 18 (the definition page's number), and the row
    // count at offset 12 is six. Any mismatch returns empty so that SetUp fails with its message.
    if (b.size() < dados + pagina || b[colunaId] != inteiroLongo || b[colunaDataHora] != dataHora ||
        b[dados] != 0x01 || u32(dados + 4) != 18 || u16(dados + 12) != std::size(linhasSimNaoMoeda))
        return {};
    b[colunaId] = simNao;
    b[colunaDataHora] = moeda;
    qsizetype fim = dados + pagina; // rows are stored from the page's end down
    // Rows fill the page from its end downward, so each row ends where the one before it begins;
    // fim tracks that end, and the null mask, the row's last byte, sits at fim - 1.
    for (int i = 0; i < int(std::size(linhasSimNaoMoeda)); ++i) {
        // Row offsets are 16-bit entries starting at byte 14; the mask 0x1FFF keeps the low 13
        // bits, enough for any offset in a 4096-byte page.
        const qsizetype inicio = dados + (u16(dados + 14 + 2 * i) & 0x1FFF);
        // The row: column count, the fixed columns (IDCol, then DateTimeCol), ..., null mask.
        const int id = qFromLittleEndian<qint32>(b.constData() + inicio + 2);
        // The id still holds its original long integer, since only the column type was changed;
        // ids run from 1 to 6.
        const LinhaSimNaoMoeda& linha = linhasSimNaoMoeda[id - 1];
        // Rows marked Yes are left as they are; only rows marked No have IDCol's bit cleared.
        if (!linha.sim)
            b[fim - 1] = char(b[fim - 1] & ~0x01); // IDCol is the mask's first bit
        // Currency overwrites the eight DateTimeCol bytes that follow the four-byte IDCol at
        // offset 2. For example, 45184.3256 is stored as 451843256.
        qToLittleEndian<qint64>(qRound64(linha.valor * 10000), b.data() + inicio + 6);
        fim = inicio;
    }
    const QString copia = pasta.filePath(QStringLiteral("SimNaoMoeda.mdb"));
    QFile destino(copia);
    // A short write is treated like a failed open.
    if (!destino.open(QIODevice::WriteOnly) || destino.write(b) != b.size())
        return {};
    return copia;
}

} // namespace

TEST(Jet, YesNoAsLibmdbReportsIt)
{
    // libmdb gives a Yes/No value as the value's length: the row's "is null" flag.
    const struct
    {
        int comprimento;
        bool sim;
    } casos[] = {{0, true}, {1, false}};
    for (const auto& c : casos)
        EXPECT_EQ(LeitorJet::simNao(c.comprimento), c.sim) << c.comprimento;
}

class JetSimNaoMoeda : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PULAR_SEM_FIXTURE(jet);
        ASSERT_TRUE(pasta.isValid());
        // An empty path means a check in copiaComSimNaoEMoeda failed, so the fixture is not laid
        // out as its offsets assume.
        const QString copia = copiaComSimNaoEMoeda(pasta);
        ASSERT_FALSE(copia.isEmpty()) << "the fixture's layout is not the expected one";
        cnn.fAbrir("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + copia);
    }
    QTemporaryDir pasta;
    ConexaoBD cnn;
};

TEST_F(JetSimNaoMoeda, YesNoColumnsReadYesAsTrue)
{
    auto r = cnn.fExecuta("SELECT IDCol, LongTextCol FROM DateTest");
    // All six rows are still read after the patching.
    ASSERT_EQ(r.RecordCount(), int(std::size(linhasSimNaoMoeda)));
    for (const LinhaSimNaoMoeda& e : linhasSimNaoMoeda) {
        auto f = cnn.fExecuta("SELECT IDCol FROM DateTest WHERE LongTextCol = ?",
                              {QString::fromUtf8(e.textoLongo)});
        ASSERT_EQ(f.RecordCount(), 1) << e.textoLongo;
        // A Yes/No value reads as the integer 1 or 0, and it converts to the matching bool.
        EXPECT_EQ(f.Valor("IDCol").toInt(), e.sim ? 1 : 0) << e.textoLongo;
        EXPECT_EQ(f.Valor("IDCol").toBool(), e.sim) << e.textoLongo;
    }
    // Three rows are Yes: ids 1, 3 and 5.
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(*) AS n FROM DateTest WHERE IDCol <> 0").Valor("n"), 3);
    // Among the No rows, "New line..." sorts before "Pre-1000 years" and "Year 9999", so it comes
    // first.
    EXPECT_EQ(cnn.fExecuta("SELECT LongTextCol FROM DateTest WHERE IDCol = 0 ORDER BY 1")
                  .Valor("LongTextCol")
                  .toString(),
              "New line\r\nin field");
}

TEST_F(JetSimNaoMoeda, CurrencyKeepsItsFourDecimalPlaces)
{
    for (const LinhaSimNaoMoeda& e : linhasSimNaoMoeda) {
        auto f = cnn.fExecuta("SELECT DateTimeCol FROM DateTest WHERE LongTextCol = ?",
                              {QString::fromUtf8(e.textoLongo)});
        ASSERT_EQ(f.RecordCount(), 1) << e.textoLongo;
        // Exact equality: each amount comes back as the same double the array holds, so no decimal
        // place is lost.
        EXPECT_EQ(f.Valor("DateTimeCol").toDouble(), e.valor) << e.textoLongo;
    }
    // Added as doubles in row order these make 64942.68999999998.
    const struct
    {
        const char* sql;
        double esperado;
    } somas[] = {
        {"SELECT SUM(DateTimeCol) AS v FROM DateTest", 64942.69},
        {"SELECT TOTAL(DateTimeCol) AS v FROM DateTest", 64942.69},
        {"SELECT AVG(DateTimeCol) AS v FROM DateTest", 64942.69 / 6},
        {"SELECT SUM(DateTimeCol) AS v FROM DateTest WHERE IDCol <> 0", 49638.6988},
        {"SELECT SUM(-DateTimeCol) AS v FROM DateTest WHERE IDCol = 0", -15303.9912},
        {"SELECT MAX(s) AS v FROM (SELECT SUM(DateTimeCol) OVER (ORDER BY rowid) AS s "
         "FROM DateTest)",
         64942.69},
        // a sliding frame takes values out again
        {"SELECT s AS v FROM (SELECT rowid AS n, SUM(DateTimeCol) OVER (ORDER BY rowid ROWS "
         "BETWEEN 1 PRECEDING AND CURRENT ROW) AS s FROM DateTest) WHERE n = 6",
         5866.8248},
    };
    // The expected sums are exact four-decimal totals. The Yes rows give 45184.3256 + 2231.1836 +
    // 2223.1896 = 49638.6988, the No rows 83.912 + 11576.444 + 3643.6352 = 15303.9912, and all six
    // together 64942.69. The sliding frame at row 6 is rows 5 and 6: 2223.1896 + 3643.6352 =
    // 5866.8248.
    for (const auto& s : somas) {
        const QVariant v = cnn.fExecuta(s.sql).Valor("v");
        EXPECT_EQ(v.toDouble(), s.esperado) << s.sql << " gave " << qPrintable(v.toString());
    }
    // Whole numbers still sum to a whole number; no rows give Null, or 0 for TOTAL.
    EXPECT_EQ(cnn.fExecuta("SELECT SUM(IDCol) AS v FROM DateTest").Valor("v").typeId(),
              QMetaType::LongLong);
    EXPECT_FALSE(
        cnn.fExecuta("SELECT SUM(DateTimeCol) AS v FROM DateTest WHERE 0").Valor("v").isValid());
    EXPECT_EQ(cnn.fExecuta("SELECT TOTAL(DateTimeCol) AS v FROM DateTest WHERE 0").Valor("v"), 0.0);
}

TEST_F(JetTeste, ListsItsUserTablesOnly)
{
    // Opening a Jet file makes the connection read-only, and tabelas reports only the user table.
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
    // Row 2's ShortTextCol really holds "Year 1999". Rows 3 and 4 carry a different year in each
    // date column, so mixing up the columns would show.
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
        // Column names are matched without regard to case.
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
    // The bound "HELLO" matches the stored "Hello".
    auto r = cnn.fExecuta("SELECT IDCol FROM DateTest WHERE ShortTextCol = ?", {"HELLO"});
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("IDCol").toInt(), 1);
    auto j =
        cnn.fExecuta("SELECT a.IDCol, b.IDCol AS Outro FROM DateTest a INNER JOIN DateTest b "
                     "ON a.DateCol = b.DateCol AND a.IDCol < b.IDCol ORDER BY a.IDCol, b.IDCol");
    EXPECT_EQ(j.RecordCount(), 3); // rows 1, 5 and 6 share their date
    // LIKE ignores case too, and _ matches one character, which takes in both "Pre-1900 years" and
    // "Pre-1000 years".
    EXPECT_EQ(cnn.fExecuta("SELECT IDCol FROM DateTest WHERE ShortTextCol LIKE 'PRE-1_00 %'")
                  .RecordCount(),
              2);
    // Case folding reaches letters beyond ASCII: É matches é.
    EXPECT_EQ(cnn.fExecuta("SELECT ? LIKE 'OCÉ%' AS v", {QString::fromUtf8("Océano")}).Valor("v"),
              1);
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
            // Each refusal carries SomenteLeitura and names the file in its description.
            EXPECT_EQ(e.numero, Erros::SomenteLeitura) << sql.toStdString();
            EXPECT_TRUE(e.descricao.contains("somente leitura"));
            EXPECT_TRUE(e.descricao.contains("DateTestDatabase.mdb"));
        }
    }
    // A statement built by fMontaSQL is refused as well.
    EXPECT_THROW(cnn.fExecuta(cnn.fMontaSQL("DateTest", 1, campos, "IDCol = 1")), Com::ErroCom);
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(*) AS n FROM DateTest").Valor("n").toInt(), 6);
    // After all the refused statements, the file's hash equals the one taken before them.
    EXPECT_EQ(resumo(arquivoJet()), antes);
    // Reads still work after a refusal, inside a transaction too.
    cnn.fIniciaTransacao();
    EXPECT_EQ(cnn.fExecuta("SELECT IDCol FROM DateTest WHERE IDCol = 2").RecordCount(), 1);
    cnn.fCancelaTransacao();
}

TEST(Jet, AnMdbNamedWithTheSQLiteProviderStillOpensReadOnly)
{
    PULAR_SEM_FIXTURE(jet);
    ConexaoBD cnn;
    // A SQLite provider string that points at an .mdb file still opens the file read-only.
    cnn.fAbrir(StringConexao::montar(StringConexao::ProvedorSQLite, arquivoJet()));
    EXPECT_TRUE(cnn.somenteLeitura());
    EXPECT_THROW(cnn.fExecuta("DELETE FROM DateTest"), Com::ErroCom);
}

TEST(Jet, DateCellOutsideTheJetYearsReadsAsNull)
{
    PULAR_SEM_FIXTURE(jet);
    QFile original(arquivoJet());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray dados = original.readAll();
    // Row 2 holds 01/01/9999 (serial 2958101) in its three date columns; damage them.
    const double dia9999 = 2958101.0, estrago = 1e20;
    // The serial is searched for as the raw bytes of its double. Exactly three matches are
    // required, so the replace touches only row 2's date columns.
    const QByteArray antes(reinterpret_cast<const char*>(&dia9999), sizeof dia9999);
    const QByteArray depois(reinterpret_cast<const char*>(&estrago), sizeof estrago);
    ASSERT_EQ(dados.count(antes), 3);
    dados.replace(antes, depois);
    QTemporaryDir pasta;
    const QString copia = pasta.filePath("Estragado.mdb");
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
    f.close();

    ConexaoBD cnn;
    cnn.fAbrir("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + copia);
    auto r = cnn.fExecuta("SELECT * FROM DateTest WHERE IDCol = 2");
    ASSERT_EQ(r.RecordCount(), 1);
    // The damaged cells read as null while the rest of the row and the other rows still read.
    EXPECT_TRUE(r.Valor("DateTimeCol").isNull());
    EXPECT_TRUE(r.Valor("TimeCol").isNull());
    EXPECT_EQ(r.Valor("LongTextCol").toString(), QStringLiteral("Year 9999"));
    EXPECT_EQ(cnn.fExecuta("SELECT COUNT(*) AS n FROM DateTest").Valor("n").toInt(), 6);
}
