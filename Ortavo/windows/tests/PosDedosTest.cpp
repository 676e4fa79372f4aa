/*
 * Tests frmPosDedos, a window with five buttons that each show one picture of where the fingers go
 * on a keyboard row, and DesenhoPosDedos, which paints those pictures and their thumbnails. They
 * check the window's layout and that only one picture shows at a time. They also check the colour
 * each key gets for its finger, that captions stay readable, and that drawing at ratio 2 paints at
 * full resolution instead of scaling up.
 */
#include "DentroDoBotao.h"
#include <Ortavo/windows/DesenhoPosDedos.h>
#include <Ortavo/windows/frmPosDedos.h>

#include <Clavet/CommandButton.h>

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using Ortavo::DesenhoPosDedos;
using Ortavo::frmPosDedos;

namespace {

// Returns the indices, in picPosDedo order, of the pictures currently visible.
QList<int> visiveis(const frmPosDedos& janela)
{
    QList<int> r;
    for (int i = 0; i < janela.picPosDedo().size(); ++i) {
        if (janela.picPosDedo()[i]->isVisible())
            r << i;
    }
    return r;
}

// The key's own colour shows at one of its top corners at least: its caption stands in the
// middle and a finger crosses it on one side only.
bool mostraCor(const QImage& img, const QRectF& r, const QColor& cor)
{
    // Samples 6 px below the key's top edge and 6 px in from either side.
    const int y = int(r.top()) + 6;
    return QColor(img.pixel(int(r.right()) - 6, y)) == cor ||
           QColor(img.pixel(int(r.left()) + 6, y)) == cor;
}

} // namespace

TEST(PosDedos, OpeningShowsTheNumberRowAndClicksShowOnePictureAtATime)
{
    frmPosDedos janela;
    // The test calls Form_Load itself before showing the window.
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Posição dos Dedos"));
    // Only the first picture shows on opening.
    EXPECT_EQ(visiveis(janela), QList<int>{0});
    EXPECT_EQ(janela.picPosDedo()[0]->geometry(), QRect(11, 142, 600, 400));

    const QStringList legendas = {"Numérico Topo", "qwerty", "asdfg", "zxcvb", "Tcld. Numérico"};
    ASSERT_EQ(janela.cmdPosDedo().size(), 5);
    // The order mixes the indices and clicks 4 twice in a row, so each click must hide the
    // previous picture and a repeated click must keep its own.
    for (int i : {3, 1, 4, 4, 2, 0}) {
        SCOPED_TRACE(i);
        Clavet::CommandButton* botao = janela.cmdPosDedo()[i];
        EXPECT_EQ(botao->Caption(), legendas[i]);
        // Each button's "Index" property equals its position in the list.
        EXPECT_EQ(botao->property("Index").toInt(), i);
        QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
        EXPECT_EQ(visiveis(janela), QList<int>{i});
        // All the pictures share the position (11, 142).
        EXPECT_EQ(janela.picPosDedo()[i]->pos(), QPoint(11, 142));
    }
    // Buttons left to right in index order, nothing cut off at the window's edge.
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(janela.cmdPosDedo()[i - 1]->geometry().right(), janela.cmdPosDedo()[i]->x());
    EXPECT_TRUE(janela.rect().contains(janela.cmdPosDedo()[4]->geometry()));
    for (const Clavet::CommandButton* b : janela.cmdPosDedo())
        EXPECT_TRUE(figuraSobreLegendaDentro(b, 3));
    // The buttons end above the pictures.
    EXPECT_LT(janela.cmdPosDedo()[0]->geometry().bottom(), janela.picPosDedo()[0]->y());
    EXPECT_TRUE(janela.rect().contains(janela.picPosDedo()[0]->geometry()));
}

