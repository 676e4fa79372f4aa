// Text rules shared by the ID3v1 and ID3v2 objects.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>

namespace Sonfeld {

// Keeps what follows the last NUL and drops control characters, DEL and code 255;
// a CR stays only with the LF right behind it. Outer spaces are kept.
SONFELD_EXPORT QString limparTextoTag(const QString& texto);
// Removes leading and trailing spaces (spaces only, as the tag setters do).
SONFELD_EXPORT QString aparaEspacos(const QString& texto);

} // namespace Sonfeld
