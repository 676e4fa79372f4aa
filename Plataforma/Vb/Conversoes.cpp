/*
 * Converts property values VB-style to a Boolean and to an OLE colour, with both conversions
 * falling back on CDbl for numeric input. CBool checks for the Boolean type and then for the
 * English or Portuguese truth words before applying the numeric test.
 */
#include "Conversoes.h"

#include "Numeros.h"

#include <Com/ErroCom.h>

#include <cmath>
#include <cstdint>

namespace Vb {

std::optional<bool> lerTextoLogico(QStringView texto)
{
    const QStringView t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Verdadeiro"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

bool CBool(const QVariant& valor)
{
    if (!valor.isValid())
        return false;
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool();
    if (valor.typeId() == QMetaType::QString) {
        if (const auto logico = lerTextoLogico(valor.toString()))
            return *logico;
    }
    // Any other value, including text that is not a truth word, goes through CDbl and is true when
    // not zero.
    return CDbl(valor) != 0;
}

Com::CorOle CCorOle(const QVariant& valor)
{
    // The value is rounded by arredondarPar before the range test. The range runs from INT32_MIN
    // to UINT32_MAX so that both negative and unsigned 32-bit forms are accepted.
    const double v = arredondarPar(CDbl(valor));
    // Written as a negation so that NaN, whose comparisons are all false, also raises the
    // overflow.
    if (!(v >= double(INT32_MIN) && v <= double(UINT32_MAX)))
        throw Com::erroVb(Com::Erros::Estouro);
    // Going through int64 keeps both negative values and values above INT32_MAX exact before the
    // cast to CorOle.
    return static_cast<Com::CorOle>(static_cast<std::int64_t>(v));
}

} // namespace Vb
