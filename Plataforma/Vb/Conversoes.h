// Conversions of property values the VB way: CBool and OLE colours.
#pragma once

#include "VbExport.h"

#include <Com/CorOle.h>

#include <QStringView>
#include <QVariant>

#include <optional>

namespace Vb {

// "True"/"False" or "Verdadeiro"/"Falso" in any case, spaces around ignored; nullopt for any
// other text.
VB_EXPORT std::optional<bool> lerTextoLogico(QStringView texto);

// Numbers are true when not zero; texts "True"/"False" (or "Verdadeiro"/"Falso") or a number;
// Empty is false. Anything else raises ErroCom 13 (type mismatch).
VB_EXPORT bool CBool(const QVariant& valor);

// An OLE colour stored as a signed Long (system colours are negative) or as an unsigned
// value; out of the 32-bit range raises 6 (overflow), a non-number 13.
VB_EXPORT Com::CorOle CCorOle(const QVariant& valor);

} // namespace Vb
