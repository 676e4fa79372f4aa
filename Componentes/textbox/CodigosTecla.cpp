/*
 * Maps a Qt key press to the character code that the text box's KeyPress handling works with.
 * Named keys are checked first, then Ctrl with a letter, then the first character of the event's
 * text.
 */
#include "CodigosTecla.h"

namespace Lintra {

int caractereDigitado(const QKeyEvent& e)
{
    const int k = e.key();
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    const auto m = e.modifiers();
    // Ctrl without Alt on A to Z gives 1 to 26. For example, Ctrl+C is Key_C minus Key_A plus 1,
    // which is 3.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return k - Qt::Key_A + 1;
    const QString t = e.text();
    if (t.isEmpty())
        return -1;
    const QChar c = t[0];
    if (c.unicode() < 32 || c.unicode() == 127)
        return -1; // other control characters come from keys that type nothing
    return c.unicode();
}

} // namespace Lintra
