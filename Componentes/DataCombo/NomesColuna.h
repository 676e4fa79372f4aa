// The two rules that turn a name given by a host into a column name.
#pragma once

#include "SelvanoExport.h"

#include <QString>

namespace Selvano {

// Keeps what follows the first "." ("tblUsuarios.Nome" gives "Nome", "a.b.c" gives "b.c").
SELVANO_EXPORT QString StripTablePrefix(const QString& nome);
// A name that is a number (in pt-BR) names the column "C" followed by it ("1" gives "C1").
SELVANO_EXPORT QString NormalizeColumnName(const QString& nome);

} // namespace Selvano
