#include "InscricaoEstadual.h"

#include <QHash>

#include <functional>
#include <initializer_list>

namespace InscricaoEstadual {

namespace {

int digito(const QString& n, int i)
{
    return n[i].unicode() - '0';
}

// Sum of the digits from position `inicio` on, each times its weight.
int somaPonderada(const QString& n, std::initializer_list<int> pesos, int inicio = 0)
{
    int soma = 0;
    int i = inicio;
    for (int peso : pesos)
        soma += digito(n, i++) * peso;
    return soma;
}

// The usual modulo-11 digit: 11 minus the remainder, 0 when that would be 10 or 11.
int modulo11(int soma)
{
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int modulo10(int soma)
{
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

bool prefixo(const QString& n, std::initializer_list<const char*> aceitos)
{
    for (const char* p : aceitos)
        if (n.startsWith(QLatin1String(p)))
            return true;
    return false;
}

// States whose number is eight digits and a plain modulo-11 digit weighted 9..2.
bool nove92(const QString& n)
{
    return n.size() == 9 && modulo11(somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 8);
}

// Thirteen digits with two modulo-11 digits (Acre, Distrito Federal).
bool treze2dv(const QString& n)
{
    return n.size() == 13 &&
           modulo11(somaPonderada(n, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 11) &&
           modulo11(somaPonderada(n, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 12);
}

bool acre(const QString& n)
{
    return prefixo(n, {"01"}) && treze2dv(n);
}

// The third digit once told the company type; numbers issued now use every digit there.
bool alagoas(const QString& n)
{
    if (n.size() != 9 || !prefixo(n, {"24"}))
        return false;
    const int resto = somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
    return (resto == 10 ? 0 : resto) == digito(n, 8);
}

bool amapa(const QString& n)
{
    if (n.size() != 9 || !prefixo(n, {"03"}))
        return false;
    const int numero = n.left(8).toInt();
    int p = 0, d = 0;
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        d = 1;
    }
    int dv = 11 - (p + somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = d;
    return dv == digito(n, 8);
}

bool amazonas(const QString& n)
{
    if (n.size() != 9)
        return false;
    const int soma = somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2});
    int dv;
    if (soma < 11) {
        dv = 11 - soma; // 10 or 11 is no digit: such numbers do not exist
    } else {
        const int resto = soma % 11;
        dv = resto <= 1 ? 0 : 11 - resto;
    }
    return dv == digito(n, 8);
}

// Bahia: the second check digit is computed first and enters the first one; the
// modulus follows the first digit (8-digit form) or the second (9-digit form).
bool bahia(const QString& n)
{
    if (n.size() != 8 && n.size() != 9)
        return false;
    const bool oito = n.size() == 8;
    const QChar chave = oito ? n[0] : n[1];
    const bool mod10 = QStringLiteral("0123458").contains(chave);
    auto calcula = [mod10](int soma) { return mod10 ? modulo10(soma) : modulo11(soma); };
    const int base = oito ? 6 : 7; // digits before the two check digits
    int soma2 = 0;
    for (int i = 0; i < base; ++i)
        soma2 += digito(n, i) * (base + 1 - i);
    const int dv2 = calcula(soma2);
    if (dv2 != digito(n, base + 1))
        return false;
    int soma1 = 0;
    for (int i = 0; i < base; ++i)
        soma1 += digito(n, i) * (base + 2 - i);
    soma1 += dv2 * 2;
    return calcula(soma1) == digito(n, base);
}

bool distritoFederal(const QString& n)
{
    return prefixo(n, {"07", "08"}) && treze2dv(n);
}

bool goias(const QString& n)
{
    if (n.size() != 9 ||
        !prefixo(n, {"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}))
        return false;
    const int numero = n.left(8).toInt();
    const int dv = digito(n, 8);
    // This one registration was issued with either digit.
    if (numero == 11094402)
        return dv == 0 || dv == 1;
    const int resto = somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int esperado;
    if (resto == 0)
        esperado = 0;
    else if (resto == 1)
        esperado = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    else
        esperado = 11 - resto;
    return esperado == dv;
}

bool maranhao(const QString& n)
{
    return prefixo(n, {"12"}) && nove92(n);
}

bool matoGrosso(const QString& entrada)
{
    // The number is eleven digits padded with zeros: shorter ones are written without their
    // leading zeros, longer ones with more of them.
    QString n = entrada;
    while (n.size() > 11 && n.startsWith('0'))
        n.remove(0, 1);
    if (n.isEmpty() || n.size() > 11)
        return false;
    n = n.rightJustified(11, '0');
    return modulo11(somaPonderada(n, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 10);
}

bool matoGrossoDoSul(const QString& n)
{
    return prefixo(n, {"28", "50"}) && nove92(n);
}

// Minas Gerais: a zero goes after the three-digit municipality for the first digit,
// whose products by 1, 2, 1, 2... are summed digit by digit.
bool minasGerais(const QString& n)
{
    if (n.size() != 13)
        return false;
    const QString comZero = n.left(3) + '0' + n.mid(3, 8);
    int soma = 0;
    for (int i = 0; i < comZero.size(); ++i) {
        const int produto = digito(comZero, i) * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    if (modulo10(soma) != digito(n, 11))
        return false;
    return modulo11(somaPonderada(n, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 12);
}

bool para(const QString& n)
{
    return prefixo(n, {"15"}) && nove92(n);
}

bool parana(const QString& n)
{
    return n.size() == 10 && modulo11(somaPonderada(n, {3, 2, 7, 6, 5, 4, 3, 2})) == digito(n, 8) &&
           modulo11(somaPonderada(n, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == digito(n, 9);
}

bool pernambuco(const QString& n)
{
    if (n.size() == 9)
        return modulo11(somaPonderada(n, {8, 7, 6, 5, 4, 3, 2})) == digito(n, 7) &&
               modulo11(somaPonderada(n, {9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 8);
    if (n.size() == 14) {
        int dv = 11 - somaPonderada(n, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9)
            dv -= 10;
        return dv == digito(n, 13);
    }
    return false;
}

bool rioDeJaneiro(const QString& n)
{
    return n.size() == 8 && modulo11(somaPonderada(n, {2, 7, 6, 5, 4, 3, 2})) == digito(n, 7);
}

bool rioGrandeDoNorte(const QString& n)
{
    if ((n.size() != 9 && n.size() != 10) || !prefixo(n, {"20"}))
        return false;
    const int base = n.size() - 1;
    int soma = 0;
    for (int i = 0; i < base; ++i)
        soma += digito(n, i) * (base + 1 - i);
    const int resto = soma * 10 % 11;
    return (resto == 10 ? 0 : resto) == digito(n, base);
}

bool rioGrandeDoSul(const QString& n)
{
    return n.size() == 10 &&
           modulo11(somaPonderada(n, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 9);
}

// Rondônia: the older nine-digit form weighs only the five digits after the municipality.
bool rondonia(const QString& n)
{
    int soma;
    if (n.size() == 9)
        soma = somaPonderada(n, {6, 5, 4, 3, 2}, 3);
    else if (n.size() == 14)
        soma = somaPonderada(n, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    else
        return false;
    int dv = 11 - soma % 11;
    if (dv >= 10)
        dv -= 10;
    return dv == digito(n, n.size() - 1);
}

bool roraima(const QString& n)
{
    return n.size() == 9 && prefixo(n, {"24"}) &&
           somaPonderada(n, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == digito(n, 8);
}

// São Paulo: the check digit is the last digit of the remainder.
int restoSp(int soma)
{
    return soma % 11 % 10;
}

bool saoPaulo(const QString& n)
{
    if (n.size() != 12)
        return false;
    return restoSp(somaPonderada(n, {1, 3, 4, 5, 6, 7, 8, 10})) == digito(n, 8) &&
           restoSp(somaPonderada(n, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == digito(n, 11);
}

// Rural producers: "P", a 0, seven digits, the check digit, three more digits.
bool saoPauloRural(const QString& n)
{
    return n.size() == 12 && n[0] == '0' &&
           restoSp(somaPonderada(n, {1, 3, 4, 5, 6, 7, 8, 10})) == digito(n, 8);
}

// Tocantins: the older eleven-digit form carries a company type (01, 02, 03, 99) in
// positions 3 and 4, which the check digit leaves out.
bool tocantins(const QString& n)
{
    if (n.size() == 9)
        return nove92(n);
    if (n.size() != 11)
        return false;
    const QString tipo = n.mid(2, 2);
    if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03") &&
        tipo != QLatin1String("99"))
        return false;
    return nove92(n.left(2) + n.mid(4));
}

using Regra = std::function<bool(const QString&)>;

const QHash<QString, Regra>& regras()
{
    static const QHash<QString, Regra> tabela{
        {"AC", acre},           {"AL", alagoas},  {"AP", amapa},           {"AM", amazonas},
        {"BA", bahia},          {"CE", nove92},   {"DF", distritoFederal}, {"ES", nove92},
        {"GO", goias},          {"MA", maranhao}, {"MT", matoGrosso},      {"MS", matoGrossoDoSul},
        {"MG", minasGerais},    {"PA", para},     {"PB", nove92},          {"PR", parana},
        {"PE", pernambuco},     {"PI", nove92},   {"RJ", rioDeJaneiro},    {"RN", rioGrandeDoNorte},
        {"RS", rioGrandeDoSul}, {"RO", rondonia}, {"RR", roraima},         {"SC", nove92},
        {"SP", saoPaulo},       {"SE", nove92},   {"TO", tocantins},
    };
    return tabela;
}

} // namespace

short ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    const QString estado = uf.trimmed().toUpper();
    const auto regra = regras().constFind(estado);
    if (regra == regras().constEnd())
        return UfDesconhecida;

    QString numero;
    bool rural = false;
    const QString texto = inscricao.trimmed();
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= '0' && c <= '9')
            numero += c;
        else if (i == 0 && estado == QLatin1String("SP") && c.toUpper() == 'P')
            rural = true;
        else if (c != '.' && c != '-' && c != '/' && c != ' ')
            return Invalida;
    }
    if (numero.isEmpty())
        return Invalida;
    if (rural)
        return saoPauloRural(numero) ? Valida : Invalida;
    return (*regra)(numero) ? Valida : Invalida;
}

} // namespace InscricaoEstadual
