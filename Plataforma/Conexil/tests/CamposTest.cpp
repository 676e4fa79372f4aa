/*
 * Checks the Campos list: Add stores a copy, Item finds by 1-based index or by name with case
 * ignored, fAdd takes the value first, and Clear empties the list.
 */
#include <Conexil/Campos.h>
#include <Com/ErroCom.h>

#include <gtest/gtest.h>

using namespace Conexil;

TEST(Campos, AddStoresACopySoOneFieldServesEveryColumn)
{
    Campos lista;
    Campo c;
    c.Nome = "Nome";
    c.Tipo = e_Texto;
    c.Valor = "Ana";
    lista.Add(c);
    // Changing c after Add must leave the stored first item as it was.
    c.Nome = "Nota";
    c.Tipo = e_Duplo;
    c.Valor = 7.5;
    lista.Add(c);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Item(1).Nome, "Nome");
    EXPECT_EQ(lista.Item(1).Valor.toString(), "Ana");
    EXPECT_EQ(lista.Item(2).Tipo, e_Duplo);
    EXPECT_EQ(lista.Item("NOTA").Valor.toDouble(), 7.5);
}

TEST(Campos, ValueFirstFormAndClear)
{
    Campos lista;
    lista.fAdd(3, "ID_Usuario", e_Longo, 0, 0);
    EXPECT_EQ(lista.Item(1).Nome, "ID_Usuario");
    EXPECT_EQ(lista.Item(1).Valor.toInt(), 3);
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
}

TEST(Campos, OutOfRangeAndUnknownNameRaise)
{
    Campos lista;
    lista.fAdd(1, "A", e_Longo);
    // Index 0 and indexes past Count raise, as does an unknown name.
    EXPECT_THROW(lista.Item(0), Com::ErroCom);
    EXPECT_THROW(lista.Item(2), Com::ErroCom);
    EXPECT_THROW(lista.Item(QStringLiteral("B")), Com::ErroCom);
}
