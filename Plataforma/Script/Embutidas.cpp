/*
 * Implements the script language's built-in functions and its named constants. Each fX function
 * takes the interpreter and a span of arguments (Args) and reads them through the small helpers at
 * the top. It coerces them with the Conversao routines and either returns a Valor or throws
 * ErroExecucao with the language's error number. tabela() builds a vector of Embutida entries
 * once: each lowercase name gets its minimum and maximum argument counts and its function,
 * followed by the constants with a null function and a fixed value. acharEmbutida maps a name to
 * an index in that vector and embutida returns the entry. ObjetoErr gives scripts the Err object
 * as a view over the interpreter's shared error state.
 */
#include "Embutidas.h"

#include "Conversao.h"
#include "Erros.h"
#include "Interpretador.h"
#include "Operadores.h"

#include <Com/Aleatorio.h>
#include <Com/Relogio.h>
#include <Utilvar/Dialogos.h>
#include <Vb/Cp1252.h>
#include <Vb/Datas.h>
#include <Vb/Numeros.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Script {

using Tag = Valor::Tag;

namespace {

// ---- argument helpers

bool temArg(Args a, size_t i)
{
    // An argument counts as present only when it lies inside the span and, after deref, is not
    // Empty. A missing trailing argument and an Empty one both make longoOu and tristate fall back
    // to their defaults.
    return i < a.size() && !a[i].deref().ehVazio();
}
const Valor& arg(Args a, size_t i)
{
    // Indexes without a bounds check, so the caller must ensure i < a.size(); the functions below
    // either stay within their table minimum or test a.size() first.
    return a[i].deref();
}
bool nulo(Args a, size_t i)
{
    // A position beyond the span is not Null, so optional positions can be probed without a size
    // check.
    return i < a.size() && a[i].deref().ehNulo();
}
std::int32_t longoOu(Args a, size_t i, std::int32_t padrao)
{
    // Returns the default when the argument is absent or Empty, otherwise its CLng, which can
    // still raise overflow for out-of-range input.
    return temArg(a, i) ? paraLongo(arg(a, i)) : padrao;
}
QString textoDe(const Valor& v)
{
    // Null reads as an empty text here instead of reaching paraTexto, which raises 94 for Null.
    return v.ehNulo() ? QString() : paraTexto(v);
}
[[noreturn]] void invalido()
{
    // Shared exit for out-of-range or malformed arguments in every function below.
    throw ErroExecucao(Erro::ChamadaInvalida);
}

Valor texto(QString s)
{
    // Every text result built in this file passes the length cap of 16 Mi UTF-16 units before
    // becoming a Valor, so an oversized result raises error 7.
    verificarTamanho(s.size());
    return Valor::texto(std::move(s));
}

Matriz* novaMatriz(size_t n)
{
    // One-dimensional array with lower bound 0 and upper bound n − 1; for n = 0 the upper bound is
    // -1, so the array is empty. The pointer is released to the caller, which hands it straight to
    // Valor::matriz.
    auto m = std::make_unique<Matriz>();
    m->ub = {std::int32_t(n) - 1};
    m->redimensionar(n);
    return m.release();
}

Qt::CaseSensitivity comparacao(Args a, size_t i)
{
    // Only 1 (vbTextCompare) compares case-insensitively; absent, 0, 2 and any other value compare
    // case-sensitively on UTF-16 units.
    return longoOu(a, i, 0) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// ---- conversions and types

Valor fCBool(Interpretador&, Args a)
{
    // The C-conversions delegate to the Conversao routines and wrap the result in the matching
    // type; CStr alone also goes through the length check.
    return Valor::logico(paraLogico(arg(a, 0)));
}
Valor fCByte(Interpretador&, Args a)
{
    return Valor::byte(paraByte(arg(a, 0)));
}
Valor fCCur(Interpretador&, Args a)
{
    return Valor::moeda(paraMoeda(arg(a, 0)));
}
Valor fCDate(Interpretador&, Args a)
{
    return Valor::data(paraData(arg(a, 0)));
}
Valor fCDbl(Interpretador&, Args a)
{
    return Valor::duplo(paraDuplo(arg(a, 0)));
}
Valor fCInt(Interpretador&, Args a)
{
    return Valor::inteiro(paraInteiro(arg(a, 0)));
}
Valor fCLng(Interpretador&, Args a)
{
    return Valor::longo(paraLongo(arg(a, 0)));
}
Valor fCSng(Interpretador&, Args a)
{
    // CSng goes through a Double and raises overflow when the magnitude exceeds float's largest
    // finite value: 1e39 throws, while 1e38 narrows.
    const double d = paraDuplo(arg(a, 0));
    if (std::fabs(d) > std::numeric_limits<float>::max())
        throw ErroExecucao(Erro::Estouro);
    return Valor::simples(float(d));
}
Valor fCStr(Interpretador&, Args a)
{
    return texto(paraTexto(arg(a, 0)));
}

QString nomeDoTipo(const Valor& v)
{
    // Both text tags report "String", every array reports "Variant()", and an object reports its
    // own nomeTipo or "Nothing" when null. Ref falls through to an empty name.
    switch (v.tag()) {
    case Tag::Vazio:
        return QStringLiteral("Empty");
    case Tag::Nulo:
        return QStringLiteral("Null");
    case Tag::Logico:
        return QStringLiteral("Boolean");
    case Tag::Byte:
        return QStringLiteral("Byte");
    case Tag::Inteiro:
        return QStringLiteral("Integer");
    case Tag::Longo:
        return QStringLiteral("Long");
    case Tag::Simples:
        return QStringLiteral("Single");
    case Tag::Duplo:
        return QStringLiteral("Double");
    case Tag::Moeda:
        return QStringLiteral("Currency");
    case Tag::Data:
        return QStringLiteral("Date");
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return QStringLiteral("String");
    case Tag::Objeto:
        return v.objeto() ? v.objeto()->nomeTipo() : QStringLiteral("Nothing");
    case Tag::Matriz:
        return QStringLiteral("Variant()");
    case Tag::Ref:
        break;
    }
    return QString();
}
Valor fTypeName(Interpretador&, Args a)
{
    return Valor::texto(nomeDoTipo(arg(a, 0)));
}
Valor fVarType(Interpretador&, Args a)
{
    // The VarType number goes through inteiroAjustado, so it comes back in the smallest integer
    // type that holds it.
    return inteiroAjustado(int(arg(a, 0).tipoVar()));
}
Valor fIsArray(Interpretador&, Args a)
{
    return Valor::logico(arg(a, 0).ehMatriz());
}
Valor fIsEmpty(Interpretador&, Args a)
{
    return Valor::logico(arg(a, 0).ehVazio());
}
Valor fIsNull(Interpretador&, Args a)
{
    return Valor::logico(arg(a, 0).ehNulo());
}
Valor fIsObject(Interpretador&, Args a)
{
    return Valor::logico(arg(a, 0).ehObjeto());
}
Valor fIsNumeric(Interpretador&, Args a)
{
    // A text is numeric when numeroDeTexto can read a number from it, by the pt-BR and "&H" rules.
    // Empty counts as numeric, and Date is excluded explicitly.
    const Valor& v = arg(a, 0);
    if (v.ehTexto())
        return Valor::logico(numeroDeTexto(v.texto()).has_value());
    return Valor::logico(v.ehVazio() || (v.ehNumerico() && v.tag() != Tag::Data));
}
Valor fIsDate(Interpretador&, Args a)
{
    const Valor& v = arg(a, 0);
    // A Date value is always a date, a text is tested by Vb::IsDate, and any other type, numbers
    // included, is not.
    if (v.tag() == Tag::Data)
        return Valor::logico(true);
    return Valor::logico(v.ehTexto() && Vb::IsDate(v.textoQ()));
}

// ---- maths

Valor comoNumero(const Valor& v)
{
    // Normalizes arguments for Abs, Int, Fix and Round. Text becomes Double through CDbl, Empty
    // becomes Integer 0, and Boolean becomes an Integer holding its stored value. Other
    // non-numeric values go through CDbl, and numeric values are returned unchanged.
    if (v.ehTexto())
        return Valor::duplo(paraDuplo(v));
    if (v.ehVazio())
        return Valor::inteiro(0);
    if (v.tag() == Tag::Logico)
        return Valor::inteiro(std::int16_t(v.i()));
    if (!v.ehNumerico())
        return Valor::duplo(paraDuplo(v));
    return v;
}

Valor fAbs(Interpretador&, Args a)
{
    // Abs keeps the input's numeric type. A negative integer is negated through operarUnario, so
    // the most negative value of a type, e.g. Integer -32768, follows the same rule as the unary
    // minus operator.
    const Valor v = comoNumero(arg(a, 0));
    if (v.ehNulo())
        return v;
    switch (v.tag()) {
    case Tag::Byte:
    case Tag::Inteiro:
    case Tag::Longo:
        return v.i() < 0 ? operarUnario(Op::Negativo, v) : v;
    case Tag::Moeda:
        // Currency is stored scaled by 10,000, so the absolute value of the scaled integer is the
        // absolute amount.
        return Valor::moeda(std::llabs(v.i()));
    case Tag::Simples:
        return Valor::simples(std::fabs(float(v.d())));
    default:
        // Double and Date both land here and come back as Double.
        return Valor::duplo(std::fabs(v.d()));
    }
}

// Shared by Int (floor) and Fix (trunc), which differ only on negatives: Int(-2.5) = -3 and
// Fix(-2.5) = -2. Exact integers return unchanged. Currency is unscaled, rounded and rescaled:
// 12.3456 stored as 123456 becomes 12.3456, then 12, then 120000.
template <double (*F)(double)> Valor arredondarPara(const Valor& entrada)
{
    const Valor v = comoNumero(entrada);
    if (v.ehNulo())
        return v;
    if (v.ehInteiroExato())
        return v;
    if (v.tag() == Tag::Moeda)
        return Valor::moeda(std::int64_t(F(double(v.i()) / 10000.0)) * 10000);
    if (v.tag() == Tag::Simples)
        return Valor::simples(float(F(v.d())));
    // A Date keeps its type, so Int and Fix of a date-time drop the time of day.
    if (v.tag() == Tag::Data)
        return Valor::data(F(v.d()));
    return Valor::duplo(F(v.d()));
}
double piso(double d)
{
    return std::floor(d);
}
double truncar(double d)
{
    return std::trunc(d);
}
Valor fInt(Interpretador&, Args a)
{
    return arredondarPara<piso>(arg(a, 0));
}
Valor fFix(Interpretador&, Args a)
{
    return arredondarPara<truncar>(arg(a, 0));
}

Valor fSgn(Interpretador&, Args a)
{
    // Sgn always answers an Integer of -1, 0 or 1, whatever the input type; Null passes through.
    if (nulo(a, 0))
        return Valor::nulo();
    const double d = paraDuplo(arg(a, 0));
    return Valor::inteiro(d > 0 ? 1 : d < 0 ? -1 : 0);
}

Valor fRound(Interpretador&, Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    // A negative count of decimals is an invalid call; an absent one rounds to a whole number.
    const int casas = longoOu(a, 1, 0);
    if (casas < 0)
        invalido();
    const Valor v = comoNumero(arg(a, 0));
    // Exact integers have nothing to round and keep their type.
    if (v.ehInteiroExato())
        return v;
    const double r = Vb::arredondar(paraDuplo(v), casas);
    if (v.tag() == Tag::Simples)
        return Valor::simples(float(r));
    // Currency goes back through CCur, so the rounded amount is rescaled by 10,000 again.
    if (v.tag() == Tag::Moeda)
        return Valor::moeda(paraMoeda(Valor::duplo(r)));
    return Valor::duplo(r);
}

// Null in gives Null out; otherwise F runs on the CDbl of the argument and the result is always a
// Double. An infinite or NaN result raises overflow: Exp(710) exceeds the double range.
template <double (*F)(double)> Valor matematica(Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    const double r = F(paraDuplo(arg(a, 0)));
    if (!std::isfinite(r))
        throw ErroExecucao(Erro::Estouro);
    return Valor::duplo(r);
}
double seno(double d)
{
    return std::sin(d);
}
double cosseno(double d)
{
    return std::cos(d);
}
double tangente(double d)
{
    return std::tan(d);
}
double arcoTangente(double d)
{
    return std::atan(d);
}
double exponencial(double d)
{
    return std::exp(d);
}
Valor fSin(Interpretador&, Args a)
{
    return matematica<seno>(a);
}
Valor fCos(Interpretador&, Args a)
{
    return matematica<cosseno>(a);
}
Valor fTan(Interpretador&, Args a)
{
    return matematica<tangente>(a);
}
Valor fAtn(Interpretador&, Args a)
{
    return matematica<arcoTangente>(a);
}
Valor fExp(Interpretador&, Args a)
{
    return matematica<exponencial>(a);
}
Valor fLog(Interpretador&, Args a)
{
    // Zero and negatives are refused before std::log runs, so they raise an invalid call instead
    // of reaching the overflow check as -inf or NaN.
    if (!nulo(a, 0) && paraDuplo(arg(a, 0)) <= 0)
        invalido();
    return matematica<static_cast<double (*)(double)>(std::log)>(a);
}
Valor fSqr(Interpretador&, Args a)
{
    // Only negatives are refused here, so Sqr(0) returns 0.
    if (!nulo(a, 0) && paraDuplo(arg(a, 0)) < 0)
        invalido();
    return matematica<static_cast<double (*)(double)>(std::sqrt)>(a);
}

Valor fRnd(Interpretador& in, Args a)
{
    // An argument equal to 0 repeats the last number kept in the interpreter. Absent, negative and
    // positive arguments all draw a new one from Com::rnd(). Either way the result is a Single.
    if (temArg(a, 0) && paraDuplo(arg(a, 0)) == 0)
        return Valor::simples(float(in.ultimoRnd()));
    in.ultimoRnd() = Com::rnd();
    return Valor::simples(float(in.ultimoRnd()));
}
Valor fRandomize(Interpretador&, Args)
{
    return Valor();
}

QString emBase(const Valor& v, int base)
{
    // Byte, Integer, Boolean and Empty are printed as 16-bit patterns, and everything else goes
    // through CLng as 32-bit patterns. Negatives therefore show their two's complement at that
    // width: Integer -1 gives "FFFF" and Long -1 gives "FFFFFFFF". Digits are uppercase.
    std::int64_t n;
    bool curto =
        v.tag() == Tag::Byte || v.tag() == Tag::Inteiro || v.tag() == Tag::Logico || v.ehVazio();
    if (curto)
        n = v.ehVazio() ? 0 : v.i();
    else
        n = paraLongo(v);
    const std::uint64_t u = curto ? std::uint16_t(n) : std::uint32_t(n);
    return QString::number(u, base).toUpper();
}
Valor fHex(Interpretador&, Args a)
{
    return nulo(a, 0) ? Valor::nulo() : Valor::texto(emBase(arg(a, 0), 16));
}
Valor fOct(Interpretador&, Args a)
{
    return nulo(a, 0) ? Valor::nulo() : Valor::texto(emBase(arg(a, 0), 8));
}

// ---- texts

Valor fLen(Interpretador&, Args a)
{
    // Null gives Null, and a text counts UTF-16 units. Any other value measures its CStr text, so
    // Len(123) is 3.
    const Valor& v = arg(a, 0);
    if (v.ehNulo())
        return v;
    if (v.ehTexto())
        return Valor::longo(std::int32_t(v.texto().size()));
    return Valor::longo(std::int32_t(paraTexto(v).size()));
}

// Null passes through; otherwise f gets the CStr of the first argument and its result goes through
// the length check.
template <typename F> Valor sobreTexto(Args a, F f)
{
    if (nulo(a, 0))
        return Valor::nulo();
    return texto(f(paraTexto(arg(a, 0))));
}
Valor fLCase(Interpretador&, Args a)
{
    return sobreTexto(a, [](const QString& s) { return s.toLower(); });
}
Valor fUCase(Interpretador&, Args a)
{
    return sobreTexto(a, [](const QString& s) { return s.toUpper(); });
}
QString semBrancosEsquerda(const QString& s)
{
    // Only the space character U+0020 is trimmed; tabs and line breaks stay.
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return s.mid(i);
}
QString semBrancosDireita(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.left(n);
}
Valor fLTrim(Interpretador&, Args a)
{
    return sobreTexto(a, semBrancosEsquerda);
}
Valor fRTrim(Interpretador&, Args a)
{
    return sobreTexto(a, semBrancosDireita);
}
Valor fTrim(Interpretador&, Args a)
{
    return sobreTexto(a, [](const QString& s) { return semBrancosDireita(semBrancosEsquerda(s)); });
}
Valor fStrReverse(Interpretador&, Args a)
{
    // Reverses the UTF-16 code units in order.
    return sobreTexto(a, [](QString s) {
        std::reverse(s.begin(), s.end());
        return s;
    });
}

Valor fLeft(Interpretador&, Args a)
{
    // The length is checked before the Null test, so a negative length raises even when the text
    // is Null. A length beyond the text returns the text whole.
    const std::int32_t n = paraLongo(arg(a, 1));
    if (n < 0)
        invalido();
    if (nulo(a, 0))
        return Valor::nulo();
    return texto(paraTexto(arg(a, 0)).left(n));
}
Valor fRight(Interpretador&, Args a)
{
    const std::int32_t n = paraLongo(arg(a, 1));
    if (n < 0)
        invalido();
    if (nulo(a, 0))
        return Valor::nulo();
    return texto(paraTexto(arg(a, 0)).right(n));
}
Valor fMid(Interpretador&, Args a)
{
    // Start is 1-based. Without a length, n stays -1, which QString::mid reads as "to the end".
    // Mid("abcdef", 2, 3) becomes mid(1, 3) = "bcd", and a start beyond the text gives "".
    const std::int32_t inicio = paraLongo(arg(a, 1));
    const std::int32_t n = a.size() > 2 ? paraLongo(arg(a, 2)) : -1;
    if (inicio < 1 || (a.size() > 2 && n < 0))
        invalido();
    if (nulo(a, 0))
        return Valor::nulo();
    const QString s = paraTexto(arg(a, 0));
    return texto(s.mid(inicio - 1, n));
}

Valor fSpace(Interpretador&, Args a)
{
    const std::int32_t n = paraLongo(arg(a, 0));
    if (n < 0)
        invalido();
    // The count is checked before the QString is allocated, so an oversized Space fails before
    // taking memory.
    verificarTamanho(n);
    return texto(QString(n, QChar(' ')));
}
Valor fString(Interpretador&, Args a)
{
    const std::int32_t n = paraLongo(arg(a, 0));
    if (n < 0)
        invalido();
    if (nulo(a, 1))
        return Valor::nulo();
    const Valor& c = arg(a, 1);
    QChar ch;
    // A text argument gives its first UTF-16 unit, and an empty text is an invalid call. Any other
    // value keeps only the low byte of its CLng, mapped through Windows-1252: 321 & 0xFF = 65, the
    // same character as 65.
    if (c.ehTexto()) {
        if (c.texto().isEmpty())
            invalido();
        ch = c.texto().front();
    } else {
        ch = Vb::charCp1252(std::uint8_t(paraLongo(c) & 0xFF));
    }
    verificarTamanho(n);
    return texto(QString(n, ch));
}

Valor fAsc(Interpretador&, Args a)
{
    const QString s = paraTexto(arg(a, 0));
    if (s.isEmpty())
        invalido();
    // The Windows-1252 byte is widened as unsigned, so bytes 128 to 255 come back positive.
    return Valor::inteiro(std::int16_t(std::uint8_t(Vb::byteCp1252(s[0]))));
}
Valor fAscW(Interpretador&, Args a)
{
    const QString s = paraTexto(arg(a, 0));
    if (s.isEmpty())
        invalido();
    // AscW returns the raw UTF-16 unit; inteiroAjustado lets values above 32767 come back in a
    // wider type rather than as negative Integers.
    return inteiroAjustado(s[0].unicode());
}
Valor fChr(Interpretador&, Args a)
{
    const std::int32_t n = paraLongo(arg(a, 0));
    // Chr accepts only 0 to 255, read as Windows-1252 bytes.
    if (n < 0 || n > 255)
        invalido();
    return Valor::texto(QString(Vb::charCp1252(std::uint8_t(n))));
}
Valor fChrW(Interpretador&, Args a)
{
    const std::int32_t n = paraLongo(arg(a, 0));
    // Negatives are masked to 16 bits, so ChrW(-1) gives U+FFFF, the same as ChrW(65535).
    if (n < -32768 || n > 65535)
        invalido();
    return Valor::texto(QString(QChar(char16_t(n & 0xFFFF))));
}

Valor fInStr(Interpretador&, Args a)
{
    // InStr([start,] text, sought[, compare])
    size_t i = 0;
    // With three or more arguments the first is the start, and a Null start raises invalid use of
    // Null. With two arguments the start is 1 and the text and the sought text are the first two.
    // The compare mode is read only when there are four arguments.
    std::int32_t inicio = 1;
    if (a.size() >= 3) {
        if (nulo(a, 0))
            throw ErroExecucao(Erro::UsoInvalidoDeNulo);
        inicio = paraLongo(arg(a, 0));
        i = 1;
    }
    if (inicio < 1)
        invalido();
    if (nulo(a, i) || nulo(a, i + 1))
        return Valor::nulo();
    const QString s = textoDe(arg(a, i)), procurado = textoDe(arg(a, i + 1));
    const Qt::CaseSensitivity cs = a.size() >= 4 ? comparacao(a, 3) : Qt::CaseSensitive;
    // A start past the end gives 0 even for an empty sought text. An empty sought text otherwise
    // gives the start itself. A miss makes indexOf return -1, so adding 1 gives 0. InStr(2,
    // "abcabc", "a") searches from index 1, finds 3 and returns 4.
    if (inicio > s.size())
        return Valor::longo(0);
    if (procurado.isEmpty())
        return Valor::longo(inicio);
    return Valor::longo(std::int32_t(s.indexOf(procurado, inicio - 1, cs) + 1));
}

Valor fInStrRev(Interpretador&, Args a)
{
    if (nulo(a, 0) || nulo(a, 1))
        return Valor::nulo();
    const QString s = textoDe(arg(a, 0)), procurado = textoDe(arg(a, 1));
    // -1 (or absent) means the end of the text; 0 or anything below -1 is an invalid call.
    const std::int32_t inicio = longoOu(a, 2, -1);
    if (inicio == 0 || inicio < -1)
        invalido();
    const Qt::CaseSensitivity cs = comparacao(a, 3);
    // fim is how many leading units are searched, and a match must end by fim. The search
    // therefore starts backwards at fim minus the sought length. InStrRev("abcabc", "bc") has fim
    // 6 and desde 4, finds index 4 and returns 5.
    const qsizetype fim = inicio == -1 ? s.size() : inicio;
    if (fim > s.size())
        return Valor::longo(0);
    if (procurado.isEmpty())
        return Valor::longo(std::int32_t(fim));
    const qsizetype desde = fim - procurado.size();
    if (desde < 0)
        return Valor::longo(0);
    return Valor::longo(std::int32_t(s.lastIndexOf(procurado, desde, cs) + 1));
}

Valor fStrComp(Interpretador&, Args a)
{
    if (nulo(a, 0) || nulo(a, 1))
        return Valor::nulo();
    // QString::compare gives any negative or positive number, collapsed here to -1, 0 or 1.
    const int c = QString::compare(textoDe(arg(a, 0)), textoDe(arg(a, 1)), comparacao(a, 2));
    return Valor::inteiro(c < 0 ? -1 : c > 0 ? 1 : 0);
}

Valor fReplace(Interpretador& in, Args a)
{
    // Unlike most text functions here, Replace raises invalid use of Null rather than returning
    // Null.
    if (nulo(a, 0) || nulo(a, 1) || nulo(a, 2))
        throw ErroExecucao(Erro::UsoInvalidoDeNulo);
    const QString s = paraTexto(arg(a, 0)), de = paraTexto(arg(a, 1)), para = paraTexto(arg(a, 2));
    const std::int32_t inicio = longoOu(a, 3, 1);
    const std::int32_t maximo = longoOu(a, 4, -1);
    if (inicio < 1 || maximo < -1)
        invalido();
    const Qt::CaseSensitivity cs = comparacao(a, 5);
    // The result starts at `inicio`, as the language does.
    QString base = s.mid(inicio - 1);
    // An empty search text or a count of 0 returns the tail from the start unchanged.
    if (de.isEmpty() || maximo == 0)
        return texto(base);
    QString r;
    qsizetype pos = 0;
    int feitas = 0;
    // The position jumps past each match, so matches never overlap: replacing "aa" in "aaa"
    // happens once. With a count, later matches stay: Replace("aXbXc", "X", "-", 1, 1) gives
    // "a-bXc". The length is checked after each replacement so runaway growth stops early.
    while (maximo < 0 || feitas < maximo) {
        const qsizetype achado = base.indexOf(de, pos, cs);
        if (achado < 0)
            break;
        r += QStringView(base).mid(pos, achado - pos);
        r += para;
        verificarTamanho(r.size());
        pos = achado + de.size();
        ++feitas;
        in.trabalhar(1);
    }
    r += QStringView(base).mid(pos);
    return texto(r);
}

Valor fSplit(Interpretador& in, Args a)
{
    // Null text reads as empty, giving an empty array with upper bound -1. The separator defaults
    // to one space.
    const QString s = textoDe(arg(a, 0));
    const QString sep = a.size() > 1 ? textoDe(arg(a, 1)) : QStringLiteral(" ");
    const std::int32_t limite = longoOu(a, 2, -1);
    if (limite < -1)
        invalido();
    const Qt::CaseSensitivity cs = comparacao(a, 3);
    // The pieces are counted, the array reserved whole, then the pieces made: nothing is
    // allocated that the memory bound would refuse. Both passes count against the time limit.
    size_t n = 0;
    // An empty separator leaves n at 1, so the whole text is one piece. A limit caps the count and
    // the last piece keeps the rest unsplit: Split("a,b,c", ",", 2) counts n = 2 and gives "a" and
    // "b,c". Adjacent separators yield empty pieces: "a,,b" gives three pieces.
    if (!s.isEmpty() && limite != 0) {
        n = 1;
        for (qsizetype pos = 0; !sep.isEmpty() && (limite < 0 || n < size_t(limite)); ++n) {
            const qsizetype achado = s.indexOf(sep, pos, cs);
            if (achado < 0)
                break;
            pos = achado + sep.size();
            in.trabalhar(1);
        }
    }
    Valor r = Valor::matriz(novaMatriz(n));
    qsizetype pos = 0;
    for (size_t i = 0; i < n; ++i) {
        // The second pass repeats the first pass's searches in the same order, so it finds the
        // same n − 1 separators; the last piece always runs to the end of the text.
        const qsizetype fim = i + 1 < n ? s.indexOf(sep, pos, cs) : s.size();
        r.matriz()->itens[i] = Valor::texto(QStringView(s).mid(pos, fim - pos));
        pos = fim + sep.size();
        in.trabalhar(1);
    }
    return r;
}

const Matriz& matrizUnidimensional(const Valor& v)
{
    // A non-array is a type mismatch, and an array of more than one dimension is a subscript
    // error.
    if (!v.ehMatriz())
        throw ErroExecucao(Erro::TiposIncompativeis);
    const Matriz& m = *v.matriz();
    if (m.ub.size() > 1)
        throw ErroExecucao(Erro::Indice);
    return m;
}

Valor fJoin(Interpretador& in, Args a)
{
    const Matriz& m = matrizUnidimensional(arg(a, 0));
    const QString sep = a.size() > 1 ? textoDe(arg(a, 1)) : QStringLiteral(" ");
    QString r;
    for (size_t i = 0; i < m.itens.size(); ++i) {
        // Null elements join as empty texts. The length is checked after each element so an
        // oversized result stops before it grows further.
        if (i)
            r += sep;
        r += textoDe(m.itens[i]);
        verificarTamanho(r.size());
        in.trabalhar(1);
    }
    return texto(r);
}

Valor fFilter(Interpretador& in, Args a)
{
    const Matriz& m = matrizUnidimensional(arg(a, 0));
    const QString procurado = textoDe(arg(a, 1));
    // True (the default) keeps elements that contain the text and False keeps those that don't. An
    // empty search text is contained in every text. Kept elements become texts whatever their
    // source type.
    const bool incluir = a.size() > 2 ? paraLogico(arg(a, 2)) : true;
    const Qt::CaseSensitivity cs = comparacao(a, 3);
    // Each element's text is read once: an object's default member may answer differently
    // the next time. The texts kept are counted as they are made, the result after them.
    std::vector<Valor> achados;
    for (const Valor& v : m.itens) {
        QString t = textoDe(v);
        if (t.contains(procurado, cs) == incluir)
            achados.push_back(Valor::texto(std::move(t)));
        in.trabalhar(1);
    }
    Valor r = Valor::matriz(novaMatriz(achados.size()));
    std::move(achados.begin(), achados.end(), r.matriz()->itens.begin());
    return r;
}

// ---- arrays

Valor fArray(Interpretador&, Args a)
{
    // Each argument is dereferenced before it is stored, so the array holds the values rather than
    // references; lower bound 0.
    Valor r = Valor::matriz(novaMatriz(a.size()));
    for (size_t i = 0; i < a.size(); ++i)
        r.matriz()->itens[i] = a[i].deref();
    return r;
}

Valor limite(Args a, bool superior)
{
    const Valor& v = arg(a, 0);
    if (!v.ehMatriz())
        throw ErroExecucao(Erro::TiposIncompativeis);
    const Matriz& m = *v.matriz();
    // Dimensions are 1-based and checked against the stored upper bounds. The lower bound is
    // always 0, since only upper bounds are stored per dimension.
    const std::int32_t dim = longoOu(a, 1, 1);
    if (dim < 1 || size_t(dim) > m.ub.size())
        throw ErroExecucao(Erro::Indice);
    return Valor::longo(superior ? m.ub[size_t(dim) - 1] : 0);
}
Valor fLBound(Interpretador&, Args a)
{
    return limite(a, false);
}
Valor fUBound(Interpretador&, Args a)
{
    return limite(a, true);
}

// ---- dates

QDateTime dataArg(Args a, size_t i)
{
    // The argument goes through CDate to a serial, then to a QDateTime.
    return dataDeSerial(paraData(arg(a, i)));
}
Valor dataDe(const QDateTime& d)
{
    return Valor::data(serialDeData(d));
}

template <int (*F)(const QDateTime&)> Valor parteData(Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    // Null in gives Null out; every field fits an Integer.
    return Valor::inteiro(std::int16_t(F(dataArg(a, 0))));
}
int ano(const QDateTime& d)
{
    return d.date().year();
}
int mes(const QDateTime& d)
{
    return d.date().month();
}
int dia(const QDateTime& d)
{
    return d.date().day();
}
int hora(const QDateTime& d)
{
    return d.time().hour();
}
int minuto(const QDateTime& d)
{
    return d.time().minute();
}
int segundo(const QDateTime& d)
{
    return d.time().second();
}
Valor fYear(Interpretador&, Args a)
{
    return parteData<ano>(a);
}
Valor fMonth(Interpretador&, Args a)
{
    return parteData<mes>(a);
}
Valor fDay(Interpretador&, Args a)
{
    return parteData<dia>(a);
}
Valor fHour(Interpretador&, Args a)
{
    return parteData<hora>(a);
}
Valor fMinute(Interpretador&, Args a)
{
    return parteData<minuto>(a);
}
Valor fSecond(Interpretador&, Args a)
{
    return parteData<segundo>(a);
}

// 1 = Sunday ... 7 = Saturday, counted from `primeiro` (0 takes Sunday, as pt-BR does).
int diaDaSemana(const QDate& d, int primeiro)
{
    // Qt numbers Monday 1 to Sunday 7; % 7 + 1 turns that into Sunday 1 to Saturday 7. The shift
    // then makes primeiro count as day 1: Wednesday (4) with Monday first (2) gives (4 − 2 + 7) %
    // 7 + 1 = 3.
    if (primeiro < 0 || primeiro > 7)
        invalido();
    if (primeiro == 0)
        primeiro = 1;
    const int domingo1 = d.dayOfWeek() % 7 + 1;
    return (domingo1 - primeiro + 7) % 7 + 1;
}

Valor fWeekday(Interpretador&, Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    // The first day defaults to 1, Sunday.
    return Valor::inteiro(std::int16_t(diaDaSemana(dataArg(a, 0).date(), longoOu(a, 1, 1))));
}

Valor fNow(Interpretador&, Args)
{
    // Now, Date, Time and Timer all read Com::relogio().agora(); Date floors the serial to drop
    // the time of day.
    return dataDe(Com::relogio().agora());
}
Valor fDate(Interpretador&, Args)
{
    return Valor::data(std::floor(serialDeData(Com::relogio().agora())));
}
Valor fTime(Interpretador&, Args)
{
    // The time of day as a fraction of a day: noon is 43,200,000 ms / 86,400,000 = 0.5.
    return Valor::data(Com::relogio().agora().time().msecsSinceStartOfDay() / 86400000.0);
}
Valor fTimer(Interpretador&, Args)
{
    // Seconds since midnight, with milliseconds, as a Single.
    return Valor::simples(float(Com::relogio().agora().time().msecsSinceStartOfDay() / 1000.0));
}

Valor fDateSerial(Interpretador&, Args a)
{
    // Years 0 to 29 map to the 2000s and 30 to 99 to the 1900s. The bounds on month and day keep
    // the additions below in range.
    std::int32_t y = paraLongo(arg(a, 0));
    const std::int32_t m = paraLongo(arg(a, 1)), d = paraLongo(arg(a, 2));
    if (y >= 0 && y < 30)
        y += 2000;
    else if (y >= 30 && y < 100)
        y += 1900;
    if (y < 100 || y > 9999 || std::abs(m) > 120000 || std::abs(d) > 3650000)
        invalido();
    // Month and day roll over from January 1: DateSerial(2024, 13, 1) adds 12 months to give
    // 2025-01-01. A zero day steps back, so DateSerial(2024, 3, 0) is March 1 minus one day,
    // February 29. The result must still fall in years 100 to 9999.
    const QDate base = QDate(y, 1, 1).addMonths(m - 1).addDays(d - 1);
    if (!base.isValid() || base.year() < 100 || base.year() > 9999)
        invalido();
    return Valor::data(serialDeData(base.startOfDay()));
}

Valor fTimeSerial(Interpretador&, Args a)
{
    // Overflowing parts carry into the total: TimeSerial(0, 90, 0) is 5400 / 86400 = 0.0625, which
    // is 01:30. A negative total gives a negative serial.
    const double s = double(paraLongo(arg(a, 0))) * 3600 + double(paraLongo(arg(a, 1))) * 60 +
                     double(paraLongo(arg(a, 2)));
    return Valor::data(s / 86400.0);
}

Valor fDateValue(Interpretador&, Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    // Truncation toward zero drops the time part on both sides of the serial's zero.
    return Valor::data(std::trunc(paraData(arg(a, 0))));
}
Valor fTimeValue(Interpretador&, Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    const double d = paraData(arg(a, 0));
    // The absolute value keeps the time positive for negative serials: -1.25 gives -0.25, returned
    // as 0.25.
    return Valor::data(std::fabs(d - std::trunc(d)));
}

Valor fMonthName(Interpretador&, Args a)
{
    const std::int32_t m = paraLongo(arg(a, 0));
    // Months 1 to 12 only; the optional second argument, read as Boolean, is passed on to
    // Vb::nomeMes.
    if (m < 1 || m > 12)
        invalido();
    return Valor::texto(Vb::nomeMes(m, a.size() > 1 && paraLogico(arg(a, 1))));
}

Valor fWeekdayName(Interpretador&, Args a)
{
    const std::int32_t d = paraLongo(arg(a, 0));
    std::int32_t primeiro = longoOu(a, 2, 1);
    // 0 as the first day is taken as Sunday, as in diaDaSemana.
    if (d < 1 || d > 7 || primeiro < 0 || primeiro > 7)
        invalido();
    if (primeiro == 0)
        primeiro = 1;
    return Valor::texto(
        Vb::nomeDiaSemana((d + primeiro - 2) % 7 + 1, a.size() > 1 && paraLogico(arg(a, 1))));
}

QString intervalo(const Valor& v)
{
    // Lowercased so that "YYYY" and "yyyy" select the same interval.
    return paraTexto(v).toLower();
}

Valor fDateAdd(Interpretador&, Args a)
{
    const QString iv = intervalo(arg(a, 0));
    // The count is truncated toward zero and capped at 1e8, so int(n) * 3 and the qint64 second
    // products stay in range.
    const double n = std::trunc(paraDuplo(arg(a, 1)));
    if (std::fabs(n) > 1e8)
        invalido();
    const QDateTime d = dataArg(a, 2);
    QDateTime r;
    if (iv == QLatin1String("yyyy"))
        r = d.addYears(int(n));
    else if (iv == QLatin1String("q"))
        r = d.addMonths(int(n) * 3);
    else if (iv == QLatin1String("m"))
        r = d.addMonths(int(n));
    else if (iv == QLatin1String("y") || iv == QLatin1String("d") || iv == QLatin1String("w"))
        r = d.addDays(qint64(n));
    else if (iv == QLatin1String("ww"))
        r = d.addDays(qint64(n) * 7);
    else if (iv == QLatin1String("h"))
        r = d.addSecs(qint64(n) * 3600);
    else if (iv == QLatin1String("n"))
        r = d.addSecs(qint64(n) * 60);
    else if (iv == QLatin1String("s"))
        r = d.addSecs(qint64(n));
    else
        invalido();
    // Any result outside years 100 to 9999 is an invalid call, as in DateSerial.
    if (!r.isValid() || r.date().year() < 100 || r.date().year() > 9999)
        invalido();
    return dataDe(r);
}

Valor fDateDiff(Interpretador&, Args a)
{
    const QString iv = intervalo(arg(a, 0));
    const QDateTime x = dataArg(a, 1), y = dataArg(a, 2);
    const double sx = serialDeData(x), sy = serialDeData(y);
    // Days compare floored serials, so times of day are ignored.
    auto dias = [&] { return std::floor(sy) - std::floor(sx); };
    double r;
    if (iv == QLatin1String("yyyy"))
        r = y.date().year() - x.date().year();
    else if (iv == QLatin1String("q"))
        r = (y.date().year() - x.date().year()) * 4 + (y.date().month() - 1) / 3 -
            (x.date().month() - 1) / 3;
    else if (iv == QLatin1String("m"))
        r = (y.date().year() - x.date().year()) * 12 + y.date().month() - x.date().month();
    else if (iv == QLatin1String("y") || iv == QLatin1String("d"))
        r = dias();
    else if (iv == QLatin1String("w"))
        r = std::trunc(dias() / 7);
    else if (iv == QLatin1String("ww")) {
        // Each date is moved back to the start of its week under the chosen first day, and the gap
        // is divided by 7. The result counts week starts crossed.
        const int primeiro = longoOu(a, 3, 1);
        auto inicioSemana = [&](const QDateTime& d) {
            return std::floor(serialDeData(d)) - (diaDaSemana(d.date(), primeiro) - 1);
        };
        r = (inicioSemana(y) - inicioSemana(x)) / 7;
    } else if (iv == QLatin1String("h"))
        r = std::floor(sy * 24 + 1e-9) - std::floor(sx * 24 + 1e-9);
    else if (iv == QLatin1String("n"))
        r = std::floor(sy * 1440 + 1e-9) - std::floor(sx * 1440 + 1e-9);
    else if (iv == QLatin1String("s"))
        r = std::round((sy - sx) * 86400);
    else
        invalido();
    // Anything beyond the Long range raises overflow instead of being narrowed.
    if (std::fabs(r) > 2147483647.0)
        throw ErroExecucao(Erro::Estouro);
    return Valor::longo(std::int32_t(r));
}

Valor fDatePart(Interpretador&, Args a)
{
    const QString iv = intervalo(arg(a, 0));
    const QDateTime d = dataArg(a, 1);
    // The same first-day argument serves both "w" and "ww".
    const int primeiro = longoOu(a, 2, 1);
    int r;
    if (iv == QLatin1String("yyyy"))
        r = d.date().year();
    else if (iv == QLatin1String("q"))
        r = (d.date().month() - 1) / 3 + 1;
    else if (iv == QLatin1String("m"))
        r = d.date().month();
    else if (iv == QLatin1String("y"))
        r = d.date().dayOfYear();
    else if (iv == QLatin1String("d"))
        r = d.date().day();
    else if (iv == QLatin1String("w"))
        r = diaDaSemana(d.date(), primeiro);
    else if (iv == QLatin1String("ww")) {
        // Week 1 holds January 1st.
        const QDate jan1(d.date().year(), 1, 1);
        // Adds Jan 1's position within its week, so the partial first week counts as week 1. With
        // Sunday first in 2024, Jan 1 (a Monday) gives 2. Jan 7 (a Sunday) is then (6 + 1) / 7 + 1
        // = 2, the start of week 2.
        r = (d.date().dayOfYear() - 1 + diaDaSemana(jan1, primeiro) - 1) / 7 + 1;
    } else if (iv == QLatin1String("h"))
        r = d.time().hour();
    else if (iv == QLatin1String("n"))
        r = d.time().minute();
    else if (iv == QLatin1String("s"))
        r = d.time().second();
    else
        invalido();
    // Every field fits an Integer.
    return Valor::inteiro(std::int16_t(r));
}

// ---- formats (pt-BR)

// -2 (vbUseDefault) and missing take the default.
int tristate(Args a, size_t i, bool padrao)
{
    // Any nonzero value other than -2 counts as true, so vbTrue (-1) and 1 both do; the result is
    // 0 or 1.
    if (!temArg(a, i))
        return padrao;
    const std::int32_t v = paraLongo(arg(a, i));
    return v == -2 ? padrao : v != 0;
}

QString formatarNumero(double v, int casas, bool zeroInicial, bool parenteses, bool agrupar)
{
    // -1, the default, becomes 2 decimals; more than 15 is an invalid call.
    if (casas < 0)
        casas = 2;
    if (casas > 15)
        invalido();
    // Halves away from zero, decided on the shortest decimal form.
    const double escala = std::pow(10.0, casas);
    // The scaled value is printed with 15 significant digits and read back before rounding. 1.005
    // × 100 is just under 100.5 as a double, but prints as "100.5", so it rounds to 101 and gives
    // 1.01.
    const double absoluto =
        std::round(QString::number(std::fabs(v) * escala, 'g', 15).toDouble()) / escala;
    QString s = QString::number(absoluto, 'f', casas);
    QString inteira = s.section('.', 0, 0), fracao = s.section('.', 1);
    // A '.' is inserted every three digits from the right: 1234567 becomes "1.234.567". The
    // decimal separator is ','.
    if (agrupar)
        for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
            inteira.insert(i, '.');
    // Without a leading zero, 0.5 prints as ",5"; a whole-number format keeps its "0".
    if (!zeroInicial && inteira == QLatin1String("0") && casas > 0)
        inteira.clear();
    s = fracao.isEmpty() ? inteira : inteira + ',' + fracao;
    // The sign appears only when the rounded value is nonzero, so -0.001 with 2 decimals prints
    // "0,00".
    if (v < 0 && absoluto != 0)
        s = parenteses ? '(' + s + ')' : '-' + s;
    return s;
}

QString formatoNumerico(Args a, double v)
{
    // Arguments 1 to 4 set the decimals, the leading zero (default on), parentheses for negatives
    // (default off) and grouping (default on).
    return formatarNumero(v, longoOu(a, 1, -1), tristate(a, 2, true), tristate(a, 3, false),
                          tristate(a, 4, true));
}

Valor fFormatNumber(Interpretador&, Args a)
{
    return Valor::texto(formatoNumerico(a, paraDuplo(arg(a, 0))));
}
Valor fFormatPercent(Interpretador&, Args a)
{
    // The value is scaled to percent before formatting: 0.256 gives "25,60%".
    return Valor::texto(formatoNumerico(a, paraDuplo(arg(a, 0)) * 100) + '%');
}
Valor fFormatCurrency(Interpretador&, Args a)
{
    const double v = paraDuplo(arg(a, 0));
    // The magnitude is formatted first and the sign is placed outside the symbol, as "-R$ 1,50" or
    // "(R$ 1,50)". It is added only when a nonzero digit survived rounding, so -0.001 gives "R$
    // 0,00".
    QString s = formatoNumerico(a, std::fabs(v));
    const bool negativo =
        v < 0 && std::any_of(s.begin(), s.end(), [](QChar c) { return c >= '1' && c <= '9'; });
    s = QStringLiteral("R$ ") + s;
    if (negativo)
        s = tristate(a, 3, false) ? '(' + s + ')' : '-' + s;
    return Valor::texto(s);
}

Valor fFormatDateTime(Interpretador&, Args a)
{
    if (nulo(a, 0))
        return Valor::nulo();
    const double serial = paraData(arg(a, 0));
    const QDateTime d = dataDeSerial(serial);
    // 0 uses textoData, and 1 builds the long pt-BR form "weekday, d de month de yyyy". 2 is
    // dd/MM/yyyy, 3 is HH:mm:ss and 4 is HH:mm; any other value is an invalid call.
    switch (longoOu(a, 1, 0)) {
    case 0:
        return Valor::texto(textoData(serial));
    case 1:
        return Valor::texto(QStringLiteral("%1, %2 de %3 de %4")
                                .arg(Vb::nomeDiaSemana(d.date().dayOfWeek() % 7 + 1))
                                .arg(d.date().day())
                                .arg(Vb::nomeMes(d.date().month()))
                                .arg(d.date().year()));
    case 2:
        return Valor::texto(d.date().toString(QStringLiteral("dd/MM/yyyy")));
    case 3:
        return Valor::texto(d.time().toString(QStringLiteral("HH:mm:ss")));
    case 4:
        return Valor::texto(d.time().toString(QStringLiteral("HH:mm")));
    default:
        invalido();
    }
}

// ---- dialogs

Valor fMsgBox(Interpretador&, Args a)
{
    const QString texto = textoDe(arg(a, 0));
    const std::int32_t botoes = longoOu(a, 1, 0);
    // A missing, Empty or Null title falls back to "VBScript".
    const QString titulo = a.size() > 2 && !nulo(a, 2) && temArg(a, 2) ? paraTexto(arg(a, 2))
                                                                       : QStringLiteral("VBScript");
    // The low three bits pick the buttons (0 to 5), bits 4 to 6 the icon (16, 32, 48 or 64), and
    // bits 8 and 9 the default button. 4 + 32 + 256 = 292 gives Yes/No with the question icon and
    // button 2 as default. Higher bits are not examined.
    const int tipo = botoes & 7, icone = botoes & 0x70;
    if (tipo > 5 || (icone != 0 && icone != 16 && icone != 32 && icone != 48 && icone != 64))
        invalido();
    Utilvar::Mensagem m;
    m.texto = texto;
    m.titulo = titulo;
    m.botoes = Utilvar::Botoes(tipo);
    m.icone = Utilvar::Icone(icone);
    m.botaoPadrao = ((botoes >> 8) & 3) + 1;
    return Valor::inteiro(std::int16_t(Utilvar::dialogos().mensagem(m)));
}

Valor fInputBox(Interpretador&, Args a)
{
    const QString texto = textoDe(arg(a, 0));
    const QString titulo = temArg(a, 1) ? textoDe(arg(a, 1)) : QStringLiteral("VBScript");
    const QString padrao = temArg(a, 2) ? textoDe(arg(a, 2)) : QString();
    const auto r = Utilvar::dialogos().entrada(texto, titulo, padrao);
    // Only the prompt, title and default are read. When dialogos().entrada returns no value the
    // result is Empty rather than a text.
    return r ? Valor::texto(*r) : Valor();
}

// ---- engine and refused ones

Valor fScriptEngine(Interpretador&, Args)
{
    return Valor::texto(QStringLiteral("VBScript"));
}
Valor fMajor(Interpretador&, Args)
{
    return Valor::longo(5);
}
Valor fMinor(Interpretador&, Args)
{
    return Valor::longo(8);
}
Valor fBuild(Interpretador&, Args)
{
    return Valor::longo(1);
}
Valor fErr(Interpretador& in, Args)
{
    // Err is the interpreter's own Err object.
    return in.objetoErr();
}

[[noreturn]] void recusar(const char* oque)
{
    // Raises not-supported with a message naming the feature and the current origin.
    throw ErroExecucao(Erro::NaoSuportado,
                       QStringLiteral("Recurso não suportado: '%1'").arg(QLatin1String(oque)),
                       origemExecucao());
}
Valor fCreateObject(Interpretador&, Args a)
{
    // Both CreateObject and GetObject go here and always raise, carrying the class name when one
    // was given.
    throw ErroExecucao(Erro::NaoCriaObjeto, a.empty() ? QString() : textoDe(arg(a, 0)));
}
Valor fGetRef(Interpretador&, Args)
{
    recusar("GetRef");
}
Valor fExecute(Interpretador&, Args)
{
    recusar("Execute");
}
Valor fExecuteGlobal(Interpretador&, Args)
{
    recusar("ExecuteGlobal");
}
Valor fEval(Interpretador&, Args)
{
    recusar("Eval");
}
Valor fRegExp(Interpretador&, Args)
{
    recusar("RegExp");
}

// ---- the table

std::vector<Embutida>& tabela()
{
    // Built once on first call as a function-local static. Entries hold the name, the minimum and
    // maximum argument counts, the function and a value.
    static std::vector<Embutida> t = [] {
        // Maximum argument count for Array, which takes any number of elements.
        constexpr int muitos = 1 << 16;
        std::vector<Embutida> v = {
            {"abs", 1, 1, fAbs, {}},
            {"array", 0, muitos, fArray, {}},
            {"asc", 1, 1, fAsc, {}},
            {"ascw", 1, 1, fAscW, {}},
            {"atn", 1, 1, fAtn, {}},
            {"cbool", 1, 1, fCBool, {}},
            {"cbyte", 1, 1, fCByte, {}},
            {"ccur", 1, 1, fCCur, {}},
            {"cdate", 1, 1, fCDate, {}},
            {"cdbl", 1, 1, fCDbl, {}},
            {"chr", 1, 1, fChr, {}},
            {"chrw", 1, 1, fChrW, {}},
            {"cint", 1, 1, fCInt, {}},
            {"clng", 1, 1, fCLng, {}},
            {"cos", 1, 1, fCos, {}},
            {"createobject", 1, 2, fCreateObject, {}},
            {"csng", 1, 1, fCSng, {}},
            {"cstr", 1, 1, fCStr, {}},
            {"date", 0, 0, fDate, {}},
            {"dateadd", 3, 3, fDateAdd, {}},
            {"datediff", 3, 5, fDateDiff, {}},
            {"datepart", 2, 4, fDatePart, {}},
            {"dateserial", 3, 3, fDateSerial, {}},
            {"datevalue", 1, 1, fDateValue, {}},
            {"day", 1, 1, fDay, {}},
            {"err", 0, 0, fErr, {}},
            {"eval", 1, 1, fEval, {}},
            {"execute", 1, 1, fExecute, {}},
            {"executeglobal", 1, 1, fExecuteGlobal, {}},
            {"exp", 1, 1, fExp, {}},
            {"filter", 2, 4, fFilter, {}},
            {"fix", 1, 1, fFix, {}},
            {"formatcurrency", 1, 5, fFormatCurrency, {}},
            {"formatdatetime", 1, 2, fFormatDateTime, {}},
            {"formatnumber", 1, 5, fFormatNumber, {}},
            {"formatpercent", 1, 5, fFormatPercent, {}},
            {"getobject", 0, 2, fCreateObject, {}},
            {"getref", 1, 1, fGetRef, {}},
            {"hex", 1, 1, fHex, {}},
            {"hour", 1, 1, fHour, {}},
            {"inputbox", 1, 7, fInputBox, {}},
            {"instr", 2, 4, fInStr, {}},
            {"instrrev", 2, 4, fInStrRev, {}},
            {"int", 1, 1, fInt, {}},
            {"isarray", 1, 1, fIsArray, {}},
            {"isdate", 1, 1, fIsDate, {}},
            {"isempty", 1, 1, fIsEmpty, {}},
            {"isnull", 1, 1, fIsNull, {}},
            {"isnumeric", 1, 1, fIsNumeric, {}},
            {"isobject", 1, 1, fIsObject, {}},
            {"join", 1, 2, fJoin, {}},
            {"lbound", 1, 2, fLBound, {}},
            {"lcase", 1, 1, fLCase, {}},
            {"left", 2, 2, fLeft, {}},
            {"len", 1, 1, fLen, {}},
            {"log", 1, 1, fLog, {}},
            {"ltrim", 1, 1, fLTrim, {}},
            {"mid", 2, 3, fMid, {}},
            {"minute", 1, 1, fMinute, {}},
            {"month", 1, 1, fMonth, {}},
            {"monthname", 1, 2, fMonthName, {}},
            {"msgbox", 1, 5, fMsgBox, {}},
            {"now", 0, 0, fNow, {}},
            {"oct", 1, 1, fOct, {}},
            {"randomize", 0, 1, fRandomize, {}},
            {"regexp", 0, 0, fRegExp, {}},
            {"replace", 3, 6, fReplace, {}},
            {"right", 2, 2, fRight, {}},
            {"rnd", 0, 1, fRnd, {}},
            {"round", 1, 2, fRound, {}},
            {"rtrim", 1, 1, fRTrim, {}},
            {"scriptengine", 0, 0, fScriptEngine, {}},
            {"scriptenginebuildversion", 0, 0, fBuild, {}},
            {"scriptenginemajorversion", 0, 0, fMajor, {}},
            {"scriptengineminorversion", 0, 0, fMinor, {}},
            {"second", 1, 1, fSecond, {}},
            {"sgn", 1, 1, fSgn, {}},
            {"sin", 1, 1, fSin, {}},
            {"space", 1, 1, fSpace, {}},
            {"split", 1, 4, fSplit, {}},
            {"sqr", 1, 1, fSqr, {}},
            {"strcomp", 2, 3, fStrComp, {}},
            {"string", 2, 2, fString, {}},
            {"strreverse", 1, 1, fStrReverse, {}},
            {"tan", 1, 1, fTan, {}},
            {"time", 0, 0, fTime, {}},
            {"timer", 0, 0, fTimer, {}},
            {"timeserial", 3, 3, fTimeSerial, {}},
            {"timevalue", 1, 1, fTimeValue, {}},
            {"trim", 1, 1, fTrim, {}},
            {"typename", 1, 1, fTypeName, {}},
            {"ubound", 1, 2, fUBound, {}},
            {"ucase", 1, 1, fUCase, {}},
            {"vartype", 1, 1, fVarType, {}},
            {"weekday", 1, 2, fWeekday, {}},
            {"weekdayname", 1, 3, fWeekdayName, {}},
            {"year", 1, 1, fYear, {}},
        };
        // Constants become entries with no arguments, no function and the value to return.
        const std::pair<const char*, Valor> constantes[] = {
            {"vbcr", Valor::texto(QStringLiteral("\r"))},
            {"vblf", Valor::texto(QStringLiteral("\n"))},
            {"vbcrlf", Valor::texto(QStringLiteral("\r\n"))},
            {"vbnewline", Valor::texto(QStringLiteral("\r\n"))},
            {"vbtab", Valor::texto(QStringLiteral("\t"))},
            {"vbformfeed", Valor::texto(QStringLiteral("\f"))},
            {"vbverticaltab", Valor::texto(QStringLiteral("\v"))},
            {"vbnullchar", Valor::texto(QString(QChar(0)))},
            {"vbnullstring", Valor::texto(QString())},
            {"vbtrue", Valor::inteiro(-1)},
            {"vbfalse", Valor::inteiro(0)},
            {"vbusedefault", Valor::inteiro(-2)},
            {"vbbinarycompare", Valor::inteiro(0)},
            {"vbtextcompare", Valor::inteiro(1)},
            {"vbdatabasecompare", Valor::inteiro(2)},
            {"vbusesystemdayofweek", Valor::inteiro(0)},
            {"vbsunday", Valor::inteiro(1)},
            {"vbmonday", Valor::inteiro(2)},
            {"vbtuesday", Valor::inteiro(3)},
            {"vbwednesday", Valor::inteiro(4)},
            {"vbthursday", Valor::inteiro(5)},
            {"vbfriday", Valor::inteiro(6)},
            {"vbsaturday", Valor::inteiro(7)},
            {"vbusesystem", Valor::inteiro(0)},
            {"vbfirstjan1", Valor::inteiro(1)},
            {"vbfirstfourdays", Valor::inteiro(2)},
            {"vbfirstfullweek", Valor::inteiro(3)},
            {"vbgeneraldate", Valor::inteiro(0)},
            {"vblongdate", Valor::inteiro(1)},
            {"vbshortdate", Valor::inteiro(2)},
            {"vblongtime", Valor::inteiro(3)},
            {"vbshorttime", Valor::inteiro(4)},
            {"vbobjecterror", Valor::longo(std::int32_t(0x80040000u))},
            {"vbokonly", Valor::inteiro(0)},
            {"vbokcancel", Valor::inteiro(1)},
            {"vbabortretryignore", Valor::inteiro(2)},
            {"vbyesnocancel", Valor::inteiro(3)},
            {"vbyesno", Valor::inteiro(4)},
            {"vbretrycancel", Valor::inteiro(5)},
            {"vbcritical", Valor::inteiro(16)},
            {"vbquestion", Valor::inteiro(32)},
            {"vbexclamation", Valor::inteiro(48)},
            {"vbinformation", Valor::inteiro(64)},
            {"vbdefaultbutton1", Valor::inteiro(0)},
            {"vbdefaultbutton2", Valor::inteiro(256)},
            {"vbdefaultbutton3", Valor::inteiro(512)},
            {"vbdefaultbutton4", Valor::inteiro(768)},
            {"vbapplicationmodal", Valor::inteiro(0)},
            {"vbsystemmodal", Valor::inteiro(4096)},
            {"vbok", Valor::inteiro(1)},
            {"vbcancel", Valor::inteiro(2)},
            {"vbabort", Valor::inteiro(3)},
            {"vbretry", Valor::inteiro(4)},
            {"vbignore", Valor::inteiro(5)},
            {"vbyes", Valor::inteiro(6)},
            {"vbno", Valor::inteiro(7)},
            {"vbempty", Valor::inteiro(0)},
            {"vbnull", Valor::inteiro(1)},
            {"vbinteger", Valor::inteiro(2)},
            {"vblong", Valor::inteiro(3)},
            {"vbsingle", Valor::inteiro(4)},
            {"vbdouble", Valor::inteiro(5)},
            {"vbcurrency", Valor::inteiro(6)},
            {"vbdate", Valor::inteiro(7)},
            {"vbstring", Valor::inteiro(8)},
            {"vbobject", Valor::inteiro(9)},
            {"vberror", Valor::inteiro(10)},
            {"vbboolean", Valor::inteiro(11)},
            {"vbvariant", Valor::inteiro(12)},
            {"vbdataobject", Valor::inteiro(13)},
            {"vbbyte", Valor::inteiro(17)},
            {"vbarray", Valor::inteiro(8192)},
            {"vbblack", Valor::longo(0)},
            {"vbred", Valor::longo(0xFF)},
            {"vbgreen", Valor::longo(0xFF00)},
            {"vbyellow", Valor::longo(0xFFFF)},
            {"vbblue", Valor::longo(0xFF0000)},
            {"vbmagenta", Valor::longo(0xFF00FF)},
            {"vbcyan", Valor::longo(0xFFFF00)},
            {"vbwhite", Valor::longo(0xFFFFFF)},
        };
        for (const auto& [nome, valor] : constantes)
            v.push_back(Embutida{nome, 0, 0, nullptr, valor});
        return v;
    }();
    return t;
}

} // namespace

int acharEmbutida(const QString& chave)
{
    // Built once from tabela(), so the indices match the vector's order. QHash::insert keeps the
    // last index for a repeated name.
    static const QHash<QString, int> indices = [] {
        QHash<QString, int> h;
        const auto& t = tabela();
        for (size_t i = 0; i < t.size(); ++i)
            h.insert(QString::fromLatin1(t[i].nome), int(i));
        return h;
    }();
    // The lookup is exact and every table name is lowercase, so the key must already be
    // lowercased; an unknown name gives -1.
    return indices.value(chave, -1);
}

const Embutida& embutida(int indice)
{
    // No range check: the index must come from acharEmbutida and must not be -1.
    return tabela()[size_t(indice)];
}

// ---- Err

namespace {
// Holds a reference to the interpreter and reads its EstadoErr on every access, so it must not
// outlive that interpreter.
class ObjetoErr : public ObjetoScript
{
public:
    explicit ObjetoErr(Interpretador& in) : m_in(in) {}
    QString nomeTipo() const override { return QStringLiteral("ErrObject"); }

