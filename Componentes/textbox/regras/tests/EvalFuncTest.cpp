/*
 * Tests the expression evaluator through two entry points. valorCalculado returns its result as
 * text with a comma for the decimal point and, given a mask, hands a successful value to a
 * formatter. Evaluate returns the same value with a dot. Input errors come back as "*ERR-" texts.
 * Results out of range, powers with no real value and a full slot table instead raise Com::ErroCom
 * with numbers 6, 5 and 9.
 */
#include <Com/ErroCom.h>
#include <Lintra/regras/EvalFunc.h>

#include <QStringList>

#include "ImprimeQString.h"

#include <gtest/gtest.h>

using namespace Lintra;

namespace {

// One table row: the expression as typed and the exact text the evaluator must return for it.
struct Caso
{
    const char* texto;
    const char* esperado;
};

// An empty mask and no formatter, so the bare comma-decimal result comes back untouched.
QString semMascara(const QString& texto)
{
    return valorCalculado(texto, QString(), nullptr);
}

} // namespace

TEST(EvalFunc, ResultadosSemMascara)
{
    // Some rows pin down grouping. "2^3^2" is 64, so powers group from the left, and "-2^2" is 4,
    // so the sign binds before the power. "1/3*3" is 1 while "(1/3)*3" is ",9999", because the
    // bracketed quotient is cut to ,3333 first. In "3.5.1*2" the second point ends the number and
    // the rest of the digits are dropped, giving 3,5 times 2. A zero before the point is never
    // shown.
    const Caso casos[] = {
        {"1+2", "3"},
        {"2*(3+4)", "14"},
        {"10/4", "2,5"},
        {"1/2", ",5"},
        {"1/3", ",3333"},
        {"1/3*3", "1"},
        {"(1/3)*3", ",9999"},
        {"2^10", "1024"},
        {"2^3^2", "64"},
        {"-2^2", "4"},
        {"8-3-2", "3"},
        {"2*-3", "-6"},
        {"5-(2-3)", "6"},
        {"2(3)", "23"},
        {"( 1 + 2 ) * 3", "9"},
        {"()", "0"},
        {"2*", "0"},
        {"2^", "1"},
        {"", "*ERR-?"},
        {"   ", "*ERR-?"},
        {"2a", "*ERR-TOKEN"},
        {"2,5", "*ERR-TOKEN"},
        {"(2", "*ERR-()"},
        {")(", "*ERR-()"},
        {"(1))+((2)", "*ERR-()"},
        {"+2", "*ERR-SINAL"},
        {"*2", "*ERR-SINAL"},
        {"2-*3", "*ERR-SINAL"},
        {"2+", "*ERR-SINAL"},
        {"5/0", "*ERR-DIV"},
        {"5/(2-2)", "*ERR-DIV"},
        {"2/", "*ERR-DIV"},
        {"3.5.1", "3,5"},
        {"3.5.1*2", "7"},
        {"-.5+1", ",5"},
        {"1-1.5", "-,5"},
        {"2--3", "5"},
        {"2+-3", "-1"},
        {"2-+3", "-1"},
        {"2++3", "5"},
        {"((((1+1))))*2", "4"},
        {"2^-1", ",5"},
        {"0.00005", "0"}, // halves of the fourth decimal go to the even neighbour
        {"0.00015", ",0002"},
        {"0.000250001", ",0003"},
    };
    // Each row is checked on its own, and its input is streamed into the failure message so the
    // failing expression is named.
    for (const Caso& c : casos)
        EXPECT_EQ(semMascara(QString::fromLatin1(c.texto)), QString::fromLatin1(c.esperado))
            << c.texto;
}

TEST(EvalFunc, OperadoresSemOperando)
{
    // A sign pair or two operators with nothing between them is a misplaced sign, never
    // a number made up from the remains.
    for (const char* texto : {"2--", "2+-", "2**3", "2*/3", "2^*3", "2/^3", "(2-)*3"})
        EXPECT_EQ(Evaluate(QString::fromLatin1(texto)), QStringLiteral("*ERR-SINAL")) << texto;
}

// The last two rows sit exactly on the largest and smallest results accepted. One step past the
// top is the first case that must raise error 6 below.
TEST(EvalFunc, EvaluateDevolvePontoDecimal)
{
    EXPECT_EQ(Evaluate(QStringLiteral("10/4")), QStringLiteral("2.5"));
    EXPECT_EQ(Evaluate(QStringLiteral("-1/2")), QStringLiteral("-.5"));
    EXPECT_EQ(Evaluate(QStringLiteral("922337203685477.5807")),
              QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(Evaluate(QStringLiteral("-922337203685477.5807-.0001")),
              QStringLiteral("-922337203685477.5808"));
}

TEST(EvalFunc, ErrosDaPlataforma)
{
    const struct
    {
        const char* texto;
        int numero;
    } casos[] = {
        {"922337203685477.5807+.0001", 6}, // beyond the currency type
        {"922337203685478", 6},
        {"10^400", 6}, // beyond the doubles
        {"10^300*10^300", 6},
        {"(0-8)^.5", 5}, // no real power
        {"-8^(1/3)", 5},
    };
    // Every row must throw. A returned result is a failure and is reported together with the text
    // it gave.
    for (const auto& c : casos) {
        try {
            const QString r = Evaluate(QString::fromLatin1(c.texto));
            ADD_FAILURE() << c.texto << " gave " << r.toStdString();
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, c.numero) << c.texto;
        }
    }
}

TEST(EvalFunc, CemPartesNumGrupo)
{
    // 50 numbers and 49 "+" fill 99 slots; one more pair overflows the table.
    QString cabe = QStringLiteral("1");
    for (int i = 0; i < 49; ++i)
        cabe += QStringLiteral("+1");
    // Fifty ones and forty-nine plus signs still fit and sum to 50. Appending "+1" must raise
    // error 9 instead of returning 51.
    EXPECT_EQ(Evaluate(cabe), QStringLiteral("50"));
    try {
        Evaluate(cabe + QStringLiteral("+1"));
        ADD_FAILURE() << "101 slots did not raise";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
    // each group has its own table
    EXPECT_EQ(Evaluate('(' + cabe + ")+(" + cabe + ')'), QStringLiteral("100"));
}

TEST(EvalFunc, ComMascara)
{
    // The formatter stub records every value and mask it receives and answers a fixed word. The
    // test can then see that it got the comma-decimal "1234,5", and that the error text and the
    // unmasked call never reached it.
    QStringList chamadas;
    const Formatador formatar = [&chamadas](const QString& valor, const QString& mascara) {
        chamadas << valor + '|' + mascara;
        return QStringLiteral("formatado");
    };
    const QString mascara = QStringLiteral("#,##0.00");
    EXPECT_EQ(valorCalculado(QStringLiteral("1234.5"), mascara, formatar),
              QStringLiteral("formatado"));
    EXPECT_EQ(chamadas, QStringList{QStringLiteral("1234,5|#,##0.00")});
    // error texts and unmasked formats come back as they are
    EXPECT_EQ(valorCalculado(QStringLiteral("5/0"), mascara, formatar), QStringLiteral("*ERR-DIV"));
    EXPECT_EQ(valorCalculado(QStringLiteral("1/2"), QString(), formatar), QStringLiteral(",5"));
    EXPECT_EQ(chamadas.size(), 1);
}
