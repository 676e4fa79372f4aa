/*
 * Builds the games window: a bold hint label above the games control, which takes all the spare
 * height. Form_Load, callable by name, reads gUsuario() at that moment, so it must run once the
 * user has logged in.
 */
#include "frmJogos.h"

#include <Ortavo/core/Usuario.h>

#include <Com/Twips.h>
#include <Ludarin/ctlJogo.h>
#include <Tegmor/Tegmor.h>

#include <QLabel>
#include <QVBoxLayout>

namespace Ortavo {

frmJogos::frmJogos(QWidget* pai)
    : QDialog(pai), m_ucJogo(new Ludarin::ctlJogo(this)), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Jogos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    new Tegmor::Tegmor(this);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    m_ucJogo->setObjectName(QStringLiteral("ucJogo"));
    m_label->setObjectName(QStringLiteral("Label"));
    m_label->setText(QStringLiteral("Clique duas vezes em um jogo para Jogar"));
    QFont negrito = m_label->font();
    negrito.setBold(true);
    m_label->setFont(negrito);
    m_label->setBuddy(m_ucJogo);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(9, 9, 9, 9);
    disposicao->setSpacing(6);
    disposicao->addWidget(m_label);
    disposicao->addWidget(m_ucJogo, 1);
    resize(Com::twipsParaPixels(5865), Com::twipsParaPixels(3360));
    // The first size, converted from twips, is also the floor: the window can grow but never
    // shrink below it.
    setMinimumSize(size());
}

void frmJogos::Form_Load()
{
    m_ucJogo->setUsuarioLogado(gUsuario().ID);
}

} // namespace Ortavo
