// The auto-hiding tree menu: a narrow bar at the left of its host that widens into the tree
// of menu entries while the mouse pointer is over it; optionally always open, with check boxes.
#pragma once

#include <Ortavo/core/MenuItens.h>
#include "NosMenu.h"

#include <Com/CorOle.h>
#include <Com/PropertyBag.h>

#include <QHash>
#include <QIcon>
#include <QWidget>

#include <memory>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ortavo {

class MyMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int MENU_WIDTH_OPEN READ MENU_WIDTH_OPEN WRITE setMENU_WIDTH_OPEN)
    Q_PROPERTY(bool CheckBox READ CheckBox WRITE setCheckBox)
    Q_PROPERTY(bool AlwaysOpen READ AlwaysOpen WRITE setAlwaysOpen)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qlonglong hWnd READ hWnd)

public:
    // Width of the closed bar, in twips.
    static constexpr int kLarguraFechado = 180;

    explicit MyMenu(QWidget* pai = nullptr);
    ~MyMenu() override;

    // Persistence in the host's bag, each property under its own name.
    void InitProperties();
    void ReadProperties(const Com::PropertyBag& bag);
    void WriteProperties(Com::PropertyBag& bag) const;

    // Width of the open menu in twips (a 16-bit value).
    int MENU_WIDTH_OPEN() const { return m_larguraAberto; }
    void setMENU_WIDTH_OPEN(int twips);
    bool CheckBox() const { return m_checkBox; }
    void setCheckBox(bool mostrar);
    bool AlwaysOpen() const { return m_sempreAberto; }
    // Switching it on opens the menu at once, as the next hover check would.
    void setAlwaysOpen(bool sempre);
    Com::CorOle BackColor() const { return m_corFundo; }
    void setBackColor(Com::CorOle cor);
    Com::CorOle ForeColor() const { return m_corTexto; }
    void setForeColor(Com::CorOle cor);
    NosMenu& Nodes() { return m_nos; }
    qlonglong hWnd() const { return qlonglong(reinterpret_cast<quintptr>(this)); }

    // One node per entry, in the collection's order (a child after its parent). Entries
    // without images get the default image keys, which changes the collection given; it is
    // kept for Click. A key the tree already holds, or an image key the icons lack, raises.
    void f_AddMenu(std::shared_ptr<MenuItens> Itens);
    void fAbreMenu();
    // Closes to the bar; with AlwaysOpen and no force it opens instead.
    void fFechaMenu(bool forcar = false);
    // Removes every node; the kept collection stays.
    void fClear();
    // Moves the mouse pointer onto the menu and opens it.
    void f_Open();

    // State for hosts and tests.
    bool aberto() const;
    QTreeWidget* arvore() const { return m_arvore; }
    QLabel* barra() const { return m_picMenu; }
    const QHash<QString, QIcon>& imagens() const { return m_imlTreeView; }
    const MenuItens* itens() const { return m_itens.get(); }
    // The skin folder the icons and the bar picture come from; empty: the configured one.
    void setPastaSkin(const QString& pasta) { m_pastaSkin = pasta; }

signals:
    void Click(const Ortavo::MenuItem& Item);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QString pastaSkin() const;
    void carregarIcones();
    void carregarBarra();
    void aplicarCores();
    void aplicarCaixa(QTreeWidgetItem* no);
    void aoMarcar(QTreeWidgetItem* no, int coluna);
    void aoClicar(QTreeWidgetItem* no);

    QTreeWidget* m_arvore;
    QLabel* m_picMenu;
    QHash<QString, QIcon> m_imlTreeView;
    NosMenu m_nos;
    std::shared_ptr<MenuItens> m_itens;

    int m_larguraAberto = 2000;
    bool m_checkBox = false;
    bool m_sempreAberto = false;
    Com::CorOle m_corFundo = 0xC6C6B3;
    Com::CorOle m_corTexto = 0;
    QString m_pastaSkin;

    bool m_abrindo = false;
    bool m_marcando = false;
    // Set when a click ticked a box, so that click is not also a menu choice.
    bool m_cliqueMarcou = false;
};

} // namespace Ortavo
