#include "Operadores.h"

#include "Conversao.h"
#include "Erros.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace Script {

using Tag = Valor::Tag;

namespace {

// Numeric ranks in promotion order; Boolean and Empty count as Integer.
enum Rank { RByte, RInteiro, RLongo, RSimples, RDuplo, RMoeda, RData };

// A numeric operand reduced to its rank and payload. Integer ranks and Currency use i, while
// Single, Double and Date use d; the other field stays zero.
struct Num
{
    Rank r;
    std::int64_t i = 0; // integers, or Currency scaled by 10,000
    double d = 0;
    // Currency divides back by 10,000, so i = 15000 gives 1.5. Byte, Integer and Long widen i, and
    // the floating ranks return d as stored.
    double comoDuplo() const
    {
        if (r == RMoeda)
            return double(i) / 10000.0;
        return r <= RLongo ? double(i) : d;
    }
};

// Empty becomes Integer zero, and Boolean keeps its stored integer under Integer rank. Text always
// takes Double rank through paraDuplo. An object is replaced by its default value through
// valorSimples and tried again. Any other tag is a type mismatch.
Num numero(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    switch (v.tag()) {
    case Tag::Vazio:
        return {RInteiro};
    case Tag::Logico:
    case Tag::Inteiro:
        return {RInteiro, v.i()};
    case Tag::Byte:
        return {RByte, v.i()};
    case Tag::Longo:
        return {RLongo, v.i()};
    case Tag::Simples:
        return {RSimples, 0, v.d()};
    case Tag::Duplo:
        return {RDuplo, 0, v.d()};
    case Tag::Moeda:
        return {RMoeda, v.i()};
    case Tag::Data:
        return {RData, 0, v.d()};
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return {RDuplo, 0, paraDuplo(v)};
    case Tag::Objeto:
        return numero(valorSimples(v));
    default:
        throw ErroExecucao(Erro::TiposIncompativeis);
    }
}

// An infinite or NaN result is raised as an overflow instead of being stored as a Double.
Valor duploFinito(double r)
{
    if (!std::isfinite(r))
        throw ErroExecucao(Erro::Estouro);
    return Valor::duplo(r);
}

// Brings any rank to Currency's scaled integer. Integer ranks multiply exactly. Floating ranks are
// scaled, checked against the int64 limit before llround (the negated test also rejects NaN), and
// rounded: 1.23456 gives 12345.6, which becomes 12346.
std::int64_t moedaDe(const Num& n)
{
    if (n.r == RMoeda)
        return n.i;
    if (n.r <= RLongo)
        return n.i * 10000;
    const double d = n.d * 10000.0;
    if (!(std::fabs(d) < 9.2233720368547e18))
        throw ErroExecucao(Erro::Estouro);
    return std::int64_t(std::llround(d));
}

// Takes 128 bits so that sums, differences and products of two Currency values are formed without
// overflow and only then checked against the int64 range.
Valor moedaAjustada(__int128 v)
{
    if (v > INT64_MAX || v < INT64_MIN)
        throw ErroExecucao(Erro::Estouro);
    return Valor::moeda(std::int64_t(v));
}

// The order of the tests sets the result type. Date wins over everything, then Double, then
// Currency, then Single, and plain integers come last. So Currency + Single is Currency, while
// Currency + Double is Double.
Valor aritmetica(Op op, const Num& x, const Num& y)
{
    // Date plus or minus a number stays a Date, and Date minus Date is a Double count.
    // Multiplication falls to a finite-checked Double.
    if (x.r == RData || y.r == RData) {
        const double a = x.comoDuplo(), b = y.comoDuplo();
        if (op == Op::Mais)
            return Valor::data(a + b);
        if (op == Op::Menos)
            return x.r == RData && y.r == RData ? Valor::duplo(a - b) : Valor::data(a - b);
        return duploFinito(a * b);
    }
    if (x.r == RDuplo || y.r == RDuplo) {
        const double a = x.comoDuplo(), b = y.comoDuplo();
        return duploFinito(op == Op::Mais ? a + b : op == Op::Menos ? a - b : a * b);
    }
    // Both operands are scaled by 10,000, so the product is divided once: 2.5 * 4 is 25000 * 40000
    // / 10000 = 100000, that is 10. The division truncates.
    if (x.r == RMoeda || y.r == RMoeda) {
        const __int128 a = moedaDe(x), b = moedaDe(y);
        if (op == Op::Mais)
            return moedaAjustada(a + b);
        if (op == Op::Menos)
            return moedaAjustada(a - b);
        return moedaAjustada((a * b) / 10000);
    }
    // Single stays Single unless a Long operand takes part or the result passes FLT_MAX; either
    // case gives a Double.
    if (x.r == RSimples || y.r == RSimples) {
        const double a = x.comoDuplo(), b = y.comoDuplo();
        const double r = op == Op::Mais ? a + b : op == Op::Menos ? a - b : a * b;
        if (x.r == RLongo || y.r == RLongo || std::fabs(r) > FLT_MAX)
            return duploFinito(r);
        return Valor::simples(float(r));
    }
    // Operands here are Byte, Integer or Long, whose constructors take at most 32 bits, so the
    // 64-bit result cannot overflow. Byte survives only within 0..255: Byte 200 + Byte 100 is
    // handed to inteiroAjustado. A Long-rank result outside int32 becomes a Double.
    const std::int64_t r = op == Op::Mais ? x.i + y.i : op == Op::Menos ? x.i - y.i : x.i * y.i;
    const Rank rank = std::max(x.r, y.r);
    if (rank == RByte && r >= 0 && r <= 255)
        return Valor::byte(std::uint8_t(r));
    if (rank <= RInteiro)
        return inteiroAjustado(r);
    if (r >= INT32_MIN && r <= INT32_MAX)
        return Valor::longo(std::int32_t(r));
    return Valor::duplo(double(r));
}

Valor somar(const Valor& a, const Valor& b)
{
    // Two texts join; a text and Empty give the text; otherwise the text must be a number.
    if (a.ehTexto() && (b.ehTexto() || b.ehVazio()))
        return operar(Op::Concatenar, a, b);
    if (b.ehTexto() && a.ehVazio())
        return b;
    return aritmetica(Op::Mais, numero(a), numero(b));
}

// A Null on one side acts as empty text, and Null on both sides gives Null. Results of at most
// curtoMax UTF-16 units are built in a stack buffer. Longer ones pass verificarTamanho and are
// appended into a QString reserved once.
Valor concatenar(const Valor& a, const Valor& b)
{
    if (a.ehNulo() && b.ehNulo())
        return Valor::nulo();
    // ta and tb own the converted texts, so the views taken from them stay valid until the copy
    // below.
    QString ta, tb;
    QStringView va, vb;
    if (a.ehTexto())
        va = a.texto();
    else if (!a.ehNulo())
        va = ta = paraTexto(a);
    if (b.ehTexto())
        vb = b.texto();
    else if (!b.ehNulo())
        vb = tb = paraTexto(b);
    const qsizetype n = va.size() + vb.size();
    if (n <= Valor::curtoMax) {
        char16_t buf[Valor::curtoMax];
        std::copy(va.utf16(), va.utf16() + va.size(), buf);
        std::copy(vb.utf16(), vb.utf16() + vb.size(), buf + va.size());
        return Valor::texto(buf, n);
    }
    verificarTamanho(n);
    QString r;
    r.reserve(n);
    r.append(va);
    r.append(vb);
    return Valor::texto(std::move(r));
}

// nullopt for Null.
std::optional<int> comparar(const Valor& ea, const Valor& eb, bool litA, bool litB)
{
    // Objects are reduced to their default values first. A Null on either side yields nullopt,
    // which comparacao turns into Null and iguais into not equal.
    const Valor a = ea.deref().ehObjeto() ? valorSimples(ea) : ea.deref();
    const Valor b = eb.deref().ehObjeto() ? valorSimples(eb) : eb.deref();
    if (a.ehNulo() || b.ehNulo())
        return std::nullopt;
    if (a.ehMatriz() || b.ehMatriz())
        throw ErroExecucao(Erro::TiposIncompativeis);
    const bool ta = a.ehTexto(), tb = b.ehTexto();
    auto textos = [](QStringView x, QStringView y) {
        const int c = x.compare(y, Qt::CaseSensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    };
    if (ta && tb)
        return textos(a.texto(), b.texto());
    // Empty against a text compares as the empty text, so "" = Empty is equal.
    if (ta && b.ehVazio())
        return textos(a.texto(), {});
    if (tb && a.ehVazio())
        return textos({}, b.texto());
    if (ta || tb) {
        // A variant number is always less than a variant text; a number written as a
        // constant converts the text instead, and a text constant converts the number.
        const Valor& texto = ta ? a : b;
        const Valor& num = ta ? b : a;
        const bool numLiteral = ta ? litB : litA;
        const bool textoLiteral = ta ? litA : litB;
        // Example: a = "10" with b = 9 written as a constant. The text reads as 10, 10 > 9 gives
        // 1, and 1 is returned because a is the text. If b were a variable, r would stay 1 and the
        // text would be greater whatever it holds. A text that does not read as a number also
        // stays greater.
        int r = 1; // text > number
        if (numLiteral) {
            if (const auto n = numeroDeTexto(texto.texto())) {
                const double x = *n, y = paraDuplo(num);
                r = x < y ? -1 : x > y ? 1 : 0;
            }
        } else if (textoLiteral) {
            r = textos(texto.texto(), paraTexto(num));
        }
        // r is computed from the text's side, so it is negated when the text is the right operand.
        return ta ? r : -r;
    }
    // Two exact integers compare without passing through double. Everything else compares as
    // doubles, with Empty as 0.
    if (a.ehInteiroExato() && b.ehInteiroExato())
        return a.i() < b.i() ? -1 : a.i() > b.i() ? 1 : 0;
    const double x = paraDuplo(a.ehVazio() ? Valor::inteiro(0) : a);
    const double y = paraDuplo(b.ehVazio() ? Valor::inteiro(0) : b);
    return x < y ? -1 : x > y ? 1 : 0;
}

Valor comparacao(Op op, const Valor& a, const Valor& b, bool litA, bool litB)
{
    const auto c = comparar(a, b, litA, litB);
    if (!c)
        return Valor::nulo();
    bool r = false;
    switch (op) {
    case Op::Igual:
        r = *c == 0;
        break;
    case Op::Diferente:
        r = *c != 0;
        break;
    case Op::Menor:
        r = *c < 0;
        break;
    case Op::Maior:
        r = *c > 0;
        break;
    case Op::MenorIgual:
        r = *c <= 0;
        break;
    case Op::MaiorIgual:
        r = *c >= 0;
        break;
    default:
        break;
    }
    return Valor::logico(r);
}

// Both sides must be objects. Nothing compares as nullptr, so Nothing Is Nothing is True. Host
// objects compare by identidade, which for ObjetoHost is the wrapped QObject, so two wrappers of
// one QObject are the same object.
Valor identidade(const Valor& ea, const Valor& eb)
{
    const Valor& a = ea.deref();
    const Valor& b = eb.deref();
    if (!a.ehObjeto() || !b.ehObjeto())
        throw ErroExecucao(Erro::ObjetoNecessario);
    const void* x = a.objeto() ? a.objeto()->identidade() : nullptr;
    const void* y = b.objeto() ? b.objeto()->identidade() : nullptr;
    return Valor::logico(x == y);
}

// Integer operands of the bitwise and integer-division operators: Integer when both are
// narrow, Long otherwise; `byte` tells when both are Byte.
struct Inteiros
{
    std::int64_t x, y;
    bool longo;
    bool byte;
};
// Empty, Boolean, Byte and Integer are narrow. Any other tag on either side, such as Long, Double,
// Currency or text, makes both operands convert through paraLongo.
Inteiros inteiros(const Valor& ea, const Valor& eb)
{
    const Valor& a = ea.deref();
    const Valor& b = eb.deref();
    auto estreito = [](const Valor& v) {
        return v.tag() == Tag::Vazio || v.tag() == Tag::Logico || v.tag() == Tag::Byte ||
               v.tag() == Tag::Inteiro;
    };
    Inteiros r;
    r.longo = !(estreito(a) && estreito(b));
    r.byte = a.tag() == Tag::Byte && b.tag() == Tag::Byte;
    r.x = r.longo ? paraLongo(a) : paraInteiro(a);
    r.y = r.longo ? paraLongo(b) : paraInteiro(b);
    return r;
}

// Byte and Integer results are cast to their narrow types. A Long result outside int32 raises an
// overflow.
Valor inteiroDoTipo(std::int64_t v, const Inteiros& in)
{
    if (in.byte)
        return Valor::byte(std::uint8_t(v));
    if (!in.longo)
        return Valor::inteiro(std::int16_t(v));
    if (v < INT32_MIN || v > INT32_MAX)
        throw ErroExecucao(Erro::Estouro);
    return Valor::longo(std::int32_t(v));
}

// On the Boolean values 0 and -1 these give the truth tables; Imp is computed as (Not x) Or y.
std::int64_t bits(Op op, std::int64_t x, std::int64_t y)
{
    switch (op) {
    case Op::And:
        return x & y;
    case Op::Or:
        return x | y;
    case Op::Xor:
        return x ^ y;
    case Op::Eqv:
        return ~(x ^ y);
    default:
        return ~x | y; // Imp
    }
}

// Two Booleans keep only the low bit of the bitwise result. Other numeric pairs combine bitwise at
// the width chosen by inteiros.
Valor logica(Op op, const Valor& ea, const Valor& eb)
{
    const Valor a = ea.deref().ehObjeto() ? valorSimples(ea) : ea.deref();
    const Valor b = eb.deref().ehObjeto() ? valorSimples(eb) : eb.deref();
    if (a.tag() == Tag::Logico && b.tag() == Tag::Logico)
        return Valor::logico(bits(op, a.i(), b.i()) & 1);
    // Null is resolved from the other operand. False And Null is False, or 0 for numbers. True Or
    // Null is True, or the number itself. Null Imp True and False Imp Null are True. Every other
    // case, including Xor and Eqv, is Null.
    if (a.ehNulo() || b.ehNulo()) {
        if (a.ehNulo() && b.ehNulo())
            return Valor::nulo();
        const Valor& outro = a.ehNulo() ? b : a;
        const std::int64_t x = outro.tag() == Tag::Logico ? outro.i() : paraLongo(outro);
        switch (op) {
        case Op::And:
            if (x == 0)
                return outro.tag() == Tag::Logico ? Valor::logico(false) : Valor::inteiro(0);
            return Valor::nulo();
        case Op::Or:
            if (x == -1)
                return outro.tag() == Tag::Logico ? Valor::logico(true) : outro;
            return Valor::nulo();
        case Op::Imp:
            // Null Imp True and False Imp Null are True.
            if ((a.ehNulo() && x == -1) || (b.ehNulo() && x == 0))
                return outro.tag() == Tag::Logico ? Valor::logico(true) : Valor::inteiro(-1);
            return Valor::nulo();
        default:
            return Valor::nulo();
        }
    }
    const Inteiros in = inteiros(a, b);
    return inteiroDoTipo(bits(op, in.x, in.y), in);
}

} // namespace

// Literal flags are passed as false, so a number and a text are never equal here, and Null is
// never equal to anything.
bool iguais(const Valor& a, const Valor& b)
{
    const auto c = comparar(a, b, false, false);
    return c && *c == 0;
}

Valor operar(Op op, const Valor& ea, const Valor& eb, bool litA, bool litB)
{
    const Valor& a = ea.deref();
    const Valor& b = eb.deref();
    // Integers first: the loops' common case.
    if (a.tag() == Tag::Inteiro || a.tag() == Tag::Longo) {
        if (b.tag() == Tag::Inteiro || b.tag() == Tag::Longo) {
            const std::int64_t x = a.i(), y = b.i();
            switch (op) {
            case Op::Mais:
            case Op::Menos:
            case Op::Vezes: {
                const std::int64_t r = op == Op::Mais ? x + y : op == Op::Menos ? x - y : x * y;
                // Integer with Integer goes through inteiroAjustado. When Long takes part, the
                // result stays Long inside int32 and otherwise becomes a Double: Long 2147483647 +
                // 1 gives 2147483648 as a Double.
                if (a.tag() == Tag::Inteiro && b.tag() == Tag::Inteiro)
                    return inteiroAjustado(r);
                if (r >= INT32_MIN && r <= INT32_MAX)
                    return Valor::longo(std::int32_t(r));
                return Valor::duplo(double(r));
            }
            case Op::Igual:
                return Valor::logico(x == y);
            case Op::Diferente:
                return Valor::logico(x != y);
            case Op::Menor:
                return Valor::logico(x < y);
            case Op::Maior:
                return Valor::logico(x > y);
            case Op::MenorIgual:
                return Valor::logico(x <= y);
            case Op::MaiorIgual:
                return Valor::logico(x >= y);
            default:
                break;
            }
        }
    }
    // Concatenation and Is are handled before Null spreads, because & treats Null as empty text
    // and Is demands objects.
    if (op == Op::Concatenar)
        return concatenar(a, b);
    if (op == Op::Is)
        return identidade(a, b);
    // Comparisons and logic apply their own Null rules, so they leave before the general Null
    // check.
    switch (op) {
    case Op::Igual:
    case Op::Diferente:
    case Op::Menor:
    case Op::Maior:
    case Op::MenorIgual:
    case Op::MaiorIgual:
        return comparacao(op, a, b, litA, litB);
    case Op::And:
    case Op::Or:
    case Op::Xor:
    case Op::Eqv:
    case Op::Imp:
        return logica(op, a, b);
    default:
        break;
    }
    // For arithmetic, Null spreads (1 + Null is Null), but an array beside a Null is still a type
    // mismatch.
    if (a.ehNulo() || b.ehNulo()) {
        if (a.ehMatriz() || b.ehMatriz())
            throw ErroExecucao(Erro::TiposIncompativeis);
        return Valor::nulo();
    }
    switch (op) {
    case Op::Mais:
        // Objects are reduced first so that somar's text tests see the default value rather than
        // the object.
        return somar(a.ehObjeto() ? valorSimples(a) : a, b.ehObjeto() ? valorSimples(b) : b);
    case Op::Menos:
    case Op::Vezes:
        return aritmetica(op, numero(a), numero(b));
    case Op::Dividir: {
        // Division is always done in doubles. 0 / 0 is an overflow, and any other x / 0 is
        // division by zero.
        const double x = numero(a).comoDuplo(), y = numero(b).comoDuplo();
        if (y == 0)
            throw ErroExecucao(x == 0 ? Erro::Estouro : Erro::DivisaoPorZero);
        return duploFinito(x / y);
    }
    case Op::DivInteira:
    case Op::Mod: {
        const Inteiros in = inteiros(a, b);
        if (in.y == 0)
            throw ErroExecucao(Erro::DivisaoPorZero);
        return inteiroDoTipo(op == Op::Mod ? in.x % in.y : in.x / in.y, in);
    }
    case Op::Potencia: {
        const double x = numero(a).comoDuplo(), y = numero(b).comoDuplo();
        // A negative base with a fractional exponent, or zero to a negative power, is an invalid
        // call rather than a NaN or an infinity.
        if ((x < 0 && y != std::trunc(y)) || (x == 0 && y < 0))
            throw ErroExecucao(Erro::ChamadaInvalida);
        return duploFinito(std::pow(x, y));
    }
    default:
        throw ErroExecucao(Erro::TiposIncompativeis);
    }
}

// Null passes through unchanged. Not flips a Boolean, and otherwise complements the widened
// integer. The byte flag is cleared, so Not of a Byte is an Integer, and Not 0 is -1.
Valor operarUnario(Op op, const Valor& ea)
{
    const Valor a = ea.deref().ehObjeto() ? valorSimples(ea) : ea.deref();
    if (a.ehNulo())
        return a;
    if (op == Op::Not) {
        if (a.tag() == Tag::Logico)
            return Valor::logico(a.i() == 0);
        const Inteiros in = inteiros(a, Valor());
        return inteiroDoTipo(~in.x, Inteiros{in.x, 0, in.longo, false});
    }
    // Unary plus changes only Empty, which becomes Integer 0.
    if (op == Op::Positivo)
        return a.ehVazio() ? Valor::inteiro(0) : a;
    // Negation keeps the type where it can. Integer goes through inteiroAjustado because -(-32768)
    // leaves int16. The lowest Long becomes the Double 2147483648. Currency is negated in 128 bits
    // so the lowest value overflows. Text negates as a Double.
    switch (a.tag()) {
    case Tag::Vazio:
        return Valor::inteiro(0);
    case Tag::Logico:
    case Tag::Inteiro:
    case Tag::Byte:
        return inteiroAjustado(-a.i());
    case Tag::Longo:
        return a.i() == INT32_MIN ? Valor::duplo(2147483648.0) : Valor::longo(std::int32_t(-a.i()));
    case Tag::Simples:
        return Valor::simples(float(-a.d()));
    case Tag::Duplo:
        return Valor::duplo(-a.d());
    case Tag::Moeda:
        return moedaAjustada(-__int128(a.i()));
    case Tag::Data:
        return Valor::data(-a.d());
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return Valor::duplo(-paraDuplo(a));
    default:
        throw ErroExecucao(Erro::TiposIncompativeis);
    }
}

} // namespace Script
