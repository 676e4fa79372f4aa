/*
 * Converts between numbers and texts the VB way in pt-BR. lerNumero is the gate for texts:
 * IsNumeric asks it, CDbl raises type mismatch when it refuses, and CInt and CLng take CDbl's
 * result, round it with arredondarPar and check its range. Val reads the dot-decimal form with hex
 * and octal prefixes, and CStr and CStrSimples share textoNumero, differing only in significant
 * digits.
 */
#include "Numeros.h"

#include <Com/ErroCom.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace Vb {

// Only an exact fraction of 0.5 looks at parity. Example: -2.5 has floor -3 and fraction 0.5; -3
// is odd, so the result is -2.
double arredondarPar(double v)
{
    if (!std::isfinite(v))
        return v;
    const double base = std::floor(v);
    const double resto = v - base;
    if (resto > 0.5)
        return base + 1;
    if (resto < 0.5)
        return base;
    return std::fmod(base, 2.0) == 0.0 ? base : base + 1;
}

// Zero or negative decimal counts round to a whole number. Example: 2.675 at 2 places scales to
// about 267.49999999999997, prints as "267.5", rounds to the even 268 and gives 2.68.
double arredondar(double valor, int casas)
{
    if (casas <= 0)
        return arredondarPar(valor);
    const double fator = std::pow(10.0, casas);
    // Decide halves on the shortest decimal form so 2.675 rounds as written, not as stored.
    const QString texto = QString::number(valor * fator, 'g', 15);
    return arredondarPar(texto.toDouble()) / fator;
}

namespace {
bool ehEspaco(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

double Val(const QString& texto)
{
    // Val ignores blanks anywhere in the number.
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if (!ehEspaco(c))
            s += c;
    // The count of digits read, leading zeros included, picks the width that decides wrapping, so
    // "&H0000FFFF" stays 65535.
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const bool hex = s[1].toUpper() == 'H';
        // Unsigned, so that 16 hex digits wrap to a negative number as 4 and 8 digits do.
        std::uint64_t v = 0;
        int n = 0;
        for (int i = 2; i < s.size(); ++i) {
            const bool valido = hex ? s[i].isDigit() || QStringLiteral("abcdefABCDEF").contains(s[i])
                                    : (s[i] >= '0' && s[i] <= '7');
            if (!valido)
                break;
            const unsigned d =
                hex ? unsigned(QString(s[i]).toInt(nullptr, 16)) : unsigned(s[i].digitValue());
            const unsigned base = hex ? 16 : 8;
            // Checked before multiplying, so a value past 64 bits raises overflow instead of
            // wrapping.
            if (v > (std::numeric_limits<std::uint64_t>::max() - d) / base)
                throw Com::erroVb(Com::Erros::Estouro);
            v = v * base + d;
            ++n;
        }
        // Up to four hex digits are a 16-bit Integer, so "&HFFFF" is -1.
        if (hex && n <= 4 && v > 0x7FFF)
            return double(qint64(v) - 0x10000);
        // Five to eight hex digits are a 32-bit Long: "&HFFFFFFFF" is -1.
        if (hex && n <= 8 && v > 0x7FFFFFFF)
            return double(qint64(v) - 0x100000000LL);
        // Longer hex and every octal value take the signed 64-bit reading of their bits.
        return double(static_cast<qint64>(v));
    }
    int i = 0;
    QString num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num += s[i++];
    bool digitos = false, ponto = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit() && s[i].unicode() < 128) {
            num += s[i];
            digitos = true;
        } else if (s[i] == '.' && !ponto) {
            num += s[i];
            ponto = true;
        } else
            break;
    }
    // An E or D exponent counts only after a mantissa digit and only when digits follow it: "1e"
    // reads 1, "-3.25e2x" reads -325.
    if (digitos && i < s.size() && (s[i].toUpper() == 'E' || s[i].toUpper() == 'D')) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp += s[j++];
        bool temExp = false;
        for (; j < s.size() && s[j].isDigit(); ++j) {
            exp += s[j];
            temExp = true;
        }
        if (temExp)
            num += exp;
    }
    if (!digitos)
        return 0;
    return num.toDouble();
}

