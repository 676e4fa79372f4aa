// What the list logic needs of a list element: a shown text, the item it stands for, a row
// source and the column it shows.
#pragma once

#include "RowSet.h"

#include <QString>

#include <memory>

namespace Selvano {

class ElementoLista
{
public:
    virtual ~ElementoLista() = default;
    virtual QString texto() const = 0;
    // Shows a text. linha is the 0-based item it stands for; -1 lets the element match the
    // text to an item itself.
    virtual void mostrar(const QString& texto, int linha = -1) = 0;
    // The 0-based item the shown text stands for; -1 when none.
    virtual int linhaCasada() const = 0;
    // The rows listed (nullptr: none). The shown text stays.
    virtual void vincular(std::shared_ptr<const RowSet> linhas) = 0;
    virtual void definirColunaExibida(const QString& coluna) = 0;
};

} // namespace Selvano
