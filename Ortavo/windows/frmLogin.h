// The login window: user name, password and the named connection; the gate to the main window.
#pragma once

#include <Ortavo/core/JanelaLogin.h>

#include <QDialog>

class QLabel;
class QLineEdit;

namespace Selvano {
class Selvano;
}
namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class frmLogin : public QDialog, public JanelaLogin
{
    Q_OBJECT

public:
    explicit frmLogin(QWidget* pai = nullptr);

    // What the start routine fills in: the connection list slvCnn.
    void mostrarColunaConexao(const QString& coluna) override;
    void adicionarConexao(const QString& nome, const QString& stringConexao) override;
    void selecionarConexao(int indice) override;

    Q_INVOKABLE void Form_Load();

    // The window's handlers, also reached by Enter and Esc from any control.
    void cmdOK_Click();
    void cmdCancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void slvCnn_Change();
    void fUsuarioInvalido();
    void imgLogo_Click();

    QLabel* lblUsuario;
    QLineEdit* TxtUsuario;
    QLabel* lblSenha;
    QLineEdit* TxtSenha;
    QLabel* lblConexao;
    Selvano::Selvano* slvCnn;
    Tegmor::MyButton* cmdOK;
    Tegmor::MyButton* cmdCancelar;
    QLabel* imgLogo;
    bool m_entrando = false;
    bool m_focoAoAtivar = true;
};

} // namespace Ortavo
