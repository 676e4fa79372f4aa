// An ordered field list: what a record saves, or the columns of the current row.
#pragma once

#include "ConexilExport.h"

#include "Campo.h"

#include <QList>
#include <QStringList>

namespace Conexil {

class CONEXIL_EXPORT Campos
{
public:
    // Stores a copy: callers reuse one Campo for every column.
    void Add(const Campo& campo) { m_campos.append(campo); }
    // Value first, as the games library calls it; the last two arguments are unused.
    void fAdd(const QVariant& valor, const QString& nome, int tipo, int = 0, int = 0);

    // 1-based; raises "subscript out of range" outside 1..Count.
    const Campo& Item(int indice) const;
    Campo& Item(int indice);
    // By column name, case ignored; raises when no column has the name.
    const Campo& Item(const QString& nome) const;
    bool existe(const QString& nome) const { return indiceDe(nome) >= 0; }

    int Count() const { return int(m_campos.size()); }
    void Clear() { m_campos.clear(); }

    QStringList nomes() const;
    QVariantList valores() const;

    auto begin() const { return m_campos.begin(); }
    auto end() const { return m_campos.end(); }

private:
    int indiceDe(const QString& nome) const;

    QList<Campo> m_campos;
};

} // namespace Conexil
