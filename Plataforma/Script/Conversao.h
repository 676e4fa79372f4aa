// Variant coercions with the language's rules and error numbers, texts in pt-BR.
#pragma once

#include "ScriptExport.h"

#include "Valor.h"

#include <QDateTime>

#include <optional>

namespace Script {

// An object used as a value: its default member, or error 438.
SCRIPT_EXPORT Valor valorSimples(const Valor& v);

SCRIPT_EXPORT double paraDuplo(const Valor& v);         // CDbl
SCRIPT_EXPORT std::int32_t paraLongo(const Valor& v);   // CLng: halves to even, 6 when out of range
SCRIPT_EXPORT std::int16_t paraInteiro(const Valor& v); // CInt
SCRIPT_EXPORT std::uint8_t paraByte(const Valor& v);    // CByte
SCRIPT_EXPORT std::int64_t paraMoeda(const Valor& v);   // CCur, scaled by 10,000
SCRIPT_EXPORT double paraData(const Valor& v);          // CDate, as a serial
SCRIPT_EXPORT bool paraLogico(const Valor& v);          // CBool
SCRIPT_EXPORT QString paraTexto(const Valor& v);        // CStr: 94 for Null
// For If, While and Until: Null counts as false.
SCRIPT_EXPORT bool condicao(const Valor& v);

// A number from a text the way the language reads one (pt-BR, "&H"); nullopt when none.
SCRIPT_EXPORT std::optional<double> numeroDeTexto(QStringView s);
// The pt-BR text of a number kept as a double, a Single and a Currency.
SCRIPT_EXPORT QString textoDuplo(double d);
SCRIPT_EXPORT QString textoSimples(float f);
SCRIPT_EXPORT QString textoMoeda(std::int64_t escalado);
SCRIPT_EXPORT QString textoData(double serial);

SCRIPT_EXPORT QDateTime dataDeSerial(double serial);
SCRIPT_EXPORT double serialDeData(const QDateTime& d);

// Values of the smallest type that holds them, as arithmetic results are.
SCRIPT_EXPORT Valor inteiroAjustado(std::int64_t v);

// Longest text a script may build (error 7 beyond it).
inline constexpr qsizetype textoMaximo = 16 * 1024 * 1024;
SCRIPT_EXPORT void verificarTamanho(qsizetype n);

} // namespace Script
