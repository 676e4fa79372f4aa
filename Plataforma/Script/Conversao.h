// Variant coercions with the language's rules and error numbers, texts in pt-BR.
#pragma once

#include "Valor.h"

#include <QDateTime>

#include <optional>

namespace Script {

// An object used as a value: its default member, or error 438.
Valor valorSimples(const Valor& v);

double paraDuplo(const Valor& v);         // CDbl
std::int32_t paraLongo(const Valor& v);   // CLng: halves to even, 6 when out of range
std::int16_t paraInteiro(const Valor& v); // CInt
std::uint8_t paraByte(const Valor& v);    // CByte
std::int64_t paraMoeda(const Valor& v);   // CCur, scaled by 10,000
double paraData(const Valor& v);          // CDate, as a serial
bool paraLogico(const Valor& v);          // CBool
QString paraTexto(const Valor& v);        // CStr: 94 for Null
// For If, While and Until: Null counts as false.
bool condicao(const Valor& v);

// A number from a text the way the language reads one (pt-BR, "&H"); nullopt when none.
std::optional<double> numeroDeTexto(QStringView s);
// The pt-BR text of a number kept as a double, a Single and a Currency.
QString textoDuplo(double d);
QString textoSimples(float f);
QString textoMoeda(std::int64_t escalado);
QString textoData(double serial);

QDateTime dataDeSerial(double serial);
double serialDeData(const QDateTime& d);

// Values of the smallest type that holds them, as arithmetic results are.
Valor inteiroAjustado(std::int64_t v);

// Longest text a script may build (error 7 beyond it).
inline constexpr qsizetype textoMaximo = 16 * 1024 * 1024;
void verificarTamanho(qsizetype n);

} // namespace Script
