/*
 * Evaluates arithmetic text of numbers, parentheses and + - * / ^. After checking the characters
 * and the parenthesis balance, Evaluate takes the innermost group. Tokenize folds each + and -
 * into the sign of the following number, and ReduceTokens applies ^, then /, then *, and adds what
 * is left. The result text replaces the group until no parentheses remain. Each group result is
 * rounded to four decimals through a fixed-point currency type. Parse errors come back as "*ERR-"
 * texts, while overflow, NaN results and groups needing more than 100 token slots throw ErroCom.
 */
#include "EvalFunc.h"

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Lintra {

namespace {

const QString origem = QStringLiteral("Lintra");
const QString caracteresPermitidos = QStringLiteral("()0123456789+-/*.^");
const QString operadores = QStringLiteral("+-/*^");

[[noreturn]] void erro(std::int32_t numero)
{
    throw Com::erroVb(numero, origem);
}

// Fixed-point currency: ten-thousandths in 64 bits.
using Moeda = std::int64_t;

// Val's reading of a number text (sign, digits, one ".", exponent), exactly, to the
// currency type; the fifth decimal rounds halves to even.
Moeda paraMoeda(const QString& t)
{
    const int n = int(t.size());
    int i = 0;
    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        negativo = t[i++] == '-';
    QString digitos;
    int antesDoPonto = -1;
    for (; i < n; ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digitos += t[i];
        else if (t[i] == '.' && antesDoPonto < 0)
            antesDoPonto = int(digitos.size());
        else
            break;
    }
    if (digitos.isEmpty())
        return 0;
    if (antesDoPonto < 0)
        antesDoPonto = int(digitos.size());
    int expoente = 0;
    if (i < n && QStringLiteral("eEdD").contains(t[i])) {
        int j = i + 1;
        bool expNegativo = false;
        if (j < n && (t[j] == '+' || t[j] == '-'))
            expNegativo = t[j++] == '-';
        for (; j < n && t[j] >= '0' && t[j] <= '9'; ++j)
            expoente = std::min(expoente * 10 + (t[j].unicode() - '0'), 1000);
        if (expNegativo)
            expoente = -expoente;
    }
    // value = digitos * 10^(antesDoPonto + expoente - size); in ten-thousandths: + 4
    int escala = antesDoPonto + expoente - int(digitos.size()) + 4;
    // escala counts from the last digit, so dropping leading zeros here leaves it right: "007"
    // still gives 70000.
    while (digitos.size() > 1 && digitos.startsWith('0'))
        digitos.remove(0, 1);
    if (digitos == QLatin1String("0"))
        return 0;

    __int128 v = 0;
    auto acumular = [&v](QStringView ds) {
        for (QChar c : ds) {
            v = v * 10 + (c.unicode() - '0');
            // The bound is max + 1 because a negative amount may reach the int64 minimum, whose
            // magnitude is one past max; the range check after the sign settles it.
            if (v > __int128(std::numeric_limits<Moeda>::max()) + 1)
                erro(Com::Erros::Estouro);
        }
    };
    if (escala >= 0) {
        acumular(digitos);
        for (; escala > 0; --escala) {
            v *= 10;
            if (v > __int128(std::numeric_limits<Moeda>::max()) + 1)
                erro(Com::Erros::Estouro);
        }
    } else {
        // Example "12.345678": digitos 12345678, antesDoPonto 2, escala -2, so corte 2 keeps
        // 123456 and resto "78" rounds it up to 123457, that is 12.3457. When corte exceeds the
        // digits, resto is left-padded with zeros and v stays 0.
        const int corte = -escala;
        const QString resto =
            corte >= digitos.size() ? digitos.rightJustified(corte, '0') : digitos.right(corte);
        if (corte < digitos.size())
            acumular(QStringView(digitos).left(digitos.size() - corte));
        const QChar primeiro = resto[0];
        // Half to even: a lone "5" after an even v leaves it, so "0.00005" gives 0 while "0.00015"
        // gives 2 ten-thousandths.
        const bool depoisZeros = resto.mid(1).count('0') == resto.size() - 1;
        if (primeiro > '5' || (primeiro == '5' && (!depoisZeros || v % 2 != 0)))
            ++v;
    }
    if (negativo)
        v = -v;
    if (v > std::numeric_limits<Moeda>::max() || v < std::numeric_limits<Moeda>::min())
        erro(Com::Erros::Estouro);
    return Moeda(v);
}

// The plain form: "." decimal point, no leading zero, no trailing zeros ("-.5", "1024").
QString textoMoeda(Moeda m)
{
    if (m == 0)
        return QStringLiteral("0");
    const bool negativo = m < 0;
    // Negating in uint64 keeps the int64 minimum representable. Example: -5000 gives "-.5",
    // 10240000 gives "1024".
    const std::uint64_t a = negativo ? 0 - std::uint64_t(m) : std::uint64_t(m);
    QString s = negativo ? QStringLiteral("-") : QString();
    if (a / 10000 != 0)
        s += QString::number(a / 10000);
    if (a % 10000 != 0) {
        QString fracao = QString::number(a % 10000).rightJustified(4, '0');
        while (fracao.endsWith('0'))
            fracao.chop(1);
        s += '.' + fracao;
    }
    return s;
}

// A double in the same plain form, up to 15 significant digits.
QString textoDouble(double v)
{
    // NaN, as std::pow gives for a negative base and a fractional exponent, raises
    // ChamadaInvalida; infinities raise overflow.
    if (std::isnan(v))
        erro(Com::Erros::ChamadaInvalida);
    if (!std::isfinite(v))
        erro(Com::Erros::Estouro);
    QString s = Vb::CStr(v);
    s.replace(',', '.');
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

struct EvalToken
{
    short TokenKind = 0; // 0 empty, 1 number, 2 operator
    QString TokenText;
};

constexpr short Vazio = 0;
constexpr short Numero = 1;
constexpr short Operador = 2;

using Tabela = std::array<EvalToken, 101>;

// Slots 1 to 100 exist; any other index is the subscript error.
EvalToken& slot(Tabela& t, int i)
{
    if (i < 0 || i >= int(t.size()))
        erro(Com::Erros::IndiceForaDoIntervalo);
    return t[i];
}

class Avaliador
{
public:
    QString Evaluate(const QString& expressao);

private:
    void CheckTokens();
    void CheckParens();
    void FindInnerParens();
    void Tokenize();
    void ReduceTokens();
    int FindToken(const QString& operador, int primeiro);
    void falha(const QString& texto)
    {
        bEvalError = true;
        sEvalError = texto;
    }
    void removerPar(int k);

    QString sExpression;
    // 1-based positions of the innermost "(" and its ")"; 0 when the text has no parentheses.
    int iOpenPos = 0;
    int iClosePos = 0;
    QString sInner;
    Tabela Tokens;
    int iTokenCount = 0;
    bool bEvalError = false;
    QString sEvalError;
};

QString Avaliador::Evaluate(const QString& expressao)
{
    bEvalError = false;
    sExpression = QString(expressao).remove(' ').toUpper();
    if (sExpression.isEmpty())
        return QStringLiteral("*ERR-?");
    CheckTokens();
    if (bEvalError)
        return sEvalError;
    CheckParens();
    if (bEvalError)
        return sEvalError;
    for (;;) {
        FindInnerParens();
        Tokenize();
        if (!bEvalError)
            ReduceTokens();
        if (bEvalError)
            return sEvalError;
        // No parentheses left means sInner was the whole expression, so its result is the answer.
        if (iOpenPos == 0)
            return sInner;
        // left(iOpenPos - 1) and mid(iClosePos) drop the parentheses, so "2*(3+4)" becomes "2*7".
        // The result re-enters as rounded text, so "(1/3)*3" gives ".9999".
        sExpression = sExpression.left(iOpenPos - 1) + sInner + sExpression.mid(iClosePos);
    }
}

void Avaliador::CheckTokens()
{
    for (const QChar c : sExpression)
        if (!caracteresPermitidos.contains(c)) {
            falha(QStringLiteral("*ERR-TOKEN"));
            return;
        }
}

void Avaliador::CheckParens()
{
    int abertos = 0, fechados = 0;
    bool desparelhado = false;
    for (const QChar c : sExpression) {
        if (c == '(') {
            desparelhado = desparelhado || abertos < fechados;
            ++abertos;
        } else if (c == ')') {
            // A ")" with no "(" open before it marks the text unbalanced even when the counts
            // agree, as in ")(".
            desparelhado = desparelhado || abertos <= fechados;
            ++fechados;
        }
    }
    if (desparelhado || abertos != fechados)
        falha(QStringLiteral("*ERR-()"));
}

void Avaliador::FindInnerParens()
{
    iOpenPos = 0;
    iClosePos = 0;
    for (int i = 0; i < sExpression.size(); ++i) {
        if (sExpression[i] == '(') {
            iOpenPos = i + 1;
        } else if (sExpression[i] == ')') {
            iClosePos = i + 1;
            break;
        }
    }
    sInner = iOpenPos == 0 ? sExpression : sExpression.mid(iOpenPos, iClosePos - iOpenPos - 1);
}

void Avaliador::Tokenize()
{
    Tabela trabalho;
    // Cleared so a group never reads tokens left over from a longer earlier group past
    // iTokenCount.
    Tokens = Tabela();
    int atual = 1;
    for (const QChar c : sInner) {
        if ((c >= '0' && c <= '9') || c == '.') {
            EvalToken& s = slot(trabalho, atual);
            s.TokenText += c;
            s.TokenKind = Numero;
        } else if (operadores.contains(c)) {
            // A number in progress is closed before the operator takes the next slot; the slot
            // after the last operator stays empty.
            if (slot(trabalho, atual).TokenKind > Vazio)
                ++atual;
            slot(trabalho, atual) = EvalToken{Operador, QString(c)};
            ++atual;
        }
    }
    // contagem is the last slot used, or the empty one after a trailing operator; that empty slot
    // comes out as an Operador token with empty text.
    const int contagem = atual;

    // Signs bind to the number after them; "+" and "-" never stay operators.
    int m = 0;
    auto produzir = [&](short tipo, const QString& texto) { slot(Tokens, ++m) = {tipo, texto}; };
    for (int j = 1; j <= contagem;) {
        const EvalToken& s = slot(trabalho, j);
        const bool sinal = s.TokenKind == Operador &&
                           (s.TokenText == QLatin1String("-") || s.TokenText == QLatin1String("+"));
        // A group may only begin with a number or "-": "*2" and "+2" are *ERR-SINAL.
        if (j == 1 && s.TokenKind == Operador && s.TokenText != QLatin1String("-")) {
            falha(QStringLiteral("*ERR-SINAL"));
            return;
        }
        if (!sinal) {
            produzir(s.TokenKind == Numero ? Numero : Operador, s.TokenText);
            ++j;
            continue;
        }
        const bool menos = s.TokenText == QLatin1String("-");
        const EvalToken& proximo = slot(trabalho, j + 1);
        if (proximo.TokenKind == Numero) {
            produzir(Numero, s.TokenText + proximo.TokenText);
            j += 2;
        } else if (proximo.TokenKind == Operador && (proximo.TokenText == QLatin1String("-") ||
                                                     proximo.TokenText == QLatin1String("+"))) {
            // Two signs in a row need a number after them, else "2--" would read as 2.
            const EvalToken& depois = slot(trabalho, j + 2);
            if (depois.TokenKind != Numero) {
                falha(QStringLiteral("*ERR-SINAL"));
                return;
            }
            // Unlike signs give a negative number and like signs a positive one, so "2--3" yields
            // the numbers 2 and 3.
            const bool negativo = menos != (proximo.TokenText == QLatin1String("-"));
            produzir(Numero, (negativo ? QStringLiteral("-") : QString()) + depois.TokenText);
            j += 3;
        } else {
            falha(QStringLiteral("*ERR-SINAL"));
            return;
        }
    }
    iTokenCount = m;
}

int Avaliador::FindToken(const QString& operador, int primeiro)
{
    // First token from primeiro whose text is operador; 0 means none, since tokens start at slot
    // 1.
    for (int i = primeiro; i <= iTokenCount; ++i)
        if (slot(Tokens, i).TokenText == operador)
            return i;
    return 0;
}

// Drops tokens k and k + 1 once token k - 1 holds the result.
void Avaliador::removerPar(int k)
{
    // Tokens [2,*,3,*,4] with 6 stored at slot 1 and k = 2 become [6,*,4]: slots 4 and 5 shift to
    // 2 and 3, and then 4 and 5 are cleared.
    for (int i = k; i + 2 <= iTokenCount; ++i)
        slot(Tokens, i) = slot(Tokens, i + 2);
    for (int i = std::max(k, iTokenCount - 1); i <= iTokenCount; ++i)
        slot(Tokens, i) = EvalToken();
    iTokenCount -= 2;
}

void Avaliador::ReduceTokens()
{
    // Each operator is reduced left to right before the next one starts, so "2^3^2" is 64 and
    // every ^ precedes every / and *.
    const QString ordem[] = {QStringLiteral("^"), QStringLiteral("/"), QStringLiteral("*")};
    for (const QString& op : ordem) {
        for (int k = FindToken(op, 1); k > 0; k = FindToken(op, 1)) {
            const EvalToken& esquerda = slot(Tokens, k - 1);
            const EvalToken& direita = slot(Tokens, k + 1);
            // An operator beside another has no operand ("2**3", "2^/3").
            if (k == 1 || (esquerda.TokenKind == Operador && !esquerda.TokenText.isEmpty()) ||
                (direita.TokenKind == Operador && !direita.TokenText.isEmpty())) {
                falha(QStringLiteral("*ERR-SINAL"));
                return;
            }
            const double a = Vb::Val(esquerda.TokenText);
            const double b = Vb::Val(direita.TokenText);
            double r;
            if (op == QLatin1String("^")) {
                r = std::pow(a, b);
            } else if (op == QLatin1String("/")) {
                if (b == 0) {
                    falha(QStringLiteral("*ERR-DIV"));
                    return;
                }
                r = a / b;
            } else {
                r = a * b;
            }
            slot(Tokens, k - 1) = EvalToken{Numero, textoDouble(r)};
            removerPar(k);
        }
    }
    // With + and - folded into signs, the tokens left are signed numbers, so adding them does
    // every addition and subtraction: "1-2*3" ends as 1 and -6, which sum to -5.
    if (iTokenCount > 1) {
        Moeda soma = 0;
        for (int i = 1; i <= iTokenCount; ++i)
            if (__builtin_add_overflow(soma, paraMoeda(slot(Tokens, i).TokenText), &soma))
                erro(Com::Erros::Estouro);
        slot(Tokens, 1).TokenText = textoMoeda(soma);
    }
    // A single token also passes through the currency type, so every group result is rounded to
    // four decimals in the plain form.
    sInner = textoMoeda(paraMoeda(slot(Tokens, 1).TokenText));
    slot(Tokens, 1).TokenText = sInner;
}

} // namespace

QString Evaluate(const QString& expressao)
{
    Avaliador avaliador;
    return avaliador.Evaluate(expressao);
}

QString valorCalculado(const QString& texto, const QString& mascara, const Formatador& formatar)
{
    QString r = Evaluate(texto);
    // The decimal comma is set before the mask check; only a text lerNumero reads is formatted,
    // and a missing formatar leaves the text as it is.
    r.replace('.', ',');
    if (!mascara.isEmpty() && !r.isEmpty() && Vb::lerNumero(r) && formatar)
        return formatar(r, mascara);
    return r;
}

} // namespace Lintra
