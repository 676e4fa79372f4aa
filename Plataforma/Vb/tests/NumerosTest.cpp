/*
 * Checks the number helpers: halves to even in arredondarPar and arredondar, Val's leading-number
 * reading and hex or octal wrapping, lerNumero and IsNumeric on pt-BR texts, CInt and CLng with
 * their errors, and CStr and CStrSimples choosing between full and exponent forms.
 */
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <gtest/gtest.h>

using namespace Vb;

TEST(Numeros, HalvesGoToEven)
{
    // Negative halves go to the even neighbour too: -2.5 is -2 and -1.5 is -2.
    const std::pair<double, double> casos[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2},
                                               {-1.5, -2}, {2.4, 2}, {2.6, 3}, {-0.4, -0.0}};
    for (auto [v, r] : casos)
        EXPECT_EQ(arredondarPar(v), r) << v;
    // 2.675 is stored just below its written value yet rounds up; 0.125 goes down to the even
    // 0.12.
    EXPECT_DOUBLE_EQ(arredondar(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(arredondar(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(arredondar(12.345, 1), 12.3);
}

TEST(Numeros, ValReadsTheLeadingNumber)
{
    // "1,5" stops at the comma, "1e" has no exponent digits, and "&hffff" is four hex digits, so a
    // 16-bit -1.
    const std::pair<const char*, double> casos[] = {
        {"123abc", 123}, {"  1 2 3", 123}, {"1.5", 1.5}, {"1,5", 1}, {"-3.25e2x", -325},
        {"abc", 0},      {"", 0},          {"&HFF", 255}, {"&hffff", -1}, {"&O17", 15},
        {".5", 0.5},     {"1e", 1},        {"+7", 7}};
    for (auto [t, v] : casos)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(t)), v) << t;
}

TEST(Numeros, ValOfWideHexWrapsAndPastSixtyFourBitsOverflows)
{
    // The width comes from the digits written: eight digits wrap at 32 bits, so "&H0000FFFF" stays
    // positive, while leading zeros past sixteen digits still read 1.
    EXPECT_DOUBLE_EQ(Val("&HFFFFFFFF"), -1);
    EXPECT_DOUBLE_EQ(Val("&H0000FFFF"), 65535);
    EXPECT_DOUBLE_EQ(Val("&H7FFFFFFFFFFFFFFF"), 9223372036854775807.0);
    EXPECT_DOUBLE_EQ(Val("&HFFFFFFFFFFFFFFFF"), -1);
    EXPECT_DOUBLE_EQ(Val("&H00000000000000000001"), 1);
    EXPECT_DOUBLE_EQ(Val("&O1777777777777777777777"), -1);
    // More than 64 bits raises overflow even when a stray character follows the digits.
    for (const char* t :
         {"&H10000000000000000", "&HFFFFFFFFFFFFFFFFFFFF)", "&O2000000000000000000000"}) {
        try {
            Val(QString::fromLatin1(t));
            ADD_FAILURE() << t;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, Com::Erros::Estouro) << t;
        }
    }
}

TEST(Numeros, PtBrNumbersAreRecognised)
{
    // "1." is refused because a dot must sit between digits, "1,2,3" because only one comma is
    // allowed, and "5-" and "(3)" are negative.
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"R$ 10,50", 10.5}, {"-5", -5},
        {"5-", -5},            {"(3)", -3},          {"1e3", 1000},      {"abc", std::nullopt},
        {"", std::nullopt},    {"1,2,3", std::nullopt}, {"1.", std::nullopt}, {"&H10", 16},
        {" 42 ", 42}};
    for (const auto& [t, v] : casos)
        EXPECT_EQ(lerNumero(QString::fromUtf8(t)), v) << t;
    EXPECT_TRUE(IsNumeric(QString("12,5")));
    EXPECT_FALSE(IsNumeric(QVariant()));
    EXPECT_TRUE(IsNumeric(3));
}

TEST(Numeros, IntegerConversionsRaiseOverflow)
{
    // CInt rounds halves to even: "2,5" gives 2 and 3.5 gives 4; one past 32767 overflows.
    EXPECT_EQ(CInt(QString("2,5")), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(32767), 32767);
    EXPECT_EQ(CLng(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    try {
        CInt(32768);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 6);
    }
    try {
        CLng(QString("x"));
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 13);
    }
    // 2147483647.5 rounds to the even 2147483648, past Long's range.
    EXPECT_THROW(CLng(2147483647.5), Com::ErroCom);
}

TEST(Numeros, CStrUsesCommaAndFifteenDigits)
{
    const std::pair<double, const char*> casos[] = {
        {1.5, "1,5"}, {-0.25, "-0,25"}, {100, "100"}, {1e16, "1E+16"}, {0, "0"},
        {0.1 + 0.2, "0,3"}, {123456789012345.0, "123456789012345"}, {0.0001, "0,0001"}};
    for (auto [v, t] : casos)
        EXPECT_EQ(CStr(v), QString::fromUtf8(t)) << t;
}

// Written out in full unless that takes more than 15 digits (7 for a Single), counting the
// zeros between the point and the first significant digit.
TEST(Numeros, CStrTakesTheExponentFormWhenTheFullFormNeedsMoreDigits)
{
    // Each pair is a Double and its expected CStr; the zeros after the point count, so
    // 0.012345678901234 fits in 15 digits while 0.0123456789012345 does not.
    const std::pair<double, const char*> duplos[] = {
        {1.0 / 3, "0,333333333333333"},
        {1.0 / 30, "3,33333333333333E-02"},
        {-1.0 / 30, "-3,33333333333333E-02"},
        {double(0.01f) + 0.01, "1,99999997764826E-02"},
        {0.0001234, "0,0001234"},
        {-0.0001234, "-0,0001234"},
        {0.01, "0,01"},
        {0.012345678901234, "0,012345678901234"},
        {0.0123456789012345, "1,23456789012345E-02"},
        {1e-15, "0,000000000000001"},
        {1.5e-15, "1,5E-15"},
        {1e-16, "1E-16"},
        {-1.234e-14, "-1,234E-14"},
        {1e-100, "1E-100"},
        {0.0999999999999999999, "0,1"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-1234567890123456.0, "-1,23456789012346E+15"},
        {1e100, "1E+100"},
        {1200, "1200"},
        {12.5, "12,5"},
        {-0.5, "-0,5"},
    };
    for (auto [v, t] : duplos)
        EXPECT_EQ(CStr(v), QString::fromUtf8(t)) << t;

    // The same rule at 7 digits: 0.00001 fits, while 0.00001234 needs 4 zeros plus 4 digits, 8, so
    // it takes the exponent form.
    const std::pair<float, const char*> simples[] = {
        {0.1f, "0,1"},
        {1.0f / 3, "0,3333333"},
        {1.0f / 30, "3,333334E-02"},
        {-1.0f / 30, "-3,333334E-02"},
        {0.01f, "0,01"},
        {0.00001f, "0,00001"},
        {0.00001234f, "1,234E-05"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1,234568E+07"},
        {-2.5f, "-2,5"},
        {0.0f, "0"},
    };
    for (auto [v, t] : simples)
        EXPECT_EQ(CStrSimples(v), QString::fromUtf8(t)) << t;
}
