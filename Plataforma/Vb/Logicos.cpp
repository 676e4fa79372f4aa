/*
 * Turns a value into a VB Boolean: Empty is false, a Bool passes through, and a text is matched
 * against the logical words before any number reading.
 */
#include "Logicos.h"

#include "Numeros.h"

#include <ErroCom.h>

namespace Vb {

bool CBool(const QVariant& valor)
{
    if (!valor.isValid())
        return false;
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    if (valor.typeId() == QMetaType::QString) {
        const QString s = valor.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("verdadeiro"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("falso"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Any other value is true when non-zero; CDbl raises type mismatch for a text that is not a
    // pt-BR number, so "sim" or "" fail here.
    return CDbl(valor) != 0;
}

} // namespace Vb
