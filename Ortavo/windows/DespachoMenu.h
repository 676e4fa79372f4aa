// What a menu entry or a shortcut button does for the logged-in user: open a window, run a
// services method of the fixed table, nothing, or refuse.
#pragma once

#include <Ortavo/core/MenuItens.h>

#include <QString>
#include <QStringList>

namespace Ortavo {

class DespachoMenu
{
public:
    enum class Acao { Nada, AbrirJanela, ChamarServico, Negado };
    struct Decisao
    {
        Acao acao = Acao::Nada;
        QString nome;
        bool operator==(const Decisao&) const = default;
    };

    // The services methods an entry may name; any other kind-1 key runs nothing.
    static const QStringList& servicos();

    // By TypeMenu: 0 opens the window named by the key, 1 runs the services method of that
    // name, anything else does nothing. The menu is the whole model, so a denied group also
    // refuses what lies under it.
    static Decisao item(const MenuItem& item, const MenuItens& menu, const QString& permissoes);
    static Decisao janela(const QString& nome, const MenuItens& menu, const QString& permissoes);
    static Decisao servico(const QString& nome, const MenuItens& menu, const QString& permissoes);
};

} // namespace Ortavo
