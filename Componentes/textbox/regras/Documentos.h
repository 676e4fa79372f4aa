// Check digits of Brazilian documents: CPF, CNPJ and, through its own library, the state
// registration number.
#pragma once

#include <QString>
#include <QVariantList>

namespace Lintra {

// The digits of a text, in their order.
QString OnlyDigits(const QString& texto);

// The characters of a CNPJ in a text, in their order: the digits, and the letters A to Z
// (upper-cased) among the first twelve kept; everything else is dropped.
QString caracteresCnpj(const QString& texto);

// Non-digits are ignored; exactly 11 digits with both modulo-11 digits right.
bool ValidCPF(const QString& texto);
// What caracteresCnpj keeps: 14 characters by the federal rule (letters in the first twelve
// places count as their code minus 48; the two check digits are numeric), or 8 digits whose
// last is the Luhn digit of the first seven; all zeros never pass.
bool ValidCNPJ(const QString& texto);

// The check of a box for its format (the numeric value of the format setting): CNPJ (9) and
// CPF (11) check the text as shown, state registration (19) checks its digits against the
// state code in argumentos[0] (ErroCom 9 when there is none), with the leading "P" of a São
// Paulo rural producer number; any other format is valid.
bool validaCampo(int formato, const QString& texto, const QVariantList& argumentos);

} // namespace Lintra
