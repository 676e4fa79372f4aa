// Key preview: the window sees Enter and Esc before any of its controls, wherever the focus is.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace Ortavo {

class PreVisualizacaoTeclas : public QObject
{
public:
    // The handler gets Qt::Key_Return (also for Enter on the keypad) or Qt::Key_Escape; the key
    // is swallowed. Watches at the application, ahead of the controls' own filters.
    PreVisualizacaoTeclas(QWidget* janela, std::function<void(int tecla)> aoTeclar);
    ~PreVisualizacaoTeclas() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_janela;
    std::function<void(int)> m_aoTeclar;
};

} // namespace Ortavo
