/*
 * Checks the menu built by fCriaMenu and the keyed collection MenuItens that holds it. Entries are
 * reached both by 1-based position and by key, and keys compare without regard to case. Errors
 * surface as Com::ErroCom carrying a number. References handed out by Add and Item stay valid
 * while other entries are added or removed, so callers may keep them.
 */
#include <Ortavo/core/MenuItens.h>
#include <Ortavo/core/Funcoes.h>

#include <Com/ErroCom.h>

#include <QStringList>

#include <gtest/gtest.h>

using Ortavo::MenuItem;
using Ortavo::MenuItens;

namespace {

// Builds an entry with only the fields the tests look at; the type defaults to a window entry.
MenuItem entrada(const QString& key, const QString& descricao = QString(),
                 const QString& pai = QString(), int tipo = MenuItem::Janela)
{
    MenuItem m;
    m.key = key;
    m.Descricao = descricao;
    m.ParentKey = pai;
    m.TypeMenu = tipo;
    return m;
}

} // namespace

TEST(FCriaMenu, HoldsTheSeventeenEntriesInOrder)
{
    struct Esperado
    {
        const char* key;
        const char* descricao;
        const char* pai;
        int tipo;
    };
    // Every entry used as a parent here has type -1, which the next test requires to equal
    // MenuItem::Grupo; entries are listed in the exact insertion order.
    const Esperado esperados[] = {
        {"administracao", "Administração", "", -1},
        {"fSincozw10", "Sincronizar com Ortavo 1.0", "administracao", 1},
        {"frmConfig", "Configuração", "administracao", 0},
        {"frmAtualizacoes", "Atualizar", "administracao", 0},
        {"cadastros", "Cadastros", "", -1},
        {"frmExercícios", "Exercícios", "cadastros", 0},
        {"frmExerMusical", "Música", "cadastros", 0},
        {"frmCadJogos", "Cadastro de Jogos", "cadastros", 0},
        {"frmUsuários", "Usuários", "cadastros", 0},
        {"exercicio", "Exercícios", "", -1},
        {"frmPianoVirtual", "Musical", "exercicio", 0},
        {"frmJogos", "Jogos", "exercicio", 0},
        {"frmDuzurirereda", "Digitação", "exercicio", 0},
        {"frmteclado", "Teclado", "exercicio", 0},
        {"fShowAjuda", "Ajuda", "", 1},
        {"f_ShowAbout", "Sobre", "", 1},
        {"limpeza", "", "", 1},
    };
    const auto menu = Ortavo::Funcoes::fCriaMenu();
    ASSERT_EQ(menu->Count(), 17);
    int i = 0;
    // Iteration follows insertion order, so index i lines up with esperados[i].
    for (const MenuItem& m : *menu) {
        SCOPED_TRACE(i + 1);
        const Esperado& e = esperados[i++];
        EXPECT_EQ(m.key, QString::fromUtf8(e.key));
        EXPECT_EQ(m.Descricao, QString::fromUtf8(e.descricao));
        EXPECT_EQ(m.ParentKey, QString::fromUtf8(e.pai));
        EXPECT_EQ(m.TypeMenu, e.tipo);
        EXPECT_TRUE(m.Image.isEmpty());
        EXPECT_TRUE(m.SelectedImage.isEmpty());
    }
    EXPECT_EQ(menu->Item(QStringLiteral("frmteclado")).Descricao, QStringLiteral("Teclado"));
    // frmteclado is the fourteenth entry, so Item by key and Item(14) must return the very same
    // stored object, not copies.
    EXPECT_EQ(&menu->Item(QStringLiteral("frmteclado")), &menu->Item(14));
}

TEST(FCriaMenu, EveryParentComesBeforeItsChildren)
{
    const auto menu = Ortavo::Funcoes::fCriaMenu();
    QStringList vistos;
    for (const MenuItem& m : *menu) {
        if (!m.ParentKey.isEmpty()) {
            EXPECT_TRUE(vistos.contains(m.ParentKey)) << m.key.toStdString();
            // A parent must be a group entry, not a window or an action.
            EXPECT_EQ(menu->Item(m.ParentKey).TypeMenu, MenuItem::Grupo);
        }
        vistos << m.key;
    }
}

TEST(MenuItens, AddStoresACopyThatLaterChangesDoNotReach)
{
    MenuItens itens;
    MenuItem original = entrada(QStringLiteral("a"), QStringLiteral("A"));
    // The returned reference points at the collection's own copy, so later edits to original do
    // not reach it.
    MenuItem& guardado = itens.Add(original);
    original.Descricao = QStringLiteral("mudou");
    EXPECT_EQ(itens.Item(1).Descricao, QStringLiteral("A"));
    // The stored copy is the one the collection hands out, and stays put as entries come.
    for (int i = 0; i < 50; ++i)
        itens.Add(entrada(QStringLiteral("k%1").arg(i)));
    // The reference was taken before fifty more additions, yet writing through it still shows up
    // in a lookup, so stored entries never move.
    guardado.Image = QStringLiteral("img");
    EXPECT_EQ(itens.Item(QStringLiteral("a")).Image, QStringLiteral("img"));
}

TEST(MenuItens, DuplicateKeyRaisesAndLeavesTheCollectionAlone)
{
    MenuItens itens;
    itens.Add(entrada(QStringLiteral("frmConfig"), QStringLiteral("primeiro")));
    itens.Add(entrada(QStringLiteral("b")));
    // The clash is found without regard to case, so both spellings must raise.
    for (const char* chave : {"frmConfig", "FRMCONFIG"}) {
        try {
            itens.Add(entrada(QString::fromUtf8(chave), QStringLiteral("segundo")));
            ADD_FAILURE() << "no error for " << chave;
        } catch (const Com::ErroCom& e) {
            // A duplicate key raises error number 457.
            EXPECT_EQ(e.numero, 457);
        }
    }
    EXPECT_EQ(itens.Count(), 2);
    EXPECT_EQ(itens.Item(1).Descricao, QStringLiteral("primeiro"));
}

TEST(MenuItens, LookupsAndRemovals)
{
    MenuItens itens;
    for (const char* k : {"a", "b", "c", "d"})
        itens.Add(entrada(QString::fromUtf8(k)));

    EXPECT_EQ(itens.Item(QStringLiteral("C")).key, QStringLiteral("c"));
    EXPECT_EQ(itens.procurar(QStringLiteral("x")), nullptr);
    // Positions are 1-based, so 0 and Count() + 1 both raise, as does an unknown key; procurar
    // returns null instead of raising.
    EXPECT_THROW(itens.Item(0), Com::ErroCom);
    EXPECT_THROW(itens.Item(5), Com::ErroCom);
    EXPECT_THROW(itens.Item(QStringLiteral("x")), Com::ErroCom);

    MenuItem& d = itens.Item(QStringLiteral("d"));
    itens.Remove(QStringLiteral("b"));
    // After b goes the list is a, c, d; removing position 1 takes a, leaving c, d.
    itens.Remove(1);
    EXPECT_THROW(itens.Remove(QStringLiteral("b")), Com::ErroCom);
    ASSERT_EQ(itens.Count(), 2);
    EXPECT_EQ(itens.Item(1).key, QStringLiteral("c"));
    // d is now at position 2, but the object is the same one taken before the removals.
    EXPECT_EQ(&itens.Item(2), &d); // removals leave the other entries where they were

    // fClear leaves no entries, so begin meets end.
    itens.fClear();
    EXPECT_EQ(itens.Count(), 0);
    EXPECT_EQ(itens.begin(), itens.end());
}
