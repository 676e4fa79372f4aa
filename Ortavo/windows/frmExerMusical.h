// The songs maintenance window: name, author and key text of the songs the piano plays.
#pragma once

#include <Ortavo/core/Musica.h>

#include <QWidget>

#include <memory>

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace Ortavo {

class CamposCadastro;
class ToolBar;

class frmExerMusical : public QWidget
{
    Q_OBJECT

public:
    explicit frmExerMusical(QWidget* pai = nullptr);
    ~frmExerMusical() override;

    Q_INVOKABLE void Form_Load();
    void fl_Carregar(const QString& pID);

    // The song record, held through the exercise record's interface.
    Ortavo::Exercicio* musica() const { return m_musica.get(); }

    ToolBar* toolBar;
    QGroupBox* frDados;
    QLineEdit* txtNome;
    QLineEdit* TxtAutor;
    QPlainTextEdit* TxtMusica;
    CamposCadastro* campos;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ToolBar_Novo(bool* Cancel);
    void ToolBar_Editar(bool* Cancel);
    void ToolBar_Excluir(bool* Cancel);
    void ToolBar_Gravar(bool* Cancel);
    void ToolBar_Procurar(bool* Cancel, QString* pBusca);

    std::unique_ptr<Ortavo::Exercicio> m_musica;
    bool m_novo = false;
};

} // namespace Ortavo
