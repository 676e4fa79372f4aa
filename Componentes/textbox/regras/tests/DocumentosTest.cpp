#include <Com/ErroCom.h>
#include <Lintra/regras/Documentos.h>

#include <Testes/TestSupport.h>

#include <gtest/gtest.h>

using namespace Lintra;

namespace {
struct Caso
{
    const char* texto;
    bool valido;
};
constexpr int formatoNenhum = 0;
constexpr int formatoCnpj = 9;
constexpr int formatoCep = 10;
constexpr int formatoCpf = 11;
constexpr int formatoIe = 19;
} // namespace

TEST(Documentos, OnlyDigits)
{
    EXPECT_EQ(OnlyDigits(QStringLiteral("123.456.789-01")), QStringLiteral("12345678901"));
    EXPECT_EQ(OnlyDigits(QString::fromUtf8("a1b2 ³")), QStringLiteral("12"));
    EXPECT_EQ(OnlyDigits(QString()), QString());
}

TEST(Documentos, Cpf)
{
    const Caso casos[] = {
        {"123.456.789-09", true},
        {"12345678909", true},
        {" 123 456 789 / 09 ", true}, // any punctuation is ignored
        {"123.456.789-00", false},
        {"123.456.789-19", false}, // first check digit wrong
        {"529.982.247-25", true},
        {"529.982.247-24", false}, // second check digit wrong
        {"1234567890", false},     // ten digits
        {"123456789090", false},   // twelve digits
        {"000.000.000-00", true},  // a repeated digit is not refused
        {"111.111.111-11", true},
        {"999.999.999-99", true},
        {"", false},
        {"abc", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidCPF(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

TEST(Documentos, Cnpj)
{
    const Caso casos[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.222.333/0001-80", false},
        {"11.222.333/0001-91", false}, // first check digit wrong
        {"00.000.000/0000-00", false}, // all zeros
        {"1122233300018", false},      // thirteen digits
        {"112223330001811", false},
        {" 11.222.333/0001-81", true}, // the mask's leading blank
        {"60543121", true},            // eight digits, Luhn digit
        {"60543129", false},
        {"00000000", false},
        {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidCNPJ(QString::fromLatin1(c.texto)), c.valido) << c.texto;
}

TEST(Documentos, CnpjAlfanumerico)
{
    const Caso casos[] = {
        {"12.ABC.345/01DE-35", true},
        {"12ABC34501DE35", true},
        {"12.abc.345/01de-35", true}, // lower case reads as upper case
        {" 12.ABC.345/01DE-35", true},
        {"12.ABC.345/01DE-36", false},  // second check digit changed
        {"12.ABC.345/01DE-45", false},  // first check digit changed
        {"12.ABD.345/01DE-35", false},  // a letter changed
        {"12.ABC.345/01DE-3E", false},  // a check digit is never a letter
        {"12.ABC.345/01DE-35X", true},  // a letter past the twelve places is dropped
        {"X12.ABC.345/01DE-35", false}, // but not one before them
        {"AB.CDE.FGH/IJKL-80", true},   // letters in all twelve places
        {"AB.CDE.FGH/IJKL-00", false},
        {"ZZ.ZZZ.ZZZ/0001-91", true},
        {"6054312A", false}, // the eight-place root is numeric only
        {"12.ÁBC.345/01DE-35", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValidCNPJ(QString::fromUtf8(c.texto)), c.valido) << c.texto;
}

TEST(Documentos, CaracteresCnpj)
{
    EXPECT_EQ(caracteresCnpj(QStringLiteral("12.abc.345/01de-35")),
              QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(caracteresCnpj(QStringLiteral("11.222.333/0001-81")),
              QStringLiteral("11222333000181"));
    EXPECT_EQ(caracteresCnpj(QStringLiteral("ABCDEFGHIJKLMN12")), QStringLiteral("ABCDEFGHIJKL12"));
    EXPECT_EQ(caracteresCnpj(QString::fromUtf8("ç1ıſ2")), QStringLiteral("12"));
    EXPECT_EQ(caracteresCnpj(QString()), QString());
}

TEST(Documentos, ValidaCampoPeloFormato)
{
    EXPECT_TRUE(validaCampo(formatoCpf, QStringLiteral("123.456.789-09"), {}));
    EXPECT_FALSE(validaCampo(formatoCpf, QString(), {}));
    EXPECT_TRUE(validaCampo(formatoCnpj, QStringLiteral(" 11.222.333/0001-81"), {}));
    EXPECT_FALSE(validaCampo(formatoCnpj, QString(), {}));
    for (int outro : {formatoNenhum, formatoCep, 2, 18})
        EXPECT_TRUE(validaCampo(outro, QString(), {})) << outro;
    EXPECT_TRUE(validaCampo(formatoCep, QStringLiteral("qualquer coisa"), {}));
}

TEST(Documentos, InscricaoRuralDeSaoPauloChegaComOP)
{
    const struct
    {
        const char* uf;
        const char* texto;
        bool valido;
    } casos[] = {
        {"SP", "P-01100424.3/002", true},
        {"SP", "p-01100524.0/002", true},
        {" sp ", " P011004243002", true},
        {"SP", "P-01100424.4/002", false}, // check digit wrong
        {"SP", "P645098352111", false},    // no 0 after the P
        {"SP", "011004243002", false},     // the producer number without its P
        {"SP", "110.042.490.114", true},
        // elsewhere only the digits count, as before
        {"RJ", "P99.999.99-3", true},
        {"RJ", "P-01100424.3/002", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(validaCampo(formatoIe, QString::fromLatin1(c.texto), {QString::fromLatin1(c.uf)}),
                  c.valido)
            << c.uf << " " << c.texto;
}

TEST(Documentos, ValidaCampoInscricaoEstadual)
{
    EXPECT_TRUE(validaCampo(formatoIe, QStringLiteral("110.042.490.114"), {QStringLiteral("SP")}));
    EXPECT_FALSE(validaCampo(formatoIe, QStringLiteral("110.042.490.115"), {QStringLiteral("SP")}));
    EXPECT_TRUE(validaCampo(formatoIe, QStringLiteral("99.999.99-3"), {QStringLiteral("RJ"), 7}));
    EXPECT_FALSE(validaCampo(formatoIe, QStringLiteral("99.999.99-3"), {QStringLiteral("SP")}));
    try {
        validaCampo(formatoIe, QStringLiteral("110042490114"), {});
        ADD_FAILURE() << "no state code did not raise";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
}
