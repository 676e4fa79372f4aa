/*
 * Bridges host QObjects into the script and converts values in both directions. ObjetoHost wraps a
 * QObject and looks up members by lower-case name in per-class tables built from Qt's meta-object
 * data. A call uses a public method or slot whose parameter count matches; failing that, it reads
 * a property and indexes the result. Com::ErroCom thrown by the host is re-raised as ErroExecucao.
 * paraQVariant turns script values into QVariants, copying arrays into nested lists under a
 * measured memory reservation; deQVariant turns host values back, with lists becoming
 * one-dimensional arrays under a nesting limit.
 */
#include "ObjetoHost.h"

#include "Conversao.h"
#include "Erros.h"
#include "Interpretador.h"

#include <Com/ErroCom.h>

#include <QDateTime>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>
#include <array>

namespace Script {

namespace {

Valor doHost(const QVariant& v, int nivel);

// One entry per lower-case name: a property index (-1 when there is none) and every public method
// or slot with that name, overloads included.
struct Membro
{
    int propriedade = -1;
    std::vector<int> metodos;
};
using Membros = QHash<QString, Membro>;

// Members of a class by lower-case name, built once per class.
const Membros& membrosDe(const QMetaObject* mo)
{
    // One table per QMetaObject, kept for the life of the process. The counts from propertyCount
    // and methodCount include inherited members, so a subclass also sees its bases' members.
    static QHash<const QMetaObject*, Membros> cache;
    auto it = cache.find(mo);
    if (it != cache.end())
        return it.value();
    Membros m;
    for (int i = 0; i < mo->propertyCount(); ++i)
        m[QString::fromLatin1(mo->property(i).name()).toLower()].propriedade = i;
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod mm = mo->method(i);
        // Signals, constructors and non-public methods are skipped. Names that differ only in case
        // fall into one entry.
        if (mm.access() != QMetaMethod::Public ||
            (mm.methodType() != QMetaMethod::Method && mm.methodType() != QMetaMethod::Slot))
            continue;
        m[QString::fromLatin1(mm.name()).toLower()].metodos.push_back(i);
    }
    return cache.insert(mo, std::move(m)).value();
}

// A member of the host's whose error reaches the script with its number and texts.
template <typename F> auto protegido(F&& f)
{
    // Only Com::ErroCom is translated, keeping its number, description and source; other
    // exceptions pass through unchanged.
    try {
        return f();
    } catch (const Com::ErroCom& e) {
        throw ErroExecucao(e.numero, e.descricao, e.origem);
    }
}

Valor invocar(QObject* o, const QMetaMethod& m, Args args)
{
    // QMetaMethod::invoke takes at most ten generic arguments, so longer calls are refused before
    // any conversion.
    constexpr int maximo = 10;
    if (args.size() > maximo)
        throw ErroExecucao(Erro::NumeroDeArgumentos);
    // gargs holds pointers into valores, so both arrays must live until invoke returns. Unused
    // slots stay default-constructed and invoke ignores them.
    std::array<QVariant, maximo> valores;
    std::array<QGenericArgument, maximo> gargs;
    // Loops over the method's own parameter count; obter calls this only when args holds exactly
    // that many values.
    for (int i = 0; i < m.parameterCount(); ++i) {
        const QMetaType t = m.parameterMetaType(i);
        if (t.id() == QMetaType::QVariant) {
            valores[size_t(i)] = paraQVariant(args[size_t(i)]);
            gargs[size_t(i)] = QGenericArgument("QVariant", &valores[size_t(i)]);
        } else {
            valores[size_t(i)] = paraQVariant(args[size_t(i)], t);
            gargs[size_t(i)] = QGenericArgument(t.name(), valores[size_t(i)].constData());
        }
    }
    const QMetaType rt = m.returnMetaType();
    QVariant retorno;
    QGenericReturnArgument rarg;
    if (rt.id() == QMetaType::QVariant) {
        rarg = QGenericReturnArgument("QVariant", &retorno);
    } else if (rt.id() != QMetaType::Void && rt.isValid()) {
        // A non-void return gets a default value of its type, whose storage invoke fills in. An
        // invalid return type leaves rarg empty.
        retorno = QVariant(rt);
        rarg = QGenericReturnArgument(rt.name(), retorno.data());
    }
    const bool ok = protegido([&] {
        return m.invoke(o, Qt::DirectConnection, rarg, gargs[0], gargs[1], gargs[2], gargs[3],
                        gargs[4], gargs[5], gargs[6], gargs[7], gargs[8], gargs[9]);
    });
    // invoke returns false when Qt cannot make the call, and that is reported as an invalid call.
    if (!ok)
        throw ErroExecucao(Erro::ChamadaInvalida);
    if (rt.id() == QMetaType::Void)
        return Valor();
    return deQVariant(retorno);
}

void verificarAninhamento(int nivel)
{
    if (nivel >= aninhamentoMaximo)
        throw ErroExecucao(Erro::SemPilha);
}

Valor matrizDeLista(const QVariantList& lista, int nivel)
{
    verificarAninhamento(nivel);
    // The unique_ptr frees the array if a conversion below throws; release hands it to the Valor
    // only after every item is filled. An empty list gives an upper bound of -1.
    auto m = std::make_unique<Matriz>();
    m->ub = {std::int32_t(lista.size()) - 1};
    m->redimensionar(size_t(lista.size()));
    for (qsizetype i = 0; i < lista.size(); ++i)
        m->itens[size_t(i)] = doHost(lista[i], nivel + 1);
    return Valor::matriz(m.release());
}

} // namespace

