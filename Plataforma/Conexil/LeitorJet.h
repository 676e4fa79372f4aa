// Copies the user tables of a Jet (.mdb) file into an open SQLite database, through libmdb.
#pragma once

#include "ConexilExport.h"

#include <QSet>
#include <QString>

class QSqlDatabase;

namespace Conexil {

class CONEXIL_EXPORT LeitorJet
{
public:
    // Raises ErroCom naming the file when it cannot be read. The names (in lower case) of the
    // date columns go to *colunasData, so rows read later can turn their text back into dates.
    static void copiar(const QString& arquivo, QSqlDatabase& destino, QSet<QString>* colunasData);

    // Jet's dates in the text form the copy stores.
    static QString textoData(double serial);

    // A Yes/No value as libmdb reports it: Jet keeps it in the row's null mask, a set bit
    // meaning Yes, and libmdb gives the "is null" flag as the value's length, so 0 is Yes.
    static bool simNao(int comprimentoLibmdb) { return comprimentoLibmdb == 0; }
};

} // namespace Conexil
