/*
 * Converts tag text between QString and ID3 bytes. It cleans and trims field text, decodes frame
 * data in the code page or in UTF-16 with byte-order marks, and picks the encoding byte and bytes
 * for writing. textoId3 splits UTF-16 data at each terminator that fimDaString finds.
 */
#include "TextoTag.h"

#include <Vb/Cp1252.h>

#include <algorithm>
#include <cstring>

namespace Sonfeld {

QString limparTextoTag(const QString& texto)
{
    // Without a NUL, lastIndexOf gives -1, so the whole text is kept; "desc\0text" gives "text".
    const QString resto = texto.mid(texto.lastIndexOf(QChar(u'\0')) + 1);
    QString r;
    r.reserve(resto.size());
    for (qsizetype i = 0; i < resto.size(); ++i) {
        const QChar c = resto[i];
        // In "a\r\nb" both bytes stay, but a lone CR is dropped as code 13.
        if (c == u'\r' && i + 1 < resto.size() && resto[i + 1] == u'\n') {
            r += c;
            r += resto[++i];
            continue;
        }
        // A character outside the code page counts as '?', which stays.
        const int codigo = static_cast<unsigned char>(Vb::byteCp1252(c));
        if (codigo < 32 || codigo == 127 || codigo > 254)
            continue;
        r += c;
    }
    return r;
}

QString ateOTerminador(const QString& texto)
{
    const qsizetype fim = texto.indexOf(QChar(u'\0'));
    return fim < 0 ? texto : texto.left(fim);
}

qsizetype fimDaString(const char* dados, qsizetype n, int codificacao)
{
    if (codificacao != 1) {
        const auto* nul = static_cast<const char*>(std::memchr(dados, 0, std::size_t(n)));
        // The offset is one past the NUL: for "ab\0c" with n 4, it gives 3.
        return nul ? nul - dados + 1 : n;
    }
    // Only pairs at even offsets count. For 41 00 00 00, the pair at 0 does not match, so the
    // result is 4.
    for (qsizetype i = 0; i + 1 < n; i += 2)
        if (dados[i] == 0 && dados[i + 1] == 0)
            return i + 2;
    return n;
}

QString textoId3(const char* dados, qsizetype n, int codificacao)
{
    if (codificacao != 1)
        return Vb::deCp1252(dados, n);
    QString r;
    r.reserve(n / 2);
    bool grande = false;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype fim = std::min(n, i + fimDaString(dados + i, n - i, 1));
        qsizetype j = i;
        if (j + 1 < fim) {
            const auto a = static_cast<unsigned char>(dados[j]);
            const auto b = static_cast<unsigned char>(dados[j + 1]);
            // FF FE marks little-endian and FE FF big-endian; the mark itself is skipped.
            if ((a == 0xFF && b == 0xFE) || (a == 0xFE && b == 0xFF)) {
                grande = a == 0xFE;
                j += 2;
            }
        }
        for (; j + 1 < fim; j += 2) {
            const auto a = static_cast<unsigned char>(dados[j]);
            const auto b = static_cast<unsigned char>(dados[j + 1]);
            // Little-endian 41 00 gives U+0041.
            const char16_t c = grande ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
            if (c != 0)
                r += QChar(c);
        }
        // The terminator stays as one NUL, so a description and its text stay apart.
        if (fim - i >= 2 && dados[fim - 1] == 0 && dados[fim - 2] == 0 && (fim - i) % 2 == 0)
            r += QChar(u'\0');
        // An odd last byte before fim is dropped, because the loop needs two bytes.
        i = fim;
    }
    return r;
}

bool cabeNoCp1252(const QString& texto)
{
    for (const QChar c : texto)
        if (Vb::byteCp1252(c) == '?' && c != u'?')
            return false;
    return true;
}

QByteArray dadosDeTexto(const QString& texto)
{
    if (cabeNoCp1252(texto))
        return QByteArray(1, '\0') + Vb::paraCp1252(texto);
    // This writes encoding 1 and the FF FE mark, then each unit low byte first, so U+0416 becomes
    // 16 04.
    QByteArray r("\x01\xFF\xFE", 3);
    for (const QChar c : texto) {
        r += char(c.unicode() & 0xFF);
        r += char(c.unicode() >> 8);
    }
    return r;
}

QString aparaEspacos(const QString& texto)
{
    qsizetype i = 0, f = texto.size();
    // Only U+0020 counts, so tabs and other whitespace stay.
    while (i < f && texto[i] == u' ')
        ++i;
    while (f > i && texto[f - 1] == u' ')
        --f;
    return texto.mid(i, f - i);
}

} // namespace Sonfeld
