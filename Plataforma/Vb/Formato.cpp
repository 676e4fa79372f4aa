/*
 * Implements VB's Format for a value and a mask, using pt-BR separators and names. The mask is
 * split into elements, each either literal text or a single mask character. Any @ or & makes it a
 * character mask; otherwise any 0 or # makes it numeric; otherwise a date letter makes it a date
 * mask; else the value is only turned into text. Each formatter first converts the value to its
 * own kind and falls back to plain text when it cannot. Numeric and character masks may hold
 * sections separated by ';' outside quotes, chosen by the value's sign or emptiness.
 */
#include "Formato.h"

#include "Datas.h"
#include "Numeros.h"

#include <QDateTime>

#include <cmath>
#include <optional>
#include <vector>

namespace Vb {

namespace {

// One element of a mask: a literal text, or one mask character to interpret.
struct Elemento
{
    // True for quoted text or an escaped character; such elements are copied to the output and
    // never interpreted.
    bool literal = false;
    QString texto; // one character when not literal
    QChar c() const { return texto.isEmpty() ? QChar() : texto[0]; }
    // Matches only non-literal elements, so a quoted "0" is never a placeholder.
    bool eh(char ch) const { return !literal && c() == QLatin1Char(ch); }
};

using Elementos = std::vector<Elemento>;

// Splits a mask into elements; quoted text and "\x" are literals.
Elementos decompor(const QString& mascara)
{
    Elementos r;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == '"') {
            // An unclosed quote runs to the end of the mask. i is left on the closing quote so the
            // loop steps past it: ab"x;y"c gives a, b, the literal x;y, and c.
            const qsizetype fim = mascara.indexOf('"', i + 1);
            const qsizetype ate = fim < 0 ? mascara.size() : fim;
            r.push_back({true, mascara.mid(i + 1, ate - i - 1)});
            i = ate;
        } else if (c == '\\' && i + 1 < mascara.size()) {
            r.push_back({true, QString(mascara[++i])});
        } else {
            r.push_back({false, QString(c)});
        }
    }
    return r;
}

// The mask split at ";" outside quotes.
QStringList secoes(const QString& mascara)
{
    QStringList r;
    QString atual;
    bool aspas = false;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        // Quotes are kept in the section text so that decompor still sees them later.
        if (c == '"')
            aspas = !aspas;
        // An escaped character is copied together with its backslash, so an escaped ';' does not
        // split the mask.
        if (c == '\\' && !aspas && i + 1 < mascara.size()) {
            atual += c;
            atual += mascara[++i];
            continue;
        }
        if (c == ';' && !aspas) {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last section is always added, so a mask without ';' yields one section and a trailing
    // ';' yields an empty last one.
    r << atual;
    return r;
}

bool ehLetraData(QChar c)
{
    const QChar m = c.toLower();
    return m == 'd' || m == 'm' || m == 'y' || m == 'h' || m == 'n' || m == 's' || m == 'w' ||
           m == 'q';
}

enum class Tipo { Nenhum, Numero, Caracteres, Data };

Tipo classificar(const Elementos& elementos)
{
    bool digito = false, data = false;
    for (const auto& e : elementos) {
        if (e.literal)
            continue;
        // Character placeholders win outright, even over a 0 or a date letter seen earlier.
        if (e.eh('@') || e.eh('&'))
            return Tipo::Caracteres;
        if (e.eh('0') || e.eh('#'))
            digito = true;
        else if (ehLetraData(e.c()))
            data = true;
    }
    // Digit placeholders beat date letters, so "0 d" is numeric.
    if (digito)
        return Tipo::Numero;
    return data ? Tipo::Data : Tipo::Nenhum;
}

QString textoDe(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double:
        // Doubles and floats use this module's own number texts, and Booleans print in Portuguese.
        return CStr(valor.toDouble());
    case QMetaType::Float:
        return CStrSimples(valor.toFloat());
    case QMetaType::QDateTime:
        return CStrData(valor.toDateTime());
    case QMetaType::QDate:
        return CStrData(QDateTime(valor.toDate(), QTime(0, 0)));
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    default:
        return valor.toString();
    }
}

