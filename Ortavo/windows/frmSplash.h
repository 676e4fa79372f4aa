// The splash window: product line, version and build texts and the start-up status line.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace Tegmor {
class Tegmor;
}

namespace Ortavo {

class frmSplash : public QDialog
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget* pai = nullptr);

    // Shows the status text and lets it be painted before returning.
    Q_INVOKABLE void fPutMsg(const QString& texto);
    Q_INVOKABLE void Form_Load();

private:
    QLabel* imgback;
    QLabel* lblFabrilo;
    QLabel* lblCompanyProduct;
    QLabel* lblPlatform;
    QFrame* Frame1;
    QPlainTextEdit* txtVersion;
    QLabel* lblMsg;
    Tegmor::Tegmor* m_tegmor;
};

} // namespace Ortavo
