/*
 * Builds the display mask for each format code and holds small text helpers that the core uses
 * when masking, trimming and translating typed keys. The float, currency and percent masks share
 * one helper. It appends one zero per decimal place to a prefix that ends in the decimal point, or
 * drops the point when there are no places.
 */
#include "Formatos.h"

namespace Lintra {

namespace {
QString mascaraNumerica(const QString& prefixo, int casas)
{
    // prefixo ends with the decimal point
    if (casas <= 0)
        return prefixo.left(prefixo.size() - 1);
    return prefixo + QString(casas, '0');
}
} // namespace

QString FloatMask(int d)
{
    return mascaraNumerica(QStringLiteral("#,##0."), d);
}
QString CurrencyMask(int d)
{
    return mascaraNumerica(QStringLiteral("R$ #,##0."), d);
}
QString PercentMask(int d)
{
    return mascaraNumerica(QStringLiteral("% #0."), d);
}

QString GetFormatMask(std::int32_t format, const QString& customFormat, int decimalNumbers)
{
    switch (format) {
    case Lntr_Format_Custom:
        // Custom returns CustomFormat exactly as stored, so an empty custom mask leaves the text
        // unmasked, as No_Format does.
        return customFormat;
    case Lntr_Format_Float_Numbers:
        return FloatMask(decimalNumbers);
    case Lntr_Format_Int_Numbers:
        return QStringLiteral("#,##0");
    case Lntr_Format_Currency:
        return CurrencyMask(decimalNumbers);
    case Lntr_Format_Percent:
        return PercentMask(decimalNumbers);
    case Lntr_Format_ShortDate:
        return QStringLiteral("dd/mm/yyyy");
    case Lntr_Format_LongDate:
        return QStringLiteral("dd \"de\" mmmm \"de\" yyyy");
    case Lntr_Format_Time:
        return QStringLiteral("hh:mm:ss");
    case Lntr_Format_CNPJ:
        return QStringLiteral("@@@.@@@.@@@/@@@@-@@");
    case Lntr_Format_CEP:
        return QStringLiteral("@@@@@-@@@");
    case Lntr_Format_CPF:
        return QStringLiteral("@@@.@@@.@@@-@@");
    case Lntr_Format_Month:
        return QStringLiteral("mm");
    case Lntr_Format_Long_Month:
        return QStringLiteral("mmmm");
    case Lntr_Format_Short_Month:
        return QStringLiteral("mmm");
    case Lntr_Format_WeekDay:
        return QStringLiteral("dd");
    case Lntr_Format_Long_WeekDay:
        return QStringLiteral("dddd");
    case Lntr_Format_Short_WeekDay:
        return QStringLiteral("ddd");
    // Calculated, No_Format and any unknown code get an empty mask, which the core treats as "do
    // not mask".
    default:
        return QString();
    }
}

bool ehFormatoDeDocumento(std::int32_t format)
{
    return format == Lntr_Format_CNPJ || format == Lntr_Format_CEP || format == Lntr_Format_CPF;
}

QString CollapseSpaces(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // A space is dropped when nothing has been kept yet or the last kept character is a space.
        // Leading spaces and repeats therefore vanish, and at most one trailing space survives,
        // which the chop removes. For example, "  a  b " becomes "a b".
        if (c == ' ' && (r.isEmpty() || r.back() == ' '))
            continue;
        r += c;
    }
    if (r.endsWith(' '))
        r.chop(1);
    return r;
}

int TranslateChangeChar(int key, const QString& changeChar)
{
    // Only the first occurrence is looked at. With pairs "ab" and key 'b', the position is 1,
    // which is odd, so 'b' comes back unchanged; key 'a' gives 'b'. The size check covers a list
    // of odd length whose last character has no partner.
    const qsizetype pos = changeChar.indexOf(QChar(char16_t(key)));
    // Positions count from 0 here: an even one starts a pair.
    if (pos >= 0 && pos % 2 == 0 && pos + 1 < changeChar.size())
        return changeChar[pos + 1].unicode();
    return key;
}

} // namespace Lintra
