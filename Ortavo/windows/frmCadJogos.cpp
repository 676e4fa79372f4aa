/*
 * Builds a placeholder window holding one centred, word-wrapped notice in Verdana 10, at a fixed
 * 420 x 140, and closes it on a bare Escape.
 */
#include "frmCadJogos.h"

#include <Tegmor/Tegmor.h>

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace Ortavo {

frmCadJogos::frmCadJogos(QWidget* pai) : QWidget(pai), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Jogos"));
    new Tegmor::Tegmor(this);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    // A font set on the window reaches the label as well, since Qt passes a parent's font on to
    // its children.
    setFont(verdana);

    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setText(QStringLiteral(
        "Reservado para futura versão. Permitirá ao usuário criar seus próprios jogos."));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(24, 24, 24, 24);
    disposicao->addWidget(m_label);
    // Word wrap and the fixed width keep the notice on a few lines inside the 140-pixel height.
    setFixedSize(420, 140);
}

void frmCadJogos::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace Ortavo