bool ehTexto(const QVariant& valor)
{
    return valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QChar ||
           valor.typeId() == QMetaType::QByteArray;
}

// ---- numbers ----

// The decimal digits of a non-negative value rounded to a number of places, halves away
// from zero, decided on the 15 significant digits a double holds (2,675 rounds up).
struct Digitos
{
    QString inteiro; // no leading zeros; empty for a value below 1
    QString fracao;  // exactly the places asked for
};

Digitos digitosDe(double absoluto, int casas)
{
    // Scientific notation with 14 decimals keeps 15 significant digits. 2.675 prints as
    // 2.67500000000000e+00, so the binary error beyond the 15th digit plays no part in rounding.
    const QString e = QString::number(absoluto, 'e', 14);
    const qsizetype posE = e.indexOf('e');
    QString d = e.left(posE);
    d.remove('.');
    // Example: e+00 gives 1 digit before the point and e-03 gives -2.
    qsizetype ponto = e.mid(posE + 1).toInt() + 1; // digits before the decimal point
    // For 0.001, ponto is -2, so two zeros are prepended and ponto becomes 0; d then holds only
    // fraction digits, 00100....
    if (ponto < 0) {
        d.prepend(QString(-ponto, '0'));
        ponto = 0;
    }
    // Large values get trailing zeros so the whole part is complete: 1e20 needs 21 digits before
    // the point but has only 15.
    if (ponto > d.size())
        d.append(QString(ponto - d.size(), '0'));
    QString manter = d.left(ponto) + d.mid(ponto).left(casas);
    const QString resto = d.mid(ponto + casas);
    // When fewer digits remain than the places asked for, the fraction is padded with zeros.
    const qsizetype faltam = ponto + casas - manter.size();
    if (faltam > 0)
        manter.append(QString(faltam, '0'));
    // Only the first dropped digit decides. With 2 places, 2.675 keeps 267 and the 5 carries it to
    // 268.
    if (!resto.isEmpty() && resto[0] >= '5') {
        qsizetype i = manter.size() - 1;
        for (; i >= 0; --i) {
            if (manter[i] == '9') {
                manter[i] = '0';
            } else {
                manter[i] = QChar(manter[i].unicode() + 1);
                break;
            }
        }
        // A carry out of the top digit, as in 9.99 to one place, adds a leading 1 and moves the
        // point one place right, giving 10 and 0.
        if (i < 0) {
            manter.prepend('1');
            ++ponto;
        }
    }
    Digitos r{manter.left(ponto), manter.mid(ponto)};
    // Leading zeros are stripped, so 0.5 gives an empty whole part; the caller pads it back to the
    // mask's minimum.
    while (r.inteiro.startsWith('0'))
        r.inteiro.remove(0, 1);
    return r;
}

