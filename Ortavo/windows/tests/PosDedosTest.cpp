#include "DentroDoBotao.h"
#include "DesenhoPosDedos.h"
#include "frmPosDedos.h"

#include <CommandButton.h>

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using Ortavo::DesenhoPosDedos;
using Ortavo::frmPosDedos;

namespace {

QList<int> visiveis(const frmPosDedos& janela)
{
    QList<int> r;
    for (int i = 0; i < janela.picPosDedo().size(); ++i) {
        if (janela.picPosDedo()[i]->isVisible())
            r << i;
    }
    return r;
}

// A point inside the key that neither its letter nor a finger covers.
QRgb corDaTecla(const QImage& img, const QRectF& r)
{
    return img.pixel(int(r.right()) - 6, int(r.top()) + 6);
}

} // namespace

TEST(PosDedos, OpeningShowsTheNumberRowAndClicksShowOnePictureAtATime)
{
    frmPosDedos janela;
    janela.Form_Load();
    janela.show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Posição dos Dedos"));
    EXPECT_EQ(visiveis(janela), QList<int>{0});
    EXPECT_EQ(janela.picPosDedo()[0]->geometry(), QRect(11, 142, 600, 400));

    const QStringList legendas = {"Numérico Topo", "qwerty", "asdfg", "zxcvb", "Tcld. Numérico"};
    ASSERT_EQ(janela.cmdPosDedo().size(), 5);
    for (int i : {3, 1, 4, 4, 2, 0}) {
        SCOPED_TRACE(i);
        Clavet::CommandButton* botao = janela.cmdPosDedo()[i];
        EXPECT_EQ(botao->Caption(), legendas[i]);
        EXPECT_EQ(botao->property("Index").toInt(), i);
        QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
        EXPECT_EQ(visiveis(janela), QList<int>{i});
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
        {D::TecladoNumerico, "4", D::IndicadorDireito},
        {D::TecladoNumerico, "5", D::MedioDireito},
        {D::TecladoNumerico, "9", D::AnelarDireito},
        {D::TecladoNumerico, "+", D::MinimoDireito},
        {D::TecladoNumerico, "0", D::Polegar},
        {D::TecladoNumerico, "F", D::Nenhum},
    };
    QList<QImage> figuras;
    for (int i = 0; i < D::kPosicoes; ++i) {
        figuras << D::desenhar(i);
        ASSERT_EQ(figuras.last().size(), QSize(600, 400));
    }
    for (const Caso& c : casos) {
        const QString tecla = QString::fromUtf8(c.tecla);
        SCOPED_TRACE(std::to_string(c.posicao) + " " + c.tecla);
        EXPECT_EQ(D::dedo(c.posicao, tecla), c.dedo);
        const QRectF r = D::retangulo(c.posicao, tecla);
        if (r.isEmpty()) {
            EXPECT_EQ(c.dedo, D::Nenhum); // the keypad picture has no letters
            continue;
        }
        const QColor esperada = c.dedo == D::Nenhum ? D::corTecla() : D::cor(c.dedo);
        EXPECT_EQ(QColor(corDaTecla(figuras[c.posicao], r)), esperada);
    }
}
