/*
 * Tests SessaoDigitacao, the typing-exercise session, together with its static helpers for time
 * text, points, label texts and end messages. SessaoTest installs a RelogioFalso as the clock for
 * each test and removes it afterwards, so time moves only through avancar or definir followed by
 * atualizarTempo. A session is started with iniciar and a DadosExercicio, then fed one tecla call
 * per character. Each call returns a Julgamento: Acerto, Erro or Fim. erros, posicao, digitados,
 * toques, minutos and fim expose the state between keys.
 */
#include <Ortavo/windows/SessaoDigitacao.h>

#include <Com/Relogio.h>

#include <gtest/gtest.h>

using Ortavo::DadosExercicio;
using Ortavo::FimExercicio;
using Ortavo::SessaoDigitacao;
using J = SessaoDigitacao::Julgamento;

namespace {

class SessaoTest : public ::testing::Test
{
protected:
    // The fixture's own clock is installed for each test and removed in TearDown, before the
    // member is destroyed, so no later code is left reading a dead clock.
    void SetUp() override { Com::instalarRelogio(&relogio); }
    void TearDown() override { Com::instalarRelogio(nullptr); }

    // The defaults allow 10 errors, 2 minutes and 10 points. The ID and description are fixed,
    // because only the text and the limits matter to these tests.
    static DadosExercicio exercicio(const QString& texto, int qdeErros = 10, int tempoMax = 2,
                                    float pontos = 10)
    {
        DadosExercicio d;
        d.ID = 7;
        d.Descricao = QStringLiteral("teste");
        d.Texto = texto;
        d.QdeErros = qdeErros;
        d.TempoMax = tempoMax;
        d.Pontos = pontos;
        return d;
    }

    // Types each character of the text and returns the judgements.
    QList<J> digitar(const QString& texto)
    {
        QList<J> r;
        for (QChar c : texto)
            r << sessao.tecla(c);
        return r;
    }

    // The clock is moved in milliseconds, and atualizarTempo then lets the session read the new
    // time; without that call, minutes and strokes stay as they were.
    void passar(qint64 segundos)
    {
        relogio.avancar(segundos * 1000);
        sessao.atualizarTempo();
    }

