/*
 * Checks the balloon tooltips that replace the standard tooltip of command buttons. The tests
 * cover the balloon's size and place from its text and the cursor, and how the first show of a
 * button moves the window's tooltip texts into balloons. They also cover how a hover request and a
 * leave show and hide a balloon, and when no balloon is made. Balloons are found by their parent
 * widget in the registry BalloonToolTip::criados().
 */
#include <Clavet/BalloonToolTip.h>
#include <Clavet/CommandButton.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using Clavet::BalloonToolTip;
using Clavet::CommandButton;

namespace {

// Collects the registered balloons whose parent is dono; a balloon is parented to the button whose
// show created it, which need not be the button it describes.
QList<BalloonToolTip*> balloesDe(const QWidget* dono)
{
    QList<BalloonToolTip*> r;
    for (BalloonToolTip* b : BalloonToolTip::criados())
        if (b->parentWidget() == dono)
            r << b;
    return r;
}

// Builds a button named nome with dica as its standard tooltip; an invalid indice sets no "Index"
// property, so the button is not an element of a control array.
CommandButton* botao(QWidget* pai, const QString& nome, const QString& dica, QVariant indice = {})
{
    auto* b = new CommandButton(pai);
    b->setObjectName(nome);
    if (indice.isValid())
        b->setProperty("Index", indice);
    b->setToolTip(dica);
    return b;
}

} // namespace

TEST(BalloonToolTip, GeometryIsBelowTheCursorAroundTheText)
{
    // The expected rect starts 2 pixels left of and 20 below the cursor at (100, 200), and is 16
    // wider and 24 taller than the 50 x 13 text.
    EXPECT_EQ(BalloonToolTip::geometria(QPoint(100, 200), QSize(50, 13)), QRect(98, 220, 66, 37));
    const QFontMetrics fm(BalloonToolTip::fonte());
    const QSize uma = BalloonToolTip::tamanhoTexto(QStringLiteral("Salvar o exercício"));
    EXPECT_EQ(uma.width(), fm.horizontalAdvance(QStringLiteral("Salvar o exercício")));
    // A line break makes two lines; long lines are never wrapped.
    const QSize duas = BalloonToolTip::tamanhoTexto(QStringLiteral("Salvar\no exercício"));
    EXPECT_GE(duas.height(), 2 * fm.height() - 1);
    const QString longa(300, QLatin1Char('x'));
    EXPECT_EQ(BalloonToolTip::tamanhoTexto(longa).height(), uma.height());
    EXPECT_EQ(BalloonToolTip::fonte().pixelSize(), 13);
}

TEST(BalloonToolTip, ShowTakesTheHostsTextAndReplacesTheStandardTip)
{
    QWidget janela;
    CommandButton* ok = botao(&janela, QStringLiteral("cmdOK"), QStringLiteral("Confirma"));
    auto* rotulo = new QLabel(QStringLiteral("nome"), &janela);
    rotulo->setToolTip(QStringLiteral("do rótulo"));
    auto* semNome = new QLabel(&janela);
    semNome->setToolTip(QStringLiteral("sem nome"));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

    // Showing the window made exactly one balloon for cmdOK, took its text from the standard
    // tooltip and cleared that tooltip.
    const QList<BalloonToolTip*> criados = balloesDe(ok);
    ASSERT_EQ(criados.size(), 1);
    EXPECT_EQ(criados.at(0)->texto(), QStringLiteral("Confirma"));
    EXPECT_EQ(criados.at(0)->ferramenta(), ok);
    EXPECT_EQ(ok->ToolTipText(), QStringLiteral("Confirma"));
    EXPECT_TRUE(ok->toolTip().isEmpty());
    EXPECT_EQ(rotulo->toolTip(), QStringLiteral("do rótulo")); // other names stay untouched
    EXPECT_EQ(semNome->toolTip(), QStringLiteral("sem nome"));

    // The hover request shows the balloon, never the standard tooltip.
    const QPoint cursor = ok->mapToGlobal(QPoint(10, 10));
    QHelpEvent pedido(QEvent::ToolTip, QPoint(10, 10), cursor);
    QApplication::sendEvent(ok, &pedido);
    BalloonToolTip* balao = criados.at(0);
    EXPECT_TRUE(balao->isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(balao->geometry(),
              BalloonToolTip::geometria(cursor,
                                        BalloonToolTip::tamanhoTexto(QStringLiteral("Confirma"))));
    // Pixel (0, 0) is the dark border and (3, 3) is already the palette's tooltip base; the grab
    // is also written under /tmp and never read back.
    const QImage img = balao->grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(64, 64, 64));
    EXPECT_EQ(img.pixelColor(3, 3), balao->palette().color(QPalette::ToolTipBase));
    img.save(QStringLiteral("/tmp/clavet_balao.png"));

    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(ok, &saida);
    EXPECT_FALSE(balao->isVisible());

    // A later show finds the texts already taken: no new tip.
    ok->hide();
    ok->show();
    EXPECT_EQ(balloesDe(ok).size(), 1);
    EXPECT_TRUE(ok->ToolTipText().isEmpty());
}

TEST(BalloonToolTip, ControlArrayFirstElementAttachesEveryTip)
{
    QWidget janela;
    CommandButton* elementos[3];
    const char* dicas[] = {"Mínimo", "Anelar", "Médio"};
    for (int i = 0; i < 3; ++i) {
        // All three share one name and differ only by Index, and all start hidden so that element
        // 1 is the first to be shown.
        elementos[i] = botao(&janela, QStringLiteral("cmdPosDedo"), QString::fromUtf8(dicas[i]), i);
        elementos[i]->hide();
    }
    janela.show();
    elementos[1]->show();
    // Element 1, shown first, owns all three balloons, listed in Index order, each pointing at its
    // own element and text.
    const QList<BalloonToolTip*> criados = balloesDe(elementos[1]);
    ASSERT_EQ(criados.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(criados.at(i)->ferramenta(), elementos[i]);
        EXPECT_EQ(criados.at(i)->texto(), QString::fromUtf8(dicas[i]));
    }
    elementos[0]->show();
    elementos[2]->show();
    EXPECT_TRUE(balloesDe(elementos[0]).isEmpty());
    EXPECT_TRUE(balloesDe(elementos[2]).isEmpty());
}

TEST(BalloonToolTip, DesignTimeCreatesNoTip)
{
    QWidget janela;
    auto* b = new CommandButton(&janela);
    // User mode off is design time: showing must keep the standard tooltip and make no balloon.
    b->setUserMode(false);
    b->setObjectName(QStringLiteral("cmdOK"));
    b->setToolTip(QStringLiteral("Confirma"));
    janela.show();
    EXPECT_TRUE(balloesDe(b).isEmpty());
    EXPECT_EQ(b->toolTip(), QStringLiteral("Confirma"));
}

TEST(BalloonToolTip, TipsGoWithTheirOwner)
{
    QWidget janela;
    CommandButton* b = botao(&janela, QStringLiteral("cmdOK"), QStringLiteral("Confirma"));
    janela.show();
    const int antes = int(BalloonToolTip::criados().size());
    // Deleting the button takes exactly one balloon out of the registry.
    delete b;
    EXPECT_EQ(int(BalloonToolTip::criados().size()), antes - 1);
}
