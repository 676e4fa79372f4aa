// The rules of typing a song's key text on the piano, without any widget: the counter, the
// typing flag and the judging of each typed character.
#pragma once

#include <QString>

namespace Ortavo {

class DigitacaoMusica
{
public:
    enum class Resultado {
        Ignorado, // not taken: no beep, no count
        Acerto,   // the character at the counter: the text up to it is typed
        Fim       // the counter had passed the text: the caller shows the end message
    };

    // "Iniciar": typing on, counter 1.
    void iniciar();
    // One typed character against the song's key text (compared without regard to case).
    Resultado caractere(QChar c, const QString& texto);

    bool digitando() const { return m_digitando; }
    // 1-based position of the next character to type.
    int contador() const { return m_contador; }

private:
    bool m_digitando = false;
    int m_contador = 1;
};

} // namespace Ortavo
