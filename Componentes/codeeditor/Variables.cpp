/*
 * Keeps Variable objects in insertion order, reached by position from 1 and owned as children of
 * the list. posicao is the one index check behind Item, Remove and KeyExist. It throws VB-style
 * errors, which KeyExist turns into false. Convert2Line writes each entry as a short text,
 * separated by the delimiter.
 */
#include "Variables.h"

#include <Com/ErroCom.h>
#include <Script/Conversao.h>
#include <Script/ObjetoHost.h>

#include <memory>

namespace Cromel {

namespace {
const QString origem = QStringLiteral("Variables");

// An object value is a variant whose type is a pointer to a QObject subclass.
bool ehObjeto(const QVariant& v)
{
    return v.metaType().flags().testFlag(QMetaType::PointerToQObject);
}
} // namespace

Variables::Variables(QObject* pai) : QObject(pai) {}

Variables::~Variables() = default;

Variable* Variables::Add(const QString& pName, const QVariant& pValue)
{
    // Parented to the list, so Qt also deletes it when the list is destroyed.
    auto* v = new Variable(this);
    v->Name = pName;
    v->Value = pValue;
    m_itens.push_back(v);
    return v;
}

qsizetype Variables::posicao(const QVariant& indice) const
{
    // Items have no keys: a text never finds one, a number is a position from 1.
    bool ok = false;
    // Strings leave ok false; any other value that toInt cannot convert leaves it false too, and
    // both raise the type-mismatch error.
    const int n = indice.typeId() == QMetaType::QString ? 0 : indice.toInt(&ok);
    if (!ok)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, origem);
    // Example: with Count 3, positions 1 to 3 are valid and map to indices 0 to 2.
    if (n < 1 || n > m_itens.size())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, origem);
    return n - 1;
}

Variable* Variables::Item(const QVariant& Index) const
{
    return m_itens[posicao(Index)];
}

void Variables::Remove(const QVariant& Index)
{
    // Deleted right away, not left waiting for the parent to be destroyed.
    const std::unique_ptr<Variable> v(m_itens.takeAt(posicao(Index)));
}

void Variables::Clear()
{
    // Always removes position 1 until the list is empty.
    while (Count() >= 1)
        Remove(1);
}

bool Variables::KeyExist(const QVariant& pKey) const
{
    try {
        posicao(pKey);
        return true;
    } catch (const Com::ErroCom&) {
        return false;
    }
}

QString Variables::Convert2Line(const QString& pDelimiter) const
{
    QString texto;
    for (const Variable* v : m_itens) {
        // A name with "(" or a list value gives "name IsArray", an object gives "name IsObject",
        // and any other value gives "name = text", with an invalid value shown as nothing.
        if (v->Name.contains(u'(') || v->Value.typeId() == QMetaType::QVariantList)
            texto += v->Name + QLatin1String(" IsArray") + pDelimiter;
        else if (!ehObjeto(v->Value))
            texto +=
                v->Name + QLatin1String(" = ") +
                (v->Value.isValid() ? Script::paraTexto(Script::deQVariant(v->Value)) : QString()) +
                pDelimiter;
        else
            texto += v->Name + QLatin1String(" IsObject") + pDelimiter;
    }
    if (texto.isEmpty())
        return QString();
    // Drops the delimiter after the last entry.
    return texto.left(texto.size() - pDelimiter.size());
}

} // namespace Cromel
