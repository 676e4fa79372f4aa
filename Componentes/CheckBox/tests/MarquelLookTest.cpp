/*
 * Grabs a Marquel box in each visual state and checks two things: its glyph pixels match the check
 * box resource exactly, and the caption area shows the back colour. The first test walks one box
 * through normal, hover, pressed, focused and disabled by moving the mouse and focus in order.
 * Each step builds on the state the step before it left. The second test checks the option glyph's
 * green dot and that the glyph moves to the right edge under right-to-left layout.
 */
#include <Marquel/Marquel.h>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using Caixa = Marquel::Marquel;

namespace {

// The glyph's 13 x 13 pixels in a grab equal the resource's (opaque check box glyphs).
void conferirGlifo(const QImage& tela, QPoint onde, const QString& nome)
{
    // Both images are converted to RGB32 so that pixel() returns comparable values for the grab
    // and the resource.
    const QImage glifo =
        Marquel::cCheckBox::glifo(nome).toImage().convertToFormat(QImage::Format_RGB32);
    // Counts every mismatched pixel instead of stopping at the first one, so a failure shows how
    // many of the 169 differ.
    int diferentes = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            diferentes += tela.pixel(onde.x() + x, onde.y() + y) != glifo.pixel(x, y);
    EXPECT_EQ(diferentes, 0) << nome.toStdString();
}

} // namespace

TEST(MarquelLook, GrabbedLooks)
{
    QWidget janela;
    janela.resize(320, 120);
    auto* c = new Caixa(&janela);
    c->setGeometry(10, 10, 265, 25);
    c->setCaption(QStringLiteral("&Lembrar a senha"));
    c->setValue(true);
    auto* longe = new QWidget(&janela);
    longe->setGeometry(10, 80, 100, 30);
    janela.show();
    // The window must be exposed and active before focus and mouse moves take effect. Focus and
    // the pointer are then parked on longe so the first grab has neither hover nor focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::setActiveWindow(&janela);
    longe->setFocus();
    QTest::mouseMove(longe, QPoint(5, 5));

    // Each preparar runs on top of the state the one before it left, so the order matters. Pressed
    // keeps the hover, and focused first releases the button at (50, 200), outside the box, so no
    // click changes the value.
    const struct
    {
        const char* nome;
        std::function<void()> preparar;
        const char* glifo;
    } looks[] = {
        {"normal", [] {}, "0_2101"},
        {"hover", [&] { QTest::mouseMove(c, QPoint(50, 12)); }, "0_2201"},
        {"pressed", [&] { QTest::mousePress(c, Qt::LeftButton, {}, QPoint(50, 12)); }, "0_2301"},
        {"focused",
         [&] {
             QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(50, 200));
             QTest::mouseMove(longe, QPoint(5, 5));
             janela.setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab key
             c->setFocus(Qt::TabFocusReason);
         },
         "0_2101"},
        {"disabled", [&] { c->setEnabled(false); }, "0_2001"},
    };
    for (const auto& look : looks) {
        look.preparar();
        const QImage img = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        img.save(QStringLiteral("/tmp/marquel_%1.png").arg(QLatin1String(look.nome)));
        // (0, 6) is where this 25-pixel-high box puts its glyph: at the left edge, six pixels
        // down.
        conferirGlifo(img, QPoint(0, 6), QString::fromLatin1(look.glifo));
        // The caption is drawn right of the glyph, on the back colour.
        EXPECT_EQ(img.pixelColor(16, 1), Com::resolverCorOle(c->BackColor())) << look.nome;
    }
}

TEST(MarquelLook, OptionBoxAndRightAlignment)
{
    QWidget janela;
    auto* c = new Caixa(&janela);
    c->setGeometry(0, 0, 200, 25);
    c->setCheckBoxType(Marquel::type_OptionButton);
    c->setCaption(QStringLiteral("Opção"));
    c->setValue(true);
    c->setBackColor(0xFFFFFF);
    auto* d = new Caixa(&janela);
    d->setGeometry(0, 40, 200, 25);
    d->setLayoutDirection(Qt::RightToLeft);
    d->setCaption(QStringLiteral("À direita"));
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage opcao = c->grab().toImage();
    opcao.save(QStringLiteral("/tmp/marquel_opcao.png"));
    // The option glyph's centre is its green dot.
    const QColor centro = opcao.pixelColor(6, 6 + 6);
    EXPECT_GT(centro.green(), 120);
    EXPECT_LT(centro.red(), 120);
    const QImage direita = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
    direita.save(QStringLiteral("/tmp/marquel_direita.png"));
    // Right-to-left layout puts the 13-pixel glyph flush right: x = 200 − 13 = 187. Box d is
    // unchecked, so the expected glyph is the enabled, unchecked one.
    conferirGlifo(direita, QPoint(200 - 13, 6), QStringLiteral("0_2100"));
}
