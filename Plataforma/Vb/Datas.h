// Dates the VB way in pt-BR: day first, our own month and weekday names, serial days.
#pragma once

#include "VbExport.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Vb {

// Day 0 of VB dates.
VB_EXPORT QDate dataBase(); // 30/12/1899

// Reads "dd/mm/yyyy", "d/m/yy", "dd-mm-yyyy", "dd.mm.yyyy", optionally followed by a time,
// or a time alone ("hh:mm[:ss]", which falls on 30/12/1899). Two-digit years 00-29 are 20xx.
VB_EXPORT std::optional<QDateTime> lerData(const QString& texto);
VB_EXPORT bool IsDate(const QString& texto);

// CStr of a date: the date alone at midnight, the time alone on day 0, else both.
VB_EXPORT QString CStrData(const QDateTime& data);

// VB's serial date: whole days since 30/12/1899 plus the fraction of the day.
VB_EXPORT double paraSerial(const QDateTime& data);
VB_EXPORT QDateTime deSerial(double serial);

// Month 1-12 and weekday 1 (domingo) - 7 (sábado), full or abbreviated ("jan", "dom").
VB_EXPORT QString nomeMes(int mes, bool abreviado = false);
VB_EXPORT QString nomeDiaSemana(int dia, bool abreviado = false);

} // namespace Vb