TEST(PosDedos, EachPictureColoursTheKeysOfItsRowByFinger)
{
    using D = DesenhoPosDedos;
    struct Caso
    {
        int posicao;
        const char* tecla;
        D::Dedo dedo;
    };
    // Nenhum marks a key that no finger covers in that picture.
    const Caso casos[] = {
        {D::NumericoTopo, "1", D::MinimoEsquerdo},
        {D::NumericoTopo, "4", D::IndicadorEsquerdo},
        {D::NumericoTopo, "5", D::IndicadorEsquerdo},
        {D::NumericoTopo, "0", D::MinimoDireito},
        {D::NumericoTopo, "Q", D::Nenhum},
        {D::Qwerty, "q", D::MinimoEsquerdo},
        {D::Qwerty, "T", D::IndicadorEsquerdo},
        {D::Qwerty, "Y", D::IndicadorDireito},
        {D::Qwerty, "O", D::AnelarDireito},
        {D::Qwerty, "A", D::Nenhum},
        {D::Asdfg, "A", D::MinimoEsquerdo},
        {D::Asdfg, "D", D::MedioEsquerdo},
        {D::Asdfg, "J", D::IndicadorDireito},
        {D::Asdfg, "Ç", D::MinimoDireito},
        {D::Asdfg, "1", D::Nenhum},
        {D::Zxcvb, "Z", D::MinimoEsquerdo},
        {D::Zxcvb, "M", D::IndicadorDireito},
        {D::Zxcvb, ",", D::MedioDireito},
        {D::Zxcvb, "F", D::Nenhum},
        // The thumbs rest on the space bar whatever the row.
        {D::NumericoTopo, "Espaço", D::Polegar},
        {D::Zxcvb, "Espaço", D::Polegar},
        {D::TecladoNumerico, "4", D::IndicadorDireito},
        {D::TecladoNumerico, "5", D::MedioDireito},
        {D::TecladoNumerico, "9", D::AnelarDireito},
        {D::TecladoNumerico, "+", D::MinimoDireito},
        {D::TecladoNumerico, "0", D::Polegar},
        {D::TecladoNumerico, "F", D::Nenhum},
    };
    QList<QImage> figuras;
    for (int i = 0; i < D::kPosicoes; ++i) {
        // One image per position, each 600 × 400 at ratio 1.
        figuras << D::desenhar(i);
        ASSERT_EQ(figuras.last().size(), QSize(600, 400));
    }
    for (const Caso& c : casos) {
        const QString tecla = QString::fromUtf8(c.tecla);
        SCOPED_TRACE(std::to_string(c.posicao) + " " + c.tecla);
        EXPECT_EQ(D::dedo(c.posicao, tecla), c.dedo);
        const QRectF r = D::retangulo(c.posicao, tecla);
        // A key not drawn in the picture has an empty rectangle and must map to Nenhum.
        if (r.isEmpty()) {
            EXPECT_EQ(c.dedo, D::Nenhum); // the keypad picture has no letters
            continue;
        }
        // Keys no finger covers show the plain key colour.
        const QColor esperada = c.dedo == D::Nenhum ? D::corTecla() : D::cor(c.dedo);
        EXPECT_TRUE(mostraCor(figuras[c.posicao], r, esperada)) << esperada.name().toStdString();
    }
}

TEST(PosDedos, NoHandHidesTheCaptionOfAKey)
{
    using D = DesenhoPosDedos;
    const QStringList principal = QStringLiteral("1 2 3 4 5 6 7 8 9 0 Q W E R T Y U I O P A S D F "
                                                 "G H J K L Ç Z X C V B N M")
                                      .split(' ');
    const QStringList numerico = QStringLiteral("7 8 9 4 5 6 1 2 3 0").split(' ');
    // Caption ink (dark or grey text), which neither the keys, the skin nor the marks use.
    const auto tinta = [](QRgb c) {
        // A pixel counts as caption ink if it is fully opaque and every channel is below 0x78.
        return std::max({qRed(c), qGreen(c), qBlue(c)}) < 0x78 && qAlpha(c) == 255;
    };
    for (int posicao = 0; posicao < D::kPosicoes; ++posicao) {
        const QImage figura = D::desenhar(posicao);
        for (const QString& tecla : posicao == D::TecladoNumerico ? numerico : principal) {
            SCOPED_TRACE(std::to_string(posicao) + " " + tecla.toStdString());
            const QRectF r = D::retangulo(posicao, tecla);
            ASSERT_FALSE(r.isEmpty());
            // The keypad's 0 has its caption on its left; the others in the middle.
            const QPoint meio = (tecla == "0" && posicao == D::TecladoNumerico)
                                    ? QPointF(r.left() + r.height() / 2, r.center().y()).toPoint()
                                    : r.center().toPoint();
            int pontos = 0;
            // Scans a 13 × 13 window around the caption and needs at least 3 ink pixels in it.
            for (int y = meio.y() - 6; y <= meio.y() + 6; ++y)
                for (int x = meio.x() - 6; x <= meio.x() + 6; ++x)
                    pontos += tinta(figura.pixel(x, y));
            EXPECT_GE(pontos, 3);
        }
    }
}

