// Booleans the VB way: CBool of numbers, texts and yes/no values.
#pragma once

#include <QVariant>

namespace Vb {

// Any non-zero number is true; "True"/"False" (also "Verdadeiro"/"Falso", any case) and
// numeric texts are read; Empty is false. Anything else raises ErroCom 13 (type mismatch).
bool CBool(const QVariant& valor);

} // namespace Vb
