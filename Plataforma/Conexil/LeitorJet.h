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
};

} // namespace Conexil
