/*
 * Builds and drives the login dialog: fixed-position user and password fields, a connection list
 * that the JanelaLogin methods fill and Form_Load reveals, and OK and Cancel buttons. cmdOK_Click
 * checks the three inputs, opens the chosen connection in the global Conexao, validates the user,
 * then hides itself and loads frmMain, reporting each step through splash messages. Esc, Alt+F4
 * and the Cancel button all end in cmdCancelar_Click, which hides the window and sets
 * gFinalizando. Choosing the "Criar Nova" entry runs the connection wizard and refills the list;
 * clicking the logo reloads the skin.
 */
#include "frmLogin.h"

#include "PreVisualizacaoTeclas.h"

#include <Com/ErroCom.h>
#include <Com/Twips.h>
#include <Conexil/Conexao.h>
#include <Conexil/Conexoes.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Usuario.h>
#include <Selvano/Selvano.h>
#include <Tegmor/BarraTitulo.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>

namespace Ortavo {

namespace {

// Both the object name and the window name passed with every error report from this file.
const QString kJanela = QStringLiteral("frmLogin");

int px(int twips)
{
    return Com::twipsParaPixels(twips);
}

void aviso(const QString& texto, const QString& titulo, Utilvar::Icone icone)
{
    Utilvar::dialogos().mensagem(texto, titulo, Utilvar::Botoes::Ok, icone);
}

} // namespace

frmLogin::frmLogin(QWidget* pai) : QDialog(pai)
{
    setObjectName(kJanela);
    setWindowFlags(Qt::Dialog);
    auto* skin = new Tegmor::Tegmor(this);
    // The skin draws the caption: no minimise, maximise or close button under any window
    // manager; a close it still sends (Alt+F4) counts as "Cancelar".
    auto* barra = new Tegmor::BarraTitulo(this);
    QFont fonteTitulo(QStringLiteral("Verdana"));
    fonteTitulo.setBold(true);
    barra->setFont(fonteTitulo);
    skin->setCaption(QStringLiteral("Login"));
    const int y0 = barra->height(); // the client area starts below the caption
    // Sizes are twips turned into pixels; the caption's height is added on top so the client area
    // keeps its full 2700 twips.
    setFixedSize(px(4950), y0 + px(2700));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(12, y0 + 14, 48, 48);
    imgLogo->setPixmap(QPixmap(caminhoRecurso(QStringLiteral("LOGO"), QStringLiteral("BITMAP")))
                           .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->setToolTip(QStringLiteral("Recarregar o skin"));
    imgLogo->installEventFilter(this);

    // width() was fixed just above, so largura is final: every field starts at xCampo and stops 12
    // pixels short of the right edge, and every label fills the gap from xRotulo.
    const int xRotulo = 72, xCampo = 148, largura = width() - xCampo - 12;
    lblUsuario = new QLabel(QStringLiteral("Usuário:"), this);
    lblUsuario->setObjectName(QStringLiteral("lblUsuário"));
    lblUsuario->setGeometry(xRotulo, y0 + 14, xCampo - xRotulo, 24);
    TxtUsuario = new QLineEdit(this);
    TxtUsuario->setObjectName(QStringLiteral("TxtUsuário"));
    TxtUsuario->setGeometry(xCampo, y0 + 14, largura, 24);
    lblUsuario->setBuddy(TxtUsuario);

    lblSenha = new QLabel(QStringLiteral("Senha:"), this);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    lblSenha->setGeometry(xRotulo, y0 + 46, xCampo - xRotulo, 24);
    TxtSenha = new QLineEdit(this);
    TxtSenha->setObjectName(QStringLiteral("TxtSenha"));
    TxtSenha->setEchoMode(QLineEdit::Password);
    TxtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    TxtSenha->setGeometry(xCampo, y0 + 46, largura, 24);
    lblSenha->setBuddy(TxtSenha);

    lblConexao = new QLabel(QStringLiteral("Conexão: "), this);
    lblConexao->setObjectName(QStringLiteral("lblConexao"));
    lblConexao->setGeometry(xRotulo, y0 + 78, xCampo - xRotulo, 24);
    slvCnn = new Selvano::Selvano(this);
    slvCnn->setObjectName(QStringLiteral("slvCnn"));
    // Column "0" holds the name and column "1" the connection string, as adicionarConexao stores
    // them and cmdOK_Click reads them back.
    slvCnn->setShowColumn(QStringLiteral("0"));
    slvCnn->setGeometry(xCampo, y0 + 80, largura, slvCnn->height());
    slvCnn->setAccessibleName(QStringLiteral("Conexão"));
    // Both stay hidden until Form_Load, so the connection row only appears once the window is
    // loaded.
    lblConexao->hide();
    slvCnn->hide();
    connect(slvCnn, qOverload<>(&Selvano::Selvano::Change), this, &frmLogin::slvCnn_Change);

    cmdOK = new Tegmor::MyButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancelar = new Tegmor::MyButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Cancel sits 12 pixels in from the bottom-right corner; OK goes 8 pixels to its left on the
    // same row.
    cmdCancelar->setGeometry(width() - 12 - 96, height() - 12 - 30, 96, 30);
    cmdOK->setGeometry(cmdCancelar->x() - 8 - 96, cmdCancelar->y(), 96, 30);
    // No button takes Enter as the default: the key handler below decides what Enter and Esc do
    // for the whole window.
    for (auto* b : {cmdOK, cmdCancelar})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLogin::cmdCancelar_Click);

    setTabOrder(TxtUsuario, TxtSenha);
    setTabOrder(TxtSenha, slvCnn);
    setTabOrder(slvCnn, cmdOK);
    setTabOrder(cmdOK, cmdCancelar);

    // Esc acts as Cancel and every other key this handler reports acts as OK; which keys it
    // reports is decided inside PreVisualizacaoTeclas.
    new PreVisualizacaoTeclas(this, [this](int tecla) {
        if (tecla == Qt::Key_Escape)
            cmdCancelar_Click();
        else
            cmdOK_Click();
    });
}

void frmLogin::mostrarColunaConexao(const QString& coluna)
{
    slvCnn->setShowColumn(coluna);
}

void frmLogin::adicionarConexao(const QString& nome, const QString& stringConexao)
{
    slvCnn->AddItem({nome, stringConexao});
}

void frmLogin::selecionarConexao(int indice)
{
    slvCnn->setListIndex(indice);
}

void frmLogin::Form_Load()
{
    Utilvar::fPreparaForm(this);
    lblConexao->show();
    slvCnn->show();
}

void frmLogin::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Re-armed on each show, so the next activation puts the focus in the user field.
    m_focoAoAtivar = true;
}

