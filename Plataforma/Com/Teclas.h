// Qt keys, modifiers and mouse buttons as the key codes, shift states and button masks that
// control events carry (the values hosts compare against: 13 Enter, 37-40 arrows, 1 Shift...).
#pragma once

#include "ComExport.h"

#include <Qt>

namespace Com {

// The virtual-key code of a Qt key: letters and digits keep their code, F1 is 112, shifted
// digits give their digit's code and the punctuation keys the codes of a US keyboard (';' 186
// ... '\'' 222); keys with no code give 0, so no symbol passes for Enter or an arrow.
COM_EXPORT int codigoTecla(int teclaQt);
// 1 Shift, 2 Ctrl, 4 Alt.
COM_EXPORT int estadoShift(Qt::KeyboardModifiers modificadores);
// 1 left, 2 right, 4 middle.
COM_EXPORT int botoesMouse(Qt::MouseButtons botoes);

} // namespace Com