QString formatarSecao(double valor, const QString& secao, bool mostrarSinal)
{
    const Elementos el = decompor(secao);
    // Where the decimal point stands, and which placeholders fall on each side of it.
    qsizetype posPonto = -1;
    for (qsizetype i = 0; i < qsizetype(el.size()); ++i)
        if (el[i].eh('.')) {
            posPonto = i;
            break;
        }
    const qsizetype fimInteiro = posPonto < 0 ? qsizetype(el.size()) : posPonto;
    std::vector<qsizetype> lugaresInteiros;
    // casas counts the '0' and '#' places after the point, casasMinimas is the position of the
    // last '0' among them, and each '%' multiplies the value by 100.
    int casas = 0, casasMinimas = 0, porcentos = 0;
    int inteirosMinimos = 0;
    bool agrupar = false;
    for (qsizetype i = 0; i < qsizetype(el.size()); ++i) {
        const auto& e = el[i];
        if (e.eh('%'))
            ++porcentos;
        const bool lugar = e.eh('0') || e.eh('#');
        if (!lugar)
            continue;
        if (i < fimInteiro) {
            lugaresInteiros.push_back(i);
        } else {
            ++casas;
            // Example: in "0.0#" casasMinimas is 1, and in "0.#0" it is 2.
            if (e.eh('0'))
                casasMinimas = casas;
        }
    }
    // Digits shown at least: every placeholder from the first "0" of the whole part on.
    for (qsizetype k = 0; k < qsizetype(lugaresInteiros.size()); ++k)
        if (el[lugaresInteiros[k]].eh('0')) {
            // Example: "#,#00" has four whole-part placeholders with its first "0" at k = 2, so at
            // least 4 - 2 = 2 digits show.
            inteirosMinimos = int(lugaresInteiros.size() - k);
            break;
        }
    // A "," with placeholders on both sides of it in the whole part turns grouping on.
    if (!lugaresInteiros.empty())
        for (qsizetype i = lugaresInteiros.front() + 1; i < fimInteiro; ++i)
            if (el[i].eh(',') && i < lugaresInteiros.back())
                agrupar = true;

    // Scaling happens before rounding: 0.125 with "0%" formats 12.5, which rounds to 13.
    for (int k = 0; k < porcentos; ++k)
        valor *= 100;
    const bool negativo = valor < 0;
    Digitos dig = digitosDe(std::fabs(valor), casas);
    // Trailing fraction zeros past the last '0' place are dropped: 2.5 with "0.0#" turns "50" into
    // "5".
    while (dig.fracao.size() > casasMinimas && dig.fracao.endsWith('0'))
        dig.fracao.chop(1);
    QString inteiro = dig.inteiro;
    if (inteiro.size() < inteirosMinimos)
        inteiro.prepend(QString(inteirosMinimos - inteiro.size(), '0'));

    const qsizetype n = inteiro.size();
    auto digitosInteiros = [&](qsizetype de, qsizetype ate) {
        QString r;
        for (qsizetype j = de; j < ate; ++j) {
            r += inteiro[j];
            const qsizetype daDireita = n - 1 - j;
            // A '.' follows each digit that has a multiple of three digits to its right: 1234567
            // gives 1.234.567.
            if (agrupar && daDireita > 0 && daDireita % 3 == 0)
                r += '.';
        }
        return r;
    };

    QString saida;
    const qsizetype lugares = qsizetype(lugaresInteiros.size());
    qsizetype indiceInteiro = 0, indiceFracao = 0;
    bool pontoMostrado = false;
    for (qsizetype i = 0; i < qsizetype(el.size()); ++i) {
        const auto& e = el[i];
        if (e.literal) {
            saida += e.texto;
        } else if (i < fimInteiro && (e.eh('0') || e.eh('#'))) {
            const qsizetype k = indiceInteiro++;
            // The digit count is compared with the placeholder count. With "##0", 7 leaves the
            // first two places empty and prints only at the third.
            if (n >= lugares) {
                // The first place takes every digit the mask has no room for.
                const qsizetype sobra = n - lugares;
                saida += k == 0 ? digitosInteiros(0, sobra + 1)
                                : digitosInteiros(sobra + k, sobra + k + 1);
            } else {
                const qsizetype vazios = lugares - n;
                if (k >= vazios)
                    saida += digitosInteiros(k - vazios, k - vazios + 1);
            }
        } else if (i == posPonto) {
            // With no whole-part placeholder, the whole digits still print just before the decimal
            // comma.
            if (lugares == 0)
                saida += digitosInteiros(0, n);
            // The mask's decimal point prints as the pt-BR comma.
            saida += ',';
            pontoMostrado = true;
        } else if (e.eh('0') || e.eh('#')) {
            const qsizetype k = indiceFracao++;
            // Places beyond the trimmed fraction print nothing, which is how a '#' after the point
            // hides a zero.
            if (k < dig.fracao.size())
                saida += dig.fracao[k];
        } else if (e.eh(',')) {
            // grouping flag only
        } else {
            // Any other mask character, such as '%' or a space, is copied as written.
            saida += e.texto;
        }
    }
    // A section with neither whole-part placeholders nor a point prints the whole digits at its
    // end.
    if (lugares == 0 && !pontoMostrado)
        saida += digitosInteiros(0, n);

    // A value that rounds to zero in every shown digit gets no minus sign: -0.001 with "0.00"
    // prints 0,00.
    bool tudoZero = dig.inteiro.isEmpty();
    for (QChar c : dig.fracao)
        if (c != '0')
            tudoZero = false;
    if (negativo && mostrarSinal && !tudoZero)
        saida.prepend('-');
    return saida;
}

