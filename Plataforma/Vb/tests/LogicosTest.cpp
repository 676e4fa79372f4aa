/*
 * Checks CBool on numbers, Bool values, logical words in English and Portuguese in any case and
 * with blanks, numeric pt-BR texts such as "0,0", and Empty; and that texts neither logical nor
 * numeric raise type mismatch.
 */
#include <Logicos.h>

#include <ErroCom.h>

#include <gtest/gtest.h>

using Vb::CBool;

TEST(CBool, LeNumerosTextosEValoresSimNao)
{
    const struct
    {
        QVariant valor;
        bool esperado;
    } casos[] = {
        {QVariant(1), true},          {QVariant(-1), true},
        {QVariant(0), false},         {QVariant(2.5), true},
        {QVariant(0.0), false},       {QVariant(true), true},
        {QVariant(false), false},     {QVariant("True"), true},
        {QVariant("FALSE"), false},   {QVariant("verdadeiro"), true},
        {QVariant(" Falso "), false}, {QVariant("1"), true},
        {QVariant("0"), false},       {QVariant("-1"), true},
        {QVariant("0,0"), false},     {QVariant(), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CBool(c.valor), c.esperado) << c.valor.toString().toStdString();
}

TEST(CBool, TextoQueNaoEhLogicoNemNumeroEhTipoIncompativel)
{
    // The empty text is not Empty: it goes through the number reader, which refuses it, so it
    // raises like "sim" and "1x".
    for (const char* texto : {"", "sim", "abc", "1x"}) {
        try {
            CBool(QVariant(QString::fromUtf8(texto)));
            ADD_FAILURE() << "sem erro para \"" << texto << "\"";
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, Com::Erros::TiposIncompativeis) << texto;
        }
    }
}