    Valor obter(const QString& nome, Args args, bool) override
    {
        // Member names are matched case-insensitively.
        const QString n = nome.toLower();
        EstadoErr& e = m_in.err();
        if (n == QLatin1String("number"))
            return Valor::longo(e.numero);
        if (n == QLatin1String("description"))
            return Valor::texto(e.descricao);
        if (n == QLatin1String("source"))
            return Valor::texto(e.origem);
        if (n == QLatin1String("helpfile"))
            return Valor::texto(QString());
        if (n == QLatin1String("helpcontext"))
            return Valor::longo(0);
        // Clear resets the shared state through limpar and returns Empty.
        if (n == QLatin1String("clear")) {
            e.limpar();
            return Valor();
        }
        if (n == QLatin1String("raise")) {
            // Raise takes one to five arguments and a zero number is invalid. The source defaults
            // to the current origin and the description to the standard text for the number. It
            // always throws, so it never returns.
            if (args.empty() || args.size() > 5)
                throw ErroExecucao(Erro::NumeroDeArgumentos, nome);
            const std::int32_t numero = paraLongo(args[0]);
            if (numero == 0)
                invalido();
            const QString origem = temArg(args, 1) ? textoDe(args[1].deref()) : origemExecucao();
            const QString descricao =
                temArg(args, 2) ? textoDe(args[2].deref()) : descricaoErro(numero);
            throw ErroExecucao(numero, descricao, origem);
        }
        // Any other name raises no-such-member.
        throw ErroExecucao(Erro::SemMembro, nome);
    }

    void definir(const QString& nome, Args, const Valor& valor) override
    {
        const QString n = nome.toLower();
        EstadoErr& e = m_in.err();
        if (n == QLatin1String("number")) {
            // Setting Number fills the description only when it is empty, so a description
            // assigned first is kept.
            e.numero = paraLongo(valor);
            if (e.descricao.isEmpty())
                e.descricao = descricaoErro(e.numero);
        } else if (n == QLatin1String("description"))
            e.descricao = textoDe(valor);
        else if (n == QLatin1String("source"))
            e.origem = textoDe(valor);
        else
            throw ErroExecucao(Erro::SemMembro, nome);
    }

    Valor padrao(Args args) override
    {
        // Err used as a value reads as Err.Number and takes no arguments.
        if (!args.empty())
            throw ErroExecucao(Erro::NumeroDeArgumentos);
        return Valor::longo(m_in.err().numero);
    }

private:
    Interpretador& m_in;
};
} // namespace

Valor novoObjetoErr(Interpretador& in)
{
    // The object is wrapped in the Valor before release() is called on the raw pointer.
    auto* o = new ObjetoErr(in);
    Valor v = Valor::objeto(o);
    o->release();
    return v;
}

} // namespace Script
