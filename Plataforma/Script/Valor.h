// The script's variant: Empty, Null, numbers, dates, texts, objects and arrays in 32 bytes.
// Short texts live inline and long ones in an implicitly shared QString, so copying a value
// never allocates; arrays are shared and copied only when one of their holders writes.
#pragma once

#include "ScriptExport.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <vector>

namespace Script {

class ObjetoScript;
struct Matriz;
class Valor;

using Args = std::span<Valor>;

// What the scripts hold in long texts and array slots, counted per holder as the language
// copies its values; past the bound error 7, before anything is allocated.
namespace Memoria {
inline constexpr std::int64_t limite = std::int64_t(256) << 20;
SCRIPT_EXPORT void reservar(std::int64_t bytes);
SCRIPT_EXPORT void devolver(std::int64_t bytes) noexcept;
SCRIPT_EXPORT std::int64_t emUso() noexcept;
// Every byte ever reserved: a measure of the work done building values.
SCRIPT_EXPORT std::int64_t criados() noexcept;
} // namespace Memoria

// The platform's VarType numbers.
enum class TipoVar : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 8192,
};

class SCRIPT_EXPORT Valor
{
public:
    enum class Tag : std::uint8_t {
        Vazio,
        Nulo,
        Logico,
        Byte,
        Inteiro,
        Longo,
        Simples,
        Duplo,
        Moeda, // 64-bit, scaled by 10,000
        Data,  // serial days as a double
        TextoCurto,
        TextoLongo,
        Objeto, // nullptr is Nothing
        Matriz,
        Ref, // a by-reference argument: points at the caller's variable
    };
    static constexpr int curtoMax = 15;

    Valor() noexcept { m_b[0] = std::uint8_t(Tag::Vazio); }
    Valor(const Valor& o) { copiar(o); }
    Valor(Valor&& o) noexcept
    {
        std::memcpy(m_b, o.m_b, sizeof m_b);
        o.m_b[0] = std::uint8_t(Tag::Vazio);
    }
    Valor& operator=(const Valor& o)
    {
        if (this != &o) {
            Valor t(o);
            *this = std::move(t);
        }
        return *this;
    }
    Valor& operator=(Valor&& o) noexcept
    {
        if (this != &o) {
            if (tag() >= Tag::TextoLongo)
                liberar();
            std::memcpy(m_b, o.m_b, sizeof m_b);
            o.m_b[0] = std::uint8_t(Tag::Vazio);
        }
        return *this;
    }
    ~Valor()
    {
        if (tag() >= Tag::TextoLongo)
            liberar();
    }

    static Valor nulo() { return comTag(Tag::Nulo); }
    static Valor logico(bool v) { return comInteiro(Tag::Logico, v ? -1 : 0); }
    static Valor byte(std::uint8_t v) { return comInteiro(Tag::Byte, v); }
    static Valor inteiro(std::int16_t v) { return comInteiro(Tag::Inteiro, v); }
    static Valor longo(std::int32_t v) { return comInteiro(Tag::Longo, v); }
    static Valor simples(float v) { return comDuplo(Tag::Simples, v); }
    static Valor duplo(double v) { return comDuplo(Tag::Duplo, v); }
    static Valor moeda(std::int64_t escalado) { return comInteiro(Tag::Moeda, escalado); }
    static Valor data(double serial) { return comDuplo(Tag::Data, serial); }
    static Valor texto(QStringView s);
    static Valor texto(const QString& s);
    static Valor texto(QString&& s);
    static Valor texto(const char16_t* s, qsizetype n) { return texto(QStringView(s, n)); }
    static Valor objeto(ObjetoScript* o); // takes a new reference
    static Valor nada() { return objeto(nullptr); }
    static Valor matriz(Matriz* m); // adopts the reference
    static Valor ref(Valor* alvo);

    Tag tag() const { return Tag(m_b[0]); }
    bool ehVazio() const { return tag() == Tag::Vazio; }
    bool ehNulo() const { return tag() == Tag::Nulo; }
    bool ehTexto() const { return tag() == Tag::TextoCurto || tag() == Tag::TextoLongo; }
    bool ehObjeto() const { return tag() == Tag::Objeto; }
    bool ehMatriz() const { return tag() == Tag::Matriz; }
    bool ehRef() const { return tag() == Tag::Ref; }
    bool ehInteiroExato() const
    {
        return tag() == Tag::Byte || tag() == Tag::Inteiro || tag() == Tag::Longo ||
               tag() == Tag::Logico;
    }
    bool ehNumerico() const { return tag() >= Tag::Logico && tag() <= Tag::Data; }

    TipoVar tipoVar() const;

