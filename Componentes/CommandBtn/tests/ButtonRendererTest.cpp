/*
 * Checks the pixels ButtonRenderer::render paints for a ButtonLook. It covers the gradient and
 * solid faces, the pressed, disabled, hover and focus borders, and the caption colour and place.
 * It also covers the window region that cuts the corners and drawing at device pixel ratios 2 and
 * 1.5. Expected colours are probed at single points, and whole images are scanned where a colour
 * must be absent or a ratio must add no colours.
 */
#include <Clavet/ButtonRenderer.h>

#include <QSet>

#include <gtest/gtest.h>

using Clavet::ButtonLook;
using Clavet::ButtonRenderer;

namespace {

QColor em(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

// A look of the given size with every other field at its default; for the 75 x 23 face the right
// column is x = 74 and the bottom frame row y = 22.
ButtonLook aparencia(int w = 75, int h = 23)
{
    ButtonLook l;
    l.tamanho = QSize(w, h);
    return l;
}

// Counts pixels of exactly this colour; a zero count proves a state paints no frame, border or
// caption of that colour.
int contar(const QImage& img, const QColor& cor)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == cor;
    return n;
}

struct Sonda
{
    int x, y;
    QColor cor;
};

// Compares each probe with the image, naming the state and the point on a mismatch.
void conferir(const QImage& img, std::initializer_list<Sonda> sondas, const char* estado)
{
    for (const Sonda& s : sondas)
        EXPECT_EQ(em(img, s.x, s.y), s.cor) << estado << " at " << s.x << "," << s.y;
}

// The one-pixel frame colour, expected along every edge of an enabled face.
const QColor kMoldura(0, 60, 116);

} // namespace

TEST(ButtonRenderer, GradientFaceWithShadingAndFrame)
{
    ButtonRenderer r;
    const QImage img = r.render(aparencia());
    // R is the last column of the 75-pixel width and B the height, so B - 1 is the bottom frame
    // row.
    const int R = 74, B = 23;
    conferir(img,
             {{10, 0, kMoldura},
              {0, 10, kMoldura},
              {R, 10, kMoldura},
              {10, B - 1, kMoldura},
              {0, 1, QColor(122, 149, 168)},
              {1, 1, QColor(37, 87, 131)},
              {R - 1, B - 2, QColor(37, 87, 131)},
              {10, 1, QColor(233, 233, 233)}, // rows 1 and 2 keep the background
              {10, 2, QColor(233, 233, 233)},
              {10, 3, QColor(255, 255, 253)},
              {10, 4, QColor(253, 253, 251)},
              {10, 10, QColor(241, 241, 239)},
              {10, B - 4, QColor(236, 235, 230)},
              {10, B - 3, QColor(226, 223, 214)},
              {10, B - 2, QColor(214, 208, 197)}},
             "normal");
}

TEST(ButtonRenderer, GradientChannelsStopAtZero)
{
    ButtonRenderer r;
    ButtonLook l = aparencia();
    // Each gradient row from row 3 down takes 2 off every channel: 255 gives 253 then 251, 128
    // gives 126 then 124, and red 1 would go below zero so it stays at 0.
    l.faceColor = QColor(1, 128, 255);
    const QImage img = r.render(l);
    conferir(
        img,
        {{10, 3, QColor(1, 128, 255)}, {10, 4, QColor(0, 126, 253)}, {10, 5, QColor(0, 124, 251)}},
        "gradient");
}

TEST(ButtonRenderer, SolidFaceLeavesItsColourAsBackground)
{
    ButtonRenderer r;
    ButtonLook l = aparencia();
    l.faceType = 1;
    l.faceColor = QColor(10, 200, 30);
    const QImage solido = r.render(l);
    conferir(solido,
             {{10, 1, QColor(10, 200, 30)}, {10, 12, QColor(10, 200, 30)}, {10, 0, kMoldura}},
             "solid");
    // The solid render leaves its face colour as the renderer's back colour, and the same renderer
    // carries it into the next gradient render.
    EXPECT_EQ(r.backColor(), QColor(10, 200, 30));
    l.faceType = 0;
    const QImage gradiente = r.render(l);
    // Rows 1 and 2 now show the face colour instead of the starting grey.
    conferir(gradiente, {{10, 1, QColor(10, 200, 30)}, {10, 2, QColor(10, 200, 30)}},
             "after solid");
}

