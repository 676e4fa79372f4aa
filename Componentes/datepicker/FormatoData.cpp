/*
 * Turns a date and time into text by walking the format once, measuring each run of one code
 * letter and emitting the day, month, minute, hour, second or year for it, while quoted text and
 * other characters are copied as they are. A flag remembers whether the last code was an hour so
 * that a following "m" prints minutes. formatarTexto first reads the text as a date and returns it
 * unchanged when that fails.
 */
#include "FormatoData.h"

#include <Vb/Datas.h>

namespace Fechora {

namespace {

// Length of the run of the same letter, ignoring case, starting at i: "ddMM" from 0 gives 2.
int repeticoes(const QString& f, int i)
{
    const QChar c = f[i].toLower();
    int n = 1;
    while (i + n < f.size() && f[i + n].toLower() == c)
        ++n;
    return n;
}

QString doisDigitos(int v)
{
    return QString::number(v).rightJustified(2, '0');
}

// "x" shows the number as it is, "xx" with two digits; returns the codes used.
int umOuDoisDigitos(QString& r, int repetidas, int valor)
{
    // A run longer than 2 uses only two codes; the rest starts a new run on the next pass.
    const int usados = std::min(repetidas, 2);
    r += usados == 1 ? QString::number(valor) : doisDigitos(valor);
    return usados;
}

} // namespace

QString formatarData(const QDateTime& data, const QString& formato)
{
    if (formato.isEmpty())
        return Vb::CStrData(data);
    const QDate d = data.date();
    const QTime t = data.time();
    QString r;
    bool depoisDaHora = false; // "m" after an hour means minutes
    for (int i = 0; i < formato.size();) {
        const QChar c = formato[i].toLower();
        if (formato[i] == '"') {
            // A quote with no closing quote copies the rest of the format.
            const int fim = formato.indexOf('"', i + 1);
            r += formato.mid(i + 1, (fim < 0 ? formato.size() : fim) - i - 1);
            i = fim < 0 ? int(formato.size()) : fim + 1;
            continue;
        }
        const int n = repeticoes(formato, i);
        int usados = n;
        switch (c.unicode()) {
        case 'd':
            if (n >= 3) {
                usados = std::min(n, 4);
                // Qt numbers days Monday 1 to Sunday 7; % 7 + 1 moves Sunday to 1 and Monday to 2.
                // The flag is true when three letters were used.
                r += Vb::nomeDiaSemana(d.dayOfWeek() % 7 + 1, usados == 3);
            } else {
                usados = umOuDoisDigitos(r, n, d.day());
            }
            break;
        case 'm':
            if (n >= 3) {
                usados = std::min(n, 4);
                r += Vb::nomeMes(d.month(), usados == 3);
            } else {
                usados = umOuDoisDigitos(r, n, depoisDaHora ? t.minute() : d.month());
            }
            break;
        case 'n':
            usados = umOuDoisDigitos(r, n, t.minute());
            break;
        case 'h':
            usados = umOuDoisDigitos(r, n, t.hour());
            break;
        case 's':
            usados = umOuDoisDigitos(r, n, t.second());
            break;
        case 'y':
            // yyyy prints four digits (year 5 gives "0005"); y and yy print the last two digits.
            if (n >= 4) {
                usados = 4;
                r += QString::number(d.year()).rightJustified(4, '0');
            } else {
                usados = std::min(n, 2);
                r += doisDigitos(d.year() % 100);
            }
            break;
        default:
            usados = 1;
            r += formato[i];
            break;
        }
        // The hour flag survives ':', ' ' and further 'm' codes, so in "hh:mm" the month code
        // prints minutes; any other code clears it.
        if (c == 'h')
            depoisDaHora = true;
        else if (c != ':' && c != ' ' && c != 'm')
            depoisDaHora = false;
        i += usados;
    }
    return r;
}

QString formatarTexto(const QString& texto, const QString& formato)
{
    const auto data = Vb::lerData(texto);
    return data ? formatarData(*data, formato) : texto;
}

} // namespace Fechora
