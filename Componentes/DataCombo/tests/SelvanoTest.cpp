// The control as a host drives it: the members the program relies on, events, layout,
// persistence, and the user's choices through the real list.
#include <CommandButton.h>
#include <ErroCom.h>
#include <Selvano.h>
#include <Twips.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Selvano::LayoutSelvano;

namespace {

using Controle = Selvano::Selvano;

int numeroErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        return e.numero;
    }
    return 0;
}

// The three exercise types the exercise window lists.
void preencherTipos(Controle& s)
{
    s.setShowColumn(QStringLiteral("0"));
    s.AddItem(QStringLiteral("Digitação"), 0);
    s.AddItem(QStringLiteral("Musical"), 1);
    s.AddItem(QStringLiteral("Todos"), 2);
}

} // namespace

TEST(SelvanoContrato, NovoControleTemElementoZeroAlturaFixaEListaVazia)
{
    Controle s;
    EXPECT_TRUE(s.dcCombo(0)->isVisibleTo(&s));
    EXPECT_FALSE(s.dcCombo(1)->isVisibleTo(&s));
    EXPECT_FALSE(s.cmdAcao()->isVisibleTo(&s));
    EXPECT_EQ(s.height(), Com::twipsParaPixels(320));
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("0"));
    EXPECT_EQ(s.ListCount(), 0);
    EXPECT_EQ(s.ListIndex(), 0);
    EXPECT_EQ(s.Text(), QString());
    s.setGeometry(0, 0, 200, 60);
    EXPECT_EQ(s.height(), Com::twipsParaPixels(320));
}

TEST(SelvanoContrato, AddItemCriaColunasTextoEGetFieldLeALinhaEscolhida)
{
    Controle s;
    preencherTipos(s);
    EXPECT_EQ(s.ShowColumn(), QStringLiteral("C0"));
    EXPECT_EQ(s.ColumnCount(), 2);
    EXPECT_EQ(s.ListCount(), 3);
    EXPECT_EQ(s.Text(), QString()); // AutoSelect is off
    EXPECT_EQ(s.dcCombo(0)->count(), 3);
    EXPECT_EQ(s.dcCombo(0)->itemText(1), QStringLiteral("Musical"));

    s.setListIndex(2);
    EXPECT_EQ(s.Text(), QStringLiteral("Musical"));
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(s.GetField(QStringLiteral("0")), QStringLiteral("Musical"));
    s.setText(QStringLiteral("Todos"));
    EXPECT_EQ(s.ListIndex(), 3);
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("2"));
}

TEST(SelvanoContrato, ChangeUmaVezPorMudancaDoTextoMostrado)
{
    Controle s;
    QSignalSpy change(&s, qOverload<>(&Controle::Change));
    s.setListIndex(1); // nothing before the first AddItem
    EXPECT_EQ(change.count(), 0);
    preencherTipos(s);
    EXPECT_EQ(change.count(), 0);
    s.setListIndex(1);
    EXPECT_EQ(change.count(), 1);
    s.setListIndex(1); // same text: nothing changes
    EXPECT_EQ(change.count(), 1);
    s.setListIndex(3);
    EXPECT_EQ(change.count(), 2);
    s.setListIndex(-1);
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(s.Text(), QString());
    EXPECT_EQ(s.ListIndex(), 1);
    s.setListIndex(2);
    EXPECT_EQ(change.count(), 4);
    s.Clear();
    EXPECT_EQ(change.count(), 5);
    EXPECT_EQ(s.Text(), QString());
    EXPECT_EQ(s.ListCount(), 0);
    EXPECT_EQ(s.ColumnCount(), 0);
    EXPECT_EQ(s.dcCombo(0)->count(), 0);
}

TEST(SelvanoContrato, ListIndexQueNaoNomeiaLinhaFalha)
{
    Controle s;
    preencherTipos(s);
    s.setListIndex(2);
    EXPECT_NE(numeroErro([&] { s.setListIndex(0); }), 0);
    EXPECT_NE(numeroErro([&] { s.setListIndex(4); }), 0);
    EXPECT_EQ(s.Text(), QStringLiteral("Musical"));
}

TEST(SelvanoContrato, ClearEAddItemRefazemALista)
{
    // The login window rebuilds its list after a new connection and shows the last row.
    Controle s;
    s.setShowColumn(QStringLiteral("0"));
    s.AddItem(QStringLiteral("Local"), QStringLiteral("Provider=SQLite;Data Source=a.ozw"));
    s.AddItem(QStringLiteral("Criar Nova"), QString());
    s.setListIndex(1);
    s.Clear();
    s.AddItem(QStringLiteral("Local"), QStringLiteral("Provider=SQLite;Data Source=a.ozw"));
    s.AddItem(QStringLiteral("Rede"), QStringLiteral("Provider=SQLite;Data Source=b.ozw"));
    s.AddItem(QStringLiteral("Criar Nova"), QString());
    s.setListIndex(s.ListCount() - 1);
    EXPECT_EQ(s.Text(), QStringLiteral("Rede"));
    EXPECT_EQ(s.GetField(QStringLiteral("1")), QStringLiteral("Provider=SQLite;Data Source=b.ozw"));
}

TEST(SelvanoContrato, MembrosAlcancaveisPorNome)
{
    Controle s;
    ASSERT_TRUE(s.setProperty("ShowColumn", QStringLiteral("0")));
    bool ok = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "AddItem", Q_RETURN_ARG(bool, ok),
                                          Q_ARG(QVariantList, QVariantList({"Musical", 1}))));
    EXPECT_TRUE(ok);
    ASSERT_TRUE(s.setProperty("ListIndex", 1));
    EXPECT_EQ(s.property("Text").toString(), QStringLiteral("Musical"));
    QString campo;
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "GetField", Q_RETURN_ARG(QString, campo),
                                          Q_ARG(QString, QStringLiteral("1"))));
    EXPECT_EQ(campo, QStringLiteral("1"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&s, "Clear"));
    EXPECT_EQ(s.property("ListCount").toInt(), 0);
}
