/*
 * Tests a record that links a user to an exercise, and the collection that holds such links. The
 * first tests run in memory and the rest run against the database fixture. In memory, Add keeps
 * its own copy, positions start at 1, a position out of range raises ChamadaInvalida, and fCopy
 * copies deeply. The fixture tests seed tblUsuarioExercicio directly. They check that the
 * collection's fGravar rewrites the rows of the user of its first element, that fCarregar appends
 * to what is already held, and that a single link loads, updates the row it came from and deletes
 * by user.
 */
#include "BancoRegistros.h"

#include <Ortavo/core/UsuarioExercicio.h>
#include <Ortavo/core/UsuarioExercicios.h>

using namespace Ortavo;

namespace {
// Builds a link on the heap so a test can pass it by reference to Add, which keeps its own copy
// while the temporary is freed at the end of the statement.
std::unique_ptr<UsuarioExercicio> link(int usuario, int exercicio, int tipo = 0)
{
    auto l = std::make_unique<UsuarioExercicio>();
    l->ID_Usuario = usuario;
    l->ID_Exercicio = exercicio;
    l->Tipo = tipo;
    return l;
}

// Flattens a collection into usuario:exercicio:tipo strings in iteration order, so a whole
// collection compares with one QStringList; a link (1, 10, 0) gives "1:10:0".
QStringList pares(const UsuarioExercicios& lista)
{
    QStringList r;
    for (const UsuarioExercicio& l : lista)
        r << QStringLiteral("%1:%2:%3").arg(l.ID_Usuario).arg(l.ID_Exercicio).arg(l.Tipo);
    return r;
}
} // namespace

TEST(UsuarioExerciciosColecao, AddGuardaUmaCopiaQueNaoMudaDepois)
{
    UsuarioExercicios lista;
    auto l = link(1, 10, 0);
    UsuarioExercicio& guardado = lista.Add(*l);
    // The returned reference points at the stored element, not the argument, so changing l
    // afterwards must not reach the collection.
    EXPECT_NE(&guardado, l.get());
    l->ID_Exercicio = 99;
    lista.Add(*l);
    EXPECT_EQ(pares(lista), (QStringList{"1:10:0", "1:99:0"}));

    const auto copia = lista.fCopy();
    // Positions start at 1, so Item(1) is the link holding 10; it changes in the copy only, while
    // the original keeps 10.
    copia->Item(1).ID_Exercicio = 55;
    EXPECT_EQ(lista.Item(1).ID_Exercicio, 10);
    EXPECT_EQ(pares(*copia), (QStringList{"1:55:0", "1:99:0"}));
}

TEST(UsuarioExerciciosColecao, RemoveClearEPosicoesInvalidas)
{
    UsuarioExercicios lista;
    lista.Clear(); // nothing to do
    EXPECT_EQ(lista.Count(), 0);
    for (int i = 1; i <= 3; ++i)
        lista.Add(*link(1, i));
    // Removing position 2 drops the middle link, and the third moves down to position 2.
    lista.Remove(2);
    EXPECT_EQ(pares(lista), (QStringList{"1:1:0", "1:3:0"}));
    // With two links left, the valid range is 1..2, so 0, 3 and -1 all fall outside it; Item must
    // raise ChamadaInvalida, Remove must raise too, and the count stays 2.
    for (int posicao : {0, 3, -1}) {
        try {
            lista.Item(posicao);
            ADD_FAILURE() << posicao;
        } catch (const Com::ErroCom& e) {
            EXPECT_EQ(e.numero, Com::Erros::ChamadaInvalida);
        }
        EXPECT_THROW(lista.Remove(posicao), Com::ErroCom);
    }
    EXPECT_EQ(lista.Count(), 2);
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
}

TEST(UsuarioExercicioRegistro, CopiaENomesDosCampos)
{
    const auto l = link(4, 8, 1);
    const auto c = l->f_Copy();
    EXPECT_EQ(c->ID_Usuario, 4);
    EXPECT_EQ(c->ID_Exercicio, 8);
    EXPECT_EQ(c->Tipo, 1);
    // Index 0 is ID_Exercicio and 1 is ID_Usuario; any other index, such as 2, gives an empty
    // string, so Tipo gets no field name here.
    EXPECT_EQ(UsuarioExercicio::fNomeCampo(0), QStringLiteral("ID_Exercicio"));
    EXPECT_EQ(UsuarioExercicio::fNomeCampo(1), QStringLiteral("ID_Usuario"));
    EXPECT_EQ(UsuarioExercicio::fNomeCampo(2), QString());
    EXPECT_EQ(l->Retorna_Nome_Tabela(), QStringLiteral("tblUsuarioExercicio"));
}

using VinculosBanco = BancoRegistros;

