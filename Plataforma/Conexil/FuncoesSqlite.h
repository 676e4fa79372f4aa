// What the connection library adds to an SQLite connection: Unicode-aware case-insensitive
// text comparison and, for Jet copies, a guard that refuses writes.
#pragma once

#include "ConexilExport.h"

class QSqlDatabase;
class QString;

namespace Conexil::Sqlite {

// Collation NOCASE_U ("x = y COLLATE NOCASE_U") and the functions LOWER_U(x), UPPER_U(x):
// letter case is ignored for every alphabet, accented letters included, as Jet compared text.
CONEXIL_EXPORT bool registrarTextoUnicode(const QSqlDatabase& banco);

// From now on every statement that would change data or schema fails to prepare;
// *recusou becomes true when a statement was refused (the caller resets it).
// Both return false when the connection is not an SQLite one.
CONEXIL_EXPORT bool proibirEscrita(const QSqlDatabase& banco, bool* recusou);

// A table or column name quoted for SQL text.
CONEXIL_EXPORT QString identificador(const QString& nome);

} // namespace Conexil::Sqlite
