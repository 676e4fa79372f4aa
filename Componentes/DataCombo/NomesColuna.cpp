/*
 * Applies two rules to host-given names: drop everything up to the first ".", and prefix a name
 * the platform reads as numeric with "C".
 */
#include "NomesColuna.h"

#include <Vb/Numeros.h>

namespace Selvano {

QString StripTablePrefix(const QString& nome)
{
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    return ponto < 0 ? nome : nome.mid(ponto + 1);
}

QString NormalizeColumnName(const QString& nome)
{
    return Vb::IsNumeric(nome) ? QStringLiteral("C") + nome : nome;
}

} // namespace Selvano