TEST(PosDedos, AtRatioTwoThePicturesHaveTwiceThePixelsAndStaySharp)
{
    using D = DesenhoPosDedos;
    // These are the white background, the outline and the keyboard body, in the order the 1×
    // checks below expect.
    const QRgb branco = qRgb(255, 255, 255), moldura = qRgb(0xB4, 0xBA, 0xC4),
               corpo = qRgb(0xE4, 0xE7, 0xEC);
    for (int posicao = 0; posicao < D::kPosicoes; ++posicao) {
        SCOPED_TRACE(posicao);
        const QImage um = D::desenhar(posicao);
        // At ratio 2 the image is 1200 × 800 device pixels and still 600 × 400 logical.
        const QImage dois = D::desenhar(posicao, 2);
        EXPECT_EQ(dois.devicePixelRatio(), 2);
        EXPECT_EQ(dois.size(), QSize(1200, 800));
        EXPECT_EQ(dois.deviceIndependentSize(), QSizeF(600, 400));
        // Painted at the full resolution, not blown up: the title's letters have edges finer
        // than a 2 x 2 block.
        int blocosMistos = 0;
        // Steps by 2 over the 2 × 2 blocks. An image scaled up pixel by pixel would make every
        // block a single colour and the count 0.
        for (int y = 16; y < 72; y += 2)
            for (int x = 36; x < 400; x += 2)
                blocosMistos += dois.pixel(x, y) != dois.pixel(x + 1, y) ||
                                dois.pixel(x, y) != dois.pixel(x, y + 1);
        EXPECT_GT(blocosMistos, 100);
        const QImage miniatura = D::miniatura(posicao, 2);
        EXPECT_EQ(miniatura.devicePixelRatio(), 2);
        // 56 × 40 device pixels is 28 × 20 logical at ratio 2.
        EXPECT_EQ(miniatura.size(), QSize(56, 40));
        // The outline checks below cover only the keyboard pictures, not the keypad.
        if (posicao == D::TecladoNumerico)
            continue;
        // The keyboard's one-pixel outline (column 17) is two device pixels, with nothing
        // blurred into its neighbours.
        for (int y : {100, 150, 200}) {
            EXPECT_EQ(um.pixel(16, y), branco) << y;
            EXPECT_EQ(um.pixel(17, y), moldura) << y;
            EXPECT_EQ(um.pixel(18, y), corpo) << y;
            // At 2×, columns 16, 17 and 18 become 32–33, 34–35 and 36–37, so the test checks 33,
            // both outline columns, and 36.
            for (int yy : {2 * y, 2 * y + 1}) {
                EXPECT_EQ(dois.pixel(33, yy), branco) << yy;
                EXPECT_EQ(dois.pixel(34, yy), moldura) << yy;
                EXPECT_EQ(dois.pixel(35, yy), moldura) << yy;
                EXPECT_EQ(dois.pixel(36, yy), corpo) << yy;
            }
        }
    }
}

TEST(PosDedos, TheWindowPaintsItsPicturesAtItsOwnRatio)
{
    frmPosDedos janela;
    for (int i = 0; i < 5; ++i) {
        // Both the pictures and the button icons use the window's own device pixel ratio.
        EXPECT_EQ(janela.picPosDedo()[i]->pixmap().devicePixelRatio(), janela.devicePixelRatioF());
        EXPECT_EQ(janela.cmdPosDedo()[i]->Picture().devicePixelRatio(), janela.devicePixelRatioF());
        // Each button's icon is 28 × 20 logical, the same size as the thumbnail.
        EXPECT_EQ(janela.cmdPosDedo()[i]->Picture().deviceIndependentSize(), QSizeF(28, 20));
    }
}
