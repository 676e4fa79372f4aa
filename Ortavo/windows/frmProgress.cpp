/*
 * Implements the progress window. The constructor lays out the bar, the percentage label, the step
 * text and the cancel button under a skin-drawn title bar, and Form_Load resets the Progresso
 * model and the widgets. Each fProgress advances the model and redraws both bar and label from it.
 * Cancelling sets a flag and hides the window while the operation keeps running; only fTerminate,
 * by raising m_terminando around close(), lets the window really close.
 */
#include "frmProgress.h"

#include <Tegmor/BarraTitulo.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilJanelas.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <cmath>

namespace Ortavo {

namespace {

// Verdana 8.25 point bold, shared by the percentage label and the step label.
QFont verdanaNegrito()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

} // namespace

frmProgress::frmProgress(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowFlags(Qt::Window);
    auto* skin = new Tegmor::Tegmor(this);
    // The skin draws the caption: no minimise, maximise or close button.
    auto* barra = new Tegmor::BarraTitulo(this);
    QFont fonteTitulo(QStringLiteral("Verdana"));
    fonteTitulo.setBold(true);
    barra->setFont(fonteTitulo);
    skin->setCaption(QStringLiteral("Aguarde"));

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false); // lblP shows the value
    pb->setMinimumHeight(28);
    lblP = new QLabel(this);
    lblP->setObjectName(QStringLiteral("lblP"));
    lblP->setFont(verdanaNegrito());
    lblP->setAlignment(Qt::AlignCenter);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setFont(verdanaNegrito());
    lblMsg->setWordWrap(true);
    cmCancelar = new Tegmor::MyButton(QStringLiteral("Cancelar"), this);
    cmCancelar->setObjectName(QStringLiteral("cmCancelar"));
    cmCancelar->setAutoDefault(false);
    connect(cmCancelar, &QPushButton::clicked, this, &frmProgress::cmCancelar_Click);
    pb->setAccessibleName(QStringLiteral("Progresso"));
    lblP->setAccessibleName(QStringLiteral("Porcentagem concluída"));
    lblMsg->setAccessibleName(QStringLiteral("Etapa atual"));

    auto* raiz = new QVBoxLayout(this);
    // The top margin leaves the title bar's height plus 12 pixels clear above the bar.
    raiz->setContentsMargins(9, barra->height() + 12, 9, 9);
    raiz->addWidget(pb);
    raiz->addWidget(lblP);
    raiz->addWidget(lblMsg);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(cmCancelar);
    raiz->addLayout(rodape);
    // Size fixed to the layout's hint, but never narrower than 386 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(386, 0)));
    cmCancelar->setFocus();
}

void frmProgress::Form_Load()
{
    m_cancelar = false;
    m_progresso = Progresso();
    // The bar's range is 0 to 100; mostrar writes the model's bar value into it after rounding.
    pb->setRange(0, 100);
    pb->setValue(0);
    lblMsg->clear();
    lblP->setText(m_progresso.textoRotulo());
}

void frmProgress::mostrar()
{
    // lround rounds to nearest with halves away from zero: a bar value of 42.5 shows as 43.
    pb->setValue(int(std::lround(m_progresso.valorBarra())));
    lblP->setText(m_progresso.textoRotulo());
}

void frmProgress::fProgress()
{
    m_progresso.fProgress();
    mostrar();
    // The cancel button is handled here, between the operation's steps.
    Utilvar::fAguarda(10, true);
}

void frmProgress::fPutMsg(const QString& texto)
{
    lblMsg->setText(texto);
}

void frmProgress::fTerminate()
{
    m_cancelar = false;
    m_progresso.fTerminate();
    mostrar();
    // m_terminando is true only for the close() call, which closeEvent then lets through; the
    // rollback sets it back to false afterwards.
    QScopedValueRollback<bool> terminando(m_terminando, true);
    close();
}

void frmProgress::cmCancelar_Click()
{
    // Once cancelled, further clicks, Esc presses or close requests ask nothing again.
    if (m_cancelar)
        return;
    // Any answer other than Sim leaves the operation running and the window shown.
    if (Utilvar::dialogos().mensagem(QStringLiteral("Tem certeza que deseja cancelar?"),
                                     QStringLiteral("Cancelar?"), Utilvar::Botoes::SimNao,
                                     Utilvar::Icone::Pergunta) != Utilvar::Resposta::Sim)
        return;
    m_cancelar = true;
    // Hidden, not unloaded: the operation still reads Cancelar after its step.
    hide();
}

void frmProgress::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        cmCancelar_Click();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmProgress::closeEvent(QCloseEvent* evento)
{
    // Only fTerminate closes the window; a close from outside (Alt+F4) asks like the button.
    if (m_terminando) {
        QWidget::closeEvent(evento);
        return;
    }
    // The close is refused before asking, so even a confirmed cancel only hides the window.
    evento->ignore();
    cmCancelar_Click();
}

} // namespace Ortavo
