// Numbers the VB way, in pt-BR: "," decimal, "." grouping, halves to even.
#pragma once

#include "VbExport.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace Vb {

// Round to a whole number, halves to the even neighbour (CInt, CLng, Round).
VB_EXPORT double arredondarPar(double valor);
// Round to a number of decimals, halves to even (VB Round).
VB_EXPORT double arredondar(double valor, int casas);

// Val: the leading number of a text with "." as decimal point; "&H"/"&O" prefixes; 0 when none.
VB_EXPORT double Val(const QString& texto);

// Reads a pt-BR number: sign, "R$", grouping ".", decimal ",", exponent, "&H". nullopt when not one.
VB_EXPORT std::optional<double> lerNumero(const QString& texto);
VB_EXPORT bool IsNumeric(const QVariant& valor);

// Conversions raising ErroCom 13 (type mismatch) or 6 (overflow).
VB_EXPORT double CDbl(const QVariant& valor);
VB_EXPORT std::int16_t CInt(const QVariant& valor);
VB_EXPORT std::int32_t CLng(const QVariant& valor);

// CStr of a Double in pt-BR with at most 15 significant digits: "1,5", "-0,25", "0,0001234";
// in exponent form ("1E+16", "3,33333333333333E-02") when written out in full it would need
// more than 15 digits, the zeros right after the point included.
VB_EXPORT QString CStr(double valor);

// CStr of a Single: the same with 7 digits ("0,1", "0,3333333", "1,234568E+07").
VB_EXPORT QString CStrSimples(float valor);

} // namespace Vb