    // Raw payloads; valid only for the matching tag.
    std::int64_t i() const
    {
        std::int64_t v;
        std::memcpy(&v, m_b + 8, sizeof v);
        return v;
    }
    double d() const
    {
        double v;
        std::memcpy(&v, m_b + 8, sizeof v);
        return v;
    }
    QStringView texto() const;
    QString textoQ() const;
    ObjetoScript* objeto() const { return ponteiro<ObjetoScript>(); }
    Matriz* matriz() const { return ponteiro<Matriz>(); }
    Valor* alvo() const { return ponteiro<Valor>(); }

    // The value behind a by-reference slot.
    const Valor& deref() const { return ehRef() ? *alvo() : *this; }
    Valor& deref() { return ehRef() ? *alvo() : *this; }

    // A long text no other value shares.
    bool textoUnico() const { return tag() == Tag::TextoLongo && qs()->isDetached(); }
    // Appends to a text in place (the text is unshared after the first append).
    void anexarTexto(QStringView s);

    // A matrix this value alone holds, cloned first when shared (copy on write).
    Matriz& matrizPropria();

private:
    static Valor comTag(Tag t)
    {
        Valor v;
        v.m_b[0] = std::uint8_t(t);
        return v;
    }
    static Valor comInteiro(Tag t, std::int64_t i)
    {
        Valor v = comTag(t);
        std::memcpy(v.m_b + 8, &i, sizeof i);
        return v;
    }
    static Valor comDuplo(Tag t, double d)
    {
        Valor v = comTag(t);
        std::memcpy(v.m_b + 8, &d, sizeof d);
        return v;
    }
    template <typename T> T* ponteiro() const
    {
        T* p;
        std::memcpy(&p, m_b + 8, sizeof p);
        return p;
    }
    template <typename T> void definirPonteiro(T* p) { std::memcpy(m_b + 8, &p, sizeof p); }
    QString* qs() { return std::launder(reinterpret_cast<QString*>(m_b + 8)); }
    const QString* qs() const { return std::launder(reinterpret_cast<const QString*>(m_b + 8)); }
    void copiar(const Valor& o);
    void liberar();

    // [0] tag, [1] short-text length, [2..31] short-text characters; payloads from [8].
    alignas(8) std::uint8_t m_b[32];
};

static_assert(sizeof(Valor) == 32);
static_assert(sizeof(QString) <= 24);

// A VB array: lower bounds are 0; the first index varies fastest, so ReDim Preserve of the
// last dimension keeps every element where it was.
struct SCRIPT_EXPORT Matriz
{
    Matriz() = default;
    // A new unshared array with the same bounds and elements.
    Matriz(const Matriz& o);
    Matriz& operator=(const Matriz&) = delete;
    ~Matriz() { Memoria::devolver(m_contado); }

    int refs = 1;
    // Elements passed by reference to calls still running: each also holds a reference, the
    // storage must not move (ReDim and Erase refuse) and no other variable may share it.
    int pinos = 0;
    bool fixa = false;            // declared with bounds: ReDim and assignment refused
    std::vector<std::int32_t> ub; // upper bound per dimension; empty = not dimensioned
    std::vector<Valor> itens;

    // Resizes the elements, reserving the memory for new slots first.
    void redimensionar(size_t n);

    void acquire() { ++refs; }
    void release()
    {
        if (--refs == 0)
            descartar(this);
    }

private:
    // Frees an array and the arrays only it held one after another, never by recursion:
    // arrays nest as deep as a script likes.
    static void descartar(Matriz* m) noexcept;

    std::int64_t m_contado = 0;
};

// An object a script can reach: host objects and the engine's own ones.
class SCRIPT_EXPORT ObjetoScript
{
public:
    virtual ~ObjetoScript() = default;
    void acquire() { ++m_refs; }
    void release()
    {
        if (--m_refs == 0)
            delete this;
    }

    virtual QString nomeTipo() const = 0;
    // Property read or method call; `chamada` tells a call with parentheses or arguments.
    virtual Valor obter(const QString& nome, Args args, bool chamada) = 0;
    virtual void definir(const QString& nome, Args args, const Valor& valor) = 0;
    // obj(args) and obj used as a value.
    virtual Valor padrao(Args args);
    // For Each: the elements in order; false when the object is no collection.
    virtual bool elementos(std::vector<Valor>& saida);
    // Identity for Is and for the host (the QObject behind it, when there is one).
    virtual const void* identidade() const { return this; }

private:
    int m_refs = 1;
};

// v(args): an array's element or an object's default member.
SCRIPT_EXPORT Valor indexar(const Valor& v, Args args);
// The element of a matrix at the given indexes; error 9 when out of range.
SCRIPT_EXPORT Valor& elemento(Matriz& m, Args indices);

} // namespace Script
