// A statement ready to run: SQL text with "?" markers and the values bound to them in order.
#pragma once

#include <QString>
#include <QVariantList>

namespace Conexil {

struct Comando
{
    QString sql;
    QVariantList valores;
};

} // namespace Conexil
