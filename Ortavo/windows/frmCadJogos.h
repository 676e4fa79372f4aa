// The games registration window: a place kept for a later version, with nothing to do yet.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;

namespace Ortavo {

class frmCadJogos : public QWidget
{
    Q_OBJECT

public:
    explicit frmCadJogos(QWidget* pai = nullptr);

    QLabel* Label1() const { return m_label; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLabel* m_label;
};

} // namespace Ortavo
