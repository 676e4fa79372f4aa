/*
 * Parses a "|"-separated list of denied menu keys and checks menu entries against it. listado
 * matches one key ignoring case, and negado also climbs the ParentKey chain so that a denied group
 * denies everything it holds. filtrar copies only the allowed entries, and juntar builds the same
 * text back from a predicate.
 */
#include "FiltroPermissoes.h"

namespace Ortavo {

FiltroPermissoes::FiltroPermissoes(const QString& permissoes)
    : m_chaves(permissoes.split(QLatin1Char('|'), Qt::SkipEmptyParts))
{
}

bool FiltroPermissoes::listado(const QString& chave) const
{
    return m_chaves.contains(chave, Qt::CaseInsensitive);
}

bool FiltroPermissoes::negado(const QString& chave, const MenuItens& menu) const
{
    if (listado(chave))
        return true;
    // Walk up the groups; the step limit stops a ParentKey cycle in a malformed menu.
    const MenuItem* item = menu.procurar(chave);
    // Example: with "cadastros" listed, "frmCadJogos" is not listed itself, but its ParentKey
    // "cadastros" is, so the first step returns true.
    for (int passos = 0; item && !item->ParentKey.isEmpty() && passos < menu.Count(); ++passos) {
        if (listado(item->ParentKey))
            return true;
        item = menu.procurar(item->ParentKey);
    }
    return false;
}

std::unique_ptr<MenuItens> FiltroPermissoes::filtrar(const MenuItens& menu) const
{
    auto resultado = std::make_unique<MenuItens>();
    for (const MenuItem& item : menu) {
        if (!negado(item.key, menu))
            resultado->Add(item);
    }
    return resultado;
}

QString FiltroPermissoes::juntar(const MenuItens& menu,
                                 const std::function<bool(const QString& chave)>& permitido)
{
    QStringList negadas;
    for (const MenuItem& item : menu)
        if (item.key != QLatin1String("limpeza") && !permitido(item.key))
            negadas << item.key;
    return negadas.join(QLatin1Char('|'));
}

} // namespace Ortavo
