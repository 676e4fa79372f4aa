/*
 * Builds the main window and routes every user choice to a window or a service. The constructor
 * draws the background, creates the eight shortcut buttons from kAtalhos, and hides the tip
 * banner. Form_Load fills the menu tree, removes the entries listed in the user's permissions, and
 * installs the access check. The first WindowActivate afterwards opens the menu and starts the
 * banner. Button and menu clicks become a DespachoMenu decision, which executar carries out
 * through servicosMain(). Closing is always accepted and runs Form_Unload once.
 */
#include "frmMain.h"

#include "ArranjoBotao.h"
#include <Ortavo/core/ControleAcesso.h>
#include "DesenhoMain.h"
#include <Ortavo/core/Funcoes.h>
#include "MyMenu.h"
#include "ServicosMain.h"

#include <Interface/Anuvel.h>
#include <Clavet/CommandButton.h>
#include <Tegmor/Tegmor.h>
#include <Com/Twips.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

namespace Ortavo {

namespace {
int px(double twips)
{
    return Com::twipsParaPixels(twips);
}

// Client size and open menu width, all in twips; the menu's height in Form_Load is derived from
// kAlturaCliente.
constexpr int kLarguraCliente = 10080;
constexpr int kAlturaCliente = 8205;
constexpr int kLarguraMenu = 4000;

// The eight shortcuts: where each leads, and whether it is a window or a services method.
struct Atalho
{
    const char* nome;
    const char16_t* legenda;
    DesenhoMain::Icone icone;
    const char16_t* destino;
    bool janela;
};
// The index fixes both the Tab order and the grid place: entry i goes to row i / 4 and column i %
// 4, so cmdPosDedo (3) ends the top row and cmdUsuario (4) starts the second. When janela is true,
// destino names a window; when false, it names a services method.
constexpr Atalho kAtalhos[] = {
    {"cmdExDigitacao", u"Digitação", DesenhoMain::Digitacao, u"frmDuzurirereda", true},
    {"cmdExTeclado", u"Teclado", DesenhoMain::Teclado, u"frmteclado", true},
    {"cmdExMusical", u"Musical", DesenhoMain::Musical, u"frmPianoVirtual", true},
    {"cmdPosDedo", u"Pos. Dedos", DesenhoMain::PosDedos, u"frmPosDedos", true},
    {"cmdUsuario", u"Usuários", DesenhoMain::Usuarios, u"frmUsuários", true},
    {"cmdConfig", u"Config.", DesenhoMain::Config, u"frmConfig", true},
    {"cmdAjuda", u"Ajuda", DesenhoMain::Ajuda, u"fShowAjuda", false},
    {"cmdSobre", u"Sobre", DesenhoMain::Sobre, u"f_ShowAbout", false},
};

// What the banner turns through while the main window is open.
QStringList dicasDigitacao()
{
    return {
        QStringLiteral("Dica: descanse os indicadores sobre as teclas F e J; o relevo delas "
                       "guia os dedos sem que você olhe para o teclado."),
        QStringLiteral("Dica: olhe para o texto, não para as mãos. A memória dos dedos vem com "
                       "a prática."),
        QStringLiteral("Dica: primeiro a precisão, depois a velocidade. Errar menos é o que "
                       "faz você digitar mais rápido."),
        QStringLiteral("Dica: costas apoiadas, pés no chão e pulsos soltos, sem apoiá-los na "
                       "mesa enquanto digita."),
        QStringLiteral("Dica: o polegar cuida da barra de espaço e o dedo mínimo das teclas "
                       "Shift, Enter e Backspace."),
        QStringLiteral("Dica: um pouco todos os dias rende mais que uma sessão longa por "
                       "semana."),
        QStringLiteral("Dica: a cada meia hora, pare um minuto para alongar as mãos e "
                       "descansar os olhos."),
    };
}

// A plain top-level widget reports itself as a client area (a filler to screen readers):
// the main window is a frame of its own.
QAccessibleInterface* fabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("Ortavo::frmMain") && objeto && objeto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    return nullptr;
}

} // namespace

