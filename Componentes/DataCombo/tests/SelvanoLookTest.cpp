// What the combo looks like, closed and open.
#include <Clavet/CommandButton.h>
#include <Selvano/Selvano.h>
#include <Testes/TestSupport.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using Teste::pixelsEscuros;

TEST(SelvanoLook, FechadoEAberto)
{
    QWidget janela;
    janela.resize(260, 200);
    auto* s = new Selvano::Selvano(&janela);
    s->setGeometry(10, 10, 200, 30);
    s->setShowActionButton(true);
    s->AddItem(QStringLiteral("Digitação"), 0);
    s->AddItem(QStringLiteral("Musical"), 1);
    s->AddItem(QStringLiteral("Todos"), 2);
    s->setListIndex(2);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::setActiveWindow(&janela);

    const QImage fechado = s->grab().toImage();
    ASSERT_EQ(fechado.height(), 21);
    // The text sits left of the arrow button; the arrow's black pixels are on the button.
    const QRect seta = s->cmdSeta()->geometry();
    EXPECT_GT(pixelsEscuros(fechado, QRect(2, 2, seta.left() - 4, 17)), 20);
    const int setaEscura = pixelsEscuros(fechado, seta.adjusted(2, 2, -2, -2));
    EXPECT_GE(setaEscura, 7 * 4 / 2 + 12) << "the arrow picture";

    s->dcCombo(0)->showPopup();
    QAbstractItemView* v = s->dcCombo(0)->view();
    ASSERT_TRUE(v->isVisible());
    const QImage lista = v->window()->grab().toImage();
    EXPECT_EQ(v->model()->rowCount(), 3);
    EXPECT_GT(pixelsEscuros(lista, lista.rect()), 60) << "three names are drawn";
    s->dcCombo(0)->hidePopup();
}
