// The first-run tips window: news, first help with the first login, privacy, support and
// sponsors; it cannot be closed until the read box is ticked.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace Clavet {
class CommandButton;
}
namespace Marquel {
class Marquel;
}

namespace Ortavo {

class frmFirstTime : public QDialog
{
    Q_OBJECT

public:
    explicit frmFirstTime(QWidget* pai = nullptr);

    Q_INVOKABLE void Form_Load();

    // Every road to closing (OK, Enter, Esc, the window's close) comes here.
    void done(int resultado) override;

private:
    void layout();

    QLabel* picMain;
    QLabel* lblAtencao;
    QPlainTextEdit* txtMain;
    Marquel::Marquel* mrqLido;
    Clavet::CommandButton* cmdOK;
};

} // namespace Ortavo
