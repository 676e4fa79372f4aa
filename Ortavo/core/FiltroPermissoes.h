// What a user may open: his Permissoes text names the menu entries he may not use.
#pragma once

#include "MenuItens.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ortavo {

class FiltroPermissoes
{
public:
    // Keys joined with "|"; empty parts (a trailing "|", "||") are skipped.
    explicit FiltroPermissoes(const QString& permissoes);

    const QStringList& chaves() const { return m_chaves; }

    // True when the key, or a group that holds it in the menu, is denied (letter case
    // ignored). A name the menu does not hold is denied only when it is listed itself.
    bool negado(const QString& chave, const MenuItens& menu) const;

    // The permission text of a permission tree: the keys of the entries that are not allowed,
    // in menu order, joined with "|"; the blank last line ("limpeza") is never written.
    static QString juntar(const MenuItens& menu,
                          const std::function<bool(const QString& chave)>& permitido);

    // A copy of the menu without the denied entries and everything under them.
    std::unique_ptr<MenuItens> filtrar(const MenuItens& menu) const;

private:
    bool listado(const QString& chave) const;

    QStringList m_chaves;
};

} // namespace Ortavo
