/*
 * Tests the typing-drill session: a table mapping drawn values 2 to 42 to keys, and a session that
 * starts on Enter (13) and leaves on Esc (27). The session judges each key against the one it
 * asked for, counts strokes and misses, and formats elapsed time and per-minute figures from a
 * clock text. The fixture replaces the shared random source with a scripted list of draws taken in
 * turn, and clears it again in TearDown.
 */
#include <Ortavo/core/SessaoTeclado.h>

#include <Com/Aleatorio.h>
#include <Testes/TestSupport.h>

#include <gtest/gtest.h>

using Ortavo::SessaoTeclado;
using R = SessaoTeclado::Resultado;

namespace {

const QDateTime kInicio(QDate(2026, 3, 2), QTime(9, 0, 0, 400));

class SessaoTecladoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Draws "1", then "K", then "1" again.
        Com::instalarAleatorio([this] { return sorteios.value(proximo++ % sorteios.size()); });
    }
    void TearDown() override { Com::instalarAleatorio({}); }

    // 29.5 / 41 sits halfway inside one forty-first of the range, so a rounding difference at
    // either edge cannot move the draw to a neighbouring key.
    QList<double> sorteios{0.0, 29.5 / 41, 0.0};
    int proximo = 0;
    SessaoTeclado s;
};

TEST(SessaoTecladoTabela, DrawnValuesMapToTheKeyTable)
{
    // Uses index v - 2 because the first value, 2, maps to the first character; 43 lies past the
    // table and gives a null character.
    const QString esperado = QStringLiteral("1234567890-=QWERTYUIOPASDFGHJKLZXCVBNM,. ");
    for (int v = SessaoTeclado::kPrimeiroValor; v <= SessaoTeclado::kUltimoValor; ++v)
        EXPECT_EQ(SessaoTeclado::caractereDe(v), esperado.at(v - 2)) << v;
    EXPECT_TRUE(SessaoTeclado::caractereDe(43).isNull());
}

TEST_F(SessaoTecladoTest, DrawCoversTwoToFortyTwo)
{
    // 0.0 and 0.999999 are the lowest and highest draws; the test expects them at the two ends of
    // the range, 2 and 42, and 42 asks for the blank.
    sorteios = {0.0, 0.999999};
    s.tecla(QChar(13), kInicio, {});
    EXPECT_EQ(s.valor(), 2);
    s.tecla(QChar('1'), kInicio, {});
    EXPECT_EQ(s.valor(), 42);
    EXPECT_EQ(s.teclaPedida(), QChar(' '));
}

TEST_F(SessaoTecladoTest, BeforeEnterEveryKeyIsRefusedAndEscLeaves)
{
    // Before Enter, an ordinary key gives NaoIniciado and counts nothing, while Esc still gives
    // Sair.
    EXPECT_EQ(s.tecla(QChar('a'), kInicio, {}), R::NaoIniciado);
    EXPECT_EQ(s.tecla(QChar(27), kInicio, {}), R::Sair);
    EXPECT_FALSE(s.iniciado());
    EXPECT_EQ(s.valor(), 0);
}

TEST_F(SessaoTecladoTest, HitsIgnoreCaseAndMissesCount)
{
    ASSERT_EQ(s.tecla(QChar(13), kInicio, QStringLiteral("00:00:00")), R::Iniciado);
    // Enter draws the first key and already counts two strokes.
    EXPECT_EQ(s.toques(), 2);
    EXPECT_EQ(s.teclaPedida(), QChar('1'));
    EXPECT_EQ(s.tecla(QChar('1'), kInicio, {}), R::Acerto);
    EXPECT_EQ(s.teclaPedida(), QChar('K'));
    EXPECT_EQ(s.tecla(QChar('j'), kInicio, {}), R::Erro);
    EXPECT_EQ(s.teclaPedida(), QChar('K')) << "a miss keeps the key";
    // Lower-case 'k' is accepted for 'K'.
    EXPECT_EQ(s.tecla(QChar('k'), kInicio, {}), R::Acerto);
    EXPECT_EQ(s.erros(), 1);
    // The two Enter strokes plus three judged keys give 5.
    EXPECT_EQ(s.toques(), 5);
    // Enter restarts the counts; Esc leaves without counting.
    EXPECT_EQ(s.tecla(QChar(13), kInicio, {}), R::Iniciado);
    EXPECT_EQ(s.erros(), 0);
    EXPECT_EQ(s.tecla(QChar(27), kInicio, {}), R::Sair);
    // After the second Enter the count is back to 2, and Esc did not add to it.
    EXPECT_EQ(s.toques(), 2);
}

