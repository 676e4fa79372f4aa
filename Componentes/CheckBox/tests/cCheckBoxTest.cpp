/*
 * Checks several parts of cCheckBox: how it names glyphs from box type, draw state, enabled flag
 * and value; that each named glyph exists at ratios 1 and 2; and where the glyph sits in a box. It
 * also checks how the class hooks window events through an EventHookRegistry, and, through a
 * Marquel's desenho(), which glyph is painted as hover, press, focus and enabled change. A name is
 * the type, an underscore and a four-digit code, as the GlyphNames table lists them.
 */
#include <Marquel/EventHookRegistry.h>
#include <Marquel/Marquel.h>
#include <Marquel/cCheckBox.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace Marquel;

TEST(cCheckBox, GlyphNames)
{
    const struct
    {
        int tipo;
        ChkDrawState estado;
        bool habilitado;
        int valor;
        const char* nome;
    } casos[] = {
        {0, eDrawNormal, true, 1, "0_2101"},   {0, eDrawRaised, true, 1, "0_2201"},
        {0, eDrawPressed, true, 1, "0_2301"},  {0, eDrawNormal, true, 0, "0_2100"},
        {0, eDrawNormal, true, 2, "0_2102"},   {0, eDrawDisabled, false, 1, "0_2001"},
        {0, eDrawNormal, false, 2, "0_2002"},  {1, eDrawDisabled, false, 0, "1_2000"},
        {1, eDrawNormal, false, 0, "1_2000"},  {1, eDrawRaised, true, 1, "1_2201"},
        {1, eDrawDisabled, true, 1, "1_2101"}, // the box's own state picks the row
        {1, eDrawNormal, true, 2, "1_2102"},   // no such glyph: nothing is drawn
    };
    for (const auto& c : casos)
        EXPECT_EQ(cCheckBox::nomeGlifo(c.tipo, c.estado, c.habilitado, c.valor),
                  QString::fromLatin1(c.nome));
}

TEST(cCheckBox, EveryGlyphIsInTheResources)
{
    // Check box glyphs are 13 x 13 for values 0 to 2 in every row. Option glyphs are 15 x 15 for
    // values 0 and 1, and value 2 has none, so glifo returns a null pixmap.
    for (int linha : {2000, 2100, 2200, 2300}) {
        for (int v = 0; v <= 2; ++v) {
            const QPixmap caixa = cCheckBox::glifo(QStringLiteral("0_%1").arg(linha + v));
            EXPECT_EQ(caixa.size(), QSize(13, 13)) << linha + v;
        }
        for (int v = 0; v <= 1; ++v) {
            const QPixmap opcao = cCheckBox::glifo(QStringLiteral("1_%1").arg(linha + v));
            EXPECT_EQ(opcao.size(), QSize(15, 15)) << linha + v;
        }
        EXPECT_TRUE(cCheckBox::glifo(QStringLiteral("1_%1").arg(linha + 2)).isNull());
    }
}

TEST(cCheckBox, EveryGlyphHasATwiceAsFineOneForScaledScreens)
{
    for (int linha : {2000, 2100, 2200, 2300}) {
        for (int tipo : {0, 1}) {
            // v <= 2 - tipo gives values 0 to 2 for check boxes and 0 to 1 for option boxes.
            for (int v = 0; v <= 2 - tipo; ++v) {
                const QString nome = QStringLiteral("%1_%2").arg(tipo).arg(linha + v);
                const QPixmap um = cCheckBox::glifo(nome);
                const QPixmap dois = cCheckBox::glifo(nome, 2);
                EXPECT_EQ(dois.devicePixelRatio(), 2) << nome.toStdString();
                EXPECT_EQ(dois.size(), um.size() * 2) << nome.toStdString();
                EXPECT_EQ(dois.deviceIndependentSize(), QSizeF(um.size())) << nome.toStdString();
                // A ratio of 1.5 is served with the ratio-2 pixmap.
                EXPECT_EQ(cCheckBox::glifo(nome, 1.5).devicePixelRatio(), 2);
            }
        }
    }
    EXPECT_TRUE(cCheckBox::glifo(QStringLiteral("1_2102"), 2).isNull());
}

TEST(cCheckBox, TheFineGlyphKeepsTheFrameAndTheMarkSharp)
{
    // The ticked box: its frame and the tick cover exactly two device pixels per glyph pixel.
    const QImage um =
        cCheckBox::glifo(QStringLiteral("0_2101")).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dois = cCheckBox::glifo(QStringLiteral("0_2101"), 2)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    // (6, 0) lies on the frame's top edge and (5, 8) on the tick. The assert makes sure the frame
    // colour differs from the inside, so the checks below can tell them apart.
    const QRgb moldura = um.pixel(6, 0);
    const QRgb marca = um.pixel(5, 8);
    ASSERT_NE(moldura, um.pixel(6, 1));
    // In the 26 x 26 fine glyph, device columns 0, 1 and 25 hold the frame colour on every row.
    // Column 2 must not hold it on rows 2 to 23, inside the top and bottom frame lines.
    for (int y = 0; y < 26; ++y) {
        EXPECT_EQ(dois.pixel(0, y), moldura) << y;
        EXPECT_EQ(dois.pixel(1, y), moldura) << y;
        if (y >= 2 && y < 24) {
            EXPECT_NE(dois.pixel(2, y), moldura) << y; // the frame is one glyph pixel wide
        }
        EXPECT_EQ(dois.pixel(25, y), moldura) << y;
    }
    // Every tick pixel is a full 2 x 2 block of the tick's colour.
    int marcas = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            if (um.pixel(x, y) != marca)
                continue;
            ++marcas;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    EXPECT_EQ(dois.pixel(2 * x + dx, 2 * y + dy), marca) << x << "," << y;
        }
    EXPECT_EQ(marcas, 21); // seven columns of three
}

