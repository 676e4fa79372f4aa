// An ordered, keyless list of records that owns a copy of everything added to it.
#pragma once

#include <Com/ErroCom.h>

#include <memory>
#include <vector>

namespace Ortavo {

// Registro offers a copy function through the Copia functor (fCopy or f_Copy).
template <typename Registro, typename Copia> class ColecaoDeCopias
{
    using Lista = std::vector<std::unique_ptr<Registro>>;

public:
    class Iterador
    {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = Registro;

        Iterador() = default;
        explicit Iterador(typename Lista::const_iterator it) : m_it(it) {}
        Registro& operator*() const { return **m_it; }
        Registro* operator->() const { return m_it->get(); }
        Iterador& operator++()
        {
            ++m_it;
            return *this;
        }
        Iterador operator++(int)
        {
            Iterador antes = *this;
            ++m_it;
            return antes;
        }
        bool operator==(const Iterador&) const = default;

    private:
        typename Lista::const_iterator m_it;
    };

    ColecaoDeCopias() = default;
    ColecaoDeCopias(const ColecaoDeCopias&) = delete;
    ColecaoDeCopias& operator=(const ColecaoDeCopias&) = delete;
    virtual ~ColecaoDeCopias() = default;

    // Appends a copy of the record and returns the stored copy.
    Registro& Add(const Registro& item)
    {
        m_itens.push_back(Copia{}(item));
        return *m_itens.back();
    }
    // Positions 1 to Count; outside them raises the invalid-argument error.
    Registro& Item(int indice) const { return *m_itens.at(posicao(indice)); }
    int Count() const { return int(m_itens.size()); }
    void Remove(int indice) { m_itens.erase(m_itens.begin() + posicao(indice)); }
    void Clear()
    {
        while (Count() >= 1)
            Remove(1);
    }

    // Enumeration in order.
    Iterador begin() const { return Iterador(m_itens.cbegin()); }
    Iterador end() const { return Iterador(m_itens.cend()); }

protected:
    // Adds a copy of every element of this list to the other one, in order.
    void copiarPara(ColecaoDeCopias& outra) const
    {
        for (const auto& item : m_itens)
            outra.Add(*item);
    }

private:
    std::size_t posicao(int indice) const
    {
        if (indice < 1 || indice > Count())
            throw Com::erroVb(Com::Erros::ChamadaInvalida);
        return std::size_t(indice - 1);
    }

    Lista m_itens;
};

} // namespace Ortavo
