/*
 * Counts a string's occurrences and cancels a key, setting it to 0, when it would add a second
 * separator or a decimal past the limit.
 */
#include "modFuncoes.h"

#include "CaixaTexto.h"

namespace Lintra {

short CountChar(const QString& texto, const QString& caractere)
{
    if (caractere.isEmpty())
        return 0;
    return short(texto.count(caractere));
}

void LimitDecimals(const CaixaTexto& caixa, int& key, short maximo, int separador)
{
    if (key == 8 || key == 27)
        return;
    const QChar sep = QChar(char16_t(separador));
    const QString texto = caixa.texto();
    if (key == separador) {
        if (texto.contains(sep))
            key = 0;
        return;
    }
    const qsizetype p = texto.indexOf(sep) + 1; // from 1; 0 when there is none
    if (p >= caixa.inicioSelecao() + 1)
        return; // the caret stands before the separator
    // With "12,34", maximo 2 and the selection starting at 5: p is 3 and 5 - 3 = 2 decimals
    // already follow, so any key is zeroed.
    if (p > 0 && texto.size() - p >= maximo)
        key = 0;
}

} // namespace Lintra