TEST(ButtonRenderer, PressedFaceBands)
{
    ButtonRenderer r;
    ButtonLook l = aparencia();
    // Pressing changes the inner bands only; the frame and the corner shading at (1, 1) stay as on
    // the normal face.
    l.pressionado = true;
    const QImage img = r.render(l);
    const int B = 23;
    conferir(img,
             {{10, 1, QColor(209, 204, 192)},
              {10, 2, QColor(220, 216, 207)},
              {10, 3, QColor(226, 225, 218)},
              {10, 4, QColor(226, 225, 218)},
              {10, 5, QColor(225, 224, 217)},
              {10, 12, QColor(225, 224, 217)},
              {73, 12, QColor(225, 224, 217)},
              {10, B - 3, QColor(234, 233, 227)},
              {10, B - 2, QColor(242, 241, 238)},
              {10, 0, kMoldura},
              {1, 1, QColor(37, 87, 131)}},
             "pressed");
}

TEST(ButtonRenderer, DisabledFaceHasNoFrameNorBorder)
{
    ButtonRenderer r;
    ButtonLook l = aparencia();
    // Disabled wins over hover, focus and pressing: frame and corners turn grey and the hover
    // border colour appears nowhere.
    l.enabled = false;
    l.hover = true;
    l.foco = true;
    l.pressionado = true;
    const QImage img = r.render(l);
    const int R = 74, B = 23;
    const QColor escuro(216, 213, 199), claro(234, 233, 222);
    conferir(img,
             {{10, 10, QColor(245, 244, 234)},
              {10, 0, QColor(201, 199, 186)},
              {0, 10, QColor(201, 199, 186)},
              {0, 1, escuro},
              {1, 1, escuro},
              {1, 0, escuro},
              {1, 2, claro},
              {2, 1, claro},
              {R, 1, escuro},
              {R - 2, 1, claro},
              {1, B - 1, escuro},
              {2, B - 2, claro},
              {R - 1, B - 1, escuro},
              {R - 1, B - 3, claro}},
             "disabled");
    EXPECT_EQ(contar(img, kMoldura), 0);
    EXPECT_EQ(contar(img, QColor(255, 240, 207)), 0);
}

TEST(ButtonRenderer, HoverBorderColourSteps)
{
    ButtonRenderer r;
    // A height of 40 makes the sides long enough to see where the colour steps stop.
    ButtonLook l = aparencia(75, 40);
    l.hover = true;
    l.foco = true; // hover wins over focus
    const QImage img = r.render(l);
    const int R = 74, B = 40;
    conferir(img,
             {{5, 1, QColor(255, 240, 207)},
              {5, 2, QColor(253, 216, 137)},
              {1, 2, QColor(254, 223, 154)},
              {R - 1, 2, QColor(254, 223, 154)},
              {1, 3, QColor(253, 220, 147)},
              {1, 30, QColor(238, 175, 42)}, // the outer side stops after 16 steps
              {2, 3, QColor(252, 210, 121)},
              {R - 2, 3, QColor(252, 210, 121)},
              {2, 30, QColor(243, 174, 49)}, // the inner side stops after 9 steps
              {10, B - 3, QColor(243, 174, 49)},
              {10, B - 2, QColor(229, 151, 0)},
              {10, 0, kMoldura}},
             "hover");
    // No pixel has the focus border's first colour, so no focus border is drawn under the hover
    // one.
    EXPECT_EQ(contar(img, QColor(206, 231, 251)), 0);
}

TEST(ButtonRenderer, FocusBorderColourSteps)
{
    ButtonRenderer r;
    ButtonLook l = aparencia(75, 40);
    l.foco = true;
    const QImage img = r.render(l);
    const int R = 74, B = 40;
    // The focus sides are two pixels wide from row 3, with the gradient already at x = 3; the
    // bottom row uses another colour at x = 2 and R - 2 than in the middle.
    conferir(img,
             {{5, 1, QColor(206, 231, 251)},
              {5, 2, QColor(188, 212, 246)},
              {1, 3, QColor(186, 211, 246)},
              {2, 3, QColor(186, 211, 246)},
              {R - 2, 3, QColor(186, 211, 246)},
              {R - 1, 3, QColor(186, 211, 246)},
              {3, 3, QColor(255, 255, 253)},  // the gradient shows inside the 2-pixel sides
              {1, 30, QColor(110, 154, 227)}, // stops after 19 steps
              {10, B - 3, QColor(110, 154, 227)},
              {2, B - 2, QColor(77, 125, 193)},
              {10, B - 2, QColor(97, 125, 229)},
              {R - 2, B - 2, QColor(77, 125, 193)}},
             "focus");
}

