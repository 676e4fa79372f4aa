// The finger positions window: five buttons, each showing its picture of where the fingers
// rest, one picture at a time.
#pragma once

#include <QList>
#include <QWidget>

class QKeyEvent;
class QLabel;

namespace Clavet {
class CommandButton;
}

namespace Ortavo {

class frmPosDedos : public QWidget
{
    Q_OBJECT

public:
    explicit frmPosDedos(QWidget* pai = nullptr);
    ~frmPosDedos() override;

    Q_INVOKABLE void Form_Load();
    // Shows picture Index and hides the others.
    void cmdPosDedo_Click(int Index);

    const QList<Clavet::CommandButton*>& cmdPosDedo() const { return m_botoes; }
    const QList<QLabel*>& picPosDedo() const { return m_figuras; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Pictures and button faces at the screen's device pixel ratio.
    void desenharFiguras();

    QLabel* m_label;
    QList<Clavet::CommandButton*> m_botoes;
    QList<QLabel*> m_figuras;
};

} // namespace Ortavo
