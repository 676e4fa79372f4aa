// The menu entries in the order they were added, each a copy owned here, found by key.
#pragma once

#include "MenuItem.h"

#include <QString>

#include <list>

namespace Ortavo {

class MenuItens
{
public:
    using const_iterator = std::list<MenuItem>::const_iterator;
    using iterator = std::list<MenuItem>::iterator;

    // Stores a copy under the entry's key and returns the stored copy. A key already present
    // (letter case ignored) raises the duplicate-key error and changes nothing.
    MenuItem& Add(const MenuItem& item);

    // Index from 1 (outside: "subscript out of range"), or key (missing: "invalid argument").
    MenuItem& Item(int indice);
    const MenuItem& Item(int indice) const;
    MenuItem& Item(const QString& chave);
    const MenuItem& Item(const QString& chave) const;
    // Null when no entry has the key.
    const MenuItem* procurar(const QString& chave) const;

    int Count() const { return int(m_itens.size()); }
    void Remove(int indice);
    void Remove(const QString& chave);
    void fClear() { m_itens.clear(); }

    iterator begin() { return m_itens.begin(); }
    iterator end() { return m_itens.end(); }
    const_iterator begin() const { return m_itens.begin(); }
    const_iterator end() const { return m_itens.end(); }

private:
    const_iterator posicao(int indice) const;
    const_iterator posicao(const QString& chave) const;
    const_iterator achar(const QString& chave) const;

    // A list keeps every stored entry at its address while others come and go; a handful of
    // entries makes the linear, case-blind search cheap.
    std::list<MenuItem> m_itens;
};

} // namespace Ortavo