ObjetoHost::ObjetoHost(QObject* objeto) : m_objeto(objeto) {}

// Throws ObjetoNecessario once the wrapped QObject is gone. Every member access starts here.
QObject* ObjetoHost::vivo() const
{
    if (!m_objeto)
        throw ErroExecucao(Erro::ObjetoNecessario);
    return m_objeto.data();
}

QString ObjetoHost::nomeTipo() const
{
    return m_objeto ? QString::fromLatin1(m_objeto->metaObject()->className())
                    : QStringLiteral("Nothing");
}

bool ObjetoHost::temMembro(const QString& nome) const
{
    return m_objeto && membrosDe(m_objeto->metaObject()).contains(nome.toLower());
}

Valor ObjetoHost::obter(const QString& nome, Args args, bool)
{
    QObject* o = vivo();
    const Membros& ms = membrosDe(o->metaObject());
    const auto it = ms.constFind(nome.toLower());
    if (it == ms.constEnd())
        throw ErroExecucao(Erro::SemMembro, nome);
    const Membro& m = it.value();
    // A method wins over a property of the same name. Among overloads, the first one in
    // meta-object order whose parameter count equals the argument count is used.
    for (int i : m.metodos) {
        const QMetaMethod mm = o->metaObject()->method(i);
        if (size_t(mm.parameterCount()) == args.size())
            return invocar(o, mm, args);
    }
    if (m.propriedade >= 0) {
        const QMetaProperty p = o->metaObject()->property(m.propriedade);
        // A property used with arguments is read whole and then indexed, so obj.Items(2) gives
        // element 2 of whatever the property returns.
        Valor v = deQVariant(protegido([&] { return p.read(o); }));
        return args.empty() ? v : indexar(v, args);
    }
    // A name whose methods all have a different arity, and which has no property, reports a wrong
    // argument count.
    throw ErroExecucao(Erro::NumeroDeArgumentos, nome);
}

void ObjetoHost::definir(const QString& nome, Args args, const Valor& valor)
{
    QObject* o = vivo();
    const Membros& ms = membrosDe(o->metaObject());
    const auto it = ms.constFind(nome.toLower());
    if (it == ms.constEnd())
        throw ErroExecucao(Erro::SemMembro, nome);
    // Only a writable property without indexes can be assigned. Methods, indexed targets and
    // read-only properties all report a wrong argument count.
    if (it->propriedade < 0 || !args.empty())
        throw ErroExecucao(Erro::NumeroDeArgumentos, nome);
    const QMetaProperty p = o->metaObject()->property(it->propriedade);
    if (!p.isWritable())
        throw ErroExecucao(Erro::NumeroDeArgumentos, nome);
    const QVariant v = p.metaType().id() == QMetaType::QVariant ? paraQVariant(valor)
                                                                : paraQVariant(valor, p.metaType());
    // write returns false when the converted value does not fit the property, and that is reported
    // as a type mismatch.
    if (!protegido([&] { return p.write(o, v); }))
        throw ErroExecucao(Erro::TiposIncompativeis, nome);
}

