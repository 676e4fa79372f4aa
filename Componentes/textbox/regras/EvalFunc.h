// Arithmetic on text: the innermost group is reduced and written back until none is left.
#pragma once

#include <QString>

#include <functional>

namespace Lintra {

// The result with "." as the decimal point and no leading zero (".5"), rounded to four
// decimals, or one of "*ERR-?", "*ERR-TOKEN", "*ERR-()", "*ERR-SINAL", "*ERR-DIV".
// Raises ErroCom 6 (overflow), 5 (no real power) or 9 (a group of more than 100 parts).
QString Evaluate(const QString& expressao);

// Formats a number text with a display mask (the control's formatting routine).
using Formatador = std::function<QString(const QString& valor, const QString& mascara)>;

// What the box shows for its text evaluated: the result with the decimal comma, passed
// through `mascara` by `formatar` when the mask is set and the result is a number.
QString valorCalculado(const QString& texto, const QString& mascara, const Formatador& formatar);

} // namespace Lintra
