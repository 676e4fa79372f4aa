// Text rules shared by the ID3v1 and ID3v2 objects.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>

namespace Sonfeld {

// Keeps what follows the last NUL and drops control characters, DEL and code 255;
// a CR stays only with the LF right behind it. Outer spaces are kept.
SONFELD_EXPORT QString limparTextoTag(const QString& texto);
// Removes leading and trailing spaces (spaces only, as the tag setters do).
SONFELD_EXPORT QString aparaEspacos(const QString& texto);

// The text of an ID3v2 frame from the bytes behind its encoding byte: encoding 1 is UTF-16,
// each string with its own byte-order mark (little-endian when it has none), and the
// strings' terminators become NUL characters; any other encoding is read in the code page.
SONFELD_EXPORT QString textoId3(const char* dados, qsizetype n, int codificacao);
// The text up to its first NUL: a text frame ends at its first terminator, whatever follows it.
SONFELD_EXPORT QString ateOTerminador(const QString& texto);
// The offset behind the first terminator of a string in that encoding, or n when none.
SONFELD_EXPORT qsizetype fimDaString(const char* dados, qsizetype n, int codificacao);
// Whether the code page holds every character of the text.
SONFELD_EXPORT bool cabeNoCp1252(const QString& texto);
// The bytes of a text frame's data (encoding byte included): code page when it holds the
// text, else UTF-16 with a byte-order mark.
SONFELD_EXPORT QByteArray dadosDeTexto(const QString& texto);

} // namespace Sonfeld
