/*
 * Turns loose QVariant values into texts and numbers and builds version texts. The no-argument
 * fVersaoApp reads the application version and forwards it to the QVersionNumber overload.
 */
#include "UtilValores.h"

#include <Vb/Numeros.h>

#include <QRegularExpression>

namespace Utilvar {

QVariant fNz(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString(QLatin1String(""));
    return valor;
}

double fNumero(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return 0;
    switch (valor.metaType().id()) {
    case QMetaType::Bool:
        // True gives -1 and False gives 0.
        return valor.toBool() ? -1 : 0;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        // Texts are read by Vb::lerNumero, and an unreadable text gives 0.
        return Vb::lerNumero(valor.toString()).value_or(0);
    default:
        break;
    }
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    return ok ? numero : 0;
}

QString fVersaoApp()
{
    return fVersaoApp(QVersionNumber::fromString(QCoreApplication::applicationVersion()));
}

QString fVersaoApp(const QVersionNumber& versao)
{
    return QStringLiteral("%1.%2.%3")
        .arg(versao.majorVersion())
        .arg(versao.minorVersion())
        .arg(versao.microVersion());
}

QString fVersaoNumero(const QString& versao)
{
    // Takes the leading digits after optional spaces: "3b" gives "3", "beta" gives "".
    static const QRegularExpression digitos(QStringLiteral("^\\s*(\\d*)"));
    QStringList partes;
    for (const QString& parte : versao.split(QLatin1Char('.'))) {
        const QString numero = digitos.match(parte).captured(1);
        // Leading zeros would break the fixed width: "01" is the same part as "1".
        QString normal = numero;
        while (normal.size() > 1 && normal.startsWith(QLatin1Char('0')))
            normal.remove(0, 1);
        partes << normal.rightJustified(4, QLatin1Char('0'));
    }
    // Keeps at least two parts. "1.10.0" gives "0001", "0010", "0000", which ends as "0001.0010".
    // "" gives one "0000", padded to "0000.0000".
    while (partes.size() > 2 && partes.last() == QLatin1String("0000"))
        partes.removeLast();
    if (partes.size() < 2)
        partes << QStringLiteral("0000");
    return partes.first() + QLatin1Char('.') + partes.mid(1).join(QString());
}

} // namespace Utilvar
