// The updates window ("Atualizações"): the import of the older release's database, and two
// buttons kept for updates of the program and of the exercises.
#pragma once

#include <QWidget>

namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class frmAtualizacoes : public QWidget
{
    Q_OBJECT

public:
    explicit frmAtualizacoes(QWidget* pai = nullptr);

    Tegmor::MyButton* cmdAtualizaBD;
    Tegmor::MyButton* cmdAtualizaOrtavo;
    Tegmor::MyButton* cmdAtualizaExer;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void cmdAtualizaBD_Click();
};

} // namespace Ortavo
