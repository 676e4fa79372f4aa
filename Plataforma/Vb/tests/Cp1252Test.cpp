/*
 * Checks that deCp1252 and paraCp1252 map each of the 256 bytes to one character and back, read
 * the special characters, and write '?' for characters outside the code page.
 */
#include <Vb/Cp1252.h>

#include <gtest/gtest.h>

using namespace Vb;

TEST(Cp1252, RoundTripOfEveryByte)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QString texto = deCp1252(todos);
    ASSERT_EQ(texto.size(), 256);
    EXPECT_EQ(paraCp1252(texto), todos);
}

TEST(Cp1252, SpecialCharacters)
{
    EXPECT_EQ(deCp1252(QByteArray("\x80\x96\xE7\xE3", 4)), QStringLiteral("€–çã"));
    EXPECT_EQ(paraCp1252(QStringLiteral("ação €")), QByteArray("a\xE7\xE3o \x80"));
    EXPECT_EQ(paraCp1252(QStringLiteral("日本")), QByteArray("??"));
}