QString formatarNumero(const QVariant& valor, const QString& mascara)
{
    double v = 0;
    if (ehTexto(valor)) {
        // Text is read with lerNumero, and unreadable text is returned unchanged instead of
        // formatted.
        const auto lido = lerNumero(valor.toString());
        if (!lido)
            return valor.toString();
        v = *lido;
    } else if (valor.typeId() == QMetaType::QDateTime) {
        // Dates format as their serial number.
        v = paraSerial(valor.toDateTime());
    } else if (valor.typeId() == QMetaType::QDate) {
        v = paraSerial(QDateTime(valor.toDate(), QTime(0, 0)));
    } else {
        bool ok = false;
        v = valor.toDouble(&ok);
        if (!ok)
            return textoDe(valor);
    }
    // Infinity and NaN skip the mask and print as plain text.
    if (!std::isfinite(v))
        return textoDe(valor);
    const QStringList s = secoes(mascara);
    // A non-empty second section formats negatives; the value is passed as positive with no
    // automatic sign, so the section shows its own. A non-empty third section formats zero, tested
    // before rounding, so 0.001 still uses the first section.
    if (v < 0 && s.size() >= 2 && !s[1].isEmpty())
        return formatarSecao(-v, s[1], false);
    if (v == 0 && s.size() >= 3 && !s[2].isEmpty())
        return formatarSecao(v, s[2], false);
    return formatarSecao(v, s[0], true);
}

// ---- characters ----

QString formatarCaracteres(const QVariant& valor, const QString& mascara)
{
    // A second section is what an empty text shows.
    const QStringList s = secoes(mascara);
    QString texto = textoDe(valor);
    // An empty second section yields empty text. Otherwise the empty text is formatted with that
    // section's placeholders, where '@' places print spaces.
    if (texto.isEmpty() && s.size() >= 2)
        return s[1].isEmpty() ? QString() : formatarCaracteres(QString(), s[1]);
    const Elementos el = decompor(s[0]);

    bool daEsquerda = false;
    int caixa = 0; // -1 lower, 1 upper
    qsizetype lugares = 0;
    for (const auto& e : el) {
        // '!' fills the places from the left. Without it, the text's last characters fill the last
        // places.
        if (e.eh('!'))
            daEsquerda = true;
        else if (e.eh('<'))
            caixa = -1;
        else if (e.eh('>'))
            caixa = 1;
        else if (e.eh('@') || e.eh('&'))
            ++lugares;
    }
    // Case is applied before placing, so it also reaches characters that overflow the places.
    if (caixa < 0)
        texto = texto.toLower();
    else if (caixa > 0)
        texto = texto.toUpper();

    auto ehLugar = [](const Elemento& e) { return e.eh('@') || e.eh('&'); };
    auto ehModificador = [](const Elemento& e) { return e.eh('!') || e.eh('<') || e.eh('>'); };

    // A text already in the mask's shape (every literal in its place) stays as it is.
    {
        qsizetype pos = 0;
        bool confere = true;
        for (const auto& e : el) {
            if (ehModificador(e))
                continue;
            if (ehLugar(e)) {
                ++pos;
                continue;
            }
            if (texto.mid(pos, e.texto.size()) != e.texto) {
                confere = false;
                break;
            }
            pos += e.texto.size();
        }
        // Requires at least one place, so a mask made only of literals never returns here.
        if (confere && pos == texto.size() && lugares > 0)
            return texto;
    }

    // Which character of the text each place shows (-1: none).
    std::vector<qsizetype> origem(size_t(lugares), -1);
    const qsizetype n = texto.size();
    for (qsizetype k = 0; k < lugares; ++k) {
        // Right fill maps place k to character n - (lugares - k). For example, "abc" in four
        // places leaves place 0 empty and puts a, b and c in places 1 to 3.
        const qsizetype idx = daEsquerda ? k : n - (lugares - k);
        if (idx >= 0 && idx < n)
            origem[size_t(k)] = idx;
    }
    QString saida;
    qsizetype k = 0;
    for (const auto& e : el) {
        if (ehModificador(e))
            continue;
        if (!ehLugar(e)) {
            saida += e.texto;
            continue;
        }
        const qsizetype idx = origem[size_t(k++)];
        // An empty '@' place shows a space, while an empty '&' place shows nothing.
        if (idx >= 0)
            saida += texto[idx];
        else if (e.eh('@'))
            saida += ' ';
    }
    // Characters beyond the places are kept. With right fill, the extra leading characters go in
    // front; with '!', the extra trailing ones go at the end.
    if (n > lugares)
        saida = daEsquerda ? saida + texto.mid(lugares) : texto.left(n - lugares) + saida;
    return saida;
}

