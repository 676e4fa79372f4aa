/*
 * Runs the keyboard drill without widgets. tecla() judges each typed character against a randomly
 * drawn key, restarts counts and clock on Enter, and reports Esc as leaving. textoTempo() turns
 * the start time into the elapsed-time text, and the caller passes that same text back into
 * tecla() for the per-minute figures. Until the first Enter, m_toques stays 0 and every key but
 * Esc only yields NaoIniciado.
 */
#include "SessaoTeclado.h"

#include <Com/Aleatorio.h>
#include <Vb/Datas.h>
#include <Vb/Formato.h>
#include <Vb/Numeros.h>

namespace Ortavo {

namespace {
constexpr QChar kEnter(13);
constexpr QChar kEsc(27);

// Whole seconds only, so secsTo between two stamps made this way never counts a partial second.
QDateTime semMilissegundos(const QDateTime& t)
{
    return t.addMSecs(-t.time().msec());
}
} // namespace

QChar SessaoTeclado::caractereDe(int valor)
{
    // The index is valor − kPrimeiroValor: 2 gives "1", 13 gives "=", 42 gives the closing space;
    // outside 2 ... 42 the result is a null QChar.
    static const QString kTeclas = QStringLiteral("1234567890-=QWERTYUIOPASDFGHJKLZXCVBNM,. ");
    return valor >= kPrimeiroValor && valor <= kUltimoValor ? kTeclas.at(valor - kPrimeiroValor)
                                                            : QChar();
}

SessaoTeclado::SessaoTeclado() : m_inicio(Vb::dataBase(), QTime(0, 0)) {}

QString SessaoTeclado::textoTempo(const QDateTime& agora) const
{
    const qint64 segundos = m_inicio.secsTo(semMilissegundos(agora));
    const QDateTime decorrido = QDateTime(Vb::dataBase(), QTime(0, 0)).addSecs(segundos);
    // Day zero is a time of day, midnight included ("00:00:00" right after Enter).
    if (decorrido.date() == Vb::dataBase())
        return decorrido.time().toString(QStringLiteral("HH:mm:ss"));
    return Vb::CStrData(decorrido);
}

void SessaoTeclado::sortear()
{
    // With rnd() below 1, 41 × rnd + 2 truncates to a value in 2 ... 42.
    m_valor = int(41 * Com::rnd() + 2);
    m_tecla = caractereDe(m_valor);
}

SessaoTeclado::Resultado SessaoTeclado::tecla(QChar c, const QDateTime& agora,
                                              const QString& textoTempo)
{
    Resultado r;
    // Enter restarts at any moment, even mid-drill; m_toques set to 1 is then raised once more by
    // the shared increment below.
    if (c == kEnter) {
        m_toques = 1;
        m_inicio = semMilissegundos(agora);
        m_erros = 0;
        sortear();
        r = Resultado::Iniciado;
    } else if (m_toques == 0) {
        return c == kEsc ? Resultado::Sair : Resultado::NaoIniciado;
    } else if (c == kEsc) {
        return Resultado::Sair;
    } else if (c.toUpper() == m_tecla) {
        sortear();
        r = Resultado::Acerto;
    } else {
        ++m_erros;
        r = Resultado::Erro;
    }
    ++m_toques;
    atualizarFiguras(textoTempo);
    return r;
}

void SessaoTeclado::atualizarFiguras(const QString& textoTempo)
{
    // Minutes and seconds of the clock text only: the hours are not counted.
    const double minutos =
        (Vb::Val(textoTempo.mid(3, 2)) * 60 + Vb::Val(textoTempo.mid(6, 2))) / 60;
    if (minutos == 0)
        return; // the division fails and both figures keep their text
    const auto mostrar = [](double v) {
        return Vb::Format(Vb::arredondarPar(v), QStringLiteral("000"));
    };
    // For example, 20 strokes with 2 errors over 1.5 minutes give 12, shown as "012".
    m_toquesMinuto = mostrar((m_toques - m_erros) / minutos);
    m_errosMinuto = mostrar(m_erros / minutos);
}

} // namespace Ortavo
