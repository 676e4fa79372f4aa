// The main window: the program's home after login, with the tree menu, eight shortcut buttons
// and the banner. Every other window opens from here; closing it ends the program.
#pragma once

#include "DespachoMenu.h"
#include <Ortavo/core/MenuItens.h>

#include <QWidget>

#include <memory>

class QLabel;

namespace Clavet {
class CommandButton;
}
namespace Interface {
class Anuvel;
}

namespace Ortavo {

class MyMenu;

class frmMain : public QWidget
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* pai = nullptr);
    ~frmMain() override;

    Q_INVOKABLE void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // The shortcut buttons, by their names.
    Clavet::CommandButton* botao(const QString& nome) const;
    MyMenu* menu() const { return m_menu; }
    Interface::Anuvel* banner() const { return m_banner; }

    // What a menu entry leads to for the logged-in user, and doing it.
    void MyMenu_Click(const MenuItem& Item);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Clavet::CommandButton* criarBotao(const char* nome, const QString& legenda, int icone, int i);
    void executar(const DespachoMenu::Decisao& decisao, const QString& evento);

    MyMenu* m_menu;
    QLabel* m_imgFundo;
    Interface::Anuvel* m_banner;
    QList<Clavet::CommandButton*> m_botoes;
    // The whole menu model: permission checks look up groups in it.
    std::shared_ptr<const MenuItens> m_modelo;
    bool m_primeiraAtivacao = false;
    bool m_descarregando = false;
};

} // namespace Ortavo
