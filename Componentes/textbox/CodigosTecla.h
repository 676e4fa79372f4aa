// Qt keys as the key codes, shift states, mouse buttons and typed characters the events carry.
#pragma once

#include "LintraGlobal.h"

#include <QKeyEvent>

namespace Lintra {

// The Windows virtual-key code of a key (13 Enter, 27 Esc, 65 A, 112 F1...); keys without
// one keep Qt's code in 16 bits.
LINTRA_EXPORT short codigoTecla(int teclaQt);
// 1 Shift, 2 Ctrl, 4 Alt.
LINTRA_EXPORT short estadoShift(Qt::KeyboardModifiers modificadores);
// 1 left, 2 right, 4 middle.
LINTRA_EXPORT short botoesMouse(Qt::MouseButtons botoes);

// The character code a key press types (Ctrl+letter gives 1-26, Enter 13, Backspace 8,
// Esc 27); -1 for keys that type nothing (arrows, Delete, Tab, function keys).
LINTRA_EXPORT int caractereDigitado(const QKeyEvent& evento);

} // namespace Lintra
