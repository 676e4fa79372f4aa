// The connections and skin window ("Configuração"): the saved named connections in a grid and
// the skin folder, stored together by the record toolbar's Gravar.
#pragma once

#include <Ortavo/core/ModeloConfig.h>

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolButton;

namespace Tegmor {
class MyButton;
}

namespace Ortavo {

class CamposCadastro;
class ToolBar;

class frmConfig : public QWidget
{
    Q_OBJECT

public:
    explicit frmConfig(QWidget* pai = nullptr);
    ~frmConfig() override;

    Q_INVOKABLE void Form_Load();

    // Editing while the skin box is unlocked.
    bool editando() const;
    ModeloConfig& modelo() { return *m_modelo; }

    // The grid's question before a row is deleted: *Cancel true keeps the row.
    void dtblCnn_BeforeDeleteRow(int row, bool* Cancel);
    // Deletes the current row when the rules allow it (the Delete key does this).
    void excluirLinhaAtual();

    QLabel* lblSkinPath;
    QLineEdit* txtSkin;
    QToolButton* sbSkin;
    QTableWidget* dtblCnn;
    Tegmor::MyButton* cmdCnn;
    ToolBar* toolBar;
    QTimer* tmrActivate;
    CamposCadastro* campos;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void tmrActivate_Timer();
    void cmdCnn_Click();
    void sbSkin_Click();
    void dtblCnn_AfterCellChange(QTableWidgetItem* item);
    void ToolBar_Gravar(bool* Cancel);
    void adicionarLinha(const QString& nome, const QString& stringConexao);
    void mostrarLinha(int linha, const QString& nome, const QString& stringConexao);
    QString textoCelula(int linha, int coluna) const;
    void ajustarEdicao();
    void confirmarEdicao();

    std::unique_ptr<ModeloConfig> m_modelo;
    bool m_preenchendo = false;
};

} // namespace Ortavo
