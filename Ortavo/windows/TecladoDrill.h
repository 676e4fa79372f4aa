// The keyboard picture of the drill, painted by code at any scale, with the key to press
// marked.
#pragma once

#include <QWidget>

namespace Ortavo {

class TecladoDrill : public QWidget
{
    Q_OBJECT

public:
    explicit TecladoDrill(QWidget* pai = nullptr);

    // The drawn value of the marked key (2 ... 42), 0 for none.
    void setRealce(int valor);
    int realce() const { return m_realce; }
    // Where a key lies, in the widget's coordinates (empty for an unknown value).
    QRectF retanguloTecla(int valor) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int m_realce = 0;
};

} // namespace Ortavo
