/*
 * Checks the layout rules of ButtonLayout on plain numbers, without any widget: where the caption
 * and the picture go for each alignment within a button's size, and which character of a caption
 * is its access key.
 */
#include <Clavet/ButtonLayout.h>

#include <gtest/gtest.h>

using Clavet::ButtonLayout;

TEST(ButtonLayout, CaptionOriginFollowsAlignmentAndMargin)
{
    // Each case gives an alignment, the button size sw x sh, the text size tw x th and the
    // expected rounded origin; the custom position 42, 43 plays no part for alignments 0 to 8.
    // Halves round to the even neighbour, as the 4.5 and 5.5 cases show.
    struct Caso
    {
        int alinhamento;
        double sw, sh, tw, th;
        QPoint esperado;
    };
    const Caso casos[] = {
        {0, 75, 25, 40, 13, {1, 0}},  // margin 0: 0.7 rounds to 1
        {0, 75, 26, 40, 13, {0, 0}},  // margin -0.5: 0.2 rounds to 0, -0.5 to 0
        {6, 75, 23, 40, 13, {18, 5}}, // 17.5 + 0.7
        {6, 75, 26, 40, 13, {19, 7}}, // 17.5 + 0.5 + 0.7; 6.5 + 0.5
        {6, 75, 23, 40, 14, {18, 4}}, // 4.5 goes to the even 4
        {6, 75, 23, 40, 12, {18, 6}}, // 5.5 goes to the even 6
        {1, 75, 23, 40, 13, {1, 5}},
        {2, 75, 23, 40, 13, {1, 10}},
        {3, 75, 23, 40, 13, {36, 0}}, // 35.7
        {4, 75, 23, 40, 13, {36, 5}},
        {5, 75, 23, 40, 13, {36, 10}},
        {7, 75, 23, 40, 13, {18, 0}},
        {8, 75, 30, 40, 13, {19, 18}}, // 17.5 + 1.2 = 18.7; 17 + 0.5 = 17.5 -> 18
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ButtonLayout::posicaoLegenda(c.alinhamento, c.sw, c.sh, c.tw, c.th, 42, 43),
                  c.esperado)
            << "alignment " << c.alinhamento << " height " << c.sh;
}

TEST(ButtonLayout, OtherAlignmentsUseTheCustomPosition)
{
    // Alignment 9 and any value outside 0 to 9 return the custom position unchanged, even a
    // negative coordinate.
    for (int alinhamento : {9, -1, 100})
        EXPECT_EQ(ButtonLayout::posicaoLegenda(alinhamento, 75, 23, 40, 13, 42, -3),
                  QPoint(42, -3));
    EXPECT_EQ(ButtonLayout::posicaoFigura(9, 75, 23, 16, 16, 2.5, 7.25), QPointF(2.5, 7.25));
}

TEST(ButtonLayout, PicturePositionIsNotRounded)
{
    // Centre of 75 x 23 with a 16 x 16 picture: x = (75 - 16) / 2 + 0.7 = 30.2 and y = (23 - 16) /
    // 2 = 3.5, kept as fractions.
    const QPointF centro = ButtonLayout::posicaoFigura(6, 75, 23, 16, 16, 0, 0);
    EXPECT_NEAR(centro.x(), 30.2, 1e-6);
    EXPECT_NEAR(centro.y(), 3.5, 1e-6);
    const QPointF alto = ButtonLayout::posicaoFigura(5, 80, 40, 16, 16, 0, 0);
    EXPECT_NEAR(alto.x(), 80 - 16 + 0.5 + 0.7, 1e-6);
    EXPECT_NEAR(alto.y(), 40 - 16 + 0.5, 1e-6);
}

TEST(ButtonLayout, AccessKeyRule)
{
    // The key is the character after the first lone ampersand, in lower case; a caption with no
    // such character yields a null QChar.
    const std::pair<const char*, QChar> casos[] = {
        {"&OK", QChar('o')},
        {"Sa&ir", QChar('i')},
        {"Tom && Jerry", QChar()},       // only a doubled pair
        {"Tom && Jerry &x", QChar('x')}, // pair, then a single ampersand before x
        {"a&&b&&c&d", QChar()},          // a second pair ends the search
        {"&&&x", QChar('x')},
        {"Sair&", QChar()}, // ampersand at the end
        {"a&&b&", QChar()},
        {"&", QChar()}, // one character
        {"X", QChar()},
        {"", QChar()},
        {"Salvar", QChar()},
        {"&Ção", QChar(u'ç')},
    };
    for (const auto& [legenda, tecla] : casos)
        EXPECT_EQ(ButtonLayout::teclaDeAcesso(QString::fromUtf8(legenda)), tecla) << legenda;
}