TEST(ButtonRenderer, CaptionColourFollowsState)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(20);
    fonte.setBold(true);
    const QColor vermelho(200, 0, 0), verde(0, 150, 0), cinza(161, 161, 146);
    struct Caso
    {
        bool enabled, hover;
        QColor presente;
        std::vector<QColor> ausentes;
    };
    // Each case names the one colour the caption must show and the two that must not appear: hover
    // picks foreHover, disabled a fixed grey whatever the hover.
    const Caso casos[] = {{true, false, vermelho, {verde, cinza}},
                          {true, true, verde, {vermelho, cinza}},
                          {false, false, cinza, {vermelho, verde}},
                          {false, true, cinza, {vermelho, verde}}};
    // A fresh renderer per case, since a renderer carries state from one render to the next.
    for (const Caso& c : casos) {
        ButtonRenderer r;
        ButtonLook l = aparencia(120, 40);
        l.caption = QStringLiteral("MMMM");
        l.font = fonte;
        l.foreColor = vermelho;
        l.foreHover = verde;
        l.enabled = c.enabled;
        l.hover = c.hover;
        const QImage img = r.render(l);
        EXPECT_GT(contar(img, c.presente), 0) << c.enabled << c.hover;
        for (const QColor& a : c.ausentes)
            EXPECT_EQ(contar(img, a), 0) << c.enabled << c.hover;
    }
}

TEST(ButtonRenderer, CustomCaptionStaysRightAndBelowItsPosition)
{
    ButtonRenderer r;
    ButtonLook l = aparencia(120, 40);
    l.caption = QStringLiteral("MMMMMMMMMMMMMMMM"); // wider than the room: wraps, never left
    l.foreColor = QColor(200, 0, 0);
    // Alignment 9 is custom: no caption pixel may lie left of x = 60 or above y = 12.
    l.alignCaption = 9;
    l.captionPosX = 60;
    l.captionPosY = 12;
    const QImage img = r.render(l);
    int minX = img.width(), minY = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == l.foreColor) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
            }
    // At least one caption pixel was found, so minX and minY are real coordinates.
    ASSERT_LT(minX, img.width());
    EXPECT_GE(minX, 60);
    EXPECT_GE(minY, 12);
}