// ---- dates ----

int diaDaSemanaVb(const QDate& d)
{
    // Qt counts Monday as 1 through Sunday as 7; the modulo turns Sunday into 1 and Saturday into
    // 7.
    return d.dayOfWeek() % 7 + 1;
} // 1 = domingo

QString doisDigitos(int v)
{
    return QString::number(v).rightJustified(2, '0');
}

struct PecaData
{
    QChar letra; // lower case; null for a literal
    int tamanho = 0;
    QString literal;
};

QString formatarData(const QVariant& valor, const QString& mascara)
{
    QDateTime dt;
    if (valor.typeId() == QMetaType::QDateTime) {
        dt = valor.toDateTime();
    } else if (valor.typeId() == QMetaType::QDate) {
        dt = QDateTime(valor.toDate(), QTime(0, 0));
    } else if (ehTexto(valor)) {
        const auto lida = lerData(valor.toString());
        if (!lida)
            return valor.toString();
        dt = *lida;
    } else {
        bool ok = false;
        const double serial = valor.toDouble(&ok);
        if (!ok || !std::isfinite(serial))
            return textoDe(valor);
        // Other values are taken as serial dates, so deSerial throws its overflow error for
        // numbers outside its range.
        dt = deSerial(serial);
    }
    const Elementos el = decompor(mascara);

    // Runs of one date letter, AM/PM markers and literals.
    std::vector<PecaData> pecas;
    bool doze = false;
    for (qsizetype i = 0; i < qsizetype(el.size()); ++i) {
        const auto& e = el[i];
        if (e.literal) {
            pecas.push_back({QChar(), 0, e.texto});
            continue;
        }
        // Joins the next mask characters and returns empty if any of them is literal, so a quoted
        // "AM/PM" is not a marker.
        auto seguinte = [&](qsizetype tamanho) {
            QString s;
            for (qsizetype j = i; j < i + tamanho && j < qsizetype(el.size()); ++j) {
                if (el[j].literal)
                    return QString();
                s += el[j].texto;
            }
            return s;
        };
        const QString cinco = seguinte(5), tres = seguinte(3);
        if (cinco.compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            pecas.push_back({QChar('a'), 5, cinco});
            doze = true;
            // Skips the rest of the marker; the loop's own increment then moves past its last
            // character.
            i += 4;
            continue;
        }
        if (tres.compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            pecas.push_back({QChar('a'), 3, tres});
            doze = true;
            i += 2;
            continue;
        }
        if (!ehLetraData(e.c())) {
            pecas.push_back({QChar(), 0, e.texto});
            continue;
        }
        const QChar letra = e.c().toLower();
        // A run of one letter in either case forms a single piece: "DDmm" gives d of length 2 and
        // m of length 2.
        int tamanho = 1;
        while (i + 1 < qsizetype(el.size()) && !el[i + 1].literal &&
               el[i + 1].c().toLower() == letra) {
            ++tamanho;
            ++i;
        }
        pecas.push_back({letra, tamanho, QString()});
    }

    const QDate d = dt.date();
    const QTime t = dt.time();
    // Only the nearest date letter decides, literals skipped, with the earlier side checked first.
    // In "hh:mm" the m is minutes, while in "dd/mm:ss" it is the month.
    auto ehMinuto = [&](size_t k) {
        // "m" after an hour, or before seconds, is minutes.
        for (size_t j = k; j-- > 0;)
            if (!pecas[j].letra.isNull())
                return pecas[j].letra == 'h';
        for (size_t j = k + 1; j < pecas.size(); ++j)
            if (!pecas[j].letra.isNull())
                return pecas[j].letra == 's';
        return false;
    };
    QString saida;
    for (size_t k = 0; k < pecas.size(); ++k) {
        const auto& p = pecas[k];
        if (p.letra.isNull()) {
            saida += p.literal;
            continue;
        }
        const int n = p.tamanho;
        switch (p.letra.unicode()) {
        case 'd':
            if (n == 1)
                saida += QString::number(d.day());
            else if (n == 2)
                saida += doisDigitos(d.day());
            else if (n == 3)
                saida += nomeDiaSemana(diaDaSemanaVb(d), true);
            else if (n == 4)
                saida += nomeDiaSemana(diaDaSemanaVb(d));
            else if (n == 5)
                saida += d.toString(QStringLiteral("dd/MM/yyyy"));
            else
                saida += nomeDiaSemana(diaDaSemanaVb(d)) + QStringLiteral(", ") +
                         QString::number(d.day()) + QStringLiteral(" de ") + nomeMes(d.month()) +
                         QStringLiteral(" de ") + QString::number(d.year());
            break;
        case 'm':
            // Runs of three or more m are always month names, never minutes.
            if (n <= 2 && ehMinuto(k))
                saida += n == 1 ? QString::number(t.minute()) : doisDigitos(t.minute());
            else if (n == 1)
                saida += QString::number(d.month());
            else if (n == 2)
                saida += doisDigitos(d.month());
            else
                saida += nomeMes(d.month(), n == 3);
            break;
        case 'y':
            // A single y is the day of the year, not a year.
            if (n == 1)
                saida += QString::number(d.dayOfYear());
            else if (n == 2)
                saida += doisDigitos(d.year() % 100);
            else
                saida += QString::number(d.year()).rightJustified(4, '0');
            break;
        case 'h': {
            int h = t.hour();
            // With an AM/PM marker anywhere in the mask, 0 and 12 both print as 12, and 15 prints
            // as 3.
            if (doze)
                h = h % 12 == 0 ? 12 : h % 12;
            saida += n == 1 ? QString::number(h) : doisDigitos(h);
            break;
        }
        case 'n':
            saida += n == 1 ? QString::number(t.minute()) : doisDigitos(t.minute());
            break;
        case 's':
            saida += n == 1 ? QString::number(t.second()) : doisDigitos(t.second());
            break;
        case 'w':
            saida += QString::number(diaDaSemanaVb(d));
            break;
        case 'q':
            saida += QString::number((d.month() + 2) / 3);
            break;
        case 'a': {
            const bool tarde = t.hour() >= 12;
            // The marker keeps the case it was written in.
            const QString& m = p.literal;
            // "AM/PM" slices to AM or PM and "A/P" to A or P, each in the case written in the
            // mask.
            if (n == 5)
                saida += tarde ? m.mid(3, 2) : m.left(2);
            else
                saida += tarde ? m.mid(2, 1) : m.left(1);
            break;
        }
        default:
            break;
        }
    }
    return saida;
}

} // namespace

QString Format(const QVariant& valor, const QString& mascara)
{
    // Invalid and null values format as empty text, whatever the mask.
    if (!valor.isValid() || valor.isNull())
        return QString();
    // The elements of the whole mask, all sections included, decide the kind, so a 0 in any
    // section makes the mask numeric.
    const Elementos el = decompor(mascara);
    switch (classificar(el)) {
    case Tipo::Numero:
        return formatarNumero(valor, mascara);
    case Tipo::Caracteres:
        return formatarCaracteres(valor, mascara);
    case Tipo::Data:
        return formatarData(valor, mascara);
    case Tipo::Nenhum:
        break;
    }
    // A mask with no placeholders or date letters, including an empty mask, prints the value as
    // plain text.
    return textoDe(valor);
}

} // namespace Vb
