/*
 * Unit tests for the Utilvar value helpers. They cover null-to-empty conversion, reading numbers
 * from variants and pt-BR texts, the last index of a collection, emptying three shapes of
 * collection, the padded version key and the application version text. Most tests are
 * table-driven, and SCOPED_TRACE names the input that failed. The application-version test changes
 * the process-wide version and restores it before checking the explicit-version overload.
 */
#include <Utilvar/UtilValores.h>

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Utilvar;

TEST(Valores, NzTurnsNullIntoEmptyTextAndKeepsTheRest)
{
    EXPECT_EQ(fNz(QVariant()), QVariant(QString("")));
    // A null int variant still comes back as a QString, so fNz goes by null-ness and not only by
    // an invalid type.
    EXPECT_EQ(fNz(QVariant(QMetaType::fromType<int>())).metaType().id(), QMetaType::QString);
    EXPECT_EQ(fNz(QVariant(QMetaType::fromType<QString>())).toString(), "");
    // Zero, a double and false are values, not null, and come back unchanged.
    EXPECT_EQ(fNz(QVariant(0)), QVariant(0));
    EXPECT_EQ(fNz(QVariant(QString())).toString(), "");
    EXPECT_EQ(fNz(QVariant("abc")), QVariant("abc"));
    EXPECT_EQ(fNz(QVariant(2.5)), QVariant(2.5));
    EXPECT_EQ(fNz(QVariant(false)), QVariant(false));
}

TEST(Valores, NumeroReadsNumbersAndPtBrTexts)
{
    struct Caso
    {
        QVariant valor;
        double esperado;
    };
    const Caso casos[] = {
        {QVariant(), 0},
        {QVariant(QMetaType::fromType<double>()), 0},
        {QVariant(12), 12},
        {QVariant(-3.25), -3.25},
        {QVariant(qint64(5000000000)), 5000000000.0},
        {QVariant(true), -1},
        {QVariant(false), 0},
        {QVariant("1.234,5"), 1234.5},
        {QVariant("  7 "), 7},
        {QVariant("2,5"), 2.5},
        {QVariant("R$ 10,00"), 10},
        {QVariant(""), 0},
        {QVariant("abc"), 0},
        {QVariant(QDate(2020, 1, 1)), 0},
    };
    for (const auto& c : casos) {
        // Names the failing input in the output, since the loop runs many cases under one test.
        SCOPED_TRACE(c.valor.toString().toStdString());
        EXPECT_DOUBLE_EQ(fNumero(c.valor), c.esperado);
    }
}

TEST(Valores, UBoundIsTheLastIndexAndNegativeWhenEmpty)
{
    EXPECT_EQ(fUBound(QStringList{}), -1);
    EXPECT_EQ(fUBound(QStringList{"a"}), 0);
    EXPECT_EQ(
        fUBound(QString("Indefinido;Numérico Direito;Numérico Topo;Qwerty;Asdfg;Zxcvb").split(';')),
        5);
    // Any container with a size works, not only QStringList: three ints give 2.
    EXPECT_EQ(fUBound(std::vector<int>(3)), 2);
}

namespace {
// Has a Clear method, so the test expects fLimpaColecao to call it exactly once and leave no
// items.
struct ComClear
{
    int itens = 3;
    int chamadas = 0;
    void Clear()
    {
        ++chamadas;
        itens = 0;
    }
};
// A collection with only Count and Remove (1-based), like the keyed collections.
struct SoRemove
{
    QStringList itens{"a", "b", "c"};
    QStringList removidos;
    int Count() const { return int(itens.size()); }
    // Remove is 1-based. The expected removal order a, b, c means the items are removed front
    // first.
    void Remove(int i)
    {
        removidos << itens.at(i - 1);
        itens.removeAt(i - 1);
    }
};
} // namespace

TEST(Valores, LimpaColecaoEmptiesEveryKindOfCollection)
{
    QStringList lista{"x", "y"};
    fLimpaColecao(lista);
    EXPECT_TRUE(lista.isEmpty());
    ComClear c;
    fLimpaColecao(c);
    EXPECT_EQ(c.itens, 0);
    EXPECT_EQ(c.chamadas, 1);
    SoRemove r;
    fLimpaColecao(r);
    EXPECT_EQ(r.Count(), 0);
    EXPECT_EQ(r.removidos, (QStringList{"a", "b", "c"}));
}

TEST(Valores, VersaoNumeroTable)
{
    struct Caso
    {
        const char* versao;
        const char* esperado;
    };
    // Major and minor are padded to four digits each. A third part adds four more digits after the
    // minor, and a zero third part is dropped, so 1.0.0 equals 1.0. A leading space is skipped,
    // and trailing non-digits or unreadable text give zeros.
    const Caso casos[] = {
        {"1.9", "0001.0009"},       {"1.10", "0001.0010"},       {"2.0", "0002.0000"},
        {"10.0", "0010.0000"},      {"1", "0001.0000"},          {"1.0.0", "0001.0000"},
        {"1.0.1", "0001.00000001"}, {"1.2.30", "0001.00020030"}, {"", "0000.0000"},
        {" 3.01", "0003.0001"},     {"2.5beta", "0002.0005"},    {"abc", "0000.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        EXPECT_EQ(fVersaoNumero(c.versao), c.esperado);
    }
}

TEST(Valores, VersaoNumeroOrdersVersionsByTextAndByLeadingNumber)
{
    // Pairs (older, newer); the updater compares the leading decimal numbers.
    const std::pair<const char*, const char*> pares[] = {
        {"1.9", "1.10"},  {"2.0", "10.0"},   {"", "0.1"},
        {"1.0", "1.0.1"}, {"1.9.9", "1.10"}, {"0.9", "1"},
    };
    for (const auto& [antiga, nova] : pares) {
        SCOPED_TRACE(std::string(antiga) + " < " + nova);
        const QString a = fVersaoNumero(antiga), n = fVersaoNumero(nova);
        // Checked both as strings and as doubles. The fixed-width padding makes the two orders
        // agree, e.g. 0001.0009 < 0001.0010.
        EXPECT_LT(a, n);
        EXPECT_LT(a.toDouble(), n.toDouble());
    }
    EXPECT_EQ(fVersaoNumero("1.0"), fVersaoNumero("1.0.0"));
    // Leading zeros inside a part do not matter: 010 and 10 give the same key.
    EXPECT_EQ(fVersaoNumero("1.10"), fVersaoNumero("1.010"));
}

TEST(Valores, VersaoAppGivesThreeNumbers)
{
    // The process-wide version is saved so the test can restore it for other tests.
    const QString antes = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion("2.4");
    // A missing patch number is filled with 0, and an empty version gives 0.0.0.
    EXPECT_EQ(fVersaoApp(), "2.4.0");
    QCoreApplication::setApplicationVersion("");
    EXPECT_EQ(fVersaoApp(), "0.0.0");
    QCoreApplication::setApplicationVersion(antes);
    EXPECT_EQ(fVersaoApp(QVersionNumber(1, 3, 27)), "1.3.27");
}
