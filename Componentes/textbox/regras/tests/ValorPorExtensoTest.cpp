/*
 * Tests the conversion of a money amount, given as box text plus the box's decimal point, into
 * Portuguese words for reais and centavos. It also tests the helpers behind it: textoDoValor and
 * valorDoTexto clean box text into a number, HundredsToWords and TensToWords name three- and
 * two-digit groups, and NumberToWords accepts text with an exponent. Every amount of one
 * quadrillion or more, reached directly, by rounding or by an exponent, must raise Com::ErroCom
 * number 9. Several cases guard running time as well as output, feeding tens of thousands of
 * digits or exponents in the hundreds of millions.
 */
#include <Com/ErroCom.h>
#include <Lintra/regras/ValorPorExtenso.h>

#include <Testes/TestSupport.h>

#include <gtest/gtest.h>

using namespace Lintra;

namespace {

// One row: the box text and the exact words expected for it.
struct Caso
{
    const char* texto;
    const char* esperado;
};

// Decodes UTF-8 literals so words with accents, such as "milhão", compare equal to the results.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(ValorPorExtenso, TabelaDeValores)
{
    // The rows fix how the words join. A leading one in reais reads "Hum", but a later one reads
    // "um". The last group, below a thousand, is joined with "e", while higher groups follow each
    // other with a comma, as in "Hum milhão, um mil e um reais". An amount whose thousands and
    // units are both zero ends in "de reais".
    const Caso casos[] = {
        {"1", "Hum real"},
        {"2", "Dois reais"},
        {"1,01", "Hum real e um centavo"},
        {"21,5", "Vinte e um reais e cinquenta centavos"},
        {"90,1", "Noventa reais e dez centavos"},
        {"100", "Cem reais"},
        {"101", "Cento e um reais"},
        {"115", "Cento e quinze reais"},
        {"999", "Novecentos e noventa e nove reais"},
        {"1000", "Hum mil reais"},
        {"1001", "Hum mil e um reais"},
        {"1100", "Hum mil e cem reais"},
        {"1234,56", "Hum mil e duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {"100000", "Cem mil reais"},
        {"1000000", "Hum milhão de reais"},
        {"1000000,5", "Hum milhão de reais e cinquenta centavos"},
        {"1000001", "Hum milhão e um reais"},
        {"1001001", "Hum milhão, um mil e um reais"},
        {"1002000", "Hum milhão, dois mil reais"},
        {"2000000", "Dois milhões de reais"},
        {"3000003", "Tres milhões e tres reais"},
        {"1234567,89", "Hum milhão, duzentos e trinta e quatro mil e quinhentos e sessenta e sete "
                       "reais e oitenta e nove centavos"},
        {"1000000000", "Hum bilhão de reais"},
        {"1000002000000", "Hum trilhão, dois milhões de reais"},
    };
    // Every row uses "," as the box's decimal point.
    for (const Caso& c : casos)
        EXPECT_EQ(valorPorExtenso(u(c.texto), QStringLiteral(",")), u(c.esperado)) << c.texto;
}

// The words for the bare "1234,56" are the reference. A currency prefix, grouping dots, or a dot
// used as the box's own point must all read the same.
TEST(ValorPorExtenso, ValorDaCaixaComMascaraOuSem)
{
    const QString esperado = valorPorExtenso(QStringLiteral("1234,56"), QStringLiteral(","));
    EXPECT_EQ(valorPorExtenso(QStringLiteral("R$ 1.234,56"), QStringLiteral(",")), esperado);
    EXPECT_EQ(valorPorExtenso(QStringLiteral("1.234,56"), QStringLiteral(",")), esperado);
    // with "." as the decimal point the box text is read with it
    EXPECT_EQ(valorPorExtenso(QStringLiteral("1234.56"), QStringLiteral(".")), esperado);
}

TEST(ValorPorExtenso, CentavosSemPassarPorPontoFlutuante)
{
    // The last row shows a rounding carry. 2,995 rounds to 300 cents, which becomes a third real
    // with no cents left, so no "centavos" part is written.
    const Caso casos[] = {
        // 0,29 and 1,15 have no exact binary form; the cents must survive anyway
        {"0,29", "Vinte e nove centavos"},
        {"1,15", "Hum real e quinze centavos"},
        {"999999999999999,99",
         "Novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e "
         "noventa e nove milhões, novecentos e noventa e nove mil e novecentos e noventa e nove "
         "reais e noventa e nove centavos"},
        // halves of a cent go up
        {"1,005", "Hum real e um centavo"},
        {"1,004", "Hum real"},
        {"2,995", "Tres reais"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(valorPorExtenso(u(c.texto), QStringLiteral(",")), u(c.esperado)) << c.texto;
}

// Amounts below one real begin straight with the cents. Any text that yields no number, the empty
// text included, reads "Zero reais". A minus anywhere makes the amount negative, so "12-3,4" is
// read as -123,4.
TEST(ValorPorExtenso, SemReaisZeroENegativos)
{
    const Caso casos[] = {
        {"0,01", "Um centavo"},
        {"0,5", "Cinquenta centavos"},
        {"0", "Zero reais"},
        {"", "Zero reais"},
        {"abc", "Zero reais"},
        {"-1", "Menos hum real"},
        {"12-3,4", "Menos cento e vinte e tres reais e quarenta centavos"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(valorPorExtenso(u(c.texto), QStringLiteral(",")), u(c.esperado)) << c.texto;
}

// One quadrillion is the first amount with no group name. 999999999999999,995 reaches it only once
// the half cent rounds up, and the twenty-digit text is far past it. Each must raise error 9 and
// never return words.
TEST(ValorPorExtenso, UmQuatrilhaoOuMaisNaoTemNome)
{
    for (const char* texto : {"1000000000000000", "999999999999999,995", "12345678901234567890"}) {
        try {
            valorPorExtenso(QString::fromLatin1(texto), QStringLiteral(","));
            ADD_FAILURE() << texto << " did not raise";
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, 9) << texto;
        }
    }
}

// The decimal point is passed in separately from the text. "1E+12" shows that an exponent in the
// text scales the amount, here to one trillion.
TEST(ValorPorExtenso, NumberToWordsComSeparadorDoControle)
{
    EXPECT_EQ(NumberToWords(QStringLiteral("21.5"), QStringLiteral(".")),
              QStringLiteral("Vinte e um reais e cinquenta centavos"));
    // the platform's own text of a large double reaches the same words
    EXPECT_EQ(NumberToWords(QStringLiteral("1E+12"), QStringLiteral(",")),
              QStringLiteral("Hum trilhão de reais"));
    EXPECT_THROW(NumberToWords(QStringLiteral("doze"), QStringLiteral(",")), Com::ErroCom);
}

TEST(ValorPorExtenso, ExpoenteLidoAlemDoNumeroNaoAndaMilhoesDeCasas)
{
    // Found by fuzzing: the number read stops early ("&H492"), while the digit walk took an
    // exponent of 709,551,615 from the digits further on and moved the point that far.
    const QByteArray entrada = QByteArray::fromBase64(
        "JzEBACZINDkyADRlMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDD/////////"
        "////////////////////////////////////KP///////////////////////////////////////////////////"
        "////////////////////////////////////////////zAwAAAAZDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMD"
        "AwNzA5NTUxNjE1");
    // The bytes before the first NUL give the separator, cut to at most two characters, and the
    // bytes after it give the number text.
    const qsizetype nul = entrada.indexOf('\0');
    const QString separador = QString::fromUtf8(entrada.left(nul)).left(2);
    const QString texto = QString::fromUtf8(entrada.mid(nul + 1));
    // Any words that come back are reported as a failure; only error 9 passes.
    try {
        ADD_FAILURE() << NumberToWords(texto, separador).toStdString();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
}

TEST(ValorPorExtenso, MilharesDeDigitosNaoCustamOQuadrado)
{
    // Tens of thousands of digits around the point: the point moves in one step.
    const QString zeros(60'000, QChar('0'));
    // Sixty thousand zeros after the comma put "12" sixty thousand and two places down, and the
    // exponent 60002 brings it back to twelve. The second call puts the same zeros in front of the
    // digits, where they add nothing.
    EXPECT_EQ(NumberToWords(QStringLiteral("0,") + zeros + QStringLiteral("12e60002"),
                            QStringLiteral(",")),
              QStringLiteral("Doze reais"));
    EXPECT_EQ(NumberToWords(zeros + QStringLiteral("12"), QStringLiteral(",")),
              QStringLiteral("Doze reais"));
}

TEST(ValorPorExtenso, ExpoenteEnormeNaoConstroiOsDigitos)
{
    // Found by fuzzing: the exponent was walked digit by digit, 205 million of them.
    EXPECT_EQ(NumberToWords(QStringLiteral("0e205000000"), QStringLiteral(",")),
              QStringLiteral("Zero reais"));
    // A zero stays zero whatever its exponent, and 1e-300 falls below one cent and reads as zero.
    // In the last call the twenty places after the comma are undone by e20, giving twelve.
    EXPECT_EQ(NumberToWords(QStringLiteral("-0,00e-999999999"), QStringLiteral(",")),
              QStringLiteral("Zero reais"));
    EXPECT_EQ(NumberToWords(QStringLiteral("1e-300"), QStringLiteral(",")),
              QStringLiteral("Zero reais"));
    EXPECT_EQ(NumberToWords(QStringLiteral("0,00000000000000000012e20"), QStringLiteral(",")),
              QStringLiteral("Doze reais"));
    // Once the exponent is applied each of these is at least a quadrillion; 0,1e17 is 10^16. So
    // all three must raise error 9.
    for (const char* texto : {"9e15", "0,1e17", "12e15"}) {
        try {
            NumberToWords(QString::fromLatin1(texto), QStringLiteral(","));
            ADD_FAILURE() << texto << " did not raise";
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, 9) << texto;
        }
    }
}

// The second argument of HundredsToWords settles the form of a lone one: 1 gives "hum" and 2 gives
// "um". An all-zero group gives an empty string from both helpers. TensToWords names 10 to 19 as
// single words and joins larger tens to their units with "e".
TEST(ValorPorExtenso, GruposEDezenas)
{
    EXPECT_EQ(HundredsToWords(QStringLiteral("001"), 1), QStringLiteral("hum"));
    EXPECT_EQ(HundredsToWords(QStringLiteral("001"), 2), QStringLiteral("um"));
    EXPECT_EQ(HundredsToWords(QStringLiteral("000"), 0), QString());
    EXPECT_EQ(HundredsToWords(QStringLiteral("200"), 2), QStringLiteral("duzentos"));
    EXPECT_EQ(HundredsToWords(QStringLiteral("010"), 10), QStringLiteral("dez"));
    EXPECT_EQ(HundredsToWords(QStringLiteral("170"), 170), QStringLiteral("cento e setenta"));
    EXPECT_EQ(TensToWords(QStringLiteral("01")), QStringLiteral("um"));
    EXPECT_EQ(TensToWords(QStringLiteral("00")), QString());
    EXPECT_EQ(TensToWords(QStringLiteral("19")), QStringLiteral("dezenove"));
    EXPECT_EQ(TensToWords(QStringLiteral("73")), QStringLiteral("setenta e tres"));
}

// Per the rows, textoDoValor keeps the digits and the first box decimal point, written as a comma.
// It moves any minus to the front and drops currency signs, spaces, grouping dots and later
// points. Text with no digits becomes "0". With an empty point every separator is dropped, so
// "1,5" reads 15. valorDoTexto must give the same number as a double.
TEST(ValorPorExtenso, ValorDoTexto)
{
    const struct
    {
        const char* texto;
        const char* ponto;
        const char* esperado;
        double valor;
    } casos[] = {
        {"R$ 1.234,56", ",", "1234,56", 1234.56},
        {"12-3", ",", "-123", -123},
        {"1,2,3", ",", "1,23", 1.23},
        {"-", ",", "0", 0},
        {"abc", ",", "0", 0},
        {"", ",", "0", 0},
        {"1,5", "", "15", 15},
        {"% 12,50", ",", "12,50", 12.5},
        {"1.234,50", ",", "1234,50", 1234.5},
        {"--5", ",", "-5", -5},
        {",5", ",", ",5", 0.5},
        {"5,", ",", "5,", 5},
        {"  1.234.567-89", ",", "-123456789", -123456789},
        // The box's own point is the decimal point, never digit grouping.
        {"1.5", ".", "1,5", 1.5},
        {"1,5", ".", "15", 15},
        {"1.234.5", ".", "1,2345", 1.2345},
        {"R$ 1.234,56", ".", "1,23456", 1.23456},
        // A "-" point is taken as the point, so it is no minus sign.
        {"12-3", "-", "12,3", 12.3},
    };
    for (const auto& c : casos) {
        // The point is read as Latin-1 and the text as UTF-8, so rows with accents or non-ASCII
        // signs are not garbled.
        const QString texto = QString::fromUtf8(c.texto), ponto = QString::fromLatin1(c.ponto);
        EXPECT_EQ(textoDoValor(texto, ponto), QString::fromLatin1(c.esperado)) << c.texto;
        EXPECT_DOUBLE_EQ(valorDoTexto(texto, ponto), c.valor) << c.texto << " with " << c.ponto;
    }
}
