// The record toolbar of the maintenance windows: six picture buttons over ModeloToolBar, and
// a caption line that names the button under the mouse pointer (or with the focus).
#pragma once

#include <Ortavo/core/ModeloToolBar.h>

#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace Ortavo {

class CamposCadastro;

class ToolBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Ver_Novo READ Ver_Novo WRITE setVer_Novo)
    Q_PROPERTY(bool Ver_Editar READ Ver_Editar WRITE setVer_Editar)
    Q_PROPERTY(bool Ver_Excluir READ Ver_Excluir WRITE setVer_Excluir)
    Q_PROPERTY(bool Ver_Procurar READ Ver_Procurar WRITE setVer_Procurar)
    Q_PROPERTY(bool Ver_Gravar READ Ver_Gravar WRITE setVer_Gravar)
    Q_PROPERTY(bool Ver_Cancelar READ Ver_Cancelar WRITE setVer_Cancelar)

public:
    explicit ToolBar(QWidget* pai = nullptr);

    bool Ver_Novo() const { return m_modelo->ver(ModeloToolBar::AcNovo); }
    void setVer_Novo(bool v) { m_modelo->setVer(ModeloToolBar::AcNovo, v); }
    bool Ver_Editar() const { return m_modelo->ver(ModeloToolBar::AcEditar); }
    void setVer_Editar(bool v) { m_modelo->setVer(ModeloToolBar::AcEditar, v); }
    bool Ver_Excluir() const { return m_modelo->ver(ModeloToolBar::AcExcluir); }
    void setVer_Excluir(bool v) { m_modelo->setVer(ModeloToolBar::AcExcluir, v); }
    bool Ver_Procurar() const { return m_modelo->ver(ModeloToolBar::AcProcurar); }
    void setVer_Procurar(bool v) { m_modelo->setVer(ModeloToolBar::AcProcurar, v); }
    bool Ver_Gravar() const { return m_modelo->ver(ModeloToolBar::AcGravar); }
    void setVer_Gravar(bool v) { m_modelo->setVer(ModeloToolBar::AcGravar, v); }
    bool Ver_Cancelar() const { return m_modelo->ver(ModeloToolBar::AcCancelar); }
    void setVer_Cancelar(bool v) { m_modelo->setVer(ModeloToolBar::AcCancelar, v); }

    // Clears and locks these fields instead of every field of the host window.
    void setCampos(CamposCadastro* campos) { m_campos = campos; }

    Q_INVOKABLE void fCfgToolbar(bool bEditing) { m_modelo->fCfgToolbar(bEditing); }

    ModeloToolBar& modelo() const { return *m_modelo; }
    // The button of an action (null when it is not shown), and the caption line.
    QToolButton* botao(int acao) const;
    QLabel* lblBotao() const { return m_lblBotao; }
    // Clicks the button of an action as the user would (tests, keyboard shortcuts).
    void clicar(int acao);

signals:
    void Gravar(bool* Cancel);
    void Editar(bool* Cancel);
    void Excluir(bool* Cancel);
    void Cancelar(bool* Cancel);
    void Novo(bool* Cancel);
    void Procurar(bool* Cancel, QString* pBusca);
    void ProcurarRetorno(const QString& pID);
    void AcaoExecutada(int pAcao);
    void AntesExecutar(int pAcao, bool* Cancel);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    QWidget* anfitriao() const;
    void limparCampos();
    void travarCampos(bool travar);
    void reconstruir();
    void atualizarHabilitacao();
    void mostrarLegenda(int posicao);

    ModeloToolBar* m_modelo;
    QWidget* m_barra;
    QLabel* m_lblBotao;
    QList<QToolButton*> m_botoes;
    CamposCadastro* m_campos = nullptr;
    bool m_mostrado = false;
};

} // namespace Ortavo
