// The rules of a typing exercise attempt, without any widget: the running counts, the
// judging of each typed character, the limits of the clock, pass or fail, the points and
// the wording of the messages. The typing window adapts its widgets and the records to it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Ortavo {

// What an attempt needs of the exercise record, read afresh at each start.
struct DadosExercicio
{
    int ID = 0;
    QString Descricao;
    QString Texto;
    int QdeErros = 0;
    int TempoMax = 0;
    float Pontos = 0;
};

// The end of an attempt: the counts as they stood at the last character.
struct FimExercicio
{
    bool aprovado = false;
    int erros = 0;
    double minutos = 0;
    int qdeErros = 0;
    int tempoMax = 0;
};

class SessaoDigitacao
{
public:
    enum class Julgamento {
        Acerto, // the next character was typed; it is now part of the typed text
        Erro,   // a miss: counted and dropped
        Fim     // the last character was typed: see fim()
    };

    // A message of the typing window: its title and text.
    struct Mensagem
    {
        QString titulo;
        QString texto;
    };

    // Starts (or restarts) an attempt at the exercise: fresh counts, start time now, the
    // first character expected. An exercise with ID 0 means there is none: the session
    // stops and the caller shows mensagemInexistente(). Returns whether it is running.
    bool iniciar(const DadosExercicio& exercicio);
    // The window unloads: nothing runs any more.
    void parar() { m_rodando = false; }

    // Clock tick: elapsed minutes from the start time to now (whole seconds, time of day
    // only, as the clock text shows them).
    void atualizarTempo();
    // The limits the clock checks, from the counts as they stand now.
    bool errosExcedidos() const;
    bool tempoExcedido() const;

    // One typed character. The strokes figure is worked out before the character is judged.
    // Carriage return and line feed both stand for Enter and match a line break of the text.
    Julgamento tecla(QChar c);

    // The state the labels show.
    bool rodando() const { return m_rodando; }
    int erros() const { return m_erros; }
    // Elapsed minutes rounded to two decimals; nullopt from a start until the first tick.
    std::optional<double> minutos() const { return m_minutos; }
    // Strokes per minute; nullopt while it could not be worked out since the start.
    std::optional<int> toques() const { return m_toques; }
    // 1-based index of the next character to type; 0 before the first start.
    int posicao() const { return m_posicao; }
    // The exercise as last started.
    const DadosExercicio& exercicio() const { return m_exercicio; }
    // The text as shown: line breaks made "\n", composed characters precomposed. It stays
    // shown after the end, when no character is expected any more.
    const QString& texto() const { return m_texto; }
    bool esgotado() const { return m_esgotado; }
    // Characters typed correctly so far, a prefix of texto() (none after the end).
    int digitados() const { return m_digitados; }
    const FimExercicio& fim() const { return m_fim; }

    // Pure rules, public for the window and for tests.
    // "hh:mm:ss" of the elapsed seconds as minutes with two decimals, pt-BR.
    static QString fTempoEmMinutos(qint64 segundos);
    static double minutosDe(qint64 segundos);
    // Points earned by a pass: Pontos × (1 − errors ÷ errors allowed), halves to even. With
    // no error allowed a pass has no error and earns the full points.
    static int pontosGanhos(float pontos, int erros, int qdeErros);
    // A line break of any convention as "\n", characters precomposed.
    static QString normalizarTexto(const QString& texto);

    // Label texts.
    static QString textoMinutos(double minutos); // "1,50"
    static QString textoToques(int toques);      // "000", "-012"
    static QString textoPontos(float pontos);    // "Este exercício vale 1,5 pontos"
    static QString textoCurto(double valor);     // the shortest decimal text, "1,5"
    static QString textoCurto(float valor);

    // Messages.
    static Mensagem mensagemInexistente();
    static Mensagem mensagemLimiteErros();
    static Mensagem mensagemLimiteTempo();
    static Mensagem mensagemAprovado(const FimExercicio& fim);
    static Mensagem mensagemReprovado(const FimExercicio& fim);

private:
    DadosExercicio m_exercicio;
    QString m_texto;
    QDateTime m_inicio;
    int m_posicao = 0;
    int m_digitados = 0;
    int m_erros = 0;
    std::optional<double> m_minutos;
    std::optional<int> m_toques;
    bool m_rodando = false;
    bool m_esgotado = true;
    FimExercicio m_fim;
};

} // namespace Ortavo
