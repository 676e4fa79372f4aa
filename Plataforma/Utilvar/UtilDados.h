// Data helpers over the live connection (Utilvar::global().Conexao()).
#pragma once

#include "UtilvarExport.h"

#include <QString>
#include <QVariant>

namespace Utilvar {

// The key the connection's own last INSERT gave its row, read inside the caller's transaction;
// never a guess from the table's largest key. The table names what the caller inserted into.
// Raises when there is no live connection.
UTILVAR_EXPORT qint64 fUltimoID(const QString& tabela);

// A search list over the rows of the statement ("?" markers take the values, bound): the ID
// (column "ID", else the first column) of the row the user picks, as text; empty when nothing
// is picked. Raises when there is no live connection or the statement fails.
UTILVAR_EXPORT QString fPesquisa(const QString& sql, const QVariantList& valores = {});

} // namespace Utilvar
