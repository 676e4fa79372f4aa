// One key of the virtual piano: a toggle button whose set state only the piano changes (a
// click plays the note, it does not toggle the key), painted by code at any scale.
#pragma once

#include <QAbstractButton>

namespace Ortavo {

class TeclaPiano : public QAbstractButton
{
    Q_OBJECT

public:
    TeclaPiano(int indice, QChar legenda, bool preta, QWidget* pai = nullptr);

    int indice() const { return m_indice; }
    bool preta() const { return m_preta; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // The piano sets and clears the key as its note starts and stops.
    void nextCheckState() override {}

private:
    int m_indice;
    bool m_preta;
};

} // namespace Ortavo
