/*
 * Tests Registros, a set of rows held in memory. A default set counts as closed and refuses
 * MoveFirst. A set with columns but no rows sits at Eof, and reading or moving past the end raises
 * ErroCom with a Conexil error number. Positions start at 1, column names ignore case, Fields
 * reports each value's type, and AddNew, setValor and Update change the held rows until Close.
 * Open runs a query on a connection with bound values.
 */
#include "BancoTeste.h"

#include <Com/ErroCom.h>
#include <Conexil/ErrosConexil.h>
#include <Conexil/Registros.h>

using namespace Conexil;

TEST(Registros, EmptyAndClosedSetsHaveNoCurrentRow)
{
    Registros fechado;
    EXPECT_TRUE(fechado.Eof());
    EXPECT_EQ(fechado.RecordCount(), 0);
    // A closed set throws on MoveFirst, while an empty open one accepts it and stays at Eof.
    EXPECT_THROW(fechado.MoveFirst(), Com::ErroCom);

    Registros vazio(QStringList{"A"});
    EXPECT_TRUE(vazio.Eof());
    vazio.MoveFirst();
    EXPECT_TRUE(vazio.Eof());
    try {
        vazio.Valor("A");
        ADD_FAILURE();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Erros::SemRegistroAtual);
        EXPECT_EQ(e.origem, "Registros");
    }
    // MoveNext at Eof throws.
    EXPECT_THROW(vazio.MoveNext(), Com::ErroCom);
}

TEST(Registros, NavigationAndColumnsWithoutRegardToCase)
{
    // A null QVariant is kept as an invalid value in the second row.
    Registros r(QStringList{"ID", "Nome"}, {{1, "a"}, {2, QVariant()}});
    EXPECT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.AbsolutePosition(), 1);
    EXPECT_EQ(r.Valor("nome").toString(), "a");
    r.MoveNext();
    EXPECT_FALSE(r.Valor("NOME").isValid());
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
    EXPECT_THROW(r.MoveNext(), Com::ErroCom);
    r.MoveFirst();
    EXPECT_EQ(r.Valor("ID").toInt(), 1);
    // Positions start at 1, so 2 is the second row.
    r.setAbsolutePosition(2);
    EXPECT_EQ(r.Valor("ID").toInt(), 2);
    try {
        r.Valor("Outra");
        ADD_FAILURE();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Erros::ItemNaoEncontrado);
        EXPECT_TRUE(e.descricao.contains("Outra"));
    }
}

TEST(Registros, FieldsGiveTheCurrentRowInColumnOrder)
{
    Registros r(QStringList{"ID", "Nome", "Nota", "Ativo"}, {{7, "Ana", 8.5, true}});
    const Campos f = r.Fields();
    ASSERT_EQ(f.Count(), 4);
    EXPECT_EQ(f.Item(1).Nome, "ID");
    // The type follows each value: int gives e_Longo, text e_Texto, double e_Duplo and bool
    // e_Booleano.
    EXPECT_EQ(f.Item(1).Tipo, e_Longo);
    EXPECT_EQ(f.Item(2).Tipo, e_Texto);
    EXPECT_EQ(f.Item(3).Tipo, e_Duplo);
    EXPECT_EQ(f.Item(4).Tipo, e_Booleano);
    EXPECT_EQ(f.Item("nome").Valor.toString(), "Ana");
    EXPECT_EQ(r.valoresLinha(), (QVariantList{7, "Ana", 8.5, true}));
}

TEST(Registros, AddNewAndUpdateChangeTheHeldRows)
{
    Registros r(QStringList{"A", "B"}, {{1, 2}});
    // AddNew appends a row of invalid values and makes it current; setValor then fills column A
    // through the lowercase name "a".
    r.AddNew();
    EXPECT_EQ(r.RecordCount(), 2);
    EXPECT_FALSE(r.Valor("A").isValid());
    r.setValor("a", 5);
    r.Update();
    r.MoveFirst();
    // setValor on an existing row changes it even without Update, as the final rows show.
    r.setValor("B", 9);
    EXPECT_EQ(r.linhas(), (QList<QVariantList>{{1, 9}, {5, QVariant()}}));
    // After Close no rows are held and AddNew throws.
    r.Close();
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_THROW(r.AddNew(), Com::ErroCom);
}

using RegistrosBanco = BancoTeste;

TEST_F(RegistrosBanco, OpenRunsAQueryWithBoundValues)
{
    cnn.fExecuta("INSERT INTO tblPessoas (Nome, Idade) VALUES ('a', 10), ('b', 20), ('c', 30)");
    Registros r;
    // The trailing list binds 20 to the ?, which leaves rows b and c.
    r.Open("SELECT Nome FROM tblPessoas WHERE Idade >= ? ORDER BY Idade", cnn, 2, 3, {20});
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.Valor("Nome").toString(), "b");
    // Reopening the same object replaces its rows with those of the new query.
    r.Open("SELECT Count(ID) As Qtde FROM tblPessoas", cnn, 2, 3);
    EXPECT_EQ(r.Valor("qtde").toInt(), 3);
}