TEST_F(SessaoTecladoTest, ClockTextFromTheStartInWholeSeconds)
{
    // Before Enter the time is measured from the zero date, so all of kInicio shows, date
    // included.
    EXPECT_EQ(s.textoTempo(kInicio), QStringLiteral("02/03/2026 09:00:00"))
        << "before Enter the start is the zero date";
    s.tecla(QChar(13), kInicio, {});
    EXPECT_EQ(s.textoTempo(kInicio.addMSecs(500)), QStringLiteral("00:00:00"));
    // 3723 s is 1 h, 2 min and 3 s.
    EXPECT_EQ(s.textoTempo(kInicio.addSecs(3723)), QStringLiteral("01:02:03"));
    // Past a whole day the text gains a date part, counted from the same zero date.
    EXPECT_EQ(s.textoTempo(kInicio.addDays(1).addSecs(5)), QStringLiteral("31/12/1899 00:00:05"));
}

// Holds one row: the clock text given with every judged key, how many hits and misses to type, and
// the expected per-minute texts.
struct CasoFiguras
{
    const char* relogio;
    int acertos, erros;
    const char* toques;
    const char* errosMin;
};

class FigurasTeclado : public SessaoTecladoTest, public ::testing::WithParamInterface<CasoFiguras>
{
};

TEST_P(FigurasTeclado, StrokesAndErrorsPerMinuteFromTheClockText)
{
    const CasoFiguras& c = GetParam();
    sorteios = {0.0}; // always "1"
    s.tecla(QChar(13), kInicio, QStringLiteral("00:00:00"));
    QString relogio = QString::fromLatin1(c.relogio);
    // Misses are typed first, then hits, all with the same clock text, so only the final counts
    // and that clock bear on the figures.
    for (int i = 0; i < c.erros; ++i)
        s.tecla(QChar('x'), kInicio, relogio);
    for (int i = 0; i < c.acertos; ++i)
        s.tecla(QChar('1'), kInicio, relogio);
    EXPECT_EQ(s.toquesMinuto(), QString::fromLatin1(c.toques));
    EXPECT_EQ(s.errosMinuto(), QString::fromLatin1(c.errosMin));
}

// Strokes count Enter twice (1 + its own stroke), so n judged keys make n + 2 strokes.
INSTANTIATE_TEST_SUITE_P(
    Relogios, FigurasTeclado,
    ::testing::Values(CasoFiguras{"00:01:00", 8, 2, "010", "002"}, // 12 strokes in 1 min
                      CasoFiguras{"00:00:30", 3, 1, "010", "002"}, // half a minute
                      CasoFiguras{"00:02:00", 1, 0, "002", "000"}, // 3 / 2 = 1.5: halves to even
                      CasoFiguras{"01:00:30", 3, 1, "010", "002"}, // the hours are not counted
                      CasoFiguras{"00:00:00", 5, 1, "", ""},       // 0 minutes: nothing shown
                      CasoFiguras{"00:00:01", 150, 0, "9120", "000"}));

TEST_F(SessaoTecladoTest, ZeroMinutesKeepsThePreviousFigures)
{
    sorteios = {0.0};
    s.tecla(QChar(13), kInicio, {});
    // One judged key after Enter is 3 strokes in one minute, hence "003".
    s.tecla(QChar('1'), kInicio, QStringLiteral("00:01:00"));
    ASSERT_EQ(s.toquesMinuto(), QStringLiteral("003"));
    // A fresh Enter and a key at zero minutes leave the figure from the earlier round in place.
    s.tecla(QChar(13), kInicio, QStringLiteral("00:00:00"));
    s.tecla(QChar('1'), kInicio, QStringLiteral("00:00:00"));
    EXPECT_EQ(s.toquesMinuto(), QStringLiteral("003"));
}

} // namespace
