/*
 * Tests the stand-alone helpers behind formatting. These build number masks for a count of decimal
 * places and pick the mask for each format code. They also collapse spaces, apply the ChangeChar
 * translation to a key and count characters. LimitDecimals decides, against a CaixaFalsa, whether
 * a key may enter a numeric text that has a fixed number of decimal places.
 */
#include "CaixaFalsa.h"
#include <Testes/TestSupport.h>

#include <Lintra/Formatos.h>
#include <Lintra/modFuncoes.h>

#include <gtest/gtest.h>

using namespace Lintra;

// The float and currency masks group thousands and the percent mask does not. Each adds one "0"
// per decimal place after a point, and zero places leave the point out.
TEST(Formatos, NumberMasksFollowTheDecimalPlaces)
{
    struct Caso
    {
        int casas;
        const char *flutuante, *moeda, *porcento;
    };
    const Caso casos[] = {
        {0, "#,##0", "R$ #,##0", "% #0"},
        {1, "#,##0.0", "R$ #,##0.0", "% #0.0"},
        {2, "#,##0.00", "R$ #,##0.00", "% #0.00"},
        {3, "#,##0.000", "R$ #,##0.000", "% #0.000"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FloatMask(c.casas), c.flutuante);
        EXPECT_EQ(CurrencyMask(c.casas), c.moeda);
        EXPECT_EQ(PercentMask(c.casas), c.porcento);
    }
}

// Only the custom format takes its mask from the second argument. The no-format, calculator and IE
// codes, and codes outside the table such as 20 or -1, give an empty mask.
TEST(Formatos, MaskOfEveryFormat)
{
    const std::pair<int, const char*> casos[] = {
        {Lntr_Format_No_Format, ""},
        {Lntr_Format_Custom, "0.0 \"kg\""},
        {Lntr_Format_Float_Numbers, "#,##0.00"},
        {Lntr_Format_Int_Numbers, "#,##0"},
        {Lntr_Format_Currency, "R$ #,##0.00"},
        {Lntr_Format_Percent, "% #0.00"},
        {Lntr_Format_ShortDate, "dd/mm/yyyy"},
        {Lntr_Format_LongDate, "dd \"de\" mmmm \"de\" yyyy"},
        {Lntr_Format_Time, "hh:mm:ss"},
        {Lntr_Format_CNPJ, "@@@.@@@.@@@/@@@@-@@"},
        {Lntr_Format_CEP, "@@@@@-@@@"},
        {Lntr_Format_CPF, "@@@.@@@.@@@-@@"},
        {Lntr_Format_Month, "mm"},
        {Lntr_Format_Long_Month, "mmmm"},
        {Lntr_Format_Short_Month, "mmm"},
        {Lntr_Format_WeekDay, "dd"},
        {Lntr_Format_Long_WeekDay, "dddd"},
        {Lntr_Format_Short_WeekDay, "ddd"},
        {Lntr_Format_Calculated, ""},
        {Lntr_Format_IE, ""},
        {20, ""},
        {-1, ""},
    };
    for (auto [formato, mascara] : casos)
        EXPECT_EQ(GetFormatMask(formato, QStringLiteral("0.0 \"kg\""), 2),
                  QString::fromUtf8(mascara))
            << formato;
    // The long-date mask is 22 characters with its quoted "de" parts, even when no custom mask is
    // passed.
    EXPECT_EQ(GetFormatMask(Lntr_Format_LongDate, {}, 2).size(), 22);
}

TEST(Formatos, CollapseSpaces)
{
    // Runs of spaces shrink to one and spaces at both ends are removed.
    EXPECT_EQ(CollapseSpaces("  a   b  "), "a b");
    EXPECT_EQ(CollapseSpaces("a\t\tb "), "a\t\tb"); // only the space character counts
    EXPECT_EQ(CollapseSpaces("   "), "");
}

// The pairs string is searched only for the key's first position. In "abba", 'b' is first met as
// the target of the a-b pair, so the later b-a pair never applies. 'c' in "abcd" maps to 'd'.
TEST(Formatos, ChangeCharLooksAtTheFirstOccurrenceOnly)
{
    struct Caso
    {
        QChar tecla;
        const char* pares;
        QChar resultado;
    };
    const Caso casos[] = {
        {'\'', "'`", '`'},  {'`', "'`", '`'}, {'a', "abba", 'b'},
        {'b', "abba", 'b'}, // b is first found where it is a replacement
        {'x', "abba", 'x'}, {'a', "", 'a'},   {'A', "abba", 'A'}, // case-sensitive
        {'c', "abcd", 'd'},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TranslateChangeChar(c.tecla.unicode(), QString::fromUtf8(c.pares)),
                  c.resultado.unicode())
            << QString(c.tecla).toStdString() << " in " << c.pares;
}

TEST(Formatos, CountChar)
{
    EXPECT_EQ(CountChar("1,2,3", ","), 2);
    EXPECT_EQ(CountChar("123", ","), 0);
    EXPECT_EQ(CountChar("", ","), 0);
    // An empty text or an empty search string counts zero.
    EXPECT_EQ(CountChar("abc", ""), 0);
}

// LimitDecimals takes the key by reference and sets it to 0 to refuse it. A digit is refused only
// when the caret is after the separator and the places are already full. A separator is refused
// wherever the caret is if the text has one. Backspace (8) and Esc (27) always pass.
TEST(Formatos, LimitDecimals)
{
    struct Caso
    {
        const char* texto;
        int caret;
        char tecla;
        bool passa;
    };
    const Caso casos[] = {
        {"12,34", 5, '5', false}, // places full
        {"12,34", 1, '5', true},  // before the comma
        {"12,34", 2, '5', true},  // right before the comma
        {"12,34", 3, '5', false}, // right after it
        {"12,34", 5, ',', false}, // a second separator, wherever the caret is
        {"12,34", 0, ',', false}, {"12,34", 5, 8, true}, // Backspace
        {"12,34", 5, 27, true},                          // Esc
        {"12,3", 4, '5', true},   {"12", 2, '5', true},  {"12", 2, ',', true},
    };
    for (const auto& c : casos) {
        // A fresh box per row with text and caret set directly. nucleo stays null, so no core is
        // involved.
        Teste::CaixaFalsa caixa;
        caixa.txt = c.texto;
        caixa.cursor = c.caret;
        int k = c.tecla;
        LimitDecimals(caixa, k, 2, ',');
        EXPECT_EQ(k != 0, c.passa) << c.texto << " caret " << c.caret << " key " << int(c.tecla);
    }
    // The selection is not looked at: with the places full, a key typed over them is refused.
    Teste::CaixaFalsa caixa;
    caixa.txt = "12,34";
    caixa.selecionar(3, 2);
    int k = '9';
    LimitDecimals(caixa, k, 2, ',');
    EXPECT_EQ(k, 0);
}
