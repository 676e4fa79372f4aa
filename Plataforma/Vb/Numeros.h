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

// CStr of a double in pt-BR: "1,5", "-0,25", "1E+16", at most 15 significant digits.
VB_EXPORT QString CStr(double valor);

} // namespace Vb
