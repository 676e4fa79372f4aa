// The games window: the games control with its list, told who is playing.
#pragma once

#include <QDialog>

class QLabel;

namespace Ludarin {
class ctlJogo;
}

namespace Ortavo {

class frmJogos : public QDialog
{
    Q_OBJECT

public:
    explicit frmJogos(QWidget* pai = nullptr);

    // Hands the logged-in user to the games control.
    Q_INVOKABLE void Form_Load();

    Ludarin::ctlJogo* ucJogo() const { return m_ucJogo; }
    QLabel* Label() const { return m_label; }

private:
    Ludarin::ctlJogo* m_ucJogo;
    QLabel* m_label;
};

} // namespace Ortavo
