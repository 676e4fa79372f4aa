/*
 * Checks the byte order of RGB OLE colours, the palette lookup of system colours, and the rounding
 * from twips to pixels.
 */
#include <Com/CorOle.h>
#include <Com/Twips.h>

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace Com;

TEST(CorOle, RgbIsStoredAsBgr)
{
    EXPECT_EQ(resolverCorOle(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(resolverCorOle(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(paraCorOle(QColor(0x12, 0x34, 0x56)), 0x00563412u);
    // 13026995 is plain RGB, so resolving and repacking it returns it unchanged.
    EXPECT_EQ(rgbDeCorOle(13026995), 13026995u);
}

TEST(CorOle, SystemColoursComeFromThePalette)
{
    EXPECT_EQ(resolverCorOle(CorSistema::FaceBotao), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(resolverCorOle(CorSistema::TextoBotao),
              QApplication::palette().color(QPalette::ButtonText));
    // A resolved system colour never keeps the top bit.
    EXPECT_EQ(rgbDeCorOle(CorSistema::FaceBotao) & 0x80000000u, 0u);
}

TEST(Twips, FifteenTwipsPerPixel)
{
    // 320 / 15 = 21.33, which rounds to 21.
    EXPECT_EQ(twipsParaPixels(320), 21);
    EXPECT_EQ(twipsParaPixels(15), 1);
    EXPECT_EQ(twipsParaPixels(0), 0);
    EXPECT_EQ(pixelsParaTwips(100), 1500.0);
}
