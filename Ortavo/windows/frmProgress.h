// The progress window of a long operation ("Aguarde"): a bar, the percentage, the current
// step's text and a cancel button. The operation drives it: Total, then fPutMsg per phase,
// fProgress per step followed by a read of Cancelar, and fTerminate at the end, all through
// JanelaProgresso: the window is registered and reached only as that, never by name.
#pragma once

#include <Ortavo/core/JanelaProgresso.h>
#include <Ortavo/core/Progresso.h>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class frmProgress : public QWidget, public JanelaProgresso
{
    Q_OBJECT

public:
    explicit frmProgress(QWidget* pai = nullptr);

    Q_INVOKABLE void Form_Load();

    // True once the user confirmed cancelling; stays true, with the window hidden but still
    // alive, until fTerminate.
    bool Cancelar() const override { return m_cancelar; }
    // The number of steps of the operation.
    qint32 Total() const { return m_progresso.Total(); }
    void setTotal(qint32 total) override { m_progresso.setTotal(total); }

    // One step done; lets the window (and its cancel button) handle what is pending.
    void fProgress() override;
    // The current step's text.
    void fPutMsg(const QString& texto) override;
    // Ends the progress and closes (unloads) the window, also after a cancel hid it.
    void fTerminate() override;

    QLabel* lblMsg;
    QProgressBar* pb;
    QLabel* lblP;
    Tegmor::MyButton* cmCancelar;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void cmCancelar_Click();
    void mostrar();

    Progresso m_progresso;
    bool m_cancelar = false;
    bool m_terminando = false;
};

} // namespace Ortavo
