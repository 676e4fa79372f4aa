// An amount of money in Brazilian Portuguese words ("Hum mil e duzentos ... reais").
#pragma once

#include <QString>

#include <cstdint>

namespace Lintra {

// The number in a box text the way the control reads its value: digits, the first decimal
// point (whichever character the box uses), a minus sign anywhere; as a pt-BR decimal text
// ("-1234,56", "0" when there is none). Exact, so amounts keep every cent on the way to words.
QString textoDoValor(const QString& texto, const QString& decimalPoint);
// The same number as a double (the box's value); 0 when the text holds none.
double valorDoTexto(const QString& texto, const QString& decimalPoint);

// The words of a box text: its value, rounded to the cent, as reais and centavos.
// Raises ErroCom 9 for amounts of 10^15 or more.
QString valorPorExtenso(const QString& texto, const QString& decimalPoint);

// The whole amount: `valor` is a number text whose decimal separator is `separador`
// (or ","). Raises ErroCom 9 from 10^15 on and 13 when the text is not a number.
QString NumberToWords(const QString& valor, const QString& separador);
// One group of three digits; `somaCorrente` is the sum of this and every higher group,
// so a lone leading one reads "hum".
QString HundredsToWords(const QString& grupo, std::int64_t somaCorrente);
// A number below 100; never "hum".
QString TensToWords(const QString& texto);

} // namespace Lintra
