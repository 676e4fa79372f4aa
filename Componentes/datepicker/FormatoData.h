// Date and time display formats ("dd/MM/yyyy", "hh:nn:ss") with pt-BR names.
#pragma once

#include "FechoraExport.h"

#include <QDateTime>
#include <QString>

namespace Fechora {

// Codes, case-insensitive: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour),
// n nn, h hh (0-23), s ss, yy yyyy; text between double quotes and any other character
// are shown as they are. An empty format gives the plain date text.
FECHORA_EXPORT QString formatarData(const QDateTime& data, const QString& formato);

// A text that reads as a date or time (day first) shown in the format; any other text
// comes back unchanged.
FECHORA_EXPORT QString formatarTexto(const QString& texto, const QString& formato);

} // namespace Fechora
