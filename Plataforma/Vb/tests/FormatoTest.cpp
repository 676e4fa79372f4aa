/*
 * Checks Format under number, character and date masks, on texts and on values. Most cases are
 * texts run through verificar; direct calls cover numbers, QDate and QDateTime values, serial
 * dates, Empty and Singles.
 */
#include <Com/ErroCom.h>
#include <Vb/Datas.h>
#include <Vb/Formato.h>

#include <QDate>
#include <gtest/gtest.h>

using namespace Vb;

namespace {
struct Caso
{
    const char* texto;
    const char* mascara;
    const char* esperado;
};

// Each case is UTF-8 text, mask and expected result; a failure prints the text and the mask.
void verificar(const std::vector<Caso>& casos)
{
    for (const auto& c : casos)
        EXPECT_EQ(Format(QString::fromUtf8(c.texto), QString::fromUtf8(c.mascara)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " | " << c.mascara;
}
} // namespace

TEST(Formato, NumberMasks)
{
    // The mask uses ',' for grouping and '.' for the decimal place while the output is pt-BR; a
    // minus goes before any literal prefix, as in "-R$ 1.234,50", and digits beyond the
    // placeholders stay at the left, so "123456" under "00-00" is "1234-56".
    verificar({
        {"1234,5", "#,##0.00", "1.234,50"},
        {"1234,56", "#,##0", "1.235"},
        {"1234,5", "R$ #,##0.00", "R$ 1.234,50"},
        {"1234,56", "R$ #,##0", "R$ 1.235"},
        {"1234,5", "R$ #,##0.000", "R$ 1.234,500"},
        {"0,125", "% #0.00", "% 12,50"},
        {"12,5", "% #0.00", "% 1250,00"},
        {"0,5", "0.00%", "50,00%"},
        {"-1234,5", "#,##0.00", "-1.234,50"},
        {"-1234,5", "R$ #,##0.00", "-R$ 1.234,50"},
        {"1234567,891", "#,##0.000", "1.234.567,891"},
        {"10000000000000", "#,##0.00", "10.000.000.000.000,00"},
        {"999", "#,##0", "999"},
        {"0", "#,##0.00", "0,00"},
        {"0,5", "#.##", ",5"},
        {"1234", "00000", "01234"},
        {"123456", "00-00", "1234-56"},
        {"5", "0.0#", "5,0"},
        {"5,25", "0.0#", "5,25"},
        {"5", "0 \"kg\"", "5 kg"},
        {"5", "0 \\k\\g", "5 kg"},
    });
}

TEST(Formato, NumberRoundingAndSign)
{
    // Unlike arredondarPar, Format rounds halves away from zero. A second section shows negatives
    // without their minus, a third shows zero, and an empty second section falls back to the first
    // with a minus.
    verificar({
        {"2,675", "0.00", "2,68"}, // decided on the written digits, not the binary value
        {"2,5", "0", "3"},         // halves away from zero
        {"-2,5", "0", "-3"},
        {"0,995", "0.00", "1,00"},   // carry into the whole part
        {"999,5", "#,##0", "1.000"}, // carry adds a digit and a group
        {"-0,001", "0.00", "0,00"},  // no minus on a value that rounds to zero
        {"-5", "0.00;(0.00)", "(5,00)"},
        {"0", "0;-0;\"zero\"", "zero"},
        {"-5", "0;;\"zero\"", "-5"},
    });
}

TEST(Formato, NumberMaskLeavesWhatIsNotANumber)
{
    // A text that is not a pt-BR number, "12-3" included, is left as given.
    verificar({
        {"abc", "#,##0.00", "abc"},
        {"12-3", "#,##0.00", "12-3"},
        {"", "#,##0.00", ""},
        // Already masked texts: re-masking changes nothing.
        {"% 12,50", "% #0.00", "% 12,50"},
        {"R$ 1.234,50", "R$ #,##0.00", "R$ 1.234,50"},
        {"-R$ 1.234,50", "R$ #,##0.00", "-R$ 1.234,50"},
        {"1.234,50", "#,##0.00", "1.234,50"},
        {"50,00%", "0.00%", "50,00%"},
    });
    EXPECT_EQ(Format(12.5, "0.00"), "12,50");
    EXPECT_EQ(Format(-3, "#,##0"), "-3");
}

TEST(Formato, CharacterMasksFillFromTheRight)
{
    // Placeholders fill from the right, so a short text is padded with spaces at the left, while
    // '!' fills from the left; '>' and '<' change case, '&' adds no padding, and a second section
    // is used for the empty text.
    verificar({
        {"12345678901", "@@@.@@@.@@@-@@", "123.456.789-01"},
        {"123456789", "@@@.@@@.@@@-@@", "  1.234.567-89"},
        {"12345678901234", "@@@.@@@.@@@/@@@@-@@", " 12.345.678/9012-34"},
        {"123456789012345", "@@@.@@@.@@@/@@@@-@@", "123.456.789/0123-45"},
        {"12345678", "@@@@@-@@@", "12345-678"},
        {"123", "@@@@@-@@@", "     -123"},
        {"1234567", "@@@-@@", "12345-67"}, // nothing is lost: extra characters stay at the left
        {"abc", ">@@@", "ABC"},
        {"ABC", "<@@@", "abc"},
        {"ab", "!@@@", "ab "},
        {"ab", "&&&", "ab"},
        {"", "@@;\"vazio\"", "vazio"},
        // A text already in the mask's shape stays as it is.
        {"123.456.789-01", "@@@.@@@.@@@-@@", "123.456.789-01"},
        {" 12.345.678/9012-34", "@@@.@@@.@@@/@@@@-@@", " 12.345.678/9012-34"},
        {"  1.234.567-89", "@@@.@@@.@@@-@@", "  1.234.567-89"},
    });
    // A number under a character mask becomes its pt-BR text first, "1,5", and is then padded.
    EXPECT_EQ(Format(1.5, "@@@@"), " 1,5");
}

TEST(Formato, DateMasksUseOurOwnNames)
{
    // Mask letters are read in any case; "mm" right after an hour means minutes, "n" is minutes
    // too, and "y q w" give day of year, quarter and weekday with Sunday as 1: 31/12/2004 is day
    // 366 of a leap year, quarter 4, a Friday.
    verificar({
        {"05/03/2004", "dd/mm/yyyy", "05/03/2004"},
        {"5/3/04", "dd/mm/yyyy", "05/03/2004"},
        {"5-3-2004", "d/m/yy", "5/3/04"},
        {"05/03/2004", "dd \"de\" mmmm \"de\" yyyy", "05 de março de 2004"},
        {"05/03/2004 14:05:09", "hh:mm:ss", "14:05:09"},
        {"14:05", "hh:mm:ss", "14:05:00"},
        {"05/03/2004 14:05:09", "h:nn AM/PM", "2:05 PM"},
        {"05/03/2004 09:05:09", "hh:mm a/p", "09:05 a"},
        {"05/03/2004", "mm", "03"},
        {"05/03/2004", "mmmm", "março"},
        {"05/03/2004", "mmm", "mar"},
        {"05/03/2004", "dd", "05"},
        {"05/03/2004", "dddd", "sexta-feira"},
        {"05/03/2004", "ddd", "sex"},
        {"05/03/2004", "DD/MM/YYYY", "05/03/2004"},
        {"07/03/2004", "dddd", "domingo"},
        {"05/03/2004", "ddddd", "05/03/2004"},
        {"05/03/2004", "dddddd", "sexta-feira, 5 de março de 2004"},
        {"31/12/2004", "y q w", "366 4 6"},
        // Texts that are no date come back unchanged, plain numbers included.
        {"03", "mm", "03"},
        {"05", "dd", "05"},
        {"março", "mmmm", "março"},
        {"abc", "dd/mm/yyyy", "abc"},
        {"05 de março de 2004", "dd \"de\" mmmm \"de\" yyyy", "05 de março de 2004"},
        {"31/02/2004", "dd/mm/yyyy", "31/02/2004"},
    });
    EXPECT_EQ(Format(QDate(2004, 3, 5), "dd/mm/yyyy"), "05/03/2004");
    EXPECT_EQ(Format(QDateTime(QDate(2004, 3, 5), QTime(14, 5, 9)), "dd/mm/yyyy hh:nn"),
              "05/03/2004 14:05");
    EXPECT_EQ(Format(paraSerial(QDateTime(QDate(2004, 3, 5), QTime(0, 0))), "dd/mm/yyyy"),
              "05/03/2004");
}

TEST(Formato, DateMaskOnANumberOutsideYears100To9999Overflows)
{
    // Serial -657434 is 01/01/0100 and 2958465.5 is 31/12/9999 at noon; a serial outside those
    // days raises overflow.
    EXPECT_EQ(Format(-657434.0, "dd/mm/yyyy"), "01/01/0100");
    EXPECT_EQ(Format(2958465.5, "dd/mm/yyyy hh:nn"), "31/12/9999 12:00");
    for (double v : {1e20, -1e20, 2958466.0, -657435.0}) {
        try {
            Format(v, "d");
            ADD_FAILURE() << v;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, Com::Erros::Estouro) << v;
        }
    }
}

TEST(Formato, EmptyOrNullValues)
{
    // Empty gives an empty text under any mask; an empty mask gives the general text, a number in
    // CStr's form.
    EXPECT_EQ(Format(QVariant(), "#,##0"), "");
    EXPECT_EQ(Format(QString("abc"), ""), "abc");
    EXPECT_EQ(Format(2.5, ""), "2,5");
    // A Single shows its own seven digits, not the Double it widens to.
    EXPECT_EQ(Format(QVariant(0.1f), ""), "0,1");
    EXPECT_EQ(Format(QVariant(1.0f / 30), ""), "3,333334E-02");
}
