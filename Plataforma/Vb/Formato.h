// VB's Format with user masks, fixed to pt-BR: number, character ("@") and date masks.
#pragma once

#include "VbExport.h"

#include <QString>
#include <QVariant>

namespace Vb {

// Formats a value through a mask the way VB's Format does in the Brazilian locale.
//
// Number masks ("0", "#", ",", ".", "%", literals, up to three ";" sections) show a text
// that reads as a pt-BR number; character masks ("@", "&", "<", ">", "!") place the text's
// characters; date masks ("d".."dddddd", "m".."mmmm", "yy", "yyyy", "h", "n", "s", "AM/PM")
// show a text that reads as a date or time, with our own month and weekday names. Quoted
// text and characters after "\" are literal.
//
// A text the mask cannot read comes back unchanged, so a text that is already masked is
// left alone: "% 12,50" is not a number and is never multiplied again, and a text already
// in an "@" mask's shape is kept as it is. Under a date mask a text that is a plain number
// also comes back unchanged ("03" under "mm" stays "03"); a number value (not a text) is a
// serial date there. Halves round away from zero. Characters beyond an "@" mask's places
// are kept at the left.
VB_EXPORT QString Format(const QVariant& valor, const QString& mascara);

} // namespace Vb
