/*
 * Checks that ErroCom carries its three fields and its what() text, and that descricaoErroVb gives
 * the table's Portuguese texts with a generic fallback.
 */
#include <Com/ErroCom.h>

#include <gtest/gtest.h>

using namespace Com;

TEST(ErroCom, CarriesNumberSourceAndDescription)
{
    try {
        throw ErroCom(vbObjectError + 1, QStringLiteral("Tipo"), QStringLiteral("Valor Inválido"));
    } catch (const ErroCom& e) {
        // vbObjectError is 0x80040000 as a signed 32-bit value, -2147221504, so adding 1 gives
        // -2147221503.
        EXPECT_EQ(e.numero, -2147221503);
        EXPECT_EQ(e.origem, QStringLiteral("Tipo"));
        EXPECT_EQ(e.descricao, QStringLiteral("Valor Inválido"));
        // Searches only the ASCII prefix before 'á', so the check does not depend on how what()
        // encodes it.
        EXPECT_NE(std::string(e.what()).find("Valor Inv"), std::string::npos);
    }
}

TEST(ErroCom, VbRunTimeErrorsHavePortugueseText)
{
    EXPECT_EQ(erroVb(Erros::Estouro).descricao, QStringLiteral("Estouro"));
    EXPECT_EQ(erroVb(Erros::TiposIncompativeis, "x").origem, QStringLiteral("x"));
    EXPECT_FALSE(descricaoErroVb(12345).isEmpty());
}

TEST(ErroCom, OneTableServesFileAndScriptErrors)
{
    const std::pair<std::int32_t, const char*> casos[] = {
        {Erros::DiscoCheio, "Disco cheio"},
        {Erros::AcessoCaminho, "Erro de acesso ao caminho/arquivo"},
        {Erros::CaminhoNaoEncontrado, "Caminho não encontrado"},
        {Erros::UsoInvalidoDeNull, "Uso inválido de Null"},
        {Erros::VariavelIndefinida, "Variável não definida"},
        {12345, "Erro definido pelo aplicativo ou pelo objeto"},
    };
    // File and script errors come from the same table; 12345 is unlisted and gets the fallback
    // text.
    for (const auto& [numero, texto] : casos)
        EXPECT_EQ(descricaoErroVb(numero), QString::fromUtf8(texto)) << numero;
}
