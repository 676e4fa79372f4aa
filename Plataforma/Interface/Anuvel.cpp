/*
 * A banner widget that cycles through a list of messages on a timer and paints the current one
 * centred over a rounded, blue gradient panel. The timer's timeout drives avancar, which moves a
 * wrapping index into the list and asks for a repaint. setMensagens replaces the list and restarts
 * at the first message. Ativo is the timer's own running state.
 */
#include "Anuvel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Interface {

Anuvel::Anuvel(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("Anuvel"));
    setAccessibleName(tr("Avisos"));
    // Six seconds per message unless setIntervalo changes it.
    m_timer.setInterval(6000);
    connect(&m_timer, &QTimer::timeout, this, &Anuvel::avancar);
    setMinimumHeight(32);
}

void Anuvel::setAtivo(bool ativo)
{
    if (ativo)
        m_timer.start();
    else
        m_timer.stop();
}

void Anuvel::setMensagens(const QStringList& mensagens)
{
    m_mensagens = mensagens;
    // Starting again at 0 keeps the index inside the new list, even when it is shorter than the
    // old one.
    m_indice = 0;
    setAccessibleDescription(MensagemAtual());
    update();
}

QString Anuvel::MensagemAtual() const
{
    // An empty list yields an empty string, so painting and avancar need no special case.
    return m_mensagens.isEmpty() ? QString() : m_mensagens.at(m_indice);
}

void Anuvel::avancar()
{
    if (m_mensagens.isEmpty())
        return;
    // The index wraps: with three messages, index 2 goes back to 0.
    m_indice = (m_indice + 1) % int(m_mensagens.size());
    setAccessibleDescription(MensagemAtual());
    update();
}

void Anuvel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, so the stroke is not
    // clipped at the widget's edges.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradiente(area.topLeft(), area.bottomLeft());
    gradiente.setColorAt(0, QColor(0x4F, 0x82, 0xB8));
    gradiente.setColorAt(1, QColor(0x1F, 0x44, 0x70));
    QPainterPath caminho;
    caminho.addRoundedRect(area, 6, 6);
    p.fillPath(caminho, gradiente);
    p.setPen(QColor(0x16, 0x30, 0x50));
    p.drawPath(caminho);

    QFont fonte = font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    p.setFont(fonte);
    p.setPen(Qt::white);
    const QRect texto = rect().adjusted(12, 4, -12, -4);
    p.drawText(texto, Qt::AlignCenter | Qt::TextWordWrap, MensagemAtual());
}

} // namespace Interface
