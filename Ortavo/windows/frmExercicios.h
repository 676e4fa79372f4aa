// The exercises maintenance window ("frmExercícios"): browse, create, edit, delete and search
// the rows of tblExercicios through the record toolbar.
#pragma once

#include <Ortavo/core/Exercicio.h>

#include <QWidget>

#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace Lintra {
// Lintra, Marquel, Selvano and MyButton are only declared here; the widgets are created in montar.
class Lintra;
}
namespace Marquel {
class Marquel;
}
namespace Selvano {
class Selvano;
}
namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class CamposCadastro;
class ToolBar;

class frmExercicios : public QWidget
{
    Q_OBJECT

public:
    explicit frmExercicios(QWidget* pai = nullptr);
    ~frmExercicios() override;

    Q_INVOKABLE void Form_Load();

    // The held record (null before the window loads).
    Ortavo::Exercicio* exercicio() const { return m_exercicio.get(); }
    // True after Novo and false after Editar; Gravar passes it to fGravar.
    bool novoRegistro() const { return m_novo; }
    // An empty ID does nothing; an ID with no row clears the form and shows a message.
    void fl_Carregar(const QString& pID);

    ToolBar* toolBar;
    QFrame* FrDados;
    // A plain line edit without focus, filled only by fl_Carregar.
    QLineEdit* lntrNro;
    QPlainTextEdit* TxtDescricao;
    QPlainTextEdit* TxtExercicio;
    QLineEdit* txtCriadorExercicio;
    Selvano::Selvano* slvcModulo;
    Selvano::Selvano* slvcTipo;
    // Each item carries its list index, which Gravar reads back as field "1".
    Selvano::Selvano* slvcPosicaoDedo;
    Lintra::Lintra* lntrTempo;
    Lintra::Lintra* lntrQdeErros;
    Lintra::Lintra* lntrPontos;
    Lintra::Lintra* lntrSite;
    // Its value is saved as Bloqueado; a blocked record cannot be edited or deleted.
    Marquel::Marquel* mrqBloqueado;
    Tegmor::MyButton* mbtnPOsicaoDedo;
    QLabel* lblinformacao;
    CamposCadastro* campos;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void montar();
    void ToolBar_AntesExecutar(int pAcao, bool* Cancel);
    void ToolBar_Novo(bool* Cancel);
    void ToolBar_Editar(bool* Cancel);
    void ToolBar_Excluir(bool* Cancel);
    void ToolBar_Gravar(bool* Cancel);
    void ToolBar_Procurar(bool* Cancel, QString* pBusca);
    void ToolBar_AcaoExecutada(int pAcao);
    void mbtnPOsicaoDedo_Click();

    // Created in Form_Load; every toolbar handler dereferences it.
    std::unique_ptr<Ortavo::Exercicio> m_exercicio;
    bool m_novo = false;
};

} // namespace Ortavo
