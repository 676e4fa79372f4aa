#include <Com/ErroCom.h>

#include <gtest/gtest.h>

using namespace Com;

TEST(ErroCom, CarriesNumberSourceAndDescription)
{
    try {
        throw ErroCom(vbObjectError + 1, QStringLiteral("Tipo"), QStringLiteral("Valor Inválido"));
    } catch (const ErroCom& e) {
        EXPECT_EQ(e.numero, -2147221503);
        EXPECT_EQ(e.origem, QStringLiteral("Tipo"));
        EXPECT_EQ(e.descricao, QStringLiteral("Valor Inválido"));
        EXPECT_NE(std::string(e.what()).find("Valor Inv"), std::string::npos);
    }
}

TEST(ErroCom, VbRunTimeErrorsHavePortugueseText)
{
    EXPECT_EQ(erroVb(Erros::Estouro).descricao, QStringLiteral("Estouro"));
    EXPECT_EQ(erroVb(Erros::TiposIncompativeis, "x").origem, QStringLiteral("x"));
    EXPECT_FALSE(descricaoErroVb(12345).isEmpty());
}
