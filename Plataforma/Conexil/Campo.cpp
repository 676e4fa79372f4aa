/*
 * Maps a value's Qt type to the field type code that can hold it, so a value read from a row can
 * be bound back with a matching conversion.
 */
#include "Campo.h"

namespace Conexil {

int Campo::tipoDoValor(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return e_Booleano;
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return e_Inteiro;
    case QMetaType::Int:
    case QMetaType::UInt:
        return e_Longo;
    case QMetaType::LongLong:
    // A 64-bit value becomes e_Longo only when it fits in 32 bits: 5000000000 is above INT32_MAX,
    // so it is e_Duplo.
    case QMetaType::ULongLong: {
        const qlonglong v = valor.toLongLong();
        return (v >= INT32_MIN && v <= INT32_MAX) ? e_Longo : e_Duplo;
    }
    case QMetaType::Float:
        return e_Simples;
    case QMetaType::Double:
        return e_Duplo;
    // Text, dates and every other kind fall to e_Texto.
    default:
        return e_Texto;
    }
}

} // namespace Conexil
