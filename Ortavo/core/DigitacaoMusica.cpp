/*
 * Judges each typed character of a song against its key text, advancing a 1-based counter while
 * typing is on.
 */
#include "DigitacaoMusica.h"

namespace Ortavo {

void DigitacaoMusica::iniciar()
{
    m_digitando = true;
    m_contador = 1;
}

DigitacaoMusica::Resultado DigitacaoMusica::caractere(QChar c, const QString& texto)
{
    const QString maiusculas = texto.toUpper();
    // For "ab": "a" and "b" are hits, leaving the counter at 3; the next character gives Fim and
    // resets.
    if (m_contador > maiusculas.size()) {
        m_digitando = false;
        m_contador = 1;
        return Resultado::Fim;
    }
    if (m_digitando && QString(c).toUpper() == maiusculas.at(m_contador - 1)) {
        ++m_contador;
        return Resultado::Acerto;
    }
    return Resultado::Ignorado;
}

} // namespace Ortavo
