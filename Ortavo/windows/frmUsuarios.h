// The users maintenance window ("frmUsuários"): login name, password, full name,
// administrator flag, the menu entries the user may not open and his starting exercises.
#pragma once

#include <Ortavo/core/MenuItens.h>
#include <Ortavo/core/Usuario.h>

#include <QWidget>

#include <exception>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace Lintra {
class Lintra;
}
namespace Marquel {
class Marquel;
}

namespace Ortavo {

class CamposCadastro;
class MyMenu;
class TipoExercicio;
class ToolBar;

class frmUsuarios : public QWidget
{
    Q_OBJECT

public:
    explicit frmUsuarios(QWidget* pai = nullptr);
    ~frmUsuarios() override;

    Q_INVOKABLE void Form_Load();

    // The permission text of the tree as it stands.
    Q_INVOKABLE QString fl_GetPermissoes() const;
    void fl_Carregar(const QString& pID);
    // The grid's question before a row is deleted: *Cancel 1 keeps the row.
    void dtblEexercicio_BeforeDeleteRow(int row, int* Cancel);
    // Deletes the current row when the question above allows it (the Delete key does this).
    void excluirLinhaAtual();

    Usuario* usuario() const { return m_usuario.get(); }
    bool editando() const { return m_editando; }

    ToolBar* toolBar;
    QLabel* lblCodigo;
    QLineEdit* TxtUsuario;
    QLineEdit* TxtSenha;
    QLineEdit* txtNome;
    QLineEdit* TxtPontos;
    Marquel::Marquel* ChkAdministrador;
    MyMenu* menuPermissoes;
    TipoExercicio* mTeTipoExercicio;
    Lintra::Lintra* lntrExercicio;
    QToolButton* sbExercicio;
    QToolButton* sbAdd;
    QTableWidget* dtblEexercicio;
    CamposCadastro* campos;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void montar();
    void fCarregaPermissoes(const QString& pPermissoes, bool pMarcar);
    void mostrarExercicio(const QString& pID);
    void adicionarLinha();
    void limparGrade();
    void sbAdd_Click();
    void sbExercicio_Click();
    void ToolBar_AcaoExecutada(int pAcao);
    void ToolBar_Novo(bool* Cancel);
    void ToolBar_Editar(bool* Cancel);
    void ToolBar_Excluir(bool* Cancel);
    void ToolBar_Gravar(bool* Cancel);
    // A save the record refused for its name: told in the window's words, the focus on the
    // name. False for any other error.
    bool avisarRecusa(std::exception_ptr erro);
    void ToolBar_Procurar(bool* Cancel, QString* pBusca);

    std::unique_ptr<Usuario> m_usuario;
    std::shared_ptr<MenuItens> m_menu;
    bool m_novo = false;
    bool m_carregando = false;
    bool m_editando = false;
};

} // namespace Ortavo
