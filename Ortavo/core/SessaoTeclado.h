// The rules of the keyboard drill, without any widget: the random key, the judging of each
// typed key, the clock text and the figures worked out from it.
#pragma once

#include <QDateTime>
#include <QString>

namespace Ortavo {

class SessaoTeclado
{
public:
    static constexpr int kPrimeiroValor = 2;
    static constexpr int kUltimoValor = 42;

    enum class Resultado {
        Iniciado,    // Enter: counts and clock restarted, a fresh key drawn
        Acerto,      // the key to press: the next one is drawn
        Erro,        // a miss: beep, counted
        NaoIniciado, // a key before the first Enter: the caller shows the message
        Sair         // Esc (after the message, when the drill had not started)
    };

    // The character of a drawn value (2 ... 42): "1" ... "0", "-", "=", the letter rows, ",",
    // "." and space.
    static QChar caractereDe(int valor);

    // Load: not started, start time the zero date.
    SessaoTeclado();

    // The elapsed-time text at that moment: the clock text "hh:mm:ss" under a day, a date
    // and time beyond it (before the first Enter, the moment itself).
    QString textoTempo(const QDateTime& agora) const;

    // One typed character. textoTempo is what the elapsed-time label shows when the key comes,
    // which the figures are read from.
    Resultado tecla(QChar c, const QDateTime& agora, const QString& textoTempo);

    bool iniciado() const { return m_toques != 0; }
    int valor() const { return m_valor; } // the key's value, 0 before the first draw
    QChar teclaPedida() const { return m_tecla; }
    int toques() const { return m_toques; }
    int erros() const { return m_erros; }
    // The strokes and errors per minute as shown ("000"); empty until first worked out.
    QString toquesMinuto() const { return m_toquesMinuto; }
    QString errosMinuto() const { return m_errosMinuto; }

private:
    void sortear();
    void atualizarFiguras(const QString& textoTempo);

    int m_valor = 0;
    QChar m_tecla;
    int m_toques = 0;
    int m_erros = 0;
    QDateTime m_inicio;
    QString m_toquesMinuto;
    QString m_errosMinuto;
};

} // namespace Ortavo
