/*
 * Checks the genre table and its two lookups: GenreName from number to name, and GenreFromText
 * from tag text to number, including bracketed numbers and the error raised when one is too large.
 */
#include <Com/ErroCom.h>
#include <Sonfeld/Generos.h>

#include <gtest/gtest.h>

using namespace Sonfeld;

TEST(Generos, TableSpellings)
{
    ASSERT_EQ(tabelaGeneros().size(), 148);
    // Spellings are pinned exactly as the table holds them, so changing any entry fails here.
    const std::pair<int, const char*> casos[] = {{0, "Blues"},
                                                 {17, "Rock"},
                                                 {40, "Alternative Rock"},
                                                 {64, "Native US"},
                                                 {118, "Rhytmic Soul"},
                                                 {123, "Acapella"},
                                                 {136, "Christian Gangsta"},
                                                 {140, "Contemporary C"},
                                                 {147, "SynthPop"}};
    for (const auto& [n, nome] : casos)
        EXPECT_EQ(GenreName(std::int16_t(n)), QString::fromLatin1(nome)) << n;
    for (const QString& nome : tabelaGeneros())
        EXPECT_FALSE(nome.contains(u',')) << nome.toStdString();
}

TEST(Generos, NameOfNumbersOutsideTheTableIsEmpty)
{
    // Only 0..147 have names; 255 and the int16 limits give an empty string.
    for (int n : {255, -1, 148, 32767, -32768})
        EXPECT_EQ(GenreName(std::int16_t(n)), QString()) << n;
}

TEST(Generos, FromText)
{
    // Names match without regard to case but with no trimming; a bare number gives itself only
    // inside 0..147 and 255 otherwise, with halves rounding to even (16.5 → 16, 17.5 → 18); a
    // bracketed number is taken as it stands, even 200 or -3; a bracket with no number gives 0.
    const std::pair<const char*, int> casos[] = {
        {"Rock", 17},       {"rOCK", 17},       {"Rock & Roll", 78},
        {"Soul", 42},       {"Punk", 43},       {"Eurodance", 54},
        {"Punk Rock", 121}, {"Drum Solo", 122}, {"17", 17},
        {"147", 147},       {"148", 255},       {"200", 255},
        {"17)Rock", 17},    {"16.5", 16},       {"17.5", 18},
        {"(148)", 148},     {"(200)", 200},     {"(17)", 17},
        {"(17)Rock", 17},   {"((17)", 255},     {"(RX)", 0},
        {"(CR)", 0},        {"(", 0},           {"(-3)", -3},
        {"", 255},          {"Rock ", 255},     {"Unknown", 255},
        {"-5", 255}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(GenreFromText(QString::fromLatin1(texto)), esperado) << texto;
}

TEST(Generos, EveryNameGoesBackToItsNumber)
{
    // Each name maps back to its own index, so no earlier entry matches it.
    for (int n = 0; n < 148; ++n)
        EXPECT_EQ(GenreFromText(GenreName(std::int16_t(n))), n);
}

TEST(Generos, NumberBehindParenthesisThatOverflowsIsAnError)
{
    // Bracketed values outside the int16 range throw ErroCom number 6, while 32767 is still
    // returned.
    for (const char* t : {"(32768)", "(-32769)", "(1e10)"}) {
        try {
            GenreFromText(QString::fromLatin1(t));
            ADD_FAILURE() << t;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, 6);
        }
    }
    EXPECT_EQ(GenreFromText("(32767)"), 32767);
}
