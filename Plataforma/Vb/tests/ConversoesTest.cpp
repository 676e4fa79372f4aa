/*
 * Checks the Conversoes helpers: lerTextoLogico, CBool, CCorOle and the run-time errors they
 * raise. lerTextoLogico gives nullopt for texts that are not logical words, numbers and the empty
 * text included, and CCorOle keeps a colour's top bit whether it comes as a signed or an unsigned
 * 32-bit value.
 */
#include <Com/ErroCom.h>
#include <Vb/Conversoes.h>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Returns the ErroCom number f raises, or 0 when it raises none; any other exception passes
// through to the test.
int erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}
} // namespace

TEST(Conversoes, LogicalTextsInEitherLanguage)
{
    // Only whole words match: "Verdade" is not "Verdadeiro", and blanks around a word are ignored.
    const std::pair<QString, std::optional<bool>> casos[] = {
        {"True", true},     {" verdadeiro ", true},    {"FALSO", false},
        {"false", false},   {"Verdade", std::nullopt}, {"1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(Vb::lerTextoLogico(texto), esperado) << texto.toStdString();
}

TEST(Conversoes, CBoolFollowsTheCoercionRules)
{
    const std::pair<QVariant, bool> casos[] = {{QVariant(), false},
                                               {true, true},
                                               {false, false},
                                               {0, false},
                                               {-1, true},
                                               {2.5, true},
                                               {QString("True"), true},
                                               {QString("false"), false},
                                               {QString("Verdadeiro"), true},
                                               {QString("0"), false},
                                               {QString("-1"), true},
                                               {QString(" FALSO "), false}};
    for (const auto& [v, r] : casos)
        EXPECT_EQ(Vb::CBool(v), r) << v.toString().toStdString();
}

TEST(Conversoes, ColoursKeepTheSystemBitWhetherSignedOrNot)
{
    // 0x8000000F as qint32 is negative yet must give the same bits as the unsigned form; a numeric
    // text is read as a number and Empty is 0.
    const std::pair<QVariant, Com::CorOle> casos[] = {{qint32(0x8000000F), 0x8000000Fu},
                                                      {0x8000000Fu, 0x8000000Fu},
                                                      {255, 255u},
                                                      {QString("65280"), 0xFF00u},
                                                      {QVariant(), 0u}};
    for (const auto& [v, r] : casos)
        EXPECT_EQ(Vb::CCorOle(v), r) << v.toString().toStdString();
}

TEST(Conversoes, BadValuesRaiseTheRunTimeErrors)
{
    EXPECT_EQ(erroDe([] { Vb::CBool(QString("talvez")); }), 13);
    EXPECT_EQ(erroDe([] { Vb::CCorOle(QString("vermelho")); }), 13);
    // 5e10 is above every 32-bit colour, so overflow (6) rather than type mismatch (13).
    EXPECT_EQ(erroDe([] { Vb::CCorOle(5e10); }), 6);
}