Valor ObjetoHost::padrao(Args args)
{
    QObject* o = vivo();
    // With arguments, an "Item" member is used first. Otherwise the class info entry
    // "MembroPadrao" names the default member; with neither, the result is SemMembro.
    if (!args.empty() && temMembro(QStringLiteral("item")))
        return obter(QStringLiteral("Item"), args, true);
    const int ci = o->metaObject()->indexOfClassInfo("MembroPadrao");
    if (ci >= 0)
        return obter(QString::fromLatin1(o->metaObject()->classInfo(ci).value()), args, true);
    throw ErroExecucao(Erro::SemMembro);
}

bool ObjetoHost::elementos(std::vector<Valor>& saida)
{
    // Enumerates through Count and then Item(1) to Item(Count), using Long indexes. It returns
    // false and adds nothing when either member is missing. A Count of 0 or less adds nothing but
    // still returns true.
    if (!temMembro(QStringLiteral("count")) || !temMembro(QStringLiteral("item")))
        return false;
    const std::int32_t n = paraLongo(obter(QStringLiteral("Count"), {}, false));
    for (std::int32_t i = 1; i <= n; ++i) {
        Valor indice = Valor::longo(i);
        saida.push_back(obter(QStringLiteral("Item"), Args(&indice, 1), true));
    }
    return true;
}

QObject* qobjectDe(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    // References are followed first. Only objects wrapped in ObjetoHost yield a QObject; other
    // script objects and Nothing give null.
    if (!v.ehObjeto() || !v.objeto())
        return nullptr;
    if (auto* h = dynamic_cast<ObjetoHost*>(v.objeto()))
        return h->objeto();
    return nullptr;
}

namespace {
// Any value but an array, as the host gets it.
QVariant escalarParaHost(const Valor& v)
{
    using Tag = Valor::Tag;
    switch (v.tag()) {
    case Tag::Vazio:
    case Tag::Nulo:
    // Callers have already dereferenced references, and arrays go through CopiaParaHost, so both
    // give an invalid QVariant here.
    case Tag::Ref:
    case Tag::Matriz:
        return QVariant();
    case Tag::Logico:
        return QVariant(v.i() != 0);
    case Tag::Byte:
    case Tag::Inteiro:
    case Tag::Longo:
        return QVariant(int(v.i()));
    case Tag::Simples:
        return QVariant(float(v.d()));
    case Tag::Duplo:
        return QVariant(v.d());
    case Tag::Moeda:
        // Currency is held as an integer scaled by 10000, so an i of 12345 is passed as 1.2345.
        return QVariant(double(v.i()) / 10000.0);
    case Tag::Data:
        return QVariant(dataDeSerial(v.d()));
    case Tag::TextoCurto:
    case Tag::TextoLongo:
        return QVariant(v.textoQ());
    case Tag::Objeto:
        // A script object not created by the host becomes a null QObject pointer.
        return QVariant::fromValue(qobjectDe(v));
    }
    return QVariant();
}

// The host gets an array as nested lists, one for every way each array is reached: arrays a
// script shares (a = Array(a, a)) multiply there. So the copy is measured first, walking
// each shared array once, and its memory reserved against the script's bound while it is
// built: a value that would grow past the bound is refused (error 7) before any of it exists,
// and building it counts against the running call's time limit.
class CopiaParaHost
{
public:
    QVariant copiar(const Valor& v)
    {
        const std::int64_t bytes = medir(v, 0).bytes;
        Memoria::reservar(bytes);
        // The reservation is given back when copiar returns or throws, so it covers only the time
        // the list is being built.
        const struct Devolver
        {
            std::int64_t bytes;
            ~Devolver() { Memoria::devolver(bytes); }
        } devolver{bytes};
        return construir(v);
    }

private:
    struct Medida
    {
        std::int64_t bytes = 0;
        int altura = 0; // arrays on the longest way down, this one included
    };

    // A list's own block beside its slots; a short text gets a block of its own, a long one
    // is shared with the script.
    static constexpr std::int64_t custoLista = 32;
    // A 10-character short text costs 32 + 2 * 10 = 52 bytes.
    static std::int64_t custoTexto(qsizetype n) { return 32 + 2 * std::int64_t(n); }

