// The caption bar the skin draws on a window that has no frame of the window manager: the
// window's title, dragged to move the window, and a thin outline round the window.
#pragma once

#include "TegmorExport.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>

namespace Tegmor {

class TEGMOR_EXPORT BarraTitulo : public QLabel
{
    Q_OBJECT

public:
    // Takes the window's frame away (no minimise, maximise or close button) and sits at the
    // top of it, showing its title; the window's own controls go below height().
    explicit BarraTitulo(QWidget* janela);

protected:
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void ajustar();
    void ajustarAltura();

    QPointer<QWidget> m_janela;
    QWidget* m_moldura = nullptr; // made after the bar itself
    bool m_arrastando = false;
    QPoint m_origem; // where the press was, relative to the window
};

} // namespace Tegmor
