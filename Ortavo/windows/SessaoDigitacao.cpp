/*
 * Runs one typing exercise. iniciar resets the counters and takes the start time, atualizarTempo
 * refreshes the elapsed minutes from the clock, and tecla judges each typed character against the
 * normalized text, counting misses and moving a 1-based position forward. When the last character
 * is typed right, tecla fills the end record with the totals and whether both limits were kept,
 * and every later key counts as a miss until iniciar runs again. The static helpers turn minutes,
 * strokes and points into label text and build the messages for each outcome.
 */
#include "SessaoDigitacao.h"

#include <Vb/Formato.h>
#include <Vb/Numeros.h>
#include <Com/Relogio.h>

#include <charconv>
#include <cmath>

namespace Ortavo {

namespace {

constexpr qint64 kSegundosDia = 24 * 60 * 60;
const QChar kQuebra = QLatin1Char('\n');
const QChar kRetorno = QLatin1Char('\r');

// The clock's time in whole seconds, as the start time and "now" are taken.
QDateTime emSegundos(const QDateTime& momento)
{
    QDateTime r = momento;
    // With milliseconds kept, 10:00:00.900 to 10:00:01.100 would count 0 seconds; truncated, both
    // ends count whole seconds and the difference is 1.
    r.setTime(QTime(momento.time().hour(), momento.time().minute(), momento.time().second()));
    return r;
}

} // namespace

bool SessaoDigitacao::iniciar(const DadosExercicio& exercicio)
{
    // An ID of zero means no exercise: the session stops and returns false, and the previous
    // exercise and counters stay as they were.
    if (exercicio.ID == 0) {
        m_rodando = false;
        return false;
    }
    m_exercicio = exercicio;
    m_texto = normalizarTexto(exercicio.Texto);
    m_esgotado = false;
    m_digitados = 0;
    m_erros = 0;
    // The position is 1-based and names the next expected character, read as m_texto.at(m_posicao
    // - 1).
    m_posicao = 1;
    m_toques.reset();
    m_minutos.reset();
    m_inicio = emSegundos(Com::relogio().agora());
    m_fim = FimExercicio();
    m_rodando = true;
    return true;
}

void SessaoDigitacao::atualizarTempo()
{
    // The absolute value keeps the elapsed time positive even when the clock reads earlier than
    // the start.
    const qint64 segundos = qAbs(m_inicio.secsTo(emSegundos(Com::relogio().agora())));
    m_minutos = minutosDe(segundos);
}

bool SessaoDigitacao::errosExcedidos() const
{
    // A limit of zero or less turns the check off; otherwise only errors strictly above it fail,
    // so QdeErros 5 still allows 5 misses.
    return m_exercicio.QdeErros > 0 && m_erros > m_exercicio.QdeErros;
}

bool SessaoDigitacao::tempoExcedido() const
{
    // Until the first atualizarTempo the minutes count as 0; the limit fails only when the elapsed
    // minutes rise strictly above TempoMax.
    return m_exercicio.TempoMax < m_minutos.value_or(0);
}

SessaoDigitacao::Julgamento SessaoDigitacao::tecla(QChar c)
{
    // Strokes per minute, before the key is judged; no figure while no time has passed.
    if (m_minutos && *m_minutos != 0)
        m_toques = int(std::round((m_posicao - m_erros) / *m_minutos));

    // A typed carriage return matches the line breaks, which normalizarTexto turned into '\n'.
    if (c == kRetorno)
        c = kQuebra;
    // After the end, or with the position outside the text, nothing is expected, so those keys and
    // any wrong character count as misses.
    const bool esperado = !m_esgotado && m_posicao >= 1 && m_posicao <= m_texto.size() &&
                          m_texto.at(m_posicao - 1) == c;
    if (!esperado) {
        ++m_erros;
        return Julgamento::Erro;
    }
    // Below the last character the position moves on; a hit on the last character falls through to
    // the end of the exercise.
    if (m_posicao < m_texto.size()) {
        // m_digitados takes the position just matched, the count of characters typed right so far.
        m_digitados = m_posicao;
        ++m_posicao;
        return Julgamento::Acerto;
    }

    const double minutos = m_minutos.value_or(0);
    m_fim.erros = m_erros;
    m_fim.minutos = minutos;
    m_fim.qdeErros = m_exercicio.QdeErros;
    m_fim.tempoMax = m_exercicio.TempoMax;
    // Both limits are inclusive here: 3 errors with QdeErros 3 and 2.00 minutes with TempoMax 2
    // pass. With QdeErros 0 any error fails the exercise here, although errosExcedidos never fires
    // for it.
    m_fim.aprovado = minutos <= m_exercicio.TempoMax && m_erros <= m_exercicio.QdeErros;
    // No character is expected any more: every further key is a miss until a restart.
    m_esgotado = true;
    m_digitados = 0;
    return Julgamento::Fim;
}

QString SessaoDigitacao::fTempoEmMinutos(qint64 segundos)
{
    return textoMinutos(minutosDe(segundos));
}

double SessaoDigitacao::minutosDe(qint64 segundos)
{
    // Example: 3725 seconds is 1 h 2 min 5 s, so 62 + 5/60 = 62.083, rounded to 62.08. A
    // difference of a whole day or more loses its whole days.
    segundos %= kSegundosDia; // only the time of day of the difference counts
    const qint64 horas = segundos / 3600;
    const qint64 min = (segundos / 60) % 60;
    const qint64 seg = segundos % 60;
    // Two decimals, as the label shows them and the rules compare them.
    return std::round((horas * 60 + min + seg / 60.0) * 100.0) / 100.0;
}

int SessaoDigitacao::pontosGanhos(float pontos, int erros, int qdeErros)
{
    // A limit of zero or less would divide by zero, so the full points are given. Otherwise, 10
    // points with 2 errors out of 5 allowed gives 10 × 0.6 = 6.
    if (qdeErros <= 0)
        return int(Vb::arredondarPar(double(pontos)));
    return int(Vb::arredondarPar(double(pontos) * (1.0 - double(erros) / qdeErros)));
}

QString SessaoDigitacao::normalizarTexto(const QString& texto)
{
    // Form C composes accents, so text stored with combining accents matches, character by
    // character, the precomposed characters a keyboard sends.
    QString r = texto.normalized(QString::NormalizationForm_C);
    // Pairs are replaced first; doing the lone carriage returns first would turn each pair into
    // two line breaks.
    r.replace(QStringLiteral("\r\n"), QString(kQuebra));
    r.replace(kRetorno, kQuebra);
    return r;
}

QString SessaoDigitacao::textoMinutos(double minutos)
{
    return Vb::Format(minutos, QStringLiteral("#,##0.00"));
}

QString SessaoDigitacao::textoToques(int toques)
{
    return Vb::Format(toques, QStringLiteral("000"));
}

QString SessaoDigitacao::textoPontos(float pontos)
{
    return QStringLiteral("Este exercício vale ") + textoCurto(pontos) + QStringLiteral(" pontos");
}

QString SessaoDigitacao::textoCurto(double valor)
{
    return Vb::CStr(valor);
}

QString SessaoDigitacao::textoCurto(float valor)
{
    // The shortest text that reads back as the same single, in the pt-BR way.
    char buffer[32];
    // Without a format argument, to_chars writes the shortest text that reads back as the same
    // float: 0.1f gives "0.1", not its longer double expansion.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    QString texto = QString::fromLatin1(buffer, int(r.ptr - buffer));
    // Example: 2.5f becomes "2,5", and 1e+20f becomes "1E+20".
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    texto.replace(QLatin1Char('e'), QLatin1Char('E'));
    return texto;
}

SessaoDigitacao::Mensagem SessaoDigitacao::mensagemInexistente()
{
    return {QStringLiteral("Exercício inexistente"),
            QStringLiteral("Não existem mais exercícios para este usuário, se desejar") + kRetorno +
                QStringLiteral(" reinicie um ou todos os exercícios")};
}

SessaoDigitacao::Mensagem SessaoDigitacao::mensagemLimiteErros()
{
    return {QStringLiteral("Aviso!"),
            QStringLiteral("A quantidade de erros permitida foi ultrapassada. O exercício será "
                           "reiniciado.")};
}

SessaoDigitacao::Mensagem SessaoDigitacao::mensagemLimiteTempo()
{
    return {QStringLiteral("Aviso!"),
            QStringLiteral("O tempo permitido foi ultrapassado. O exercício será reiniciado.")};
}

SessaoDigitacao::Mensagem SessaoDigitacao::mensagemAprovado(const FimExercicio& fim)
{
    const QString duasCasas = QStringLiteral("0.00");
    return {QStringLiteral("Parabéns!! você concluiu o exercício com êxito!"),
            QStringLiteral("Você cometeu ") + QString::number(fim.erros) +
                (fim.erros > 1 ? QStringLiteral(" erros") : QStringLiteral(" erro")) +
                QStringLiteral("  de um total de ") + QString::number(fim.qdeErros) +
                QStringLiteral(" erros , e um tempo de ") + Vb::Format(fim.minutos, duasCasas) +
                QStringLiteral(" minutos ,") + QStringLiteral(" onde você teria um tempo de ") +
                Vb::Format(fim.tempoMax, duasCasas) + QStringLiteral(" minutos.") + kRetorno +
                QStringLiteral("E por isso obteve sucesso no exercício!")};
}

SessaoDigitacao::Mensagem SessaoDigitacao::mensagemReprovado(const FimExercicio& fim)
{
    // Unlike the approval message, the minutes here go through textoCurto instead of a two-decimal
    // format, with tempoMax widened to double for it.
    return {QStringLiteral("Tente novamente!! Você não concluiu o exercício"),
            QStringLiteral("Você cometeu ") + QString::number(fim.erros) +
                QStringLiteral(" erro, de um total de ") + QString::number(fim.qdeErros) +
                QStringLiteral(" erros, e um tempo de ") + textoCurto(fim.minutos) +
                QStringLiteral(",") + kRetorno + QStringLiteral(" onde você teria um tempo de ") +
                textoCurto(double(fim.tempoMax)) + QStringLiteral(",") + kRetorno +
                QStringLiteral(" e por isso terá que reiniciar o exercício!")};
}

} // namespace Ortavo
