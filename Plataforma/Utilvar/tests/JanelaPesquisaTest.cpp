// The real search list, driven by keys as a user drives it.
#include <Utilvar/DialogosQt.h>
#include <Utilvar/JanelaPesquisa.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {

const ListaPesquisa kExercicios{QStringLiteral("Pesquisa"),
                                {QStringLiteral("ID"), QStringLiteral("Descrição")},
                                {{QStringLiteral("1"), QStringLiteral("Linha básica")},
                                 {QStringLiteral("2"), QStringLiteral("Linha superior")},
                                 {QStringLiteral("3"), QStringLiteral("Fileira de cima")},
                                 {QStringLiteral("4"), QStringLiteral("Superior e básica")}}};

struct Caso
{
    const char* filtro;
    int esperada; // row answered by Enter; -1 for none
};

const Caso kCasos[] = {
    {"", 0},         // nothing typed: the first row
    {"superior", 1}, // the first row is hidden: the first one still shown
    {"SUPERIOR", 1}, // any case
    {"cima", 2},     // only a later row is left
    {"4", 3},        // matched in another column
    {"nenhuma", -1}, // nothing left to pick
};

// The search list on screen and its filter box.
QDialog* janelaAberta()
{
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

QLineEdit* filtroDe(QDialog* janela)
{
    return janela ? janela->findChild<QLineEdit*>() : nullptr;
}

} // namespace

TEST(JanelaPesquisa, EnterInTheFilterAnswersTheFirstRowStillShown)
{
    for (const Caso& c : kCasos) {
        QTimer::singleShot(0, [&] {
            QDialog* janela = janelaAberta();
            ASSERT_NE(filtroDe(janela), nullptr);
            QTest::keyClicks(filtroDe(janela), QString::fromUtf8(c.filtro));
            QTest::keyClick(filtroDe(janela), Qt::Key_Return);
            if (janela->isVisible()) // Enter did not close it
                janela->reject();
        });
        EXPECT_EQ(DialogosQt().pesquisar(kExercicios), c.esperada) << c.filtro;
    }
}

TEST(JanelaPesquisa, TheFirstRowStillShownIsCurrentAndHighlightedAfterEveryFilter)
{
    JanelaPesquisa janela(kExercicios);
    QTableWidget* tabela = janela.tabela();
    for (const Caso& c : kCasos) {
        // A row picked by hand before the filter changes does not survive a filter hiding it.
        tabela->selectRow(0);
        janela.filtro()->setText(QString::fromUtf8(c.filtro));
        EXPECT_EQ(janela.linhaEscolhida(), c.esperada) << c.filtro;
        EXPECT_EQ(tabela->currentRow(), c.esperada) << c.filtro;
        const auto selecionadas = tabela->selectionModel()->selectedRows();
        if (c.esperada < 0) {
            EXPECT_TRUE(selecionadas.isEmpty()) << c.filtro;
        } else {
            ASSERT_EQ(selecionadas.size(), 1) << c.filtro;
            EXPECT_EQ(selecionadas.first().row(), c.esperada) << c.filtro;
        }
    }
    // Clearing the filter shows every row again, the first one current.
    janela.filtro()->clear();
    EXPECT_EQ(janela.linhaEscolhida(), 0);
    for (int r = 0; r < tabela->rowCount(); ++r)
        EXPECT_FALSE(tabela->isRowHidden(r)) << r;
}

TEST(JanelaPesquisa, OkAnswersTheFirstRowStillShownAndCancelAnswersNone)
{
    for (const bool ok : {true, false}) {
        QTimer::singleShot(0, [&] {
            QDialog* janela = janelaAberta();
            ASSERT_NE(filtroDe(janela), nullptr);
            filtroDe(janela)->setText(QStringLiteral("superior"));
            ok ? janela->accept() : janela->reject();
        });
        EXPECT_EQ(DialogosQt().pesquisar(kExercicios), ok ? 1 : -1);
    }
}
