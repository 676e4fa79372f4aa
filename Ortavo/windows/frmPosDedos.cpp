/*
 * Builds the finger positions window from twip coordinates converted to pixels. It holds a caption
 * label, one button per position in a row, and one hidden picture label per position, with every
 * picture placed on the same spot below the buttons. desenharFiguras paints the button faces and
 * the pictures at the window's device pixel ratio, and showEvent paints them again when that ratio
 * or the screen changes. cmdPosDedo_Click shows one picture, and Form_Load starts on the first.
 */
#include "frmPosDedos.h"

#include "ArranjoBotao.h"
#include "DesenhoPosDedos.h"

#include <Clavet/CommandButton.h>
#include <Com/Twips.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QWindow>

namespace Ortavo {

namespace {
// Converts a twip measure to pixels through Com::twipsParaPixels; every layout constant below is
// in twips.
int px(double twips)
{
    return Com::twipsParaPixels(twips);
}

// Button left edges, indexed by position like kLegendas; both hold five entries, so
// DesenhoPosDedos::kPosicoes must not exceed five. Each edge is about 1852 twips after the last:
// 1590 of button and some 262 of gap.
constexpr int kLeftBotoes[] = {165, 2017, 3869, 5721, 7575};
constexpr const char16_t* kLegendas[] = {u"Numérico Topo", u"qwerty", u"asdfg", u"zxcvb",
                                         u"Tcld. Numérico"};
constexpr int kLarguraBotao = 1590;
// Tall enough for the picture above the caption.
constexpr int kAlturaBotao = 840;
constexpr int kTopoBotoes = 990;
constexpr int kLeftFigura = 165;
constexpr int kTopoFigura = 2130;
} // namespace

frmPosDedos::frmPosDedos(QWidget* pai) : QWidget(pai), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Posição dos Dedos"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(8);
    setFont(verdana);

    m_label->setObjectName(QStringLiteral("Label"));
    m_label->setText(QStringLiteral("Clique nos botões para ver as posições dos dedos"));
    m_label->setGeometry(px(165), px(390), px(9000), px(375));

    for (int i = 0; i < DesenhoPosDedos::kPosicoes; ++i) {
        auto* botao = new Clavet::CommandButton(this);
        botao->setObjectName(QStringLiteral("cmdPosDedo"));
        botao->setProperty("Index", i);
        botao->setCaption(QString::fromUtf16(kLegendas[i]));
        botao->setGeometry(px(kLeftBotoes[i]), px(kTopoBotoes), px(kLarguraBotao),
                           px(kAlturaBotao));
        // Each lambda captures its own index, so a click shows the matching picture.
        connect(botao, &Clavet::CommandButton::Click, this, [this, i] { cmdPosDedo_Click(i); });
        m_botoes << botao;

        auto* figura = new QLabel(this);
        figura->setObjectName(QStringLiteral("picPosDedo"));
        figura->setProperty("Index", i);
        figura->resize(DesenhoPosDedos::kLargura, DesenhoPosDedos::kAltura);
        figura->setAccessibleName(QString::fromUtf16(kLegendas[i]));
        figura->hide();
        m_figuras << figura;
    }
    desenharFiguras();
    for (Clavet::CommandButton* botao : std::as_const(m_botoes))
        ArranjoBotao::figuraSobreLegenda(botao, 4); // around the picture's size
    // The width ends 165 twips past the last button (7575 + 1590 + 165 = 9330 twips); the height
    // adds the picture's pixel height below its 2130-twip top, plus a 165-twip margin.
    setFixedSize(px(kLeftBotoes[4] + kLarguraBotao + 165),
                 px(kTopoFigura) + DesenhoPosDedos::kAltura + px(165));
}

void frmPosDedos::desenharFiguras()
{
    const qreal razao = devicePixelRatioF();
    for (int i = 0; i < m_figuras.size(); ++i) {
        m_botoes[i]->setPicture(QPixmap::fromImage(DesenhoPosDedos::miniatura(i, razao)));
        m_figuras[i]->setPixmap(QPixmap::fromImage(DesenhoPosDedos::desenhar(i, razao)));
    }
}

void frmPosDedos::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A screen of another scale gets the pictures painted again at its ratio.
    if (QWindow* janela = windowHandle())
        connect(janela, &QWindow::screenChanged, this, &frmPosDedos::desenharFiguras,
                Qt::UniqueConnection);
    // first() relies on the constructor having filled m_figuras; a picture painted at another
    // ratio, such as 1.0 on a 2.0 screen, is drawn again.
    if (!qFuzzyCompare(m_figuras.first()->pixmap().devicePixelRatio(), devicePixelRatioF()))
        desenharFiguras();
}

frmPosDedos::~frmPosDedos() = default;

void frmPosDedos::Form_Load()
{
    cmdPosDedo_Click(0);
}

// Every picture is moved to the same spot and raised; an Index outside the range leaves all of
// them hidden.
void frmPosDedos::cmdPosDedo_Click(int Index)
{
    for (int i = 0; i < m_figuras.size(); ++i) {
        QLabel* figura = m_figuras[i];
        figura->setVisible(i == Index);
        figura->move(px(kLeftFigura), px(kTopoFigura));
        figura->raise();
    }
}

void frmPosDedos::keyPressEvent(QKeyEvent* evento)
{
    // Nothing to confirm here: Esc leaves, as the frame's close button does.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace Ortavo
