/*
 * A side menu that rests as a narrow bar showing a skin picture and widens into a tree of entries
 * when the pointer enters, Tab focus arrives or f_Open is called. Leaving it, pressing Esc or
 * losing focus shrinks it again, unless AlwaysOpen is set. f_AddMenu builds the nodes from
 * MenuItens with icons from IconesMenu, and a click or Enter emits Click with a copy of the
 * matching item. Properties are stored in a property bag as twips and OLE colours. m_abrindo stops
 * resizeEvent from closing the menu while it opens, and m_cliqueMarcou lets a checkbox tick
 * swallow the click that follows.
 */
#include "MyMenu.h"

#include "IconesMenu.h"

#include <Ortavo/core/Configuracao.h>
#include <Com/ErroCom.h>
#include <Com/Twips.h>
#include <Utilvar/UtilJanelas.h>

#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace Ortavo {

namespace {
// Passed as the fallback when reading BackColor and as the default when writing it.
constexpr Com::CorOle kFundoPadrao = 0xC6C6B3;
// Open width in twips; px converts it to pixels.
constexpr int kLarguraPadrao = 2000;

int px(int twips)
{
    return Com::twipsParaPixels(twips);
}
} // namespace

MyMenu::MyMenu(QWidget* pai)
    : QWidget(pai), m_arvore(new QTreeWidget(this)), m_picMenu(new QLabel(this)), m_nos(m_arvore)
{
    m_arvore->setObjectName(QStringLiteral("TreeView"));
    m_arvore->setHeaderHidden(true);
    m_arvore->setColumnCount(1);
    m_arvore->setIconSize(QSize(16, 16));
    m_arvore->setAutoFillBackground(true);
    m_arvore->setAccessibleName(QStringLiteral("Menu"));
    // The tree's own events, such as keys and focus loss, and its viewport's mouse presses both
    // reach eventFilter.
    m_arvore->installEventFilter(this);
    m_arvore->viewport()->installEventFilter(this);
    m_picMenu->setObjectName(QStringLiteral("picMenu"));
    m_picMenu->setScaledContents(true);
    m_picMenu->setAutoFillBackground(true);
    m_picMenu->installEventFilter(this);

    connect(m_arvore, &QTreeWidget::itemChanged, this, &MyMenu::aoMarcar);
    connect(m_arvore, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no, int) { aoClicar(no); });

    setAccessibleName(QStringLiteral("Menu"));
    // Reached with Tab like any control: the focus opens the menu on the tree.
    setFocusPolicy(Qt::TabFocus);
    InitProperties();
    // Closed until the pointer comes over it.
    resize(px(kLarguraFechado), height());
    // Forced, so the menu starts closed whatever AlwaysOpen holds.
    fFechaMenu(true);
}

MyMenu::~MyMenu() = default;

void MyMenu::InitProperties()
{
    setBackColor(kFundoPadrao);
    setForeColor(0);
    setAlwaysOpen(false);
    setCheckBox(false);
    setMENU_WIDTH_OPEN(kLarguraPadrao);
}

void MyMenu::ReadProperties(const Com::PropertyBag& bag)
{
    setBackColor(bag.ReadProperty(QStringLiteral("BackColor"), kFundoPadrao).toUInt());
    setForeColor(bag.ReadProperty(QStringLiteral("ForeColor"), 0).toUInt());
    setAlwaysOpen(bag.ReadProperty(QStringLiteral("AlwaysOpen"), false).toBool());
    setCheckBox(bag.ReadProperty(QStringLiteral("CheckBox"), false).toBool());
    setMENU_WIDTH_OPEN(bag.ReadProperty(QStringLiteral("MENU_WIDTH_OPEN"), kLarguraPadrao).toInt());
}

void MyMenu::WriteProperties(Com::PropertyBag& bag) const
{
    bag.WriteProperty(QStringLiteral("BackColor"), m_corFundo, kFundoPadrao);
    bag.WriteProperty(QStringLiteral("ForeColor"), m_corTexto, 0);
    bag.WriteProperty(QStringLiteral("AlwaysOpen"), m_sempreAberto, false);
    bag.WriteProperty(QStringLiteral("CheckBox"), m_checkBox, false);
    bag.WriteProperty(QStringLiteral("MENU_WIDTH_OPEN"), m_larguraAberto, kLarguraPadrao);
}

void MyMenu::setMENU_WIDTH_OPEN(int twips)
{
    // A 16-bit property: larger values wrap as they would in its storage.
    m_larguraAberto = int(qint16(twips));
}

