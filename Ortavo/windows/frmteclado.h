// The keyboard drill window: one key at a time marked on a drawn keyboard; hits draw the next
// key, misses beep and count, with the time and the strokes and errors per minute.
#pragma once

#include <Ortavo/core/SessaoTeclado.h>

#include <QDialog>

class QLabel;
class QTimer;

namespace Ortavo {

class TecladoDrill;

class frmteclado : public QDialog
{
    Q_OBJECT

public:
    explicit frmteclado(QWidget* pai = nullptr);
    ~frmteclado() override;

    const SessaoTeclado& sessao() const { return m_sessao; }
    // The window's handling of one typed character (13 Enter, 27 Esc).
    void Form_KeyPress(QChar KeyAscii);
    void Timer1_Timer();

    TecladoDrill* Image1 = nullptr;
    QLabel* lblletra = nullptr;
    QLabel* lbltempo = nullptr;
    QLabel* lblErros = nullptr;
    QLabel* lbltoques = nullptr;
    QLabel* lblErrosMin = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void done(int resultado) override;

private:
    void mostrarTecla();

    SessaoTeclado m_sessao;
};

} // namespace Ortavo
