/*
 * Text and file-system helpers for the download window. They shorten a name to a pixel width with
 * a middle "...", format numbers by a small #/0 pattern, show sizes as bytes, KB, MB or GB, and
 * durations in seconds, minutes or hours. They also report free disk space and split a path at its
 * last slash. None keeps state; FormatBytes builds on formatarNumero, and FreeDiskBytes on
 * AddSlash.
 */
#include "modGlobals.h"

#include <Vb/Numeros.h>

#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Trazid {

QString FitText(int width, QString text, const std::function<int(const QString&)>& measure)
{
    // A name from the network can be any length: no more than this is ever measured or shown
    // on each side of the "...".
    constexpr int kLadoMaximo = 256;
    // Texts of 11 characters or fewer have inicial at most 3 and come back unchanged. For 12
    // characters inicial is 4, the search never runs, and the result is 4 + "..." + 4 characters.
    // Text over 515 characters is never measured whole.
    const int inicial = int(std::min<qsizetype>(text.size() / 2 - 2, kLadoMaximo));
    const bool cabeInteiro = text.size() <= 2 * kLadoMaximo + 3 && measure(text) <= width;
    if (cabeInteiro || inicial <= 3)
        return text;
    const auto encurtado = [&text](int n) {
        return text.left(n) + QStringLiteral("...") + text.right(n);
    };
    // The widest form that fits: the width only grows with the characters kept, so it is
    // found by halving instead of dropping one character per measure. Four on each side is
    // the shortest form, kept even when it does not fit.
    int cabe = 4, naoCabe = inicial + 1;
    // cabe is always a size that is kept (4 at worst) and naoCabe one too wide or beyond inicial;
    // they close in until adjacent.
    while (naoCabe - cabe > 1) {
        const int meio = cabe + (naoCabe - cabe) / 2;
        if (measure(encurtado(meio)) <= width)
            cabe = meio;
        else
            naoCabe = meio;
    }
    return encurtado(cabe);
}

QString FitText(const QWidget* control, const QString& text)
{
    const QFontMetrics fm = control->fontMetrics();
    return FitText(control->contentsRect().width(), text,
                   [&fm](const QString& t) { return fm.horizontalAdvance(t); });
}

QString formatarNumero(double valor, const QString& padrao)
{
    const int ponto = int(padrao.indexOf(QLatin1Char('.')));
    const QString inteira = ponto < 0 ? padrao : padrao.left(ponto);
    const QString fracao = ponto < 0 ? QString() : padrao.mid(ponto + 1);
    const int minimoInteiros = int(inteira.count(QLatin1Char('0')));
    const int casasFixas = int(fracao.count(QLatin1Char('0')));
    const int casas = casasFixas + int(fracao.count(QLatin1Char('#')));
    const bool agrupar = inteira.contains(QLatin1Char(','));

    // Rounds half away from zero at the pattern's decimal places: with "###0.0", 1.25 becomes 13
    // tenths, shown as 1.3 with the locale's decimal point.
    const double escala = std::pow(10.0, casas);
    const double arredondado = std::copysign(std::floor(std::fabs(valor) * escala + 0.5), valor);
    QString digitos = QString::number(std::fabs(arredondado), 'f', 0);
    while (digitos.size() <= casas)
        digitos.prepend(QLatin1Char('0'));
    QString parteInteira = digitos.left(digitos.size() - casas);
    QString parteFracao = digitos.right(casas);
    // Trailing zeros from '#' places are dropped; those from '0' places are kept.
    while (parteFracao.size() > casasFixas && parteFracao.endsWith(QLatin1Char('0')))
        parteFracao.chop(1);
    // Leading zeros go, then the '0' places of the integer part set the minimum digits: 0.04 with
    // "###0.0" gives 0.0.
    parteInteira.remove(QRegularExpression(QStringLiteral("^0+")));
    while (parteInteira.size() < minimoInteiros)
        parteInteira.prepend(QLatin1Char('0'));

    const QLocale local;
    if (agrupar) {
        // A comma in the integer part groups digits in threes from the right with the locale's
        // separator.
        for (qsizetype i = parteInteira.size() - 3; i > 0; i -= 3)
            parteInteira.insert(i, local.groupSeparator());
    }
    QString texto = parteInteira;
    if (!parteFracao.isEmpty())
        texto += local.decimalPoint() + parteFracao;
    // A value that rounds to zero is at most -0.0, which is not below 0, so it gets no minus sign.
    if (arredondado < 0)
        texto.prepend(QLatin1Char('-'));
    return texto;
}

QString FormatBytes(double bytes, const QString& pattern)
{
    const auto comPadrao = [&pattern](double valor, const char* padrao) {
        return formatarNumero(valor, pattern.isEmpty() ? QString::fromLatin1(padrao) : pattern);
    };
    // Bytes up to 1023 print without grouping. Negative values, and any value outside the listed
    // ranges, give an empty string. 1536 bytes is 1.5 KB, which "###0" rounds to "2 KB".
    if (bytes >= 0 && bytes <= 1023) {
        QLocale local;
        local.setNumberOptions(QLocale::OmitGroupSeparator);
        return local.toString(bytes, 'g', 15) + QStringLiteral(" bytes");
    }
    if (bytes >= 1024 && bytes <= 1048575)
        return comPadrao(bytes / 1024, "###0") + QStringLiteral(" KB");
    if (bytes >= 1048576 && bytes <= 1073741823)
        return comPadrao(bytes / 1048576, "###0.0") + QStringLiteral(" MB");
    if (bytes > 1073741823)
        return comPadrao(bytes / 1073741824, "###0.0") + QStringLiteral(" GB");
    return QString();
}

QString FormatTime(float seconds)
{
    const double s = seconds;
    // Beyond this the count is meaningless (an estimate of thousands of years).
    if (!std::isfinite(s) || std::fabs(s) > 1e15)
        return QString();
    const auto w = qint64(Vb::arredondarPar(s));
    // 90 s gives "1 min 30 sec"; 3725 s is 62 minutes after rounding, giving "1 hr 2 min".
    if (w >= 0 && w <= 59)
        return QStringLiteral("%1 sec").arg(w);
    if (w >= 60 && w <= 3599)
        return QStringLiteral("%1 min %2 sec").arg(w / 60).arg(w % 60);
    const auto m = qint64(Vb::arredondarPar(s / 60));
    return QStringLiteral("%1 hr %2 min").arg(m / 60).arg(m % 60);
}

double FreeDiskBytes(const QString& path)
{
    const QStorageInfo info(AddSlash(path));
    // An unusable volume counts as having no free space.
    if (!info.isValid() || !info.isReady())
        return 0;
    return double(info.bytesAvailable());
}

QString AddSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString PathPart(const QString& path, bool wantName, bool /*isUrl*/)
{
    // Local paths and URLs both split on "/" here.
    const qsizetype pos = path.lastIndexOf(QLatin1Char('/')) + 1;
    // "dl/a.zip" splits into folder "dl/" and name "a.zip"; a path without a slash comes back
    // whole for both parts.
    if (pos == 0)
        return path;
    return wantName ? path.mid(pos) : path.left(pos);
}

} // namespace Trazid
