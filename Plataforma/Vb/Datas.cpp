/*
 * Reads, writes and converts dates the VB way for Brazilian Portuguese. lerData parses day-first
 * or year-first dates with an optional time, or a time alone placed on day 0, and IsDate only
 * reports whether it succeeded. paraSerial and deSerial convert between QDateTime and a serial
 * count of days from dataBase; deSerial throws an overflow error outside the allowed range.
 * CStrData and the month and weekday helpers produce the text forms.
 */
#include "Datas.h"

#include <Com/ErroCom.h>

#include <QRegularExpression>

#include <cmath>

namespace Vb {

QDate dataBase()
{
    return QDate(1899, 12, 30);
}

namespace {
std::optional<QTime> lerHora(const QString& t)
{
    // Accepts hours and minutes of one or two digits, optional seconds, and an optional AM/PM
    // suffix in any case.
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(AM|PM)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(t.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // With a 12-hour marker, 12 AM becomes 0 and 12 PM stays 12 ((12 % 12) + 12), while 3 PM
        // gives 15.
        h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    // QTime rejects out-of-range parts such as 25:00 or 10:61.
    QTime hora(h, mi, s);
    if (!hora.isValid())
        return std::nullopt;
    return hora;
}
} // namespace

std::optional<QDateTime> lerData(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The back-reference \2 requires the same separator twice, so "25/12-2004" is rejected.
    static const QRegularExpression diaPrimeiro(
        QStringLiteral(R"(^(\d{1,2})([/\-.])(\d{1,2})\2(\d{1,4})(?:\s+(.+))?$)"));
    // A four-digit year first ("2004-12-25", "2004/12/25") reads the same in every locale.
    static const QRegularExpression anoPrimeiro(
        QStringLiteral(R"(^(\d{4})([/\-.])(\d{1,2})\2(\d{1,2})(?:\s+(.+))?$)"));
    int ano = 0, mes = 0, dia = 0;
    QString resto;
    // Day-first is tried first; a four-digit leading year cannot match it because its first group
    // takes at most two digits.
    if (const auto m = diaPrimeiro.match(t); m.hasMatch()) {
        ano = m.captured(4).toInt();
        if (m.captured(4).size() <= 2)
            ano += ano < 30 ? 2000 : 1900;
        mes = m.captured(3).toInt();
        dia = m.captured(1).toInt();
        resto = m.captured(5);
    } else if (const auto m = anoPrimeiro.match(t); m.hasMatch()) {
        ano = m.captured(1).toInt();
        mes = m.captured(3).toInt();
        dia = m.captured(4).toInt();
        resto = m.captured(5);
    } else {
        const auto hora = lerHora(t);
        if (!hora)
            return std::nullopt;
        return QDateTime(dataBase(), *hora);
    }
    const QDate data(ano, mes, dia);
    // Rejects impossible dates such as 31/02, and years below 100 such as a three-digit "099".
    if (!data.isValid() || ano < 100)
        return std::nullopt;
    QTime hora(0, 0);
    if (!resto.isEmpty()) {
        // Text after the date must be a valid time; otherwise the whole text is not a date.
        const auto h = lerHora(resto);
        if (!h)
            return std::nullopt;
        hora = *h;
    }
    return QDateTime(data, hora);
}

bool IsDate(const QString& texto)
{
    return lerData(texto).has_value();
}

QString CStrData(const QDateTime& data)
{
    // Midnight counts as no time, so a date at 00:00:00 prints without a time, and day 0 at
    // midnight prints as 30/12/1899.
    const bool semHora = data.time() == QTime(0, 0);
    // Day 0 with a time prints the time alone, the same form in which lerData stores a bare time.
    if (data.date() == dataBase() && !semHora)
        return data.time().toString(QStringLiteral("HH:mm:ss"));
    const QString d = data.date().toString(QStringLiteral("dd/MM/yyyy"));
    return semHora ? d : d + ' ' + data.time().toString(QStringLiteral("HH:mm:ss"));
}

double paraSerial(const QDateTime& data)
{
    const double dias = double(dataBase().daysTo(data.date()));
    // Example: 29/12/1899 06:00 has dias = -1 and fracao = 0.25, giving -1.25 rather than -0.75.
    const double fracao = data.time().msecsSinceStartOfDay() / 86400000.0;
    // VB keeps the time's fraction positive and the sign on the day count.
    return dias < 0 ? dias - fracao : dias + fracao;
}

bool serialNoIntervalo(double serial)
{
    // 01/01/100 to 31/12/9999: the whole days of the language's dates.
    return serial > -657435.0 && serial < 2958466.0;
}

QDateTime deSerial(double serial)
{
    if (!serialNoIntervalo(serial))
        throw Com::erroVb(Com::Erros::Estouro);
    // trunc moves toward zero and fabs drops the sign of the fraction, so -1.25 gives day -1 plus
    // 6 hours, the inverse of paraSerial.
    const double dias = std::trunc(serial);
    const double fracao = std::fabs(serial - dias);
    // The fraction is rounded to the millisecond, so one that rounds up to a full day rolls into
    // the next day through addMSecs.
    const qint64 ms = std::llround(fracao * 86400000.0);
    QDateTime r(dataBase().addDays(qint64(dias)), QTime(0, 0));
    return r.addMSecs(ms);
}

QString nomeMes(int mes, bool abreviado)
{
    static const char* const nomes[] = {"janeiro",  "fevereiro", "março",    "abril",
                                        "maio",     "junho",     "julho",    "agosto",
                                        "setembro", "outubro",   "novembro", "dezembro"};
    if (mes < 1 || mes > 12)
        return QString();
    const QString nome = QString::fromUtf8(nomes[mes - 1]);
    // Abbreviations are the first three letters, e.g. "mar" and "sáb".
    return abreviado ? nome.left(3) : nome;
}

QString nomeDiaSemana(int dia, bool abreviado)
{
    static const char* const nomes[] = {"domingo",      "segunda-feira", "terça-feira",
                                        "quarta-feira", "quinta-feira",  "sexta-feira",
                                        "sábado"};
    if (dia < 1 || dia > 7)
        return QString();
    const QString nome = QString::fromUtf8(nomes[dia - 1]);
    return abreviado ? nome.left(3) : nome;
}

} // namespace Vb
