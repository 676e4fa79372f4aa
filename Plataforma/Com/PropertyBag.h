// A control's persisted settings: keys ignore case, defaults are never stored.
#pragma once

#include "ComExport.h"

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Com {

class COM_EXPORT PropertyBag
{
public:
    // The stored value, or the default when the key is missing.
    QVariant ReadProperty(const QString& nome, const QVariant& padrao = QVariant()) const;
    // A value equal to the default is not stored (and an older stored value goes).
    void WriteProperty(const QString& nome, const QVariant& valor, const QVariant& padrao = QVariant());

    bool contem(const QString& nome) const;
    QStringList chaves() const;
    int tamanho() const { return int(m_valores.size()); }
    bool vazio() const { return m_valores.isEmpty(); }
    void limpar() { m_valores.clear(); }

    // Original spelling of the keys as written, values as stored.
    QVariantMap paraMapa() const;
    static PropertyBag deMapa(const QVariantMap& mapa);

    friend COM_EXPORT QDataStream& operator<<(QDataStream& s, const PropertyBag& b);
    friend COM_EXPORT QDataStream& operator>>(QDataStream& s, PropertyBag& b);

private:
    struct Entrada
    {
        QString nome;
        QVariant valor;
    };
    QMap<QString, Entrada> m_valores; // keyed by the lower-case name
};

// Equality the way a bag decides "equal to the default": numbers by value.
COM_EXPORT bool valoresIguais(const QVariant& a, const QVariant& b);

} // namespace Com
