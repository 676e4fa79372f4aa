/*
 * Checks a permission filter built from a pipe-separated list of menu keys against the 17-entry
 * menu from fCriaMenu. filtrar yields a separate menu without each listed key and every entry
 * below it, and negado gives the same answer for one key by walking up its parents. Each case
 * lists only the keys it removes, and the expected menu is kTodas minus those.
 */
#include <Ortavo/core/FiltroPermissoes.h>
#include <Ortavo/core/Funcoes.h>

#include <gtest/gtest.h>

using Ortavo::FiltroPermissoes;

namespace {

// Keeps menu order, so comparing with kTodas also checks that filtering does not reorder the
// entries that remain.
QStringList chaves(const Ortavo::MenuItens& menu)
{
    QStringList r;
    for (const auto& m : menu)
        r << m.key;
    return r;
}

// Every key of the fCriaMenu menu, in its order; the expected results hold only while this list
// matches that menu entry for entry.
const QStringList kTodas = {
    "administracao",   "fSincozw10",     "frmConfig",       "frmAtualizacoes", "cadastros",
    "frmExercícios",   "frmExerMusical", "frmCadJogos",     "frmUsuários",     "exercicio",
    "frmPianoVirtual", "frmJogos",       "frmDuzurirereda", "frmteclado",      "fShowAjuda",
    "f_ShowAbout",     "limpeza"};

// Takes the list by value, so kTodas stays unchanged; names that are not in the list are ignored.
QStringList semChaves(QStringList todas, const QStringList& fora)
{
    for (const auto& k : fora)
        todas.removeAll(k);
    return todas;
}

} // namespace

TEST(FiltroPermissoes, RemovesTheListedEntriesAndTheirSubtrees)
{
    struct Caso
    {
        const char* permissoes;
        QStringList removidas;
    };
    // Blank entries, such as empty text or a lone separator, deny nothing; matching ignores letter
    // case; a group key such as cadastros also removes its four children.
    const Caso casos[] = {
        {"", {}},
        {"|", {}},
        {"x||", {}},
        {"frmConfig|frmUsuários", {"frmConfig", "frmUsuários"}},
        {"frmConfig|frmUsuários|", {"frmConfig", "frmUsuários"}},
        {"cadastros",
         {"cadastros", "frmExercícios", "frmExerMusical", "frmCadJogos", "frmUsuários"}},
        {"FRMCONFIG", {"frmConfig"}},
        {"exercicio|f_ShowAbout",
         {"exercicio", "frmPianoVirtual", "frmJogos", "frmDuzurirereda", "frmteclado",
          "f_ShowAbout"}},
        // A space is part of a key: " frmConfig" names nothing.
        {" frmConfig", {}},
    };
    const auto menu = Ortavo::Funcoes::fCriaMenu();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.permissoes);
        const FiltroPermissoes filtro(QString::fromUtf8(c.permissoes));
        EXPECT_EQ(chaves(*filtro.filtrar(*menu)), semChaves(kTodas, c.removidas));
        // Each key is asked alone too: negado must be true for exactly the keys the filtered menu
        // dropped.
        for (const QString& k : kTodas)
            EXPECT_EQ(filtro.negado(k, *menu), c.removidas.contains(k)) << k.toStdString();
    }
    EXPECT_EQ(menu->Count(), 17); // the source menu stays whole
}

TEST(FiltroPermissoes, NamesOutsideTheMenuAreDeniedOnlyWhenListed)
{
    const auto menu = Ortavo::Funcoes::fCriaMenu();
    EXPECT_FALSE(FiltroPermissoes(QStringLiteral("cadastros")).negado("frmPosDedos", *menu));
    EXPECT_TRUE(FiltroPermissoes(QStringLiteral("frmPosDedos|")).negado("frmPosDedos", *menu));
}

TEST(FiltroPermissoes, AParentCycleEndsTheWalk)
{
    // Two entries that are each other's parent, so the upward walk must stop at the repeat. With
    // "c" nothing on the path matches and a is allowed; with "b" its parent matches and a is
    // denied.
    Ortavo::MenuItens menu;
    Ortavo::MenuItem a;
    a.key = "a";
    a.ParentKey = "b";
    Ortavo::MenuItem b;
    b.key = "b";
    b.ParentKey = "a";
    menu.Add(a);
    menu.Add(b);
    EXPECT_FALSE(FiltroPermissoes(QStringLiteral("c")).negado("a", menu));
    EXPECT_TRUE(FiltroPermissoes(QStringLiteral("b")).negado("a", menu));
}