void MyMenu::setAlwaysOpen(bool sempre)
{
    m_sempreAberto = sempre;
    // Clearing it does not close the menu; that waits for the next leave or resize.
    if (sempre)
        fAbreMenu();
}

void MyMenu::setCheckBox(bool mostrar)
{
    m_checkBox = mostrar;
    for (QTreeWidgetItemIterator it(m_arvore); *it; ++it)
        aplicarCaixa(*it);
}

void MyMenu::aplicarCaixa(QTreeWidgetItem* no)
{
    // With signals blocked, these flag and state changes never reach aoMarcar.
    const QSignalBlocker bloqueio(m_arvore);
    if (m_checkBox) {
        no->setFlags(no->flags() | Qt::ItemIsUserCheckable);
        // Only a node without a state gets Unchecked. Turning the boxes off clears the state, so
        // turning them back on starts every node unchecked.
        if (!no->data(0, Qt::CheckStateRole).isValid())
            no->setCheckState(0, Qt::Unchecked);
    } else {
        no->setFlags(no->flags() & ~Qt::ItemIsUserCheckable);
        // Removing the check-state data removes the box itself, not just the tick.
        no->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void MyMenu::setBackColor(Com::CorOle cor)
{
    m_corFundo = cor;
    aplicarCores();
}

void MyMenu::setForeColor(Com::CorOle cor)
{
    m_corTexto = cor;
    aplicarCores();
}

void MyMenu::aplicarCores()
{
    Utilvar::fCoresTreeView(m_arvore, m_corFundo, m_corTexto);
    QPalette paleta = m_picMenu->palette();
    // The bar shares the back colour, so it matches the tree when no picture is loaded.
    paleta.setColor(QPalette::Window, Com::resolverCorOle(m_corFundo));
    m_picMenu->setPalette(paleta);
}

QString MyMenu::pastaSkin() const
{
    // An empty m_pastaSkin falls back to the configured skin path.
    return m_pastaSkin.isEmpty() ? gConfiguracao().SkinPath() : m_pastaSkin;
}

void MyMenu::carregarIcones()
{
    m_imlTreeView = IconesMenu::carregar(pastaSkin());
}

void MyMenu::carregarBarra()
{
    m_picMenu->setGeometry(0, 0, px(kLarguraFechado), height());
    // Stretched in memory; a missing or unreadable picture leaves the bar in the back colour.
    QPixmap barra(QDir(pastaSkin()).filePath(QStringLiteral("barra_menu.bmp")));
    if (barra.isNull())
        m_picMenu->clear();
    else
        m_picMenu->setPixmap(
            barra.scaled(m_picMenu->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MyMenu::f_AddMenu(std::shared_ptr<MenuItens> Itens)
{
    // Icons are reloaded on each call, so the current skin folder is used.
    carregarIcones();
    if (!Itens)
        Itens = std::make_shared<MenuItens>();
    for (MenuItem& item : *Itens) {
        QIcon icone;
        // The entry keyed "limpeza" gets neither an icon nor default image names.
        if (item.key != QStringLiteral("limpeza")) {
            if (item.Image.isEmpty())
                item.Image = IconesMenu::kPadrao;
            if (item.SelectedImage.isEmpty())
                item.SelectedImage = IconesMenu::kPadraoSelecionado;
            const QString chave = item.Image.toLower();
            const QString chaveSel = item.SelectedImage.toLower();
            // carregar always supplies both defaults, so only an entry naming some other image can
            // reach this throw. Keys are compared in lower case, like IconesMenu's keys.
            if (!m_imlTreeView.contains(chave) || !m_imlTreeView.contains(chaveSel))
                throw Com::ErroCom(35601, QStringLiteral("ImageList"),
                                   QStringLiteral("Elemento não encontrado"));
            // One icon with the selected picture for the selected node.
            icone = m_imlTreeView.value(chave);
            // Each size of the selected picture is added in Selected mode, so the tree shows it
            // while the node is selected.
            for (const QSize& tamanho : m_imlTreeView.value(chaveSel).availableSizes())
                icone.addPixmap(m_imlTreeView.value(chaveSel).pixmap(tamanho), QIcon::Selected);
        }
        aplicarCaixa(m_nos.Add(item.ParentKey, item.key, item.Descricao, icone));
    }
    m_arvore->expandAll();
    // Kept for aoClicar, which looks clicked nodes up in this list.
    m_itens = std::move(Itens);
    aplicarCores();
}

bool MyMenu::aberto() const
{
    return !m_arvore->isHidden();
}

void MyMenu::fAbreMenu()
{
    // The resizes below fire resizeEvent, which would close the menu again without this flag.
    m_abrindo = true;
    m_arvore->show();
    m_arvore->setGeometry(0, 0, px(m_larguraAberto), height());
    resize(px(m_larguraAberto), height());
    m_arvore->resize(px(m_larguraAberto), height());
    m_picMenu->hide();
    // Raised so the open tree paints over sibling widgets.
    raise();
    m_abrindo = false;
}

void MyMenu::fFechaMenu(bool forcar)
{
    // AlwaysOpen turns any unforced close into an open.
    if (m_sempreAberto && !forcar) {
        fAbreMenu();
        return;
    }
    if (m_abrindo)
        return;
    m_arvore->resize(px(kLarguraFechado), height());
    resize(px(kLarguraFechado), height());
    // Both widths are now the closed width, so the bar lands at x = 0.
    m_picMenu->setGeometry(width() - m_picMenu->width(), 0, px(kLarguraFechado), height());
    m_picMenu->show();
    m_arvore->hide();
}

void MyMenu::fClear()
{
    m_nos.Clear();
}

void MyMenu::f_Open()
{
    // The pointer is moved over the menu so it counts as hovered; the FocusOut check in
    // eventFilter then leaves it open.
    QCursor::setPos(mapToGlobal(QPoint(10, 10)));
    fAbreMenu();
}

void MyMenu::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    aplicarCores();
    // The bar is sized here, once the widget has its height.
    carregarBarra();
}

void MyMenu::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_abrindo)
        return;
    m_arvore->move(0, 0);
    // Any resize outside opening closes the menu, or reopens it when AlwaysOpen is set.
    fFechaMenu(false);
}

void MyMenu::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    fAbreMenu();
}

void MyMenu::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    fFechaMenu(false);
}

