// The text box's enumerations, its error numbers and its constant key sets.
#pragma once

#include "LintraGlobal.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace Lintra {
Q_NAMESPACE_EXPORT(LINTRA_EXPORT)

enum LNTR_FORMAT : std::int32_t {
    Lntr_Format_No_Format = 0,
    Lntr_Format_Custom = 1,
    Lntr_Format_Float_Numbers = 2,
    Lntr_Format_Int_Numbers = 3,
    Lntr_Format_Currency = 4,
    Lntr_Format_Percent = 5,
    Lntr_Format_ShortDate = 6,
    Lntr_Format_LongDate = 7,
    Lntr_Format_Time = 8,
    Lntr_Format_CNPJ = 9,
    Lntr_Format_CEP = 10,
    Lntr_Format_CPF = 11,
    Lntr_Format_Month = 12,
    Lntr_Format_Long_Month = 13,
    Lntr_Format_Short_Month = 14,
    Lntr_Format_WeekDay = 15,
    Lntr_Format_Long_WeekDay = 16,
    Lntr_Format_Short_WeekDay = 17,
    Lntr_Format_Calculated = 18,
    Lntr_Format_IE = 19,
};
Q_ENUM_NS(LNTR_FORMAT)

enum LNTR_APPEARENCE_CONSTANTS : std::int32_t {
    e_3d = 1,
    e_Flat = 0,
};
Q_ENUM_NS(LNTR_APPEARENCE_CONSTANTS)

enum LNTR_ERRORS : std::int32_t {
    ERR_No_Negative_Numbers = std::int32_t(0x8003FFFFu),
    ERR_Invalid_Decimal_Point = std::int32_t(0x8003FFFEu),
    ERR_Decimal_Point_Required = std::int32_t(0x8003FFFDu),
    ERR_Invalid_Decimal_Numbers = std::int32_t(0x8003FFFCu),
    ERR_Decimal_Number_Required = std::int32_t(0x8003FFFBu),
    ERR_Cannot_Change = std::int32_t(0x8003FFFAu),
};

// Source of every error the control raises.
inline const QString OrigemErros = QStringLiteral("Lintra");

// The only Keys allowed under Lntr_Format_Calculated.
inline const QString TeclasCalculadora = QStringLiteral("()0123456789+-/*.^");

// Keys meant for a field of positive numbers.
inline const QString CampoNumericoPositivo = QStringLiteral("1234567890.,");

} // namespace Lintra