void frmLogin::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    // Once per show: coming back from a message box keeps the focus the handler gave.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && m_focoAoAtivar) {
        m_focoAoAtivar = false;
        TxtUsuario->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void frmLogin::closeEvent(QCloseEvent* evento)
{
    // Closing the window gives up like "Cancelar"; the window itself stays loaded.
    evento->ignore();
    cmdCancelar_Click();
}

bool frmLogin::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a left-button release on the logo counts as a click; the event still goes on to the
    // base filter.
    if (objeto == imgLogo && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        imgLogo_Click();
    return QDialog::eventFilter(objeto, evento);
}

void frmLogin::cmdOK_Click()
{
    // m_entrando blocks re-entry while a login is under way; a hidden window, as after a login or
    // a cancel, ignores the call.
    if (m_entrando || !isVisible())
        return;
    m_entrando = true;
    cmdOK->setEnabled(false);
    // If loading frmMain destroys this window, the QPointer turns null, and the scope guard only
    // touches members while it still points at a live window. The guard runs on every exit,
    // returns and exceptions alike, and enables OK again.
    QPointer<frmLogin> guarda(this);
    const auto libera = qScopeGuard([guarda] {
        if (guarda) {
            guarda->m_entrando = false;
            guarda->cmdOK->setEnabled(true);
        }
    });
    try {
        if (TxtUsuario->text().isEmpty()) {
            aviso(QStringLiteral("Digite o nome do usuário."), QStringLiteral("Campo Obrigatório!"),
                  Utilvar::Icone::Exclamacao);
            TxtUsuario->setFocus();
            return;
        }
        if (TxtSenha->text().isEmpty()) {
            aviso(QStringLiteral("Digite sua senha."), QStringLiteral("Campo Obrigatório!"),
                  Utilvar::Icone::Exclamacao);
            TxtSenha->setFocus();
            return;
        }
        // "Criar Nova" is no connection: it is the way to make one.
        if (slvCnn->Text().isEmpty() || slvCnn->Text() == kCriarNova) {
            aviso(QStringLiteral("Selecione a conexão."), QStringLiteral("Conexão!"),
                  Utilvar::Icone::Exclamacao);
            return;
        }

        mensagemSplash(QStringLiteral("Conectando ... "));
        // The chosen row's name and connection string go into the shared global connection before
        // it is opened; any exception thrown on the way goes to the catch below.
        Conexil::Conexao& conexao = Conexil::conexaoGlobal();
        conexao.Nome = slvCnn->GetField(QStringLiteral("0"));
        conexao.StringConexao = slvCnn->GetField(QStringLiteral("1"));
        conexao.fAbrir();

        mensagemSplash(QStringLiteral("Verificando usuário e senha ... "));
        const bool valido = gUsuario().fValida(TxtUsuario->text(), TxtSenha->text());
        // The typed password is not kept once it was checked.
        TxtSenha->clear();
        if (!valido) {
            fUsuarioInvalido();
            mensagemSplash(QStringLiteral("Login..."));
            return;
        }

        mensagemSplash(QStringLiteral("Carregando formulário principal"));
        // The login window hides before frmMain loads; the splash is hidden only once the main
        // form is up.
        hide();
        gFuncoes().fLoadForm(QStringLiteral("frmMain"), 0, true);
        if (QWidget* splash = janelaCarregada(QStringLiteral("frmSplash")))
            splash->hide();
    } catch (...) {
        // Even on failure the typed password is wiped, as long as the window still exists.
        if (guarda)
            guarda->TxtSenha->clear();
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("cmdOK_Click"));
    }
}

