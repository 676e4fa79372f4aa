// The saved list of named connections, kept in the per-user settings.
#pragma once

#include "ConexilExport.h"

#include "Conexao.h"

#include <vector>

namespace Conexil {

class CONEXIL_EXPORT Conexoes
{
public:
    // Loads the saved list.
    Conexoes();

    // Stores a copy; raises when the name is already in the list (names ignore case).
    Conexao& Add(const Conexao& conexao);
    Conexao& fAdd(const QString& nome, const QString& stringConexao);
    // By name (case ignored) or by 1-based position; raise when absent.
    Conexao& Item(const QString& nome);
    Conexao& Item(int indice);
    int Count() const { return int(m_lista.size()); }
    // 1-based.
    void Remove(int indice);
    void Clear() { m_lista.clear(); }
    bool fExiste(const QString& nome) const { return indiceDe(nome) >= 0; }
    // Replaces the saved list by this one.
    bool fSalvar() const;

    auto begin() { return m_lista.begin(); }
    auto end() { return m_lista.end(); }
    auto begin() const { return m_lista.begin(); }
    auto end() const { return m_lista.end(); }

private:
    int indiceDe(const QString& nome) const;

    std::vector<Conexao> m_lista;
};

} // namespace Conexil
