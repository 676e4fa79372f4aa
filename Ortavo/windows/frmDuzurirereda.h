// The typing exercise window: the learner's current typing exercise, timed and judged key by
// key; a pass adds the points, moves the learner on and is recorded.
#pragma once

#include <Ortavo/core/SessaoDigitacao.h>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Ortavo {

class VisorTexto;

class frmDuzurirereda : public QDialog
{
    Q_OBJECT

public:
    explicit frmDuzurirereda(QWidget* pai = nullptr);
    ~frmDuzurirereda() override;

    const SessaoDigitacao& sessao() const { return m_sessao; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void done(int resultado) override;

private slots:
    void cmdIniciar_Click();
    void tmrTempo_Timer();
    void TxtDigitado_KeyPress(const QString& texto);
    void mbtnPosDedo_Click();

private:
    void montar();
    void Form_Load();
    void iniciar();
    void terminar();
    void aprovado(const FimExercicio& fim);
    void reprovado(const FimExercicio& fim);
    // Shows a message with the clock stopped; the caller decides whether it runs again.
    void mensagem(const SessaoDigitacao::Mensagem& m, int icone);
    void Form_Unload();

    SessaoDigitacao m_sessao;

    VisorTexto* TxtVisualizador = nullptr;
    VisorTexto* TxtDigitado = nullptr;
    QLineEdit* TxtDesc = nullptr;
    QLabel* lblExerecicioNumero = nullptr;
    QLabel* lbltoques = nullptr;
    QLabel* lbltempoDecorrido = nullptr;
    QLabel* lblErrosCometidos = nullptr;
    QLabel* lblTempoPermitido = nullptr;
    QLabel* lblErrosPermitidos = nullptr;
    QLabel* lblPontos = nullptr;
    QTimer* tmrTempo = nullptr;
    QPushButton* cmdIniciar = nullptr;
    QPushButton* mbtnPosDedo = nullptr;
};

} // namespace Ortavo
