// File and path helpers of the tag component and its per-thread settings.
#pragma once

#include "SonfeldGlobal.h"

#include <QString>
#include <QVariant>

namespace Sonfeld {

// Paths use "/" as separator; a leading "/" (the root) is kept.

// The value as a double by the pt-BR conversion; 0 when it is no number.
SONFELD_EXPORT double fCDblSafe(const QVariant& valor);
// Makes the file writable and deletes it; false when either step fails.
SONFELD_EXPORT bool fDeleteFile(const QString& caminho);
// Creates every missing folder: empty text, "fCreateDirectory: FALSE", or "<n> - <text>".
SONFELD_EXPORT QString fCreateDirectory(const QString& caminho);
SONFELD_EXPORT bool fDirExists(const QString& caminho);
// True when the file can be opened for reading (never creates it).
SONFELD_EXPORT bool fFileExists(const QString& caminho);
// Removes the characters a file name cannot hold from every part but the first.
SONFELD_EXPORT QString fRemoveInvalidChars(const QString& caminho);
// A tag text made usable inside a file name (slashes to "-", CHARS_REMOVE, NULs, outer spaces).
SONFELD_EXPORT QString fCleanName(const QString& texto);
// The last part of a path, with or without its extension. Throws ErroCom 9 for an empty path.
SONFELD_EXPORT QString fGetFileName(const QString& caminho, bool comExtensao);

// Settings shared by every object of one thread; each starts empty.
SONFELD_EXPORT QString& CHARS_REMOVE();
SONFELD_EXPORT QString& StringFormat();
SONFELD_EXPORT QString& DirBase();
// The characters the public class puts into CHARS_REMOVE when it is created.
SONFELD_EXPORT QString charsRemovePadrao();

} // namespace Sonfeld
