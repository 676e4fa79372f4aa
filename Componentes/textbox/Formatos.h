// The display masks of the formats and the value functions of the text box.
#pragma once

#include "Enumeracoes.h"
#include "LintraGlobal.h"

#include <QString>

namespace Lintra {

// "#,##0." / "R$ #,##0." / "% #0." followed by one "0" per place; no point with 0 places.
LINTRA_EXPORT QString FloatMask(int decimalNumbers);
LINTRA_EXPORT QString CurrencyMask(int decimalNumbers);
LINTRA_EXPORT QString PercentMask(int decimalNumbers);

// The mask of a format (empty for the formats shown as typed and for unknown values).
LINTRA_EXPORT QString GetFormatMask(std::int32_t format, const QString& customFormat,
                                    int decimalNumbers);

// The formats whose text is reduced to its digits before it is masked.
LINTRA_EXPORT bool ehFormatoDeDocumento(std::int32_t format);

// Leading and trailing spaces removed, inner runs of spaces reduced to one.
LINTRA_EXPORT QString CollapseSpaces(const QString& texto);

// The key after the first occurrence of the typed one in a list of (typed, replacement)
// pairs, when that occurrence starts a pair; else the key itself.
LINTRA_EXPORT int TranslateChangeChar(int key, const QString& changeChar);

} // namespace Lintra
