// The character a key press types, as the text box's KeyPress event carries it.
#pragma once

#include "LintraGlobal.h"

#include <QKeyEvent>

namespace Lintra {

// The character code a key press types (Ctrl+letter gives 1-26, Enter 13, Backspace 8,
// Esc 27); -1 for keys that type nothing (arrows, Delete, Tab, function keys).
LINTRA_EXPORT int caractereDigitado(const QKeyEvent& evento);

} // namespace Lintra
