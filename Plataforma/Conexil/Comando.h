// A statement ready to run: SQL text with "?" markers and the values bound to them in order.
#pragma once

#include "ConexilExport.h"

#include <QString>
#include <QVariantList>

namespace Conexil {

struct CONEXIL_EXPORT Comando
{
    QString sql;
    QVariantList valores;
};

} // namespace Conexil
