/*
 * Implements script values and their memory accounting. Short texts live inline in the value's
 * bytes, long texts as a QString placed in them, and objects, arrays and references as pointers.
 * Memoria keeps process-wide counts of bytes in use and bytes ever charged. Each long text and
 * array size charged by reservar is given back by devolver in liberar or redimensionar. copiar and
 * liberar are the copy and destroy path, matrizPropria copies a shared array before a write, and
 * Matriz::descartar frees nested arrays through a queue instead of recursively.
 */
#include "Valor.h"

#include "Conversao.h"
#include "Erros.h"

#include <atomic>

namespace Script {

namespace Memoria {
namespace {
std::atomic<std::int64_t> emUsoAgora{0};
std::atomic<std::int64_t> criadosAteAgora{0};
} // namespace

void reservar(std::int64_t bytes)
{
    // The total of bytes created grows even when the request is refused below.
    criadosAteAgora.fetch_add(bytes, std::memory_order_relaxed);
    // fetch_add returns the old total, so adding bytes gives the new one; on overflow the charge
    // is undone before throwing, leaving the in-use count unchanged.
    if (emUsoAgora.fetch_add(bytes, std::memory_order_relaxed) + bytes > limite) {
        emUsoAgora.fetch_sub(bytes, std::memory_order_relaxed);
        throw ErroExecucao(Erro::SemMemoria);
    }
}

void devolver(std::int64_t bytes) noexcept
{
    emUsoAgora.fetch_sub(bytes, std::memory_order_relaxed);
}

std::int64_t emUso() noexcept
{
    return emUsoAgora.load(std::memory_order_relaxed);
}

std::int64_t criados() noexcept
{
    return criadosAteAgora.load(std::memory_order_relaxed);
}
} // namespace Memoria

namespace {
std::int64_t bytesDe(qsizetype caracteres)
{
    // Each QChar is two bytes, so a 100-character text is charged 200 bytes.
    return std::int64_t(caracteres) * std::int64_t(sizeof(QChar));
}
} // namespace

Valor Valor::texto(QStringView s)
{
    // Inline layout: m_b[1] holds the length and the UTF-16 units start at m_b+2; the copy is
    // skipped for empty text.
    if (s.size() <= curtoMax) {
        Valor v = comTag(Tag::TextoCurto);
        v.m_b[1] = std::uint8_t(s.size());
        if (!s.isEmpty())
            std::memcpy(v.m_b + 2, s.utf16(), size_t(s.size()) * 2);
        return v;
    }
    return texto(s.toString());
}

Valor Valor::texto(const QString& s)
{
    if (s.size() <= curtoMax)
        return texto(QStringView(s));
    // Charged before the QString is built, so a refusal leaves nothing to undo.
    Memoria::reservar(bytesDe(s.size()));
    Valor v = comTag(Tag::TextoLongo);
    new (v.m_b + 8) QString(s);
    return v;
}

Valor Valor::texto(QString&& s)
{
    if (s.size() <= curtoMax)
        return texto(QStringView(s));
    Memoria::reservar(bytesDe(s.size()));
    Valor v = comTag(Tag::TextoLongo);
    new (v.m_b + 8) QString(std::move(s));
    return v;
}

Valor Valor::objeto(ObjetoScript* o)
{
    Valor v = comTag(Tag::Objeto);
    if (o)
        o->acquire();
    v.definirPonteiro(o);
    return v;
}

Valor Valor::matriz(Matriz* m)
{
    Valor v = comTag(Tag::Matriz);
    v.definirPonteiro(m);
    return v;
}

Valor Valor::ref(Valor* alvo)
{
    Valor v = comTag(Tag::Ref);
    v.definirPonteiro(alvo);
    return v;
}

QStringView Valor::texto() const
{
    if (tag() == Tag::TextoCurto)
        return QStringView(reinterpret_cast<const char16_t*>(m_b + 2), m_b[1]);
    if (tag() == Tag::TextoLongo)
        return QStringView(*qs());
    // Non-text values give an empty view; no conversion is done here.
    return {};
}

QString Valor::textoQ() const
{
    if (tag() == Tag::TextoLongo)
        return *qs();
    return texto().toString();
}

void Valor::copiar(const Valor& o)
{
    // Reserving before the memcpy means a refusal leaves this value's bytes untouched.
    if (o.tag() == Tag::TextoLongo)
        Memoria::reservar(bytesDe(o.qs()->size()));
    // The raw copy brings the tag and pointer bits; each case below then takes its own share of
    // ownership.
    std::memcpy(m_b, o.m_b, sizeof m_b);
    switch (o.tag()) {
    case Tag::TextoLongo:
        new (m_b + 8) QString(*o.qs());
        break;
    case Tag::Objeto:
        if (auto* p = o.objeto())
            p->acquire();
        break;
    case Tag::Matriz:
        // An array with pins is never shared by a copy: the new holder gets a deep copy, otherwise
        // it shares by reference count.
        if (o.matriz()->pinos > 0)
            definirPonteiro(new Matriz(*o.matriz()));
        else
            o.matriz()->acquire();
        break;
    default:
        break;
    }
}

void Valor::liberar()
{
    switch (tag()) {
    case Tag::TextoLongo:
        Memoria::devolver(bytesDe(qs()->size()));
        qs()->~QString();
        break;
    case Tag::Objeto:
        if (auto* p = objeto())
            p->release();
        break;
    case Tag::Matriz:
        matriz()->release();
        break;
    default:
        break;
    }
    // Resetting the tag makes a second liberar do nothing.
    m_b[0] = std::uint8_t(Tag::Vazio);
}

TipoVar Valor::tipoVar() const
{
    switch (deref().tag()) {
    case Tag::Vazio:
        return TipoVar::Empty;
    case Tag::Nulo:
        return TipoVar::Null;
    case Tag::Logico:
        return TipoVar::Boolean;
    case Tag::Byte:
        return TipoVar::Byte;
    case Tag::Inteiro:
        return TipoVar::Integer;
    case Tag::Longo:
        return TipoVar::Long;
    case Tag::Simples:
        return TipoVar::Single;
    case Tag::Duplo:
        return TipoVar::Double;
    case Tag::Moeda:
        return TipoVar::Currency;
    case Tag::Data:
        return TipoVar::Date;
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return TipoVar::String;
    case Tag::Objeto:
        return TipoVar::Object;
    case Tag::Matriz:
        // Arrays report the Array flag combined with Variant.
        return TipoVar(int(TipoVar::Array) + int(TipoVar::Variant));
    case Tag::Ref:
        break;
    }
    return TipoVar::Empty;
}

void Valor::anexarTexto(QStringView s)
{
    if (tag() == Tag::TextoCurto) {
        const int n = m_b[1];
        if (s.isEmpty())
            return;
        // E.g. with 5 characters held and 3 appended, the text stays inline if 8 fits in curtoMax.
        if (n + s.size() <= curtoMax) {
            std::memcpy(m_b + 2 + n * 2, s.utf16(), size_t(s.size()) * 2);
            m_b[1] = std::uint8_t(n + s.size());
            return;
        }
        QString longo;
        // Capacity is twice the new length, at least 32: 10 held plus 5 appended reserves 32.
        longo.reserve(std::max<qsizetype>(2 * (n + s.size()), 32));
        longo.append(texto());
        longo.append(s);
        *this = texto(std::move(longo));
        return;
    }
    // Past this point the value is taken to be a long text; only the appended characters are
    // charged.
    Memoria::reservar(bytesDe(s.size()));
    qs()->append(s);
}

Matriz& Valor::matrizPropria()
{
    Matriz* m = matriz();
    // Pinned holders do not count as sharers: refs 3 with pinos 1 leaves 2 sharers, so a private
    // copy is made.
    if (m->refs - m->pinos > 1) {
        auto* copia = new Matriz(*m);
        m->release();
        definirPonteiro(copia);
        m = copia;
    }
    return *m;
}

Valor& elemento(Matriz& m, Args indices)
{
    // Every dimension needs exactly one index; ub holds each dimension's upper bound and indices
    // start at 0.
    if (indices.size() != m.ub.size() || m.ub.empty())
        throw ErroExecucao(Erro::Indice);
    size_t pos = 0, passo = 1;
    // The first index varies fastest: with ub {2,3}, indices (1,2) give pos 1 + 2*3 = 7.
    for (size_t k = 0; k < indices.size(); ++k) {
        const Valor& v = indices[k].deref();
        std::int64_t i;
        if (v.ehInteiroExato())
            i = v.i();
        else
            i = paraLongo(v);
        if (i < 0 || i > m.ub[k])
            throw ErroExecucao(Erro::Indice);
        pos += size_t(i) * passo;
        passo *= size_t(m.ub[k]) + 1;
    }
    return m.itens[pos];
}

Valor indexar(const Valor& entrada, Args args)
{
    const Valor& v = entrada.deref();
    if (v.ehMatriz())
        return elemento(*v.matriz(), args);
    if (v.ehObjeto()) {
        if (!v.objeto())
            throw ErroExecucao(Erro::ObjetoNaoDefinido);
        // Indexing an object goes through its default member; the base padrao throws SemMembro.
        return v.objeto()->padrao(args);
    }
    throw ErroExecucao(Erro::TiposIncompativeis);
}

Valor ObjetoScript::padrao(Args)
{
    throw ErroExecucao(Erro::SemMembro);
}

bool ObjetoScript::elementos(std::vector<Valor>&)
{
    return false;
}

namespace {
// Arrays whose last holder went while an outer array was being freed; that outer call frees them.
thread_local std::vector<Matriz*>* pendentes = nullptr;
} // namespace

void Matriz::descartar(Matriz* m) noexcept
{
    // Inside an outer descartar the array is only queued, so nesting never deepens the call stack.
    if (pendentes) {
        pendentes->push_back(m);
        return;
    }
    // The outermost call owns the queue and keeps deleting until nested releases stop adding
    // arrays.
    std::vector<Matriz*> fila{m};
    pendentes = &fila;
    while (!fila.empty()) {
        Matriz* atual = fila.back();
        fila.pop_back();
        delete atual; // its elements queue the arrays they were the last to hold
    }
    pendentes = nullptr;
}

Matriz::Matriz(const Matriz& o) : Matriz()
{
    // Delegating first, so a failure half-way still runs the destructor and gives back.
    fixa = o.fixa;
    ub = o.ub;
    redimensionar(o.itens.size());
    std::copy(o.itens.begin(), o.itens.end(), itens.begin());
}

void Matriz::redimensionar(size_t n)
{
    const std::int64_t bytes = std::int64_t(n) * std::int64_t(sizeof(Valor));
    // m_contado is the size already charged; growth is charged before resizing, so a refusal
    // leaves the array as it was, while shrinking gives back after the resize.
    if (bytes > m_contado) {
        Memoria::reservar(bytes - m_contado);
        m_contado = bytes;
        itens.resize(n);
    } else {
        itens.resize(n);
        Memoria::devolver(m_contado - bytes);
        m_contado = bytes;
    }
}

} // namespace Script
