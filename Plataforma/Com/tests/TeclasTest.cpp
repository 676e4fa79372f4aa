/*
 * Checks codigoTecla against expected virtual-key codes, and that no printable symbol maps to
 * Enter or to 33-46. It also checks the bit masks of estadoShift and botoesMouse.
 */
#include <Com/Teclas.h>

#include <gtest/gtest.h>

namespace {

struct Caso
{
    int tecla;
    int codigo;
};

TEST(Teclas, KeysMapToTheirVirtualKeyCodes)
{
    // Shifted keys share their base key's code: '<' gives the comma's 188, '"' gives the
    // apostrophe's 222, and '(' and ')' give the 9 and 0 digits' 57 and 48. Menu has no code and
    // gives 0.
    const Caso casos[] = {
        {Qt::Key_A, 65},           {Qt::Key_Z, 90},         {Qt::Key_0, 48},
        {Qt::Key_9, 57},           {Qt::Key_F1, 112},       {Qt::Key_F12, 123},
        {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},     {Qt::Key_Escape, 27},
        {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
        {Qt::Key_Space, 32},       {Qt::Key_Left, 37},      {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},       {Qt::Key_Down, 40},      {Qt::Key_Delete, 46},
        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},
        {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222}, {Qt::Key_ParenLeft, 57},
        {Qt::Key_ParenRight, 48},  {Qt::Key_Percent, 53},   {Qt::Key_Menu, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Com::codigoTecla(c.tecla), c.codigo) << "tecla 0x" << std::hex << c.tecla;
}

TEST(Teclas, PunctuationNeverPassesForEnterOrAnArrow)
{
    // Latin-1 symbols share their low code with the arrows ('%' 37, '(' 40, '\'' 39...).
    for (int k = Qt::Key_Space + 1; k <= Qt::Key_AsciiTilde; ++k) {
        const int c = Com::codigoTecla(k);
        // Codes 33-46 include the arrows 37-40; no symbol key may produce them or Enter's 13.
        EXPECT_TRUE(c != 13 && (c < 33 || c > 46)) << "tecla " << char(k) << " -> " << c;
    }
}

TEST(Teclas, ModifiersAndButtonsAsMasks)
{
    EXPECT_EQ(Com::estadoShift(Qt::NoModifier), 0);
    EXPECT_EQ(Com::estadoShift(Qt::ShiftModifier | Qt::AltModifier), 5);
    // KeypadModifier has no bit, so Ctrl plus keypad gives just 2.
    EXPECT_EQ(Com::estadoShift(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(Com::botoesMouse(Qt::LeftButton | Qt::MiddleButton), 5);
    // The back button has no bit, so only the right button's 2 remains.
    EXPECT_EQ(Com::botoesMouse(Qt::RightButton | Qt::BackButton), 2);
}

} // namespace
