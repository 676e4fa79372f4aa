/*
 * Tests how DigitacaoMusica matches typed keys against a song's text, one key at a time. Each
 * parameterised case optionally calls iniciar, then feeds every key of teclas with the same text.
 * It checks the result of each key, the final counter and the typing flag. The last test shows
 * that calling iniciar again restarts at the first character.
 */
#include <Ortavo/core/DigitacaoMusica.h>

#include <Testes/TestSupport.h>

#include <gtest/gtest.h>

using Ortavo::DigitacaoMusica;
using R = DigitacaoMusica::Resultado;

namespace {

struct CasoDigitacao
{
    const char* nome;
    const char* texto;
    bool iniciar;
    const char* teclas;
    QList<R> resultados;
    int contador;
    bool digitando;
};

class DigitacaoMusicaCasos : public ::testing::TestWithParam<CasoDigitacao>
{
};

TEST_P(DigitacaoMusicaCasos, CounterFlagAndResults)
{
    const CasoDigitacao& c = GetParam();
    DigitacaoMusica d;
    if (c.iniciar)
        d.iniciar();
    QList<R> resultados;
    for (QChar t : QString::fromUtf8(c.teclas))
        resultados << d.caractere(t, QString::fromUtf8(c.texto));
    EXPECT_EQ(resultados, c.resultados);
    EXPECT_EQ(d.contador(), c.contador);
    EXPECT_EQ(d.digitando(), c.digitando);
}

// The counter starts at 1 and grows by one per hit while typing. For example, "asd" with keys
// "axs" gives hit, ignore, hit and a counter of 3. A key after the end of "as" gives Fim and
// resets the counter to 1 with typing off.
INSTANTIATE_TEST_SUITE_P(
    Cenarios, DigitacaoMusicaCasos,
    ::testing::Values(
        CasoDigitacao{
            "CaseInsensitive", "AsD", true, "aSd", {R::Acerto, R::Acerto, R::Acerto}, 4, true},
        CasoDigitacao{
            "WrongKeysNotTaken", "asd", true, "axs", {R::Acerto, R::Ignorado, R::Acerto}, 3, true},
        CasoDigitacao{
            "KeyAfterTheEndEnds", "as", true, "asq", {R::Acerto, R::Acerto, R::Fim}, 1, false},
        CasoDigitacao{
            "NotStartedTakesNothing", "asd", false, "as", {R::Ignorado, R::Ignorado}, 1, false},
        CasoDigitacao{"NoSongAsksToStart", "", false, "a", {R::Fim}, 1, false},
        CasoDigitacao{
            "AccentsCompareUpperCase", "çé", true, "ÇÉ", {R::Acerto, R::Acerto}, 3, true}),
    [](const auto& info) { return info.param.nome; });

TEST(DigitacaoMusica, IniciarAgainStartsOver)
{
    DigitacaoMusica d;
    d.iniciar();
    d.caractere(QChar('a'), QStringLiteral("ab"));
    d.iniciar();
    // After the restart the counter is back to 1, and 'a' matches the first character again.
    EXPECT_EQ(d.contador(), 1);
    EXPECT_EQ(d.caractere(QChar('a'), QStringLiteral("ab")), R::Acerto);
}

} // namespace
