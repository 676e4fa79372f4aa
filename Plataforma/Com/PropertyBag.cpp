/*
 * Stores a control's settings in a map keyed by the lower-cased name, while each entry keeps the
 * name as first written. Lookups therefore ignore case, but paraMapa and chaves return the
 * original spelling. WriteProperty drops values that valoresIguais judges equal to the default,
 * and streaming goes through a QVariantMap in both directions.
 */
#include "PropertyBag.h"

namespace Com {

namespace {
// Bool and Char count as numbers too, so true equals 1.
bool ehNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}
} // namespace

bool valoresIguais(const QVariant& a, const QVariant& b)
{
    // An invalid value equals only another invalid one.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (ehNumero(a) && ehNumero(b)) {
        // If either side is floating, the values are compared as double, so 5.0 equals the int 5.
        // Otherwise they are compared as 64-bit integers, so qint64(5) equals the int 5.
        if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double ||
            a.typeId() == QMetaType::Float || b.typeId() == QMetaType::Float)
            return a.toDouble() == b.toDouble();
        return a.toLongLong() == b.toLongLong();
    }
    return a == b;
}

QVariant PropertyBag::ReadProperty(const QString& nome, const QVariant& padrao) const
{
    const auto it = m_valores.constFind(nome.toLower());
    return it == m_valores.cend() ? padrao : it->valor;
}

void PropertyBag::WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao)
{
    const QString chave = nome.toLower();
    // An invalid default means there is no default, so the value is always stored.
    if (padrao.isValid() && valoresIguais(valor, padrao)) {
        m_valores.remove(chave);
        return;
    }
    // Inserting replaces an earlier entry for the same key, including its spelling.
    m_valores.insert(chave, Entrada{nome, valor});
}

bool PropertyBag::contem(const QString& nome) const { return m_valores.contains(nome.toLower()); }

QStringList PropertyBag::chaves() const
{
    QStringList r;
    for (const auto& e : m_valores)
        r << e.nome;
    return r;
}

QVariantMap PropertyBag::paraMapa() const
{
    QVariantMap m;
    for (const auto& e : m_valores)
        m.insert(e.nome, e.valor);
    return m;
}

PropertyBag PropertyBag::deMapa(const QVariantMap& mapa)
{
    PropertyBag b;
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it)
        b.m_valores.insert(it.key().toLower(), Entrada{it.key(), it.value()});
    return b;
}

QDataStream& operator<<(QDataStream& s, const PropertyBag& b) { return s << b.paraMapa(); }

QDataStream& operator>>(QDataStream& s, PropertyBag& b)
{
    QVariantMap m;
    s >> m;
    b = PropertyBag::deMapa(m);
    return s;
}

} // namespace Com
