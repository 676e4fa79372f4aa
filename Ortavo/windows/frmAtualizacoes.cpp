/*
 * Builds a skinned updates window of fixed size with three stacked buttons, of which only
 * cmdAtualizaBD is connected here, to gFuncoes().fSincozw10(). The Tab order runs from top to
 * bottom, and Escape pressed without modifiers closes the window.
 */
#include "frmAtualizacoes.h"

#include <Ortavo/core/Funcoes.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>

#include <QKeyEvent>
#include <QVBoxLayout>

namespace Ortavo {

frmAtualizacoes::frmAtualizacoes(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAtualizacoes"));
    // Neither maximized nor minimized: a fixed form.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* skin = new Tegmor::Tegmor(this);
    skin->setCaption(QStringLiteral("Atualizações"));

    // Each button shares the same auto-default and minimum size, so the three line up in the
    // column at the same width.
    const auto botao = [this](const QString& nome, const QString& texto) {
        auto* b = new Tegmor::MyButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(true);    // Enter presses the focused button
        b->setMinimumSize(246, 23); // 3690 x 345 twips
        return b;
    };
    // The skin gives the text colour: a light peach text cannot be read on its pale buttons.
    cmdAtualizaBD =
        botao(QStringLiteral("cmdAtualizaBD"), QStringLiteral("Atualizar Banco Antigo"));
    cmdAtualizaOrtavo =
        botao(QStringLiteral("cmdAtualizaOrtavo"), QStringLiteral("Atualizar Ortavo"));
    cmdAtualizaExer =
        botao(QStringLiteral("cmdAtualizaExer"), QStringLiteral("Atualizar Exercícios"));
    // cmdAtualizaOrtavo and cmdAtualizaExer get no handler in this file, so a click on either one
    // does nothing.
    connect(cmdAtualizaBD, &QPushButton::clicked, this, &frmAtualizacoes::cmdAtualizaBD_Click);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(26, 24, 26, 24);
    raiz->setSpacing(6);
    raiz->addWidget(cmdAtualizaBD);
    raiz->addWidget(cmdAtualizaOrtavo);
    raiz->addWidget(cmdAtualizaExer);
    // The window is held at least 305 x 145 but grows on either side to the layout's hint: a hint
    // of 280 x 160 gives a fixed 305 x 160.
    setFixedSize(sizeHint().expandedTo(QSize(305, 145))); // 4575 x 2175 twips
    setTabOrder(cmdAtualizaBD, cmdAtualizaOrtavo);
    setTabOrder(cmdAtualizaOrtavo, cmdAtualizaExer);
}

void frmAtualizacoes::cmdAtualizaBD_Click()
{
    gFuncoes().fSincozw10();
}

void frmAtualizacoes::keyPressEvent(QKeyEvent* evento)
{
    // Only a bare Escape closes the window; Shift+Escape and other combinations go on to QWidget
    // like any other key.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

} // namespace Ortavo
