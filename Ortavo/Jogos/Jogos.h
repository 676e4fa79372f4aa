// The games list: an ordered, keyless list of games counted from 1 that owns a copy of every
// game added to it.
#pragma once

#include "Jogo.h"
#include "LudarinExport.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace Ludarin {

class LUDARIN_EXPORT Jogos
{
public:
    Jogos() = default;
    Jogos(const Jogos&) = delete;
    Jogos& operator=(const Jogos&) = delete;

    // Appends a copy and returns the stored copy.
    Jogo& Add(const Jogo& jogo);
    // Positions 1 to Count; outside them raises the invalid-argument error.
    Jogo& Item(int indice) const;
    int Count() const { return int(m_itens.size()); }
    void Remove(int indice);
    void Clear();
    // True when the key finds an item: a position from 1 to Count. The list holds no keys, so
    // any text misses. Never raises.
    bool KeyExist(const QVariant& chave) const;

    // Appends one game per row of the games register, in the order the database gives them.
    void fLoadGames();

    auto begin() const { return m_itens.begin(); }
    auto end() const { return m_itens.end(); }

private:
    std::size_t posicao(int indice) const;

    std::vector<std::unique_ptr<Jogo>> m_itens;
};

} // namespace Ludarin
