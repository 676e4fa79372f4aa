/*
 * Converts script values between the VB-like types. Each conversion first follows the value
 * through deref and reduces objects to their default member through valorSimples. It throws
 * ErroExecucao for Null, for text that parses as no number, and for results out of range. The
 * integer targets share one range check. Text output relies on the Vb helpers for doubles, singles
 * and dates, while currency is formatted here.
 */
#include "Conversao.h"

#include "Erros.h"

#include <Vb/Conversoes.h>
#include <Vb/Datas.h>
#include <Vb/Numeros.h>

#include <cmath>
#include <limits>

namespace Script {

using Tag = Valor::Tag;

// An object reduces to its default member, called with no arguments. A null object raises
// ObjetoNaoDefinido, and a default that is itself an object raises TiposIncompativeis.
Valor valorSimples(const Valor& v)
{
    const Valor& r = v.deref();
    if (r.tag() != Tag::Objeto)
        return r;
    if (!r.objeto())
        throw ErroExecucao(Erro::ObjetoNaoDefinido);
    Valor p = r.objeto()->padrao({});
    if (p.ehObjeto())
        throw ErroExecucao(Erro::TiposIncompativeis);
    return p;
}

std::optional<double> numeroDeTexto(QStringView s)
{
    return Vb::lerNumero(s.toString());
}

void verificarTamanho(qsizetype n)
{
    if (n > textoMaximo)
        throw ErroExecucao(Erro::SemMemoria);
}

double paraDuplo(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    switch (v.tag()) {
    case Tag::Vazio:
        return 0;
    case Tag::Nulo:
        throw ErroExecucao(Erro::UsoInvalidoDeNulo);
    case Tag::Logico:
    case Tag::Byte:
    case Tag::Inteiro:
    case Tag::Longo:
        return double(v.i());
    case Tag::Simples:
    case Tag::Duplo:
    case Tag::Data:
        return v.d();
    // Currency is stored as an integer scaled by 10000, so 15000 reads as 1.5.
    case Tag::Moeda:
        return double(v.i()) / 10000.0;
    case Tag::TextoCurto:
    case Tag::TextoLongo: {
        const auto n = numeroDeTexto(v.texto());
        if (!n)
            throw ErroExecucao(Erro::TiposIncompativeis);
        return *n;
    }
    case Tag::Objeto:
        return paraDuplo(valorSimples(v));
    case Tag::Matriz:
    case Tag::Ref:
        break;
    }
    throw ErroExecucao(Erro::TiposIncompativeis);
}

namespace {
template <typename I> I inteiroEmFaixa(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    // Values that are already exact integers are range-checked as int64 without a trip through
    // double, so 300 as a Byte raises Estouro.
    if (v.ehInteiroExato()) {
        const std::int64_t i = v.i();
        if (i < std::numeric_limits<I>::min() || i > std::numeric_limits<I>::max())
            throw ErroExecucao(Erro::Estouro);
        return I(i);
    }
    const double d = Vb::arredondarPar(paraDuplo(v));
    // The range test is negated so that a NaN fails it too and raises Estouro.
    if (!(d >= double(std::numeric_limits<I>::min()) && d <= double(std::numeric_limits<I>::max())))
        throw ErroExecucao(Erro::Estouro);
    return I(d);
}
} // namespace

std::int32_t paraLongo(const Valor& v)
{
    return inteiroEmFaixa<std::int32_t>(v);
}
std::int16_t paraInteiro(const Valor& v)
{
    return inteiroEmFaixa<std::int16_t>(v);
}
std::uint8_t paraByte(const Valor& v)
{
    return inteiroEmFaixa<std::uint8_t>(v);
}

std::int64_t paraMoeda(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    if (v.tag() == Tag::Moeda)
        return v.i();
    const double d = paraDuplo(v) * 10000.0;
    // The negated test also sends NaN and infinities to Estouro, and the bound keeps the scaled
    // value within std::int64_t before the conversion.
    if (!(std::fabs(d) < 9.2233720368547e18))
        throw ErroExecucao(Erro::Estouro);
    return std::int64_t(Vb::arredondarPar(d));
}

double paraData(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    // Text is tried first as a date, then as a number, and that number must itself fall in the
    // date serial range.
    if (v.ehTexto()) {
        const auto d = Vb::lerData(v.textoQ());
        if (d)
            return Vb::paraSerial(*d);
        const auto n = numeroDeTexto(v.texto());
        if (!n)
            throw ErroExecucao(Erro::TiposIncompativeis);
        if (!Vb::serialNoIntervalo(*n))
            throw ErroExecucao(Erro::Estouro);
        return *n;
    }
    const double d = paraDuplo(v);
    // Years 100 to 9999, as the platform's dates.
    if (d < -657434.0 || d >= 2958466.0)
        throw ErroExecucao(Erro::Estouro);
    return d;
}

bool paraLogico(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    if (v.ehTexto()) {
        if (const auto logico = Vb::lerTextoLogico(v.texto()))
            return *logico;
    }
    return paraDuplo(v) != 0;
}

// Unlike paraLogico, this treats Null as false instead of raising UsoInvalidoDeNulo through
// paraDuplo.
bool condicao(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    if (v.tag() == Tag::Logico)
        return v.i() != 0;
    if (v.ehNulo())
        return false;
    return paraLogico(v);
}

QString textoDuplo(double d)
{
    return Vb::CStr(d);
}

QString textoSimples(float f)
{
    return Vb::CStrSimples(f);
}

QString textoMoeda(std::int64_t escalado)
{
    const bool negativo = escalado < 0;
    // Negating escalado + 1 and then adding 1 back keeps INT64_MIN from overflowing.
    const std::uint64_t a = negativo ? std::uint64_t(-(escalado + 1)) + 1 : std::uint64_t(escalado);
    QString s = QString::number(a / 10000);
    std::uint64_t frac = a % 10000;
    // The fraction is padded to four digits and its trailing zeros are cut, with a comma as
    // separator: 15000 gives 1,5, -12345 gives -1,2345 and 20000 gives just 2.
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith('0'))
            f.chop(1);
        s += ',' + f;
    }
    return negativo ? '-' + s : s;
}

