// Value helpers: nulls, numbers, bounds, collections and version texts.
#pragma once

#include "UtilvarExport.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

namespace Utilvar {

// Null (an invalid or null QVariant) becomes an empty text; any other value passes unchanged.
UTILVAR_EXPORT QVariant fNz(const QVariant& valor);

// The value as a number: numbers as they are (True is -1), texts read the pt-BR way
// ("1.234,5"), anything else (Null, empty, words) 0.
UTILVAR_EXPORT double fNumero(const QVariant& valor);

// The last index of a list; -1 when it is empty.
template <typename Lista> int fUBound(const Lista& lista)
{
    return int(lista.size()) - 1;
}

// Empties a collection: its own Clear/clear when it has one, else item by item from the front.
template <typename Colecao> void fLimpaColecao(Colecao& colecao)
{
    if constexpr (requires { colecao.Clear(); })
        colecao.Clear();
    else if constexpr (requires { colecao.clear(); })
        colecao.clear();
    else
        while (colecao.Count() > 0)
            colecao.Remove(1);
}

// The running program's version text, "major.minor.patch" (the application version set at
// start; "0.0.0" when none was set).
UTILVAR_EXPORT QString fVersaoApp();
// A library's own version numbers as the same kind of text.
UTILVAR_EXPORT QString fVersaoApp(const QVersionNumber& versao);

// A text whose leading decimal number (and whose text order) grows with the version: the first
// part, ".", then every further part padded to four digits, trailing zero parts dropped.
// "1.9" -> "0001.0009", "1.10" -> "0001.0010", "10" -> "0010.0000", "" -> "0000.0000".
UTILVAR_EXPORT QString fVersaoNumero(const QString& versao);

} // namespace Utilvar