    Medida medir(const Valor& entrada, int nivel)
    {
        const Valor& v = entrada.deref();
        if (v.tag() == Valor::Tag::TextoCurto)
            return {custoTexto(v.texto().size()), 0};
        // Other scalars live inside their parent's QVariant slot, which is already counted there,
        // so they add nothing.
        if (!v.ehMatriz())
            return {};
        verificarAninhamento(nivel);
        const Matriz& m = *v.matriz();
        // Only an array with other holders can be reached again; reached deeper than the first
        // time, its depth still counts.
        const bool compartilhada = m.refs > 1;
        // A shared array measured earlier with altura 3 and reached again at nivel 5 has its
        // deepest array at level 7, so 7 is checked against the nesting limit.
        if (compartilhada)
            if (const auto it = m_medidas.constFind(&m); it != m_medidas.constEnd()) {
                verificarAninhamento(nivel + it->altura - 1);
                return it.value();
            }
        // Only the first visit to a shared array charges the work. Later visits reuse the cached
        // measure, yet their bytes add up again in the parent, matching the repeated copies the
        // host will receive.
        contarTrabalho(1 + std::int64_t(m.itens.size()));
        Medida r{custoLista + std::int64_t(m.itens.size()) * std::int64_t(sizeof(QVariant)), 1};
        for (const Valor& e : m.itens) {
            const Medida f = medir(e, nivel + 1);
            r.bytes += f.bytes;
            r.altura = std::max(r.altura, f.altura + 1);
            // The total is checked after each child, so an oversized value is refused as soon as
            // the running total passes the bound, without finishing the walk.
            if (r.bytes > Memoria::limite)
                throw ErroExecucao(Erro::SemMemoria);
        }
        if (compartilhada)
            m_medidas.insert(&m, r);
        return r;
    }

    // Follows every way each array is reached, so a shared array is built again each time. Nesting
    // was already checked by medir, which copiar always runs first.
    QVariant construir(const Valor& entrada)
    {
        const Valor& v = entrada.deref();
        if (!v.ehMatriz())
            return escalarParaHost(v);
        const std::vector<Valor>& itens = v.matriz()->itens;
        contarTrabalho(1 + std::int64_t(itens.size()));
        QVariantList lista;
        lista.reserve(qsizetype(itens.size()));
        for (const Valor& e : itens)
            lista.push_back(construir(e));
        return lista;
    }

    // Holds only arrays with more than one holder that were seen during this copy; each
    // CopiaParaHost serves a single value.
    QHash<const Matriz*, Medida> m_medidas; // shared arrays measured already
};
} // namespace

QVariant paraQVariant(const Valor& entrada)
{
    const Valor& v = entrada.deref();
    return v.ehMatriz() ? CopiaParaHost().copiar(v) : escalarParaHost(v);
}

QVariant paraQVariant(const Valor& entrada, QMetaType alvo)
{
    const Valor& v = entrada.deref();
    switch (alvo.id()) {
    case QMetaType::QVariant:
        return paraQVariant(v);
    case QMetaType::Bool:
        return QVariant(paraLogico(v));
    case QMetaType::Double:
        return QVariant(paraDuplo(v));
    case QMetaType::Float:
        return QVariant(float(paraDuplo(v)));
    case QMetaType::QString:
        // Null and Empty become a null QString instead of going through paraTexto.
        return QVariant(v.ehNulo() || v.ehVazio() ? QString() : paraTexto(v));
    case QMetaType::QDateTime:
        return QVariant(dataDeSerial(paraData(v)));
    case QMetaType::QDate:
        return QVariant(dataDeSerial(paraData(v)).date());
    case QMetaType::QTime:
        return QVariant(dataDeSerial(paraData(v)).time());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // Integer targets go through paraLongo and then Qt's conversion to the exact type. A
        // failed conversion is reported as an overflow.
        QVariant r(qlonglong(paraLongo(v)));
        if (!r.convert(alvo))
            throw ErroExecucao(Erro::Estouro);
        return r;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        if (!v.ehMatriz())
            throw ErroExecucao(Erro::TiposIncompativeis);
        QVariant r = paraQVariant(v);
        if (alvo.id() == QMetaType::QStringList) {
            // Each top-level item is turned into text on its own, with Null and Empty becoming
            // null strings.
            QStringList l;
            for (const Valor& e : v.matriz()->itens)
                l << (e.ehNulo() || e.ehVazio() ? QString() : paraTexto(e));
            return QVariant(l);
        }
        return r;
    }
    default:
        break;
    }
    // A pointer target needs a script object. Nothing passes as a null pointer, and a wrapped
    // QObject must inherit the target class.
    if (alvo.flags() & QMetaType::PointerToQObject) {
        if (!v.ehObjeto())
            throw ErroExecucao(Erro::ObjetoNecessario);
        QObject* o = qobjectDe(v);
        if (o && alvo.metaObject() && !o->metaObject()->inherits(alvo.metaObject()))
            throw ErroExecucao(Erro::TiposIncompativeis);
        return QVariant(alvo, &o);
    }
    // Anything else is copied as for a QVariant parameter and then converted by Qt; if that fails,
    // it is a type mismatch.
    QVariant r = paraQVariant(v);
    if (!r.convert(alvo))
        throw ErroExecucao(Erro::TiposIncompativeis);
    return r;
}