QDateTime dataDeSerial(double serial)
{
    return Vb::deSerial(serial);
}
double serialDeData(const QDateTime& d)
{
    return Vb::paraSerial(d);
}

QString textoData(double serial)
{
    return Vb::CStrData(Vb::deSerial(serial));
}

QString paraTexto(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    switch (v.tag()) {
    case Tag::Vazio:
        return QString();
    case Tag::Nulo:
        throw ErroExecucao(Erro::UsoInvalidoDeNulo);
    case Tag::Logico:
        return v.i() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case Tag::Byte:
    case Tag::Inteiro:
    case Tag::Longo:
        return QString::number(v.i());
    case Tag::Simples:
        return textoSimples(float(v.d()));
    case Tag::Duplo:
        return textoDuplo(v.d());
    case Tag::Moeda:
        return textoMoeda(v.i());
    case Tag::Data:
        return textoData(v.d());
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return v.textoQ();
    case Tag::Objeto:
        return paraTexto(valorSimples(v));
    case Tag::Matriz:
    case Tag::Ref:
        break;
    }
    throw ErroExecucao(Erro::TiposIncompativeis);
}

// Picks the narrowest of Inteiro and Longo that holds v, and otherwise Duplo: 40000 becomes a
// Longo.
Valor inteiroAjustado(std::int64_t v)
{
    if (v >= -32768 && v <= 32767)
        return Valor::inteiro(std::int16_t(v));
    if (v >= INT32_MIN && v <= INT32_MAX)
        return Valor::longo(std::int32_t(v));
    return Valor::duplo(double(v));
}

} // namespace Script