TEST(cCheckBox, GlyphPlace)
{
    const struct
    {
        int largura, twips;
        bool direita;
        QPoint esperado;
    } casos[] = {{265, 375, false, {0, 6}}, {265, 360, false, {0, 6}}, {265, 390, false, {0, 6}},
                 {265, 405, false, {0, 7}}, {100, 195, false, {0, 0}}, {265, 375, true, {252, 6}}};
    for (const auto& c : casos)
        EXPECT_EQ(cCheckBox::posicaoGlifo(c.largura, c.twips, c.direita), c.esperado) << c.twips;
}

TEST(cCheckBox, HooksNineEventsAndCanHookAgain)
{
    // MakeCheckBox hooks nine events on a box. Calling it again on the same box keeps nine, moving
    // it to another box releases the first box's hooks, and passing nullptr leaves no window
    // hooked.
    EventHookRegistry registro;
    cCheckBox desenho(&registro);
    QCheckBox caixa;
    desenho.MakeCheckBox(&caixa);
    EXPECT_EQ(registro.WindowHookCount(&caixa), 9);
    desenho.MakeCheckBox(&caixa);
    EXPECT_EQ(registro.WindowHookCount(&caixa), 9);
    QCheckBox outra;
    desenho.MakeCheckBox(&outra);
    EXPECT_EQ(registro.WindowHookCount(&caixa), 0);
    EXPECT_EQ(registro.WindowHookCount(&outra), 9);
    EXPECT_EQ(desenho.MsgResponse(), emrPreprocess); // no timer being dispatched
    desenho.MakeCheckBox(nullptr);
    EXPECT_EQ(registro.janelasEnganchadas(), 0);
}

namespace {
QString glifoPintado(Marquel::Marquel* m)
{
    m->grab(); // paints, and the glyph goes on top
    // ultimoGlifo reports what the last paint drew, so the grab must come first.
    return m->desenho().ultimoGlifo();
}
} // namespace

TEST(cCheckBox, StateFollowsHoverPressAndLeave)
{
    QWidget janela;
    janela.resize(400, 120);
    auto* m = new Marquel::Marquel(&janela);
    m->move(10, 10);
    auto* outro = new QWidget(&janela);
    outro->setGeometry(10, 60, 200, 40);
    m->setValue(true);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // Parks the pointer off m so the first paint has no hover.
    QTest::mouseMove(outro, QPoint(5, 5));

    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2101"));
    QTest::mouseMove(m, QPoint(40, 10));
    EXPECT_TRUE(m->desenho().hover());
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2201"));
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2301"));
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(40, 200)); // outside: no click
    EXPECT_TRUE(m->Value());
    QTest::mouseMove(outro, QPoint(5, 5));
    EXPECT_FALSE(m->desenho().hover());
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2101"));

    m->setCheckBoxType(type_OptionButton);
    m->setValue(false);
    m->setEnabled(false);
    EXPECT_TRUE(m->desenho().desabilitado());
    // Type, value and enabled all change before the paint: an unchecked, disabled option box
    // paints 1_2000.
    EXPECT_EQ(glifoPintado(m), QStringLiteral("1_2000"));
}

TEST(cCheckBox, HoverComesWithTheEnterEventAndGoesWithTheLeaveEvent)
{
    QWidget janela;
    auto* m = new Marquel::Marquel(&janela);
    m->setValue(true);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QPointF onde(40, 10);
    // Enter and Leave events are sent directly, without moving the pointer, so hover is shown to
    // follow those events alone.
    QEnterEvent entra(onde, onde, m->mapToGlobal(onde));
    QApplication::sendEvent(m, &entra);
    EXPECT_TRUE(m->desenho().hover());
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2201"));
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(m, &sai);
    EXPECT_FALSE(m->desenho().hover());
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2101"));
}

TEST(cCheckBox, FocusIsKeptWithoutChangingTheGlyph)
{
    QWidget janela;
    auto* m = new Marquel::Marquel(&janela);
    // Hover comes with the enter event: keep the pointer off the window.
    janela.move(300, 300);
    QCursor::setPos(5, 5);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::setActiveWindow(&janela);
    m->setFocus();
    EXPECT_TRUE(m->desenho().foco());
    // Focus sets foco(), but the painted glyph stays the unchecked normal one.
    EXPECT_EQ(glifoPintado(m), QStringLiteral("0_2100"));
    m->clearFocus();
    EXPECT_FALSE(m->desenho().foco());
}
