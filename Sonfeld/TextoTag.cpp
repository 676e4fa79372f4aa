#include "TextoTag.h"

#include <Vb/Cp1252.h>

namespace Sonfeld {

QString limparTextoTag(const QString& texto)
{
    const QString resto = texto.mid(texto.lastIndexOf(QChar(u'\0')) + 1);
    QString r;
    r.reserve(resto.size());
    for (qsizetype i = 0; i < resto.size(); ++i) {
        const QChar c = resto[i];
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

QString aparaEspacos(const QString& texto)
{
    qsizetype i = 0, f = texto.size();
    while (i < f && texto[i] == u' ')
        ++i;
    while (f > i && texto[f - 1] == u' ')
        --f;
    return texto.mid(i, f - i);
}

} // namespace Sonfeld