TEST(ButtonRenderer, WindowRegionLeavesOutTheFourCorners)
{
    for (const QSize s : {QSize(75, 23), QSize(3, 3), QSize(200, 51)}) {
        const QRegion r = ButtonRenderer::regiaoJanela(s);
        const int w = s.width(), h = s.height();
        int area = 0;
        for (const QRect& q : r)
            area += q.width() * q.height();
        // Only the four corner pixels are cut: a 3 x 3 region keeps 5 of its 9 pixels, and the
        // pixels next to each corner stay in.
        EXPECT_EQ(area, w * h - 4) << w << "x" << h;
        for (const QPoint p :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_FALSE(r.contains(p));
        for (const QPoint p :
             {QPoint(1, 0), QPoint(0, 1), QPoint(w - 2, h - 1), QPoint(w - 1, h - 2)})
            EXPECT_TRUE(r.contains(p));
    }
}

TEST(ButtonRenderer, AtRatioTwoEachPixelOfTheFaceIsTwoByTwoDevicePixels)
{
    const struct
    {
        const char* estado;
        bool enabled, pressionado, hover, foco;
    } estados[] = {{"normal", true, false, false, false},
                   {"hover", true, false, true, false},
                   {"focus", true, false, false, true},
                   {"pressed", true, true, false, false},
                   {"disabled", false, false, false, false}};
    for (const auto& e : estados) {
        ButtonLook l = aparencia(75, 23);
        l.enabled = e.enabled;
        l.pressionado = e.pressionado;
        l.hover = e.hover;
        l.foco = e.foco;
        const QImage um = ButtonRenderer().render(l);
        l.razao = 2;
        const QImage dois = ButtonRenderer().render(l);
        ASSERT_EQ(dois.devicePixelRatio(), 2) << e.estado;
        ASSERT_EQ(dois.size(), QSize(150, 46)) << e.estado;
        EXPECT_EQ(dois.deviceIndependentSize(), QSizeF(75, 23)) << e.estado;
        // No blending: the one-pixel frame is exactly two device pixels of its own colour.
        int diferentes = 0;
        // Device pixel (x, y) must equal logical pixel (x / 2, y / 2) by integer division, so the
        // 150 x 46 image is the 75 x 23 face with each pixel doubled.
        for (int y = 0; y < dois.height(); ++y)
            for (int x = 0; x < dois.width(); ++x)
                diferentes += dois.pixel(x, y) != um.pixel(x / 2, y / 2);
        EXPECT_EQ(diferentes, 0) << e.estado;
        // Device rows 0 and 1 are the top frame and row 2 is not.
        EXPECT_EQ(em(dois, 20, 0), em(um, 10, 0)) << e.estado;
        EXPECT_EQ(em(dois, 20, 1), em(um, 10, 0)) << e.estado;
        EXPECT_NE(em(dois, 20, 2), em(um, 10, 0)) << e.estado;
    }
}

TEST(ButtonRenderer, AtRatioOneAndAHalfTheFaceKeepsItsOwnColoursOnly)
{
    ButtonLook l = aparencia(75, 23);
    l.hover = true;
    const QImage um = ButtonRenderer().render(l);
    QSet<QRgb> cores;
    for (int y = 0; y < um.height(); ++y)
        for (int x = 0; x < um.width(); ++x)
            cores.insert(um.pixel(x, y));
    l.razao = 1.5;
    const QImage img = ButtonRenderer().render(l);
    EXPECT_EQ(img.devicePixelRatio(), 1.5);
    // 75 x 1.5 = 112.5 and 23 x 1.5 = 34.5 both round up, to 113 x 35.
    EXPECT_EQ(img.size(), QSize(113, 35));
    // Counts device pixels whose colour the ratio-one face never uses; blending at a fractional
    // ratio would add such colours.
    int mesclados = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            mesclados += !cores.contains(img.pixel(x, y));
    EXPECT_EQ(mesclados, 0);
}

TEST(ButtonRenderer, AtRatioTwoTheCaptionIsDrawnAtTheFullResolution)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(12);
    ButtonLook l = aparencia(120, 40);
    l.caption = QStringLiteral("Abc");
    l.font = fonte;
    l.foreColor = QColor(200, 0, 0);
    l.faceType = 1;
    l.faceColor = Qt::white;
    const QImage um = ButtonRenderer().render(l);
    l.razao = 2;
    const QImage dois = ButtonRenderer().render(l);
    // Inside the frame only the caption differs from the face. Where it is, a picture blown
    // up from the small one would have equal 2 x 2 blocks.
    const QRgb branco = QColor(Qt::white).rgb();
    // texto1 bounds the caption at ratio 1, skipping the outer 4 pixels of frame and border;
    // texto2 does the same at ratio 2 from 8 device pixels in.
    QRect texto1, texto2;
    for (int y = 4; y < um.height() - 4; ++y)
        for (int x = 4; x < um.width() - 4; ++x)
            if (um.pixel(x, y) != branco)
                texto1 |= QRect(x, y, 1, 1);
    int blocosMistos = 0;
    for (int y = 8; y < dois.height() - 8; y += 2)
        for (int x = 8; x < dois.width() - 8; x += 2) {
            const QRgb p = dois.pixel(x, y);
            blocosMistos += p != dois.pixel(x + 1, y) || p != dois.pixel(x, y + 1) ||
                            p != dois.pixel(x + 1, y + 1);
            for (const QPoint q :
                 {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)})
                if (dois.pixel(q) != branco)
                    texto2 |= QRect(q, QSize(1, 1));
        }
    // More than 20 mixed 2 x 2 blocks show the caption was drawn at ratio 2 rather than scaled up.
    EXPECT_GT(blocosMistos, 20);
    // The same place in logical units.
    ASSERT_FALSE(texto1.isEmpty());
    // The centres halved back to logical units must agree within 1.5 pixels.
    EXPECT_NEAR(texto2.center().x() / 2.0, texto1.center().x(), 1.5);
    EXPECT_NEAR(texto2.center().y() / 2.0, texto1.center().y(), 1.5);
}