// Takes off parentheses, a leading sign, "R$", another leading sign and a trailing sign, then
// keeps ASCII digits, drops grouping dots and makes the first comma the decimal point. Example:
// "-R$ 1.234,50" becomes "1234.50" with the negative flag set, giving -1234.5.
std::optional<double> lerNumero(const QString& texto)
{
    QString s = texto.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        // The digits must read as a signed 64-bit number in their base; Val then applies its
        // width-based wrap.
        bool ok = false;
        (void)s.mid(2).toLongLong(&ok, s[1].toUpper() == 'H' ? 16 : 8);
        if (!ok)
            return std::nullopt;
        return Val(s);
    }
    bool negativo = false;
    if (s.startsWith('(') && s.endsWith(')')) {
        negativo = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    auto tiraSinal = [&](bool inicio) {
        if (s.isEmpty())
            return;
        const QChar c = inicio ? s.front() : s.back();
        if (c == '-' || c == '+') {
            negativo = negativo != (c == '-');
            s = inicio ? s.mid(1).trimmed() : s.left(s.size() - 1).trimmed();
        }
    };
    tiraSinal(true);
    if (s.startsWith(QLatin1String("R$")))
        s = s.mid(2).trimmed();
    tiraSinal(true);
    tiraSinal(false);
    if (s.isEmpty())
        return std::nullopt;
    QString limpo;
    bool virgula = false, digitos = false, exp = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            limpo += c;
            digitos = true;
        } else if (c == '.' && !virgula && !exp) {
            // grouping separator: must sit between digits
            if (!digitos || i + 1 >= s.size() || !s[i + 1].isDigit())
                return std::nullopt;
        } else if (c == ',' && !virgula && !exp) {
            // A second comma, or a dot after the comma or after the exponent, falls to the last
            // else and rejects the text, as in "1,2,3".
            virgula = true;
            limpo += '.';
        } else if ((c == 'e' || c == 'E') && digitos && !exp) {
            exp = true;
            limpo += 'e';
            // The text may not end right after 'e' or its sign, so "1e" is not a number here
            // although Val reads it as 1.
            if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-'))
                limpo += s[++i];
            if (i + 1 >= s.size())
                return std::nullopt;
        } else
            return std::nullopt;
    }
    if (!digitos)
        return std::nullopt;
    bool ok = false;
    const double v = limpo.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negativo ? -v : v;
}

// Bool, integer and floating types count as numeric, and a text does when lerNumero reads it;
// Empty and every other type do not.
bool IsNumeric(const QVariant& valor)
{
    if (!valor.isValid())
        return false;
    switch (valor.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    case QMetaType::QString:
        return lerNumero(valor.toString()).has_value();
    default:
        return false;
    }
}

double CDbl(const QVariant& valor)
{
    if (!valor.isValid())
        return 0; // Empty converts to 0
    if (valor.typeId() == QMetaType::QString) {
        const auto v = lerNumero(valor.toString());
        if (!v)
            throw Com::erroVb(Com::Erros::TiposIncompativeis);
        return *v;
    }
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double v = valor.toDouble(&ok);
    if (!ok)
        throw Com::erroVb(Com::Erros::TiposIncompativeis);
    return v;
}

namespace {
// The negated range test also sends NaN to overflow. Example: 2147483647.5 rounds to the even
// 2147483648, above Long's maximum.
template <typename T>
T inteiro(const QVariant& valor)
{
    const double v = arredondarPar(CDbl(valor));
    if (!(v >= double(std::numeric_limits<T>::min()) && v <= double(std::numeric_limits<T>::max())))
        throw Com::erroVb(Com::Erros::Estouro);
    return static_cast<T>(v);
}
} // namespace

std::int16_t CInt(const QVariant& valor) { return inteiro<std::int16_t>(valor); }
std::int32_t CLng(const QVariant& valor) { return inteiro<std::int32_t>(valor); }

namespace {
// The language writes a number out in full unless that takes more than `digitos` digits,
// counting the zeros between the point and the first significant digit; otherwise as
// mantissa and exponent ("3,33333333333333E-02", "1E+16").
QString textoNumero(double valor, int digitos)
{
    if (valor == 0)
        return QStringLiteral("0");
    if (!std::isfinite(valor)) // no value of the language; shown, never parsed
        return QString::number(valor);
    // Rounded first: 999999999999999,9 has the exponent of 1E+15.
    const QString e = QString::number(std::fabs(valor), 'e', digitos - 1);
    // The 'e' form with digitos - 1 decimals holds exactly digitos significant digits; its first
    // digit and decimals, trailing zeros dropped, are the mantissa digits.
    const int posE = int(e.indexOf('e'));
    const int expoente = e.mid(posE + 1).toInt();
    QString algarismos = e.left(1) + e.mid(2, posE - 2);
    while (algarismos.size() > 1 && algarismos.endsWith('0'))
        algarismos.chop(1);
    const int n = int(algarismos.size());
    const int zeros = expoente < 0 ? -expoente - 1 : 0;

    QString s = valor < 0 ? QStringLiteral("-") : QString();
    // Example: 1/30 gives 15 digits at exponent -2; one zero plus 15 digits is 16, over 15, so
    // "3,33333333333333E-02".
    if (expoente >= digitos || zeros + n > digitos) {
        s += algarismos.left(1);
        if (n > 1)
            s += ',' + algarismos.mid(1);
        s += 'E';
        s += expoente < 0 ? '-' : '+';
        s += QStringLiteral("%1").arg(std::abs(expoente), 2, 10, QLatin1Char('0'));
    } else if (expoente < 0) {
        // Example: 0.0001234 has digits "1234" at exponent -4, so three zeros: "0,0001234".
        s += QStringLiteral("0,") + QString(zeros, '0') + algarismos;
    } else if (n <= expoente + 1) {
        s += algarismos + QString(expoente + 1 - n, '0');
    } else {
        s += algarismos.left(expoente + 1) + ',' + algarismos.mid(expoente + 1);
    }
    return s;
}
} // namespace

QString CStr(double valor)
{
    return textoNumero(valor, 15);
}

QString CStrSimples(float valor)
{
    return textoNumero(double(valor), 7);
}

} // namespace Vb
