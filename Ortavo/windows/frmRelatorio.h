// The report window: one rich text box for a report's text.
#pragma once

#include <QWidget>

class QTextEdit;

namespace Ortavo {

class frmRelatorio : public QWidget
{
    Q_OBJECT

public:
    explicit frmRelatorio(QWidget* pai = nullptr);

    QTextEdit* rtb() const { return m_rtb; }

private:
    QTextEdit* m_rtb;
};

} // namespace Ortavo