void MyMenu::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    fAbreMenu();
    // Focus passes to the tree, and the first top-level entry is selected so Enter has a target.
    m_arvore->setFocus(e->reason());
    if (!m_arvore->currentItem() && m_arvore->topLevelItemCount() > 0)
        m_arvore->setCurrentItem(m_arvore->topLevelItem(0));
}

void MyMenu::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    fFechaMenu(false);
}

bool MyMenu::eventFilter(QObject* alvo, QEvent* e)
{
    // A press resets the flag. If that press ticks a box, aoMarcar sets it again, and the
    // itemClicked that follows is skipped.
    if (alvo == m_arvore->viewport() && e->type() == QEvent::MouseButtonPress)
        m_cliqueMarcou = false;
    // Enter chooses the current entry, as a click does; Esc closes the menu and moves on.
    if (alvo == m_arvore && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && m_arvore->currentItem()) {
            aoClicar(m_arvore->currentItem());
            return true;
        }
        if (tecla == Qt::Key_Escape && !m_sempreAberto) {
            fFechaMenu(false);
            // Focus moves to the top-level window so it leaves the tree.
            if (QWidget* janela = window(); janela && janela != this)
                janela->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // Leaving by keyboard closes it unless the pointer still holds it open.
    if (alvo == m_arvore && e->type() == QEvent::FocusOut && !underMouse())
        fFechaMenu(false);
    return QWidget::eventFilter(alvo, e);
}

void MyMenu::aoMarcar(QTreeWidgetItem* no, int coluna)
{
    // Only the user's ticks arrive here: every change made in code blocks the tree's signals.
    if (!m_checkBox || coluna != 0 || m_marcando)
        return;
    m_marcando = true;
    m_cliqueMarcou = true;
    {
        const QSignalBlocker bloqueio(m_arvore);
        // A top-level node passes its state to every child. Any child change ticks its parent,
        // even an untick.
        if (!no->parent()) {
            for (int i = 0; i < no->childCount(); ++i)
                no->child(i)->setCheckState(0, no->checkState(0));
        } else {
            // Any change to an entry ticks its group.
            no->parent()->setCheckState(0, Qt::Checked);
        }
    }
    m_marcando = false;
}

void MyMenu::aoClicar(QTreeWidgetItem* no)
{
    // The click that delivered a tick is consumed once and opens nothing.
    if (m_cliqueMarcou) {
        m_cliqueMarcou = false;
        return;
    }
    if (!no || !m_itens)
        return;
    // A copy: the host may rebuild the menu while it handles the click.
    if (const MenuItem* item = m_itens->procurar(m_nos.chave(no))) {
        const MenuItem escolhido = *item;
        emit Click(escolhido);
    }
}

} // namespace Ortavo
