// What the combo looks like, closed and open; the grabs are saved for a person to look at.
#include <Clavet/CommandButton.h>
#include <Selvano/Selvano.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int pixelsEscuros(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(img.pixel(x, y)) < 80;
    return n;
}

} // namespace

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
    fechado.save(QDir::temp().filePath(QStringLiteral("selvano_fechado.png")));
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
    lista.save(QDir::temp().filePath(QStringLiteral("selvano_lista.png")));
    EXPECT_EQ(v->model()->rowCount(), 3);
    EXPECT_GT(pixelsEscuros(lista, lista.rect()), 60) << "three names are drawn";
    // The list is a window of its own: paint it where it stands over the host's grab.
    QImage aberto = janela.grab().toImage();
    {
        QPainter p(&aberto);
        p.drawImage(janela.mapFromGlobal(v->window()->geometry().topLeft()), lista);
    }
    aberto.save(QDir::temp().filePath(QStringLiteral("selvano_aberto.png")));
    s->dcCombo(0)->hidePopup();
}
