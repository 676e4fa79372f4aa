// The two values the whole games library shares: every control, the games list, every game
// record and every game window see the same player and skin folder.
#pragma once

#include "LudarinExport.h"

#include <QString>

namespace Ludarin {

// ID of the logged-in user (tblUsuarios.ID); 0 until the host sets it.
LUDARIN_EXPORT qint32 usuarioLogado();
LUDARIN_EXPORT void setUsuarioLogado(qint32 id);

// Skin folder handed to each game window; empty until a host sets it.
LUDARIN_EXPORT QString skinPath();
LUDARIN_EXPORT void setSkinPath(const QString& pasta);

} // namespace Ludarin
