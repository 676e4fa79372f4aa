// Windows-1252, the 8-bit code page of tags and RTF: one byte per character.
#pragma once

#include <QByteArray>
#include <QString>

namespace Vb {

QString deCp1252(const QByteArray& bytes);
QString deCp1252(const char* dados, qsizetype tamanho);
// Characters outside the code page become '?'.
QByteArray paraCp1252(const QString& texto);
// The byte of one character, '?' when it has none.
char byteCp1252(QChar c);
QChar charCp1252(unsigned char byte);

} // namespace Vb
