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

#include <functional>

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

struct Visto
{
    bool aberta = false; // a search list with its filter came up
    int linha = -1;      // what the search answered
};

// Shows the search list and lets `responder` drive it. Whatever `responder` did, every dialog
// still open is closed afterwards, so the modal loop always ends; the caller checks what was
// seen once the list has returned.
Visto pesquisarCom(const std::function<void(QDialog*, QLineEdit*)>& responder)
{
    Visto r;
    QObject contexto; // a list that never opens leaves no timer behind
    QTimer::singleShot(0, &contexto, [&] {
        QDialog* janela = janelaAberta();
        if (QLineEdit* filtro = filtroDe(janela)) {
            r.aberta = true;
            responder(janela, filtro);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->reject();
    });
    r.linha = DialogosQt().pesquisar(kExercicios);
    return r;
}

} // namespace

TEST(JanelaPesquisa, EnterInTheFilterAnswersTheFirstRowStillShown)
{
    for (const Caso& c : kCasos) {
        const Visto r = pesquisarCom([&](QDialog*, QLineEdit* filtro) {
            QTest::keyClicks(filtro, QString::fromUtf8(c.filtro));
            QTest::keyClick(filtro, Qt::Key_Return);
        });
        ASSERT_TRUE(r.aberta) << c.filtro;
        EXPECT_EQ(r.linha, c.esperada) << c.filtro;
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
        const Visto r = pesquisarCom([&](QDialog* janela, QLineEdit* filtro) {
            filtro->setText(QStringLiteral("superior"));
            ok ? janela->accept() : janela->reject();
        });
        ASSERT_TRUE(r.aberta) << ok;
        EXPECT_EQ(r.linha, ok ? 1 : -1);
    }
}
