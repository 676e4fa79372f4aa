// Windows-1252, the 8-bit code page of tags and RTF: one byte per character.
#pragma once

#include "VbExport.h"

#include <QByteArray>
#include <QString>

namespace Vb {

VB_EXPORT QString deCp1252(const QByteArray& bytes);
VB_EXPORT QString deCp1252(const char* dados, qsizetype tamanho);
// Characters outside the code page become '?'.
VB_EXPORT QByteArray paraCp1252(const QString& texto);
// The byte of one character, '?' when it has none.
VB_EXPORT char byteCp1252(QChar c);
VB_EXPORT QChar charCp1252(unsigned char byte);

} // namespace Vb
