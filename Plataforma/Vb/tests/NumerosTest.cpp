#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <gtest/gtest.h>

using namespace Vb;

TEST(Numeros, HalvesGoToEven)
{
    const std::pair<double, double> casos[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2},
                                               {-1.5, -2}, {2.4, 2}, {2.6, 3}, {-0.4, -0.0}};
    for (auto [v, r] : casos)
        EXPECT_EQ(arredondarPar(v), r) << v;
    EXPECT_DOUBLE_EQ(arredondar(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(arredondar(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(arredondar(12.345, 1), 12.3);
}

TEST(Numeros, ValReadsTheLeadingNumber)
{
    const std::pair<const char*, double> casos[] = {
        {"123abc", 123}, {"  1 2 3", 123}, {"1.5", 1.5}, {"1,5", 1}, {"-3.25e2x", -325},
        {"abc", 0},      {"", 0},          {"&HFF", 255}, {"&hffff", -1}, {"&O17", 15},
        {".5", 0.5},     {"1e", 1},        {"+7", 7}};
    for (auto [t, v] : casos)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(t)), v) << t;
}

TEST(Numeros, PtBrNumbersAreRecognised)
{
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