    Com::RelogioFalso relogio;
    SessaoDigitacao sessao;
};

// The expected text is the clock time in minutes with a decimal comma and a dot for thousands. For
// example, 20 s is 0.333 minutes, shown as "0,33"; 59 s gives "0,98"; 86399 s is 1439.98 minutes,
// shown as "1.439,98". minutosDe returns that rounded value (0.33), not an exact third.
TEST(TempoEmMinutos, ClockTextAsMinutesWithTwoDecimals)
{
    const struct
    {
        qint64 segundos;
        const char* texto;
    } casos[] = {
        {0, "0,00"},
        {20, "0,33"},
        {30, "0,50"},
        {59, "0,98"},
        {90, "1,50"},
        {3600, "60,00"},
        {86399, "1.439,98"},
        {86400, "0,00"}, // only the time of day: the
                         // count starts again after a
                         // day
        {86400 + 90, "1,50"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SessaoDigitacao::fTempoEmMinutos(c.segundos), QString::fromUtf8(c.texto))
            << c.segundos;
    // Exact double equality holds only because minutosDe returns the value already rounded to two
    // decimals.
    EXPECT_DOUBLE_EQ(SessaoDigitacao::minutosDe(20), 0.33);
}

TEST(PontosGanhos, ErrorsTakeTheirShareHalvesToEven)
{
    const struct
    {
        float pontos;
        int erros, qdeErros, esperado;
    } casos[] = {
        {10, 1, 4, 8}, // 7,5 goes to the even 8
        {10, 3, 4, 2}, // 2,5 goes to the even 2
        {10, 2, 4, 5},    {10, 0, 4, 10},   {10, 4, 4, 0},
        {1.5f, 0, 10, 2}, {2.5f, 0, 10, 2}, {3, 1, 10, 3}, // 2,7
        {10, 0, 0, 10}, // no error allowed: a pass is faultless and earns everything
        {2.5f, 0, 0, 2},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SessaoDigitacao::pontosGanhos(c.pontos, c.erros, c.qdeErros), c.esperado)
            << c.pontos << " " << c.erros << "/" << c.qdeErros;
}

// textoToques pads to three digits and keeps the minus sign outside the padding (−12 gives
// "-012"). textoCurto and textoPontos drop a zero fraction, so 2.0 gives "2" and 10 gives "10".
TEST(Textos, LabelTexts)
{
    EXPECT_EQ(SessaoDigitacao::textoToques(7), QStringLiteral("007"));
    EXPECT_EQ(SessaoDigitacao::textoToques(1234), QStringLiteral("1234"));
    EXPECT_EQ(SessaoDigitacao::textoToques(-12), QStringLiteral("-012"));
    EXPECT_EQ(SessaoDigitacao::textoMinutos(0), QStringLiteral("0,00"));
    EXPECT_EQ(SessaoDigitacao::textoPontos(1.5f), QStringLiteral("Este exercício vale 1,5 pontos"));
    EXPECT_EQ(SessaoDigitacao::textoPontos(2.3f), QStringLiteral("Este exercício vale 2,3 pontos"));
    EXPECT_EQ(SessaoDigitacao::textoPontos(10), QStringLiteral("Este exercício vale 10 pontos"));
    EXPECT_EQ(SessaoDigitacao::textoCurto(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(SessaoDigitacao::textoCurto(0.33), QStringLiteral("0,33"));
    EXPECT_EQ(SessaoDigitacao::textoCurto(2.0), QStringLiteral("2"));
}

// The pass message uses the singular "erro" for 0 and 1 and the plural from 2 on. It prints both
// times with two decimals, so 1.5 gives "1,50" and 2 gives "2,00".
TEST(Mensagens, PassWordingCountsTheErrors)
{
    FimExercicio fim;
    fim.aprovado = true;
    fim.qdeErros = 4;
    fim.tempoMax = 2;
    fim.minutos = 1.5;
    const auto m = SessaoDigitacao::mensagemAprovado(fim);
    EXPECT_EQ(m.titulo, QStringLiteral("Parabéns!! você concluiu o exercício com êxito!"));
    EXPECT_EQ(m.texto,
              QStringLiteral("Você cometeu 0 erro  de um total de 4 erros , e um tempo de 1,50 "
                             "minutos , onde você teria um tempo de 2,00 minutos.\r"
                             "E por isso obteve sucesso no exercício!"));
    // Only the opening words are compared, so the same fim is reused while erros changes.
    const struct
    {
        int erros;
        const char* palavra;
    } casos[] = {{0, "Você cometeu 0 erro  de"},
                 {1, "Você cometeu 1 erro  de"},
                 {2, "Você cometeu 2 erros  de"},
                 {11, "Você cometeu 11 erros  de"}};
    for (const auto& c : casos) {
        fim.erros = c.erros;
        EXPECT_TRUE(
            SessaoDigitacao::mensagemAprovado(fim).texto.startsWith(QString::fromUtf8(c.palavra)))
            << c.erros;
    }
}

// Unlike the pass message, the fail message prints the times in short form: 2.5 gives "2,5" and 2
// gives "2".
TEST(Mensagens, FailAndLimitWording)
{
    FimExercicio fim;
    fim.erros = 5;
    fim.qdeErros = 4;
    fim.tempoMax = 2;
    fim.minutos = 2.5;
    const auto m = SessaoDigitacao::mensagemReprovado(fim);
    EXPECT_EQ(m.titulo, QStringLiteral("Tente novamente!! Você não concluiu o exercício"));
    EXPECT_EQ(m.texto, QStringLiteral("Você cometeu 5 erro, de um total de 4 erros, e um tempo "
                                      "de 2,5,\r onde você teria um tempo de 2,\r e por isso terá "
                                      "que reiniciar o exercício!"));

    EXPECT_EQ(SessaoDigitacao::mensagemInexistente().titulo,
              QStringLiteral("Exercício inexistente"));
    EXPECT_EQ(SessaoDigitacao::mensagemInexistente().texto,
              QStringLiteral("Não existem mais exercícios para este usuário, se desejar\r reinicie "
                             "um ou todos os exercícios"));
    EXPECT_EQ(SessaoDigitacao::mensagemLimiteErros().titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(SessaoDigitacao::mensagemLimiteErros().texto,
              QStringLiteral("A quantidade de erros permitida foi ultrapassada. O exercício será "
                             "reiniciado."));
    EXPECT_EQ(SessaoDigitacao::mensagemLimiteTempo().texto,
              QStringLiteral("O tempo permitido foi ultrapassado. O exercício será reiniciado."));
}

// Before any iniciar, the position is 0 and every key is a miss; each miss is still counted in
// erros, and the session is not running.
TEST_F(SessaoTest, BeforeTheFirstStartEveryKeyIsAMiss)
{
    EXPECT_EQ(sessao.posicao(), 0);
    EXPECT_EQ(digitar(QStringLiteral("ab")), (QList<J>{J::Erro, J::Erro}));
    EXPECT_EQ(sessao.erros(), 2);
    EXPECT_FALSE(sessao.rodando());
}

TEST_F(SessaoTest, NoExerciseStopsTheSession)
{
    ASSERT_TRUE(sessao.iniciar(exercicio(QStringLiteral("ab"))));
    // Starting with an empty DadosExercicio returns false and stops the session that was running.
    EXPECT_FALSE(sessao.iniciar(DadosExercicio()));
    EXPECT_FALSE(sessao.rodando());
}

// Matching is exact on case and accents; ç does not match c, nor é match ê.
TEST_F(SessaoTest, CaseAndAccentsCount)
{
    const struct
    {
        const char* texto;
        const char* digitado;
        bool acerto;
    } casos[] = {
        {"A", "a", false},
        {"a", "A", false},
        {"é", "e", false},
        {"e", "é", false},
        {"é", "é", true},
        {"ê", "é", false},
        {"ç", "c", false},
        {"Ç", "Ç", true},
        // a stored text with a combining accent is shown and judged precomposed
        {"e\xCC\x81", "é", true},
    };
    for (const auto& c : casos) {
        // Each case restarts with the character followed by "x", so the first key can never finish
        // the exercise, and the result is Acerto or Erro rather than Fim.
        sessao.iniciar(exercicio(QString::fromUtf8(c.texto) + QStringLiteral("x")));
        const QString digitado = QString::fromUtf8(c.digitado);
        // This guards that the typed literal is a single UTF-16 unit, so at(0) is the whole
        // character.
        ASSERT_EQ(digitado.size(), 1);
        EXPECT_EQ(sessao.tecla(digitado.at(0)), c.acerto ? J::Acerto : J::Erro)
            << c.texto << " / " << c.digitado;
    }
}

TEST_F(SessaoTest, EnterMatchesALineBreakOfAnyConvention)
{
    // Text stored with CRLF, LF or CR breaks is shown as "a\nb". The Enter key arrives as '\r' and
    // matches that break.
    for (const char* quebra : {"\r\n", "\n", "\r"}) {
        sessao.iniciar(
            exercicio(QStringLiteral("a") + QString::fromLatin1(quebra) + QStringLiteral("b")));
        EXPECT_EQ(sessao.texto(), QStringLiteral("a\nb"));
        EXPECT_EQ(digitar(QStringLiteral("a\rb")), (QList<J>{J::Acerto, J::Acerto, J::Fim}))
            << quebra;
        EXPECT_EQ(sessao.erros(), 0);
    }
    sessao.iniciar(exercicio(QStringLiteral("a\nb")));
    // A space does not stand in for a line break, and after that miss the position stays on the
    // break, so "b" misses too.
    EXPECT_EQ(digitar(QStringLiteral("a b")), (QList<J>{J::Acerto, J::Erro, J::Erro}));
}

// A miss does not advance: with "axb" on "abc", a hits, x misses, and b then hits. posicao is the
// 1-based index of the next character, so two hits give 3; digitados counts only hits.
TEST_F(SessaoTest, HitsAdvanceMissesCountAndAreDropped)
{
    sessao.iniciar(exercicio(QStringLiteral("abc")));
    EXPECT_EQ(digitar(QStringLiteral("axb")), (QList<J>{J::Acerto, J::Erro, J::Acerto}));
    EXPECT_EQ(sessao.posicao(), 3);
    EXPECT_EQ(sessao.digitados(), 2);
    EXPECT_EQ(sessao.erros(), 1);
}

// With a single character, the first hit is already the last one, so it returns Fim instead of
// Acerto and the pass is decided at once.
TEST_F(SessaoTest, OneCharacterExerciseEndsOnTheFirstHit)
{
    sessao.iniciar(exercicio(QStringLiteral("a")));
    EXPECT_EQ(sessao.tecla(QLatin1Char('a')), J::Fim);
    EXPECT_TRUE(sessao.fim().aprovado);
}

// With no character to match, every key misses, Enter and space included; Fim can never come, and
// the session keeps running.
TEST_F(SessaoTest, EmptyTextNeverEnds)
{
    sessao.iniciar(exercicio(QString()));
    EXPECT_EQ(digitar(QStringLiteral("a\r ")), (QList<J>{J::Erro, J::Erro, J::Erro}));
    EXPECT_TRUE(sessao.rodando());
}

TEST_F(SessaoTest, AfterTheEndEveryKeyIsAMissUntilARestart)
{
    sessao.iniciar(exercicio(QStringLiteral("ab")));
    // After Fim, further keys are misses that still add to erros. digitados drops to 0 while the
    // text stays shown and the session still reports running.
    EXPECT_EQ(digitar(QStringLiteral("abab")), (QList<J>{J::Acerto, J::Fim, J::Erro, J::Erro}));
    EXPECT_TRUE(sessao.esgotado());
    EXPECT_EQ(sessao.digitados(), 0);
    EXPECT_EQ(sessao.texto(), QStringLiteral("ab")); // still shown
    EXPECT_EQ(sessao.erros(), 2);
    EXPECT_TRUE(sessao.rodando());

    relogio.avancar(5000);
    sessao.atualizarTempo();
    // A restart clears errors, puts the position back to 1, and empties the minutes and strokes
    // even though time had passed, so the old figures do not carry over.
    ASSERT_TRUE(sessao.iniciar(exercicio(QStringLiteral("ab"))));
    EXPECT_EQ(sessao.erros(), 0);
    EXPECT_EQ(sessao.posicao(), 1);
    EXPECT_FALSE(sessao.minutos().has_value());
    EXPECT_FALSE(sessao.toques().has_value());
    EXPECT_EQ(digitar(QStringLiteral("ab")), (QList<J>{J::Acerto, J::Fim}));
}

// To pass, the errors must be at most qdeErros, where qdeErros 0 fails on any error, and the
// minutes at most tempoMax. For example, 60 s is 1,00, within a 1-minute limit, while 61 s is 1,02
// and fails; with tempoMax 0, a single second fails.
TEST_F(SessaoTest, PassOrFailAtTheLastCharacter)
{
    const struct
    {
        int qdeErros, tempoMax, erros;
        qint64 segundos;
        bool aprovado;
    } casos[] = {
        {4, 2, 0, 0, true},  {4, 2, 4, 0, true},   {4, 2, 5, 0, false},
        {0, 2, 0, 0, true},  {0, 2, 1, 0, false},  // none allowed: any error fails
        {4, 1, 0, 60, true}, {4, 1, 0, 61, false}, // 1,00 is within, 1,02 is not
        {4, 0, 0, 0, true},  {4, 0, 0, 1, false},  {4, 2, 5, 150, false},
    };
    for (const auto& c : casos) {
        // A fresh fake clock for each case makes every case start from the same time, so the
        // earlier cases' seconds do not add up.
        relogio = Com::RelogioFalso();
        sessao.iniciar(exercicio(QStringLiteral("ab"), c.qdeErros, c.tempoMax));
        for (int i = 0; i < c.erros; ++i)
            sessao.tecla(QLatin1Char('z'));
        // For 0 seconds, atualizarTempo is not called at all, so the end is judged before any
        // tick.
        if (c.segundos)
            passar(c.segundos);
        EXPECT_EQ(digitar(QStringLiteral("ab")), (QList<J>{J::Acerto, J::Fim}));
        EXPECT_EQ(sessao.fim().aprovado, c.aprovado)
            << c.qdeErros << " " << c.tempoMax << " " << c.erros << " " << c.segundos;
        EXPECT_EQ(sessao.fim().erros, c.erros);
        EXPECT_EQ(sessao.fim().qdeErros, c.qdeErros);
        EXPECT_EQ(sessao.fim().tempoMax, c.tempoMax);
    }
}

// The cases fit toques = (posicao − erros) / minutes, computed before the key is judged and left
// empty until a tick has given non-zero minutes. After "abc" and 30 s, x gives (4 − 0) / 0.5 = 8;
// that miss is then counted, so d gives (4 − 1) / 0.5 = 6.
TEST_F(SessaoTest, StrokesFigureBeforeTheKeyIsJudgedAndOnlyOnceTimeHasPassed)
{
    sessao.iniciar(exercicio(QStringLiteral("abcdef")));
    digitar(QStringLiteral("ab"));
    EXPECT_FALSE(sessao.toques().has_value()); // no tick yet
    sessao.atualizarTempo();
    sessao.tecla(QLatin1Char('c'));
    EXPECT_FALSE(sessao.toques().has_value()); // 0,00 minutes
    passar(30);                                // 0,50
    sessao.tecla(QLatin1Char('x'));            // position 4, no error yet: 4 / 0,5
    EXPECT_EQ(sessao.toques(), 8);
    sessao.tecla(QLatin1Char('d')); // position 4, one error: 3 / 0,5
    EXPECT_EQ(sessao.toques(), 6);
}

// Four misses at position 1, then one minute, give (1 − 4) / 1 = −3, shown as "-003".
TEST_F(SessaoTest, StrokesFigureCanBeNegative)
{
    sessao.iniciar(exercicio(QStringLiteral("abc")));
    for (int i = 0; i < 4; ++i)
        sessao.tecla(QLatin1Char('x'));
    passar(60);
    sessao.tecla(QLatin1Char('x')); // (1 - 4) / 1
    EXPECT_EQ(sessao.toques(), -3);
    EXPECT_EQ(SessaoDigitacao::textoToques(*sessao.toques()), QStringLiteral("-003"));
}

// errosExcedidos is expected when erros > qdeErros, but never when qdeErros is 0. tempoExcedido is
// expected when the minutes exceed tempoMax: 121 s is 2,02, more than 2, while 120 s is exactly
// 2,00. passar(0) still ticks here.
TEST_F(SessaoTest, LimitsOfTheClock)
{
    const struct
    {
        int qdeErros, tempoMax, erros;
        qint64 segundos;
        bool errosOver, tempoOver;
    } casos[] = {
        {4, 2, 4, 0, false, false},   {4, 2, 5, 0, true, false},
        {0, 2, 50, 0, false, false}, // no errors limit when none are allowed
        {4, 2, 0, 120, false, false}, {4, 2, 0, 121, false, true},
        {4, 0, 0, 0, false, false},   {4, 0, 0, 1, false, true}, // 0,02 > 0
        {4, 0, 5, 1, true, true},
    };
    for (const auto& c : casos) {
        relogio = Com::RelogioFalso();
        sessao.iniciar(exercicio(QStringLiteral("abc"), c.qdeErros, c.tempoMax));
        for (int i = 0; i < c.erros; ++i)
            sessao.tecla(QLatin1Char('z'));
        passar(c.segundos);
        EXPECT_EQ(sessao.errosExcedidos(), c.errosOver) << c.qdeErros << " " << c.erros;
        EXPECT_EQ(sessao.tempoExcedido(), c.tempoOver) << c.tempoMax << " " << c.segundos;
    }
}

// From 10:00:00.900 to 10:00:30.100 only 29.2 s pass, yet the minutes are 0.5: the expected figure
// uses whole seconds of the clock readings, 30 − 0 = 30 s.
TEST_F(SessaoTest, ElapsedTimeCountsWholeSecondsOfTheClock)
{
    relogio.definir(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0, 900)));
    sessao.iniciar(exercicio(QStringLiteral("ab")));
    relogio.definir(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 30, 100)));
    sessao.atualizarTempo();
    EXPECT_DOUBLE_EQ(*sessao.minutos(), 0.5);
}

} // namespace
