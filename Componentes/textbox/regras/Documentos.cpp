#include "Documentos.h"

#include <Com/ErroCom.h>
#include <InscricaoEstadual/InscricaoEstadual.h>

#include <initializer_list>

namespace Lintra {

namespace {

// The values the format setting takes for the documents.
constexpr int formatoCnpj = 9;
constexpr int formatoCpf = 11;
constexpr int formatoIe = 19;

// A digit's value; a CNPJ letter counts as its code minus 48 (A is 17).
int d(const QString& s, int i)
{
    return s[i].unicode() - '0';
}

int soma(const QString& s, std::initializer_list<int> pesos)
{
    int total = 0, i = 0;
    for (int p : pesos)
        total += d(s, i++) * p;
    return total;
}

// The digits of a state registration; São Paulo's rural producer number keeps its leading
// "P", which is what tells its rule apart from the common one.
QString numeroInscricao(const QString& texto, const QString& uf)
{
    const QString numero = texto.trimmed();
    const bool rural = uf.trimmed().compare(QLatin1String("SP"), Qt::CaseInsensitive) == 0 &&
                       numero.startsWith('P', Qt::CaseInsensitive);
    return rural ? 'P' + OnlyDigits(numero) : OnlyDigits(numero);
}

} // namespace

QString OnlyDigits(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

QString caracteresCnpj(const QString& texto)
{
    // Since July 2026 the root and the branch may hold letters; the check digits stay numeric.
    constexpr int lugaresComLetra = 12;
    QString r;
    for (QChar c : texto) {
        if (c >= 'a' && c <= 'z') // ASCII only: QChar::toUpper makes "I" of a dotless i
            c = QChar(c.unicode() - 'a' + 'A');
        if (c >= '0' && c <= '9')
            r += c;
        else if (c >= 'A' && c <= 'Z' && r.size() < lugaresComLetra)
            r += c;
    }
    return r;
}

bool ValidCPF(const QString& texto)
{
    const QString n = OnlyDigits(texto);
    if (n.size() != 11)
        return false;
    auto digitoCpf = [](int total) {
        const int dv = 11 - total % 11;
        return dv >= 10 ? 0 : dv;
    };
    return digitoCpf(soma(n, {10, 9, 8, 7, 6, 5, 4, 3, 2})) == d(n, 9) &&
           digitoCpf(soma(n, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d(n, 10);
}

bool ValidCNPJ(const QString& texto)
{
    const QString n = caracteresCnpj(texto);
    if (n.count('0') == n.size())
        return false; // empty or all zeros
    if (n.size() == 8 && n == OnlyDigits(n)) {
        int t = 0;
        for (int i = 0; i < 7; ++i) {
            int v = d(n, i) * (i % 2 == 0 ? 2 : 1);
            t += v > 9 ? v / 10 + v % 10 : v;
        }
        return (t % 10 == 0 ? 0 : 10 - t % 10) == d(n, 7);
    }
    if (n.size() == 14) {
        auto digitoCnpj = [](int total) {
            const int r = total % 11;
            return r < 2 ? 0 : 11 - r;
        };
        return digitoCnpj(soma(n, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(n, 12) &&
               digitoCnpj(soma(n, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d(n, 13);
    }
    return false;
}

bool validaCampo(int formato, const QString& texto, const QVariantList& argumentos)
{
    switch (formato) {
    case formatoCnpj:
        return ValidCNPJ(texto);
    case formatoCpf:
        return ValidCPF(texto);
    case formatoIe:
        if (argumentos.isEmpty())
            throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("Lintra"));
        return InscricaoEstadual::ConsisteInscricaoEstadual(
                   numeroInscricao(texto, argumentos.front().toString()),
                   argumentos.front().toString()) == 0;
    default:
        return true;
    }
}

} // namespace Lintra