void frmLogin::fUsuarioInvalido()
{
    aviso(QStringLiteral("Usuário / Senha não cadastrado!"), QStringLiteral("Usuário inválido"),
          Utilvar::Icone::Informacao);
    // Both fields are emptied, so the next try starts from scratch with the focus on the user
    // name.
    TxtUsuario->clear();
    TxtSenha->clear();
    TxtUsuario->setFocus();
}

void frmLogin::cmdCancelar_Click()
{
    // Hides the window, pauses through fAguarda, then sets the global gFinalizando flag; the
    // window itself is not deleted.
    hide();
    Utilvar::fAguarda(10, true);
    gFinalizando = true;
}

void frmLogin::slvCnn_Change()
{
    // Only the "Criar Nova" entry does anything here; picking a real connection has no effect
    // until OK.
    if (slvCnn->Text() != kCriarNova)
        return;
    try {
        const std::optional<Conexil::Conexao> nova = gFuncoes().fCriaCnn(true);
        // An empty result means the wizard produced no connection, and the list is left as it was.
        if (!nova)
            return;
        // A fresh Conexoes receives the new connection and is saved; its entries then refill
        // slvCnn in their stored order.
        Conexil::Conexoes lista;
        lista.Add(*nova);
        lista.fSalvar();
        slvCnn->Clear();
        for (const Conexil::Conexao& c : lista)
            slvCnn->AddItem({c.Nome, c.StringConexao});
        slvCnn->setListIndex(lista.Count());
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("slvCnn_Change"));
    }
}

void frmLogin::imgLogo_Click()
{
    try {
        // Reapplies the skin from the current SkinPath, so skin files changed on disk show without
        // a restart.
        auto* skin = Tegmor::Tegmor::de(this);
        skin->setSkinPath(Utilvar::global().SkinPath());
        skin->loadSkin();
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("imgLogo_Click"));
    }
}

} // namespace Ortavo
