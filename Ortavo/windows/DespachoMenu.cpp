/*
 * Turns a menu entry into a Decisao: open a window, call a method from the fixed services list, do
 * nothing, or refuse. Each check builds a FiltroPermissoes from the user's permission string and
 * asks it about the name against the whole menu. A refused name comes back as Negado carrying that
 * name.
 */
#include "DespachoMenu.h"

#include <Ortavo/core/FiltroPermissoes.h>

namespace Ortavo {

const QStringList& DespachoMenu::servicos()
{
    static const QStringList lista = {QStringLiteral("fSincozw10"), QStringLiteral("fShowAjuda"),
                                      QStringLiteral("f_ShowAbout")};
    return lista;
}

DespachoMenu::Decisao DespachoMenu::janela(const QString& nome, const MenuItens& menu,
                                           const QString& permissoes)
{
    if (FiltroPermissoes(permissoes).negado(nome, menu))
        return {Acao::Negado, nome};
    return {Acao::AbrirJanela, nome};
}

DespachoMenu::Decisao DespachoMenu::servico(const QString& nome, const MenuItens& menu,
                                            const QString& permissoes)
{
    // A name outside the services list returns Nada before permissions are read, so an unknown
    // name is never reported as Negado.
    const int i = servicos().indexOf(nome);
    if (i < 0)
        return {};
    if (FiltroPermissoes(permissoes).negado(nome, menu))
        return {Acao::Negado, nome};
    return {Acao::ChamarServico, servicos().at(i)};
}

DespachoMenu::Decisao DespachoMenu::item(const MenuItem& item, const MenuItens& menu,
                                         const QString& permissoes)
{
    switch (item.TypeMenu) {
    case MenuItem::Janela:
        return janela(item.key, menu, permissoes);
    case MenuItem::Servico:
        return servico(item.key, menu, permissoes);
    default:
        return {};
    }
}

} // namespace Ortavo
