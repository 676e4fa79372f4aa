// Copying a tag value object property by property through its setters.
#pragma once

#include <QMetaObject>
#include <QMetaProperty>

namespace Sonfeld {

// A new object whose every property was set from the source through its setter,
// so the setters' cleaning and checks apply to the copy.
template <typename T> T copiaPorSetters(const T& origem)
{
    T destino;
    const QMetaObject& meta = T::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty p = meta.property(i);
        p.writeOnGadget(&destino, p.readOnGadget(&origem));
    }
    return destino;
}

} // namespace Sonfeld
