// Helpers of the key filter: counting characters and limiting decimal places.
#pragma once

#include "LintraGlobal.h"

#include <QString>

namespace Lintra {

class CaixaTexto;

// How many times a one-character string occurs in a text.
LINTRA_EXPORT short CountChar(const QString& texto, const QString& caractere);

// Cancels (sets to 0) a key that would add a decimal place beyond the maximum, or a second
// separator. The selection is not taken into account, only where it starts.
LINTRA_EXPORT void LimitDecimals(const CaixaTexto& caixa, int& key, short maximo, int separador);

} // namespace Lintra