frmMain::frmMain(QWidget* pai)
    : QWidget(pai), m_menu(new MyMenu(this)), m_imgFundo(new QLabel(this)),
      m_banner(new Interface::Anuvel(this)), m_modelo(Funcoes::fCriaMenu())
{
    // A function-local static installs the factory once per process, on the first frmMain built.
    static const bool acessivel = [] {
        QAccessible::installFactory(fabricaAcessivel);
        return true;
    }();
    Q_UNUSED(acessivel);
    setWindowTitle(QStringLiteral("Fabrilo"));
    // The skin control carries the caption the user sees; the loader skins it.
    new Tegmor::Tegmor(this);
    setFixedSize(px(kLarguraCliente), px(kAlturaCliente));

    m_imgFundo->setObjectName(QStringLiteral("imgFundo"));
    // The background covers the whole client area, drawn for the current device pixel ratio, and
    // is lowered so every other child draws above it.
    m_imgFundo->setGeometry(rect());
    m_imgFundo->setPixmap(QPixmap::fromImage(DesenhoMain::fundo(size(), devicePixelRatioF())));
    m_imgFundo->lower();

    m_menu->setObjectName(QStringLiteral("MyMenu"));
    m_menu->setMENU_WIDTH_OPEN(kLarguraMenu);
    connect(m_menu, &MyMenu::Click, this, &frmMain::MyMenu_Click);

    m_banner->setObjectName(QStringLiteral("Banner2"));
    m_banner->setGeometry(px(90), px(6645), px(9765), px(1200));
    m_banner->setMensagens(dicasDigitacao());
    // Hidden until the first activation shows it and starts it turning.
    m_banner->hide();

    for (int i = 0; i < int(std::size(kAtalhos)); ++i) {
        const Atalho& a = kAtalhos[i];
        Clavet::CommandButton* b =
            criarBotao(a.nome, QString::fromUtf16(a.legenda), int(a.icone), i);
        const QString destino = QString::fromUtf16(a.destino);
        // The event name given to error reports is the button's object name plus "_Click", e.g.
        // "cmdConfig_Click".
        const QString evento = b->objectName() + QStringLiteral("_Click");
        const bool janela = a.janela;
        connect(b, &Clavet::CommandButton::Click, this, [this, destino, evento, janela] {
            // Permissions are read at each click rather than when the buttons are built.
            const QString permissoes = servicosMain().permissoes();
            executar(janela ? DespachoMenu::janela(destino, *m_modelo, permissoes)
                            : DespachoMenu::servico(destino, *m_modelo, permissoes),
                     evento);
        });
    }
    // Keyboard users start on the shortcuts; the menu comes after them in the Tab order.
    for (int i = 1; i < m_botoes.size(); ++i)
        setTabOrder(m_botoes[i - 1], m_botoes[i]);
    // kAtalhos has eight entries, so m_botoes is never empty here and the first shortcut gets the
    // focus.
    setTabOrder(m_botoes.last(), m_menu);
    m_botoes.first()->setFocus();
}

frmMain::~frmMain()
{
    // Removes the access check Form_Load installed, so none is left once the main window is gone.
    definirVerificacaoAcesso({});
}

Clavet::CommandButton* frmMain::criarBotao(const char* nome, const QString& legenda, int icone,
                                           int i)
{
    // Two rows of four below the program's name, clear of the closed menu bar.
    constexpr int largura = 146, altura = 86, esquerda = 34, topo = 200, espaco = 12;
    auto* b = new Clavet::CommandButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setCaption(legenda);
    b->setPicture(
        QPixmap::fromImage(DesenhoMain::icone(DesenhoMain::Icone(icone), devicePixelRatioF())));
    // For i = 5: column 1, row 1, so x = 34 + 158 = 192 and y = 200 + 98 = 298 pixels.
    b->setGeometry(esquerda + (i % 4) * (largura + espaco), topo + (i / 4) * (altura + espaco),
                   largura, altura);
    ArranjoBotao::figuraSobreLegenda(b, 6);
    m_botoes << b;
    return b;
}

