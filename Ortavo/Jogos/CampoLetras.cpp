/*
 * Paints the falling-letters game's current state, scaling the game's twip coordinates to pixels
 * by the ratio of widget size to field size. atualizar copies the game's letter, left and top.
 * When the same letter has only moved down and a duration is given, a linear QVariantAnimation
 * carries m_topo from the shown top to the new one, repainting at each step; any other change
 * jumps at once. paintEvent draws the background, ground and border, then either the hint or the
 * letter in the box retanguloLetra gives. m_jogo is a reference, so the game must outlive the
 * widget.
 */
#include "CampoLetras.h"

#include "LetrasCadentes.h"

#include <Com/Twips.h>

#include <QPainter>
#include <QVariantAnimation>

namespace Ludarin {

namespace {

const QColor kFundo(0xFB, 0xFC, 0xFE);
const QColor kBorda(0x8F, 0xA3, 0xB8);
const QColor kChao(0xC9, 0xD4, 0xE0);
const QColor kLetra(0x14, 0x3C, 0x6E);
const QColor kDica(0x5A, 0x6B, 0x7D);

} // namespace

CampoLetras::CampoLetras(const LetrasCadentes& jogo, QWidget* pai)
    : QWidget(pai), m_jogo(jogo), m_deslize(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("picLetters"));
    // Allowed because paintEvent fills the whole rectangle before drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Campo das letras"));
    m_deslize->setEasingCurve(QEasingCurve::Linear);
    // Each animation step is a top in twips; storing it in m_topo is what lets retanguloLetra and
    // paintEvent show the letter between ticks.
    connect(m_deslize, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_topo = v.toDouble();
        update();
    });
}

QSize CampoLetras::sizeHint() const
{
    return minimumSizeHint();
}

QSize CampoLetras::minimumSizeHint() const
{
    return {Com::twipsParaPixels(LetrasCadentes::kLarguraCampo),
            Com::twipsParaPixels(LetrasCadentes::kAlturaCampo)};
}

double CampoLetras::escalaX() const
{
    // Pixels per twip. For example, a widget twice its minimum width draws a letter at left 3000
    // twice as far from the edge.
    return double(width()) / LetrasCadentes::kLarguraCampo;
}

double CampoLetras::escalaY() const
{
    return double(height()) / LetrasCadentes::kAlturaCampo;
}

void CampoLetras::setDica(const QString& dica)
{
    m_dica = dica;
    update();
}

void CampoLetras::atualizar(int msDeslize)
{
    // Computed before m_letra and m_esquerda are overwritten, because it compares the old shown
    // values with the game's new ones. For example, letter "A" moving from top 750 to 1125 over
    // 100 ms glides. A lost letter replaced higher up, a new letter or msDeslize 0 jumps.
    const bool queda = msDeslize > 0 && m_jogo.letra() == m_letra && !m_letra.isEmpty() &&
                       m_jogo.esquerda() == m_esquerda && m_jogo.topo() > m_topo;
    // Stopped before the new top is set so a running glide cannot overwrite it afterwards. If a
    // glide was running, m_topo is its current in-between value, and a new glide starts from
    // there.
    m_deslize->stop();
    m_letra = m_jogo.letra();
    m_esquerda = m_jogo.esquerda();
    if (queda) {
        m_deslize->setDuration(msDeslize);
        m_deslize->setStartValue(m_topo);
        m_deslize->setEndValue(double(m_jogo.topo()));
        m_deslize->start();
    } else {
        m_topo = m_jogo.topo();
    }
    update();
}

bool CampoLetras::deslizando() const
{
    return m_deslize->state() == QAbstractAnimation::Running;
}

QRectF CampoLetras::retanguloLetra() const
{
    return QRectF(m_esquerda * escalaX(), m_topo * escalaY(),
                  LetrasCadentes::kLarguraLetra * escalaX(),
                  LetrasCadentes::kAlturaLetra * escalaY());
}

void CampoLetras::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), kFundo);
    // The ground: where a letter is lost.
    p.fillRect(QRectF(0, height() - 4, width(), 4), kChao);
    p.setPen(kBorda);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // With no letter, only the hint is shown, inset by 12 pixels; an empty hint leaves the field
    // blank.
    if (m_letra.isEmpty()) {
        if (!m_dica.isEmpty()) {
            p.setPen(kDica);
            p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                       m_dica);
        }
        return;
    }
    // Verdana 15.75 pt bold in a letter box of 375 twips, scaled with the field.
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setBold(true);
    // The letter box height in pixels times 0.84, never below 8 pixels. For example, a 25-pixel
    // box gives a 21-pixel font.
    fonte.setPixelSize(qMax(8, int(LetrasCadentes::kAlturaLetra * escalaY() * 0.84)));
    p.setFont(fonte);
    p.setPen(kLetra);
    const QRectF caixa = retanguloLetra();
    // Wide characters overhang their narrow box evenly on both sides.
    p.drawText(caixa.adjusted(-caixa.width(), 0, caixa.width(), 0), Qt::AlignCenter, m_letra);
}

} // namespace Ludarin