namespace {
Valor doHost(const QVariant& v, int nivel)
{
    // An invalid QVariant and a nullptr both become Null.
    if (!v.isValid())
        return Valor::nulo();
    const QMetaType t = v.metaType();
    switch (t.id()) {
    case QMetaType::Nullptr:
        return Valor::nulo();
    case QMetaType::Bool:
        return Valor::logico(v.toBool());
    case QMetaType::UChar:
        return Valor::byte(std::uint8_t(v.toUInt()));
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return Valor::inteiro(std::int16_t(v.toInt()));
    case QMetaType::Int:
        return Valor::longo(v.toInt());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        // Wider integers stay Long while they fit in 32 bits and become Double otherwise, so a
        // UInt of 3000000000 arrives as a Double.
        const qlonglong i = v.toLongLong();
        return i >= INT32_MIN && i <= INT32_MAX ? Valor::longo(std::int32_t(i))
                                                : Valor::duplo(double(i));
    }
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong i = v.toULongLong();
        return i <= INT32_MAX ? Valor::longo(std::int32_t(i)) : Valor::duplo(double(i));
    }
    case QMetaType::Float:
        return Valor::simples(v.toFloat());
    case QMetaType::Double:
        return Valor::duplo(v.toDouble());
    case QMetaType::QString:
        return Valor::texto(v.toString());
    case QMetaType::QChar:
        return Valor::texto(QString(v.toChar()));
    case QMetaType::QByteArray:
        // Byte arrays are decoded as UTF-8 text.
        return Valor::texto(QString::fromUtf8(v.toByteArray()));
    case QMetaType::QDateTime:
        return Valor::data(serialDeData(v.toDateTime()));
    case QMetaType::QDate:
        return Valor::data(serialDeData(v.toDate().startOfDay()));
    case QMetaType::QTime:
        // A time alone is a fraction of a day: 12:00 is 43200000 / 86400000 = 0.5.
        return Valor::data(v.toTime().msecsSinceStartOfDay() / 86400000.0);
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        // The list carries the current nesting level, so deeply nested host lists stop with
        // SemPilha.
        return matrizDeLista(v.toList(), nivel);
    default:
        break;
    }
    if (t.flags() & QMetaType::PointerToQObject) {
        QObject* o = *static_cast<QObject* const*>(v.constData());
        // A null QObject pointer becomes Nothing.
        if (!o)
            return Valor::nada();
        auto* h = new ObjetoHost(o);
        Valor r = Valor::objeto(h);
        // The wrapper is released right after the Valor takes it, so from then on the Valor is
        // what keeps it.
        h->release();
        return r;
    }
    // Other types that Qt can turn into a QString arrive as text; anything else is a type
    // mismatch.
    if (v.canConvert<QString>())
        return Valor::texto(v.toString());
    throw ErroExecucao(Erro::TiposIncompativeis);
}
} // namespace

Valor deQVariant(const QVariant& v)
{
    // Conversions from the host start at nesting level 0.
    return doHost(v, 0);
}

} // namespace Script