Clavet::CommandButton* frmMain::botao(const QString& nome) const
{
    for (auto* b : m_botoes) {
        if (b->objectName() == nome)
            return b;
    }
    return nullptr;
}

void frmMain::Form_Load()
{
    // Re-armed on every load, so the next activation opens the menu and the banner again.
    m_primeiraAtivacao = true;
    Tegmor::Tegmor::de(this)->setCaption(servicosMain().legenda());

    m_menu->move(px(80), px(670));
    // The menu starts 670 twips down and is 7405 twips tall, so it ends 130 twips above the client
    // area's bottom.
    m_menu->resize(m_menu->width(), px(kAlturaCliente - 800));
    m_menu->f_AddMenu(Funcoes::fCriaMenu());

    // Entries the user may not use leave the tree with everything under them; keys the tree
    // does not hold, or holds no more, are skipped.
    const QString permissoes = servicosMain().permissoes();
    for (const QString& chave : permissoes.split(QLatin1Char('|'))) {
        if (m_menu->Nodes().Exists(chave))
            m_menu->Nodes().Remove(chave);
    }

    // Every other road to a window or a service asks the same question.
    const auto modelo = m_modelo;
    // The lambda holds its own shared_ptr to the model, so the check keeps working however long it
    // stays installed.
    definirVerificacaoAcesso([modelo](const QString& nome) {
        if (DespachoMenu::janela(nome, *modelo, servicosMain().permissoes()).acao ==
            DespachoMenu::Acao::Negado) {
            avisarAcessoNegado();
            return false;
        }
        return true;
    });
}

void frmMain::Form_Activate()
{
    // Only the first activation after Form_Load acts; coming back from other windows does nothing.
    if (!m_primeiraAtivacao)
        return;
    m_primeiraAtivacao = false;
    m_menu->f_Open();
    m_banner->setVisible(true);
    m_banner->setAtivo(true);
    // Raised so the open menu draws over the buttons and the banner.
    m_menu->raise();
}

bool frmMain::event(QEvent* e)
{
    const bool r = QWidget::event(e);
    // The base class handles the event first, and its return value is passed on unchanged.
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void frmMain::MyMenu_Click(const MenuItem& Item)
{
    Utilvar::fRegistraJanela(this);
    executar(DespachoMenu::item(Item, *m_modelo, servicosMain().permissoes()),
             QStringLiteral("MyMenu_Click"));
}

void frmMain::executar(const DespachoMenu::Decisao& decisao, const QString& evento)
{
    // Opened windows and services report their own failures; whatever still escapes stops
    // here, at the event's edge.
    try {
        // Nada is a valid decision that does nothing; Negado only shows the access-denied notice.
        switch (decisao.acao) {
        case DespachoMenu::Acao::AbrirJanela:
            servicosMain().abrirJanela(decisao.nome);
            break;
        case DespachoMenu::Acao::ChamarServico:
            servicosMain().chamarServico(decisao.nome);
            break;
        case DespachoMenu::Acao::Negado:
            avisarAcessoNegado();
            break;
        case DespachoMenu::Acao::Nada:
            break;
        }
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), QStringLiteral("frmMain"), evento);
    }
}

void frmMain::Form_Unload()
{
    // Runs only once: later calls, such as a second close, return at once.
    if (m_descarregando)
        return;
    m_descarregando = true;
    // Nothing here may stop the shutdown.
    try {
        hide();
        Utilvar::fAguarda(10, true);
    } catch (...) {
    }
    // finalizar is outside the try, so it runs even if hiding or waiting threw.
    servicosMain().finalizar();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // The close is always accepted: leaving the main window cannot be refused.
    e->accept();
    Form_Unload();
}

} // namespace Ortavo
