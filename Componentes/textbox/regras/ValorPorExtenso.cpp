#include "ValorPorExtenso.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Lintra {

namespace {

const QString origem = QStringLiteral("Lintra");

// Words by the number they name; only 1-20, the tens and the hundreds are filled.
QString palavra(int numero)
{
    static const char* const unidades[] = {
        "",         "um",     "dois",      "tres",      "quatro",  "cinco",   "seis",
        "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
        "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static const char* const dezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                          "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    static const char* const centenas[] = {
        "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
        "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
    if (numero >= 0 && numero < 20)
        return QString::fromLatin1(unidades[numero]);
    if (numero < 100 && numero % 10 == 0)
        return QString::fromLatin1(dezenas[numero / 10]);
    if (numero <= 900 && numero % 100 == 0)
        return QString::fromLatin1(centenas[numero / 100]);
    return QString();
}

int numeroDe(const QString& digitos)
{
    return digitos.isEmpty() ? 0 : digitos.toInt();
}

struct Grupo
{
    const char* radical;
    const char* singular;
    const char* plural;
};
// Index 1 units, 2 thousands, 3 millions, 4 billions, 5 trillions.
const std::array<Grupo, 6> grupos{{{"", "", ""},
                                   {"rea", "l", "is"},
                                   {"mil", "", ""},
                                   {"milh", "ão", "ões"},
                                   {"bilh", "ão", "ões"},
                                   {"trilh", "ão", "ões"}}};

// A number text as exact decimal digits: the whole part without leading zeros and
// the cents, rounded half away from zero.
struct Centavos
{
    bool negativo = false;
    QString inteiro; // "0" when zero
    int centavos = 0;
};

Centavos lerCentavos(const QString& texto)
{
    const auto valor = Vb::lerNumero(texto);
    if (!valor)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, origem);
    Centavos r;
    // Zero moves no digits and from 10^16 on no rounding brings the amount under 10^15, so
    // neither walks an exponent of any size ("0e205000000" would build 205 million zeros).
    if (*valor == 0) {
        r.inteiro = QStringLiteral("0");
        return r;
    }
    if (std::fabs(*valor) >= 1e16)
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, origem);
    r.negativo = *valor < 0;
    QString inteiro, fracao, expoente;
    bool virgula = false, noExpoente = false;
    for (const QChar c : texto) {
        if (noExpoente) {
            if (c.isDigit() || c == '-' || c == '+')
                expoente += c;
        } else if (c == 'e' || c == 'E') {
            noExpoente = true;
        } else if (c == ',') {
            virgula = true;
        } else if (c >= '0' && c <= '9') {
            (virgula ? fracao : inteiro) += c;
        }
    }
    // Move the decimal point by the exponent, still on digits. Past these bounds a move changes
    // nothing but its time: every digit other than 0 is already beyond 10^15 or below the third
    // decimal (the digits walked here may hold more than the number read above did).
    const int digitos = int(std::min<qsizetype>(inteiro.size() + fracao.size(), 1'000'000));
    const int deslocamento = std::clamp(expoente.toInt(), -(digitos + 4), digitos + 16);
    if (deslocamento > 0) {
        const qsizetype movidos = std::min<qsizetype>(deslocamento, fracao.size());
        inteiro += fracao.left(movidos) + QString(deslocamento - movidos, QChar('0'));
        fracao.remove(0, movidos);
    } else if (deslocamento < 0) {
        const qsizetype movidos = std::min<qsizetype>(-deslocamento, inteiro.size());
        fracao.prepend(QString(-deslocamento - movidos, QChar('0')) + inteiro.right(movidos));
        inteiro.chop(movidos);
    }
    qsizetype zeros = 0;
    while (zeros + 1 < inteiro.size() && inteiro[zeros] == u'0')
        ++zeros;
    inteiro.remove(0, zeros);
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    // 10^15 and more have no group name.
    if (inteiro.size() > 15)
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, origem);
    fracao = fracao.leftJustified(3, '0');
    std::int64_t total = inteiro.toLongLong() * 100 + fracao.left(2).toInt();
    if (fracao[2] >= '5')
        ++total;
    if (total >= std::int64_t(100'000'000'000'000'000))
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, origem);
    r.inteiro = QString::number(total / 100);
    r.centavos = int(total % 100);
    if (total == 0)
        r.negativo = false;
    return r;
}

// The whole part grouped by the locale ("1.234.567") followed by "," and the cents.
QString formatar(const Centavos& c)
{
    QString agrupado;
    const int n = int(c.inteiro.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            agrupado += '.';
        agrupado += c.inteiro[i];
    }
    return agrupado + ',' + QString::number(c.centavos).rightJustified(2, '0');
}

QString comMaiuscula(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

} // namespace

QString textoDoValor(const QString& texto, const QString& decimalPoint)
{
    QString acc;
    for (const QChar c : texto) {
        if (!decimalPoint.isEmpty() && c == decimalPoint[0]) {
            if (!acc.contains(c))
                acc += c;
        } else if (c == '-') {
            if (!acc.contains('-'))
                acc.prepend('-');
        } else if (c >= '0' && c <= '9') {
            acc += c;
        }
    }
    // The box's own decimal point is the decimal separator, whatever it is: read as pt-BR,
    // a "." point would be taken for digit grouping and multiply the value.
    if (!decimalPoint.isEmpty())
        acc.replace(decimalPoint[0], ',');
    if (!Vb::lerNumero(acc))
        return QStringLiteral("0");
    return acc;
}

double valorDoTexto(const QString& texto, const QString& decimalPoint)
{
    return Vb::lerNumero(textoDoValor(texto, decimalPoint)).value_or(0.0);
}

QString valorPorExtenso(const QString& texto, const QString& decimalPoint)
{
    return NumberToWords(textoDoValor(texto, decimalPoint), decimalPoint);
}

QString TensToWords(const QString& texto)
{
    const int y = numeroDe(texto);
    if (y <= 0)
        return QString();
    if (y < 20)
        return palavra(y);
    QString r = palavra(y / 10 * 10);
    if (y % 10 != 0)
        r += QStringLiteral(" e ") + palavra(y % 10);
    return r;
}

QString HundredsToWords(const QString& grupo, std::int64_t somaCorrente)
{
    const int x = numeroDe(grupo);
    if (x <= 0)
        return QString();
    if (x == 100)
        return QStringLiteral("cem");
    if (x >= 101) {
        QString r = palavra(x / 100 * 100);
        if (x % 100 != 0)
            r += QStringLiteral(" e ") + TensToWords(grupo.right(2));
        return r;
    }
    if (x >= 20)
        return TensToWords(grupo.right(2));
    if (x >= 2)
        return palavra(x);
    return somaCorrente == 1 ? QStringLiteral("hum") : QStringLiteral("um");
}

QString NumberToWords(const QString& valor, const QString& separador)
{
    QString texto = valor;
    if (!separador.isEmpty())
        texto.replace(separador, QStringLiteral(","));
    const Centavos valorEmCentavos = lerCentavos(texto);
    const QString formatado = formatar(valorEmCentavos);
    const int centavos = valorEmCentavos.centavos;

    QString r;
    if (valorEmCentavos.inteiro == QLatin1String("0")) {
        // No whole reais: the cents alone, or zero.
        if (centavos == 0)
            r = QStringLiteral("zero reais");
        else
            r = TensToWords(QString::number(centavos)) +
                (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    } else {
        const int n = int((formatado.size() + 1) / 4);
        // Group texts exactly as their digits stand; group 0 is always zero.
        std::array<QString, 7> grupo;
        grupo[0] = QStringLiteral("0");
        int atual = 1, noGrupo = 0;
        for (int i = int(formatado.size()) - 4; i >= 0; --i) {
            grupo[atual].prepend(formatado[i]);
            if (++noGrupo == 3) {
                ++atual;
                noGrupo = 0;
                --i; // the group separator
            }
        }
        auto valorGrupo = [&](int i) { return numeroDe(grupo[i]); };

        std::int64_t soma = 0;
        for (int i = n; i >= 1; --i) {
            soma += valorGrupo(i);
            if (valorGrupo(i) != 0 || i == 1) {
                r += HundredsToWords(grupo[i], soma);
                r += (i == 1 && valorGrupo(1) == 0 && valorGrupo(2) == 0) ? QStringLiteral(" de ")
                                                                          : QStringLiteral(" ");
                const Grupo& g = grupos[i];
                r += QString::fromUtf8(g.radical);
                const bool plural = valorGrupo(i) != 1 || (i == 1 && soma != 1);
                r += QString::fromUtf8(plural ? g.plural : g.singular);
            }
            if (valorGrupo(i - 1) != 0)
                r += (i == 2 || (i < n && valorGrupo(i + 1) == 0)) ? QStringLiteral(" e ")
                                                                   : QStringLiteral(", ");
        }
        if (centavos > 0)
            r += QStringLiteral(" e ") + TensToWords(formatado.right(2)) +
                 (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    if (valorEmCentavos.negativo)
        r.prepend(QStringLiteral("menos "));
    return comMaiuscula(r);
}

} // namespace Lintra
