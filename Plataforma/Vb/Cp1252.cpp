/*
 * Converts between Windows-1252 bytes and Qt characters, one for one. Bytes below 0x80 and from
 * 0xA0 up map to the same code point; only 0x80..0x9F need the lookup table, which the reverse
 * direction searches linearly. The buffer functions size their result to the input and fill it
 * unit by unit, so the output length always equals the input length.
 */
#include "Cp1252.h"

#include <array>

namespace Vb {

namespace {
// 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value, as Windows does.
constexpr std::array<char16_t, 32> Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QChar charCp1252(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return QChar(Alto[b - 0x80]);
    return QChar(char16_t(b));
}

char byteCp1252(QChar c)
{
    const char16_t u = c.unicode();
    // These identity ranges map straight back; any other character must be found in the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    // A linear search over the 32 entries. A character found nowhere becomes '?', so a character
    // outside the BMP, being two UTF-16 units, gives two '?'.
    for (int i = 0; i < 32; ++i)
        if (Alto[i] == u)
            return char(0x80 + i);
    return '?';
}

QString deCp1252(const char* dados, qsizetype tamanho)
{
    // Uninitialized is enough because the loop writes every position.
    QString s(tamanho, Qt::Uninitialized);
    for (qsizetype i = 0; i < tamanho; ++i)
        s[i] = charCp1252(static_cast<unsigned char>(dados[i]));
    return s;
}

QString deCp1252(const QByteArray& bytes) { return deCp1252(bytes.constData(), bytes.size()); }

QByteArray paraCp1252(const QString& texto)
{
    QByteArray r(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i)
        r[i] = byteCp1252(texto[i]);
    return r;
}

} // namespace Vb