TEST_F(VinculosBanco, GravarSubstituiAsLinhasDoUsuarioDoPrimeiroElemento)
{
    const int a = inserirExercicio("a", 0);
    const int b = inserirExercicio("b", 1);
    // Rows are inserted as user 1 with a, user 1 with b, and user 2 with a. After the save, user
    // 2's row still comes first by rowid, and user 1's rows follow in the order they were added:
    // b, then a.
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (1, ?), (1, ?), (2, ?)", {a, b, a});
    UsuarioExercicios lista;
    lista.Add(*link(1, b, 1));
    lista.Add(*link(1, a, 0));
    lista.fGravar();
    EXPECT_EQ(linhas("tblUsuarioExercicio", "rowid"),
              (QStringList{QStringLiteral("2|%1").arg(a), QStringLiteral("1|%1").arg(b),
                           QStringLiteral("1|%1").arg(a)}));

    // Tipo is not among the inserted columns, yet the loaded values match the types a and b were
    // created with; the load lists a before b, although b was saved first.
    UsuarioExercicios lidos;
    lidos.fCarregar(1);
    EXPECT_EQ(pares(lidos),
              (QStringList{QStringLiteral("1:%1:0").arg(a), QStringLiteral("1:%1:1").arg(b)}));
}

TEST_F(VinculosBanco, ColecaoVaziaNaoGravaNada)
{
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (1, 1)");
    UsuarioExercicios vazia;
    try {
        // The empty collection raises vbObjectError before the table is touched, so user 1's
        // existing row survives.
        vazia.fGravar();
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Com::vbObjectError);
        EXPECT_EQ(e.origem, QStringLiteral("UsuarioExercicios - f_Gravar"));
        EXPECT_EQ(e.descricao, QStringLiteral("Exercícios são obrigatórios."));
    }
    EXPECT_EQ(contar("tblUsuarioExercicio"), 1);
}

TEST_F(VinculosBanco, CarregarDuasVezesDuplicaEGravarEscreveEmDobro)
{
    const int a = inserirExercicio("a", 0);
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (1, ?), (1, ?), (1, -1), (1, 77)",
                   {a, a});
    UsuarioExercicios lista;
    lista.fCarregar(1); // equal rows collapse; -1 and a missing exercise drop out
    EXPECT_EQ(lista.Count(), 1);
    // A second load appends to the link already held instead of replacing it, so the collection
    // has two equal links, and fGravar writes both.
    lista.fCarregar(1);
    EXPECT_EQ(lista.Count(), 2);
    lista.fGravar();
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Usuario = 1 AND ID_Exercicio = ?", {a}), 2);
    // The rows for -1 and 77 are gone, so the save rewrote all of user 1's rows, not only the ones
    // that were loaded.
    EXPECT_EQ(contar("tblUsuarioExercicio", "ID_Exercicio IN (-1, 77)"), 0);
}

TEST_F(VinculosBanco, CarregarEAlterarUmVinculo)
{
    const int a = inserirExercicio("a", 0);
    const int b = inserirExercicio("b", 0);
    const int c = inserirExercicio("c", 0);
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (1, ?), (2, ?)", {a, a});

    UsuarioExercicio l;
    // A lookup that finds no row returns false and leaves ID_Exercicio at 0.
    EXPECT_FALSE(l.fCarregar(1, b));
    EXPECT_EQ(l.ID_Exercicio, 0);
    ASSERT_TRUE(l.fCarregar(1, a));
    EXPECT_EQ(l.ID_Usuario, 1);
    EXPECT_EQ(l.ID_Exercicio, a);
    EXPECT_EQ(l.Tipo, 0);

    // f_Gravar(false) updates the row the link was loaded from. Both saves must hit that same row,
    // so user 1 ends with one row holding c, and user 2's row with a is untouched.
    l.ID_Exercicio = b;
    ASSERT_TRUE(l.f_Gravar(false));
    // the link still names its row after an update
    l.ID_Exercicio = c;
    ASSERT_TRUE(l.f_Gravar(false));
    EXPECT_EQ(linhas("tblUsuarioExercicio", "ID_Usuario"),
              (QStringList{QStringLiteral("1|%1").arg(c), QStringLiteral("2|%1").arg(a)}));
}

TEST_F(VinculosBanco, AlterarVinculoNuncaCarregadoFalhaSemMudarLinhas)
{
    // This link was built, not loaded, so it has no row to update; the save raises, and neither
    // the (0, 0) row nor the (1, 5) row changes.
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (0, 0), (1, 5)");
    const auto l = link(1, 6);
    try {
        l->f_Gravar(false);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.origem, QStringLiteral("UsuarioExercicio - f_Gravar"));
    }
    EXPECT_EQ(linhas("tblUsuarioExercicio", "ID_Usuario"), (QStringList{"0|0", "1|5"}));
}

TEST_F(VinculosBanco, ApagarRemoveSoOsVinculosDoUsuario)
{
    cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (1, 1), (1, 2), (2, 1)");
    UsuarioExercicio l;
    // fDelete takes a user id and removes all of that user's links, leaving only user 2's row.
    EXPECT_TRUE(l.fDelete(1));
    EXPECT_EQ(linhas("tblUsuarioExercicio", "ID_Usuario"), (QStringList{"2|1"}));
}
