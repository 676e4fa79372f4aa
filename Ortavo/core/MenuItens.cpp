/*
 * Stores copies of MenuItem in a std::list and finds them by a linear search with letter case
 * ignored. posicao turns a 1-based index or a key into an iterator or raises the VB-style error,
 * so Item and Remove check their arguments the same way.
 */
#include "MenuItens.h"

#include <Com/ErroCom.h>

#include <iterator>

namespace Ortavo {

namespace {
const QString kOrigem = QStringLiteral("MenuItens");
constexpr std::int32_t kChaveDuplicada = 457;
} // namespace

MenuItens::const_iterator MenuItens::achar(const QString& chave) const
{
    for (auto it = m_itens.cbegin(); it != m_itens.cend(); ++it) {
        if (it->key.compare(chave, Qt::CaseInsensitive) == 0)
            return it;
    }
    return m_itens.cend();
}

MenuItem& MenuItens::Add(const MenuItem& item)
{
    // The check comes before the insert, so a duplicate key leaves the collection unchanged.
    if (achar(item.key) != m_itens.cend())
        throw Com::ErroCom(
            kChaveDuplicada, kOrigem,
            QStringLiteral("Esta chave já está associada a um elemento desta coleção"));
    m_itens.push_back(item.fCopy());
    return m_itens.back();
}

MenuItens::const_iterator MenuItens::posicao(int indice) const
{
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, kOrigem);
    // Example: with Count 3, index 1 is the first entry and 3 the last; 0 and 4 raise.
    return std::next(m_itens.cbegin(), indice - 1);
}

MenuItens::const_iterator MenuItens::posicao(const QString& chave) const
{
    const auto it = achar(chave);
    if (it == m_itens.cend())
        throw Com::erroVb(Com::Erros::ChamadaInvalida, kOrigem);
    return it;
}

// The stored entries are owned here; the const lookups only find them.
MenuItem& MenuItens::Item(int indice)
{
    // The const lookup is shared; casting back is allowed because this overload is reached only
    // through a non-const collection.
    return const_cast<MenuItem&>(*posicao(indice));
}
const MenuItem& MenuItens::Item(int indice) const
{
    return *posicao(indice);
}
MenuItem& MenuItens::Item(const QString& chave)
{
    return const_cast<MenuItem&>(*posicao(chave));
}
const MenuItem& MenuItens::Item(const QString& chave) const
{
    return *posicao(chave);
}

const MenuItem* MenuItens::procurar(const QString& chave) const
{
    const auto it = achar(chave);
    return it == m_itens.cend() ? nullptr : &*it;
}

void MenuItens::Remove(int indice)
{
    // Erasing from a list invalidates only the removed entry; references to the others stay valid.
    m_itens.erase(posicao(indice));
}
void MenuItens::Remove(const QString& chave)
{
    m_itens.erase(posicao(chave));
}

} // namespace Ortavo
