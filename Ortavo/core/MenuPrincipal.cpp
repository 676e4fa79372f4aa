/*
 * Builds the fixed menu from a table of UTF-16 literals, converting each row into a MenuItem and
 * adding it in table order. Each group row comes before the rows that name it as parent, and an
 * empty parent means the top level. The caller owns the returned collection.
 */
#include "MenuPrincipal.h"

namespace Ortavo {

std::unique_ptr<MenuItens> criarMenuPrincipal()
{
    struct Linha
    {
        const char16_t* key;
        const char16_t* descricao;
        const char16_t* pai;
        int tipo;
    };
    // Keys must stay distinct with letter case ignored, or Add raises while the menu is built;
    // descriptions may repeat, as "Exercícios" does.
    static constexpr Linha kLinhas[] = {
        {u"administracao", u"Administração", u"", MenuItem::Grupo},
        {u"fSincozw10", u"Sincronizar com Ortavo 1.0", u"administracao", MenuItem::Servico},
        {u"frmConfig", u"Configuração", u"administracao", MenuItem::Janela},
        {u"frmAtualizacoes", u"Atualizar", u"administracao", MenuItem::Janela},
        {u"cadastros", u"Cadastros", u"", MenuItem::Grupo},
        {u"frmExercícios", u"Exercícios", u"cadastros", MenuItem::Janela},
        {u"frmExerMusical", u"Música", u"cadastros", MenuItem::Janela},
        {u"frmCadJogos", u"Cadastro de Jogos", u"cadastros", MenuItem::Janela},
        {u"frmUsuários", u"Usuários", u"cadastros", MenuItem::Janela},
        {u"exercicio", u"Exercícios", u"", MenuItem::Grupo},
        {u"frmPianoVirtual", u"Musical", u"exercicio", MenuItem::Janela},
        {u"frmJogos", u"Jogos", u"exercicio", MenuItem::Janela},
        {u"frmDuzurirereda", u"Digitação", u"exercicio", MenuItem::Janela},
        {u"frmteclado", u"Teclado", u"exercicio", MenuItem::Janela},
        {u"fShowAjuda", u"Ajuda", u"", MenuItem::Servico},
        {u"f_ShowAbout", u"Sobre", u"", MenuItem::Servico},
        // A blank last line of the tree; its key names no services method.
        {u"limpeza", u"", u"", MenuItem::Servico},
    };

    auto menu = std::make_unique<MenuItens>();
    for (const Linha& l : kLinhas) {
        MenuItem item;
        item.key = QString::fromUtf16(l.key);
        item.Descricao = QString::fromUtf16(l.descricao);
        item.ParentKey = QString::fromUtf16(l.pai);
        item.TypeMenu = l.tipo;
        // Add stores a copy, so the same local item is refilled on each pass.
        menu->Add(item);
    }
    return menu;
}

} // namespace Ortavo
