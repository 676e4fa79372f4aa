/*
 * Shows real CommandButtons in a window and checks the colours at chosen pixels of each look:
 * normal, hover, pressed, focused and disabled. It also checks a picture drawn over the face and a
 * fore colour taken from the application palette. The looks run in order on one button, and each
 * preparar builds on the state the previous one left. Pressed relies on the cursor that hover
 * moved onto b, and focused releases that press and moves the cursor away again.
 */
#include <Clavet/CommandButton.h>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using Clavet::CommandButton;

namespace {
// Expected colour at one button-local pixel.
struct Sonda
{
    int x, y;
    QColor cor;
};
} // namespace

// Grabs each look of a real button and checks its structural pixels.
TEST(CommandButtonLook, GrabbedLooks)
{
    QWidget janela;
    janela.resize(260, 140);
    auto* b = new CommandButton(&janela);
    b->setObjectName(QStringLiteral("cmdSalvar"));
    b->setGeometry(20, 20, 110, 34);
    b->setCaption(QStringLiteral("&Salvar"));
    b->setForeColor(0x000000);
    b->setForeHover(0x0050C0);
    // The second button takes the focus, so b starts unfocused. The cursor is parked at (250,130),
    // outside b's span of 20..130 by 20..54.
    auto* outro = new CommandButton(&janela);
    outro->setGeometry(20, 80, 110, 34);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::setActiveWindow(&janela);
    outro->setFocus();
    QTest::mouseMove(&janela, QPoint(250, 130));

    // R is the last column of the 110 px width, and B is the 34 px height, so B - 2 is the second
    // row from the bottom.
    const int R = 109, B = 34;
    const struct
    {
        const char* nome;
        std::function<void()> preparar;
        std::vector<Sonda> sondas;
    } looks[] = {
        {"normal",
         [] {},
         {{10, 0, QColor(0, 60, 116)},
          {10, 1, QColor(233, 233, 233)},
          {3, 3, QColor(255, 255, 253)}}},
        {"hover",
         [&] { QTest::mouseMove(b, QPoint(60, 5)); },
         {{10, 1, QColor(255, 240, 207)},
          {10, B - 2, QColor(229, 151, 0)},
          {10, 0, QColor(0, 60, 116)}}},
        {"pressed",
         [&] { QTest::mousePress(b, Qt::LeftButton, {}, QPoint(60, 5)); },
         {{10, 1, QColor(209, 204, 192)}, {10, B - 2, QColor(242, 241, 238)}}},
        {"focused",
         [&] {
             QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 5));
             QTest::mouseMove(&janela, QPoint(250, 130));
             b->setFocus();
             b->setCaption(b->Caption()); // a normal repaint after the left press
         },
         {{10, 1, QColor(206, 231, 251)},
          {2, B - 2, QColor(77, 125, 193)},
          {R, 10, QColor(0, 60, 116)},
          {R - 1, 10, QColor(158, 190, 239)}}},
        {"disabled",
         [&] { b->setEnabled(false); },
         {{10, 0, QColor(201, 199, 186)},
          {10, 10, QColor(245, 244, 234)},
          {0, 1, QColor(216, 213, 199)}}},
    };
    for (const auto& look : looks) {
        look.preparar();
        // Converting to RGB32 keeps alpha out of the colour comparisons. The saved file, named
        // after the look, plays no part in the checks.
        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        img.save(QStringLiteral("/tmp/clavet_%1.png").arg(QLatin1String(look.nome)));
        ASSERT_EQ(img.size(), QSize(110, 34));
        for (const Sonda& s : look.sondas)
            EXPECT_EQ(img.pixelColor(s.x, s.y), s.cor) << look.nome << " at " << s.x << "," << s.y;
    }
}

TEST(CommandButtonLook, PictureShowsOnTopOfTheFace)
{
    QWidget janela;
    auto* b = new CommandButton(&janela);
    b->setGeometry(0, 0, 79, 51);
    QPixmap p(16, 16);
    p.fill(QColor(200, 30, 30));
    b->setPicture(p);
    // With AlignPicture 0, the picture's colour shows at (8,8), inside its 16x16 area, while the
    // frame's top row at (40,0) keeps the frame colour.
    b->setAlignPicture(0);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage img = b->grab().toImage();
    img.save(QStringLiteral("/tmp/clavet_figura.png"));
    EXPECT_EQ(img.pixelColor(8, 8), QColor(200, 30, 30));
    EXPECT_EQ(img.pixelColor(40, 0), QColor(0, 60, 116));
}

TEST(CommandButtonLook, SystemForeColourUsesItsCurrentValue)
{
    // The palette is swapped for one whose ButtonText is a distinct colour, and restored at the
    // end. The inner block destroys the window before the restore happens.
    const QPalette antes = QApplication::palette();
    QPalette p = antes;
    p.setColor(QPalette::ButtonText, QColor(1, 2, 250));
    QApplication::setPalette(p);
    {
        QWidget janela;
        auto* b = new CommandButton(&janela);
        b->setGeometry(0, 0, 160, 40);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(22);
        f.setBold(true);
        b->setFont(f);
        b->setCaption(QStringLiteral("MMMM"));
        b->setForeColor(Com::CorSistema::TextoBotao);
        const QImage img = b->superficie();
        // The test passes if at least one pixel of the surface has exactly the palette colour,
        // showing that the system colour was resolved from the current palette.
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(1, 2, 250);
        EXPECT_GT(n, 0);
    }
    QApplication::setPalette(antes);
}
