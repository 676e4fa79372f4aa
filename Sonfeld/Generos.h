// The ID3 genre name table of the tag engine and the genre frame's text conversions.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Sonfeld {

inline constexpr int generoSemGenero = 255;
inline constexpr int quantidadeGeneros = 148;

// Names 0..147 of the engine's genre table.
SONFELD_EXPORT const QStringList& tabelaGeneros();
// The name of 0..147; empty for 255 and every other number.
SONFELD_EXPORT QString GenreName(std::int16_t numero);
// The genre number of a genre frame's text. Throws ErroCom 6 when a number behind "(" overflows.
SONFELD_EXPORT std::int16_t GenreFromText(const QString& texto);

} // namespace Sonfeld
