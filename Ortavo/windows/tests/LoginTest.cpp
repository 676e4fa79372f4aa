/*
 * Runs the login window against a real database and saved connection list, with a fake main window
 * and a splash that record what happens. SetUp installs the database into the program folder and
 * registers the program's windows and then the two fakes under frmSplash and frmMain. It also
 * marks the program as already run once. abrir loads the splash, rewrites the saved list to the
 * default connection plus a "Criar Nova" entry, and copies that list into the combo. It then shows
 * the login active. The static helpers look the login and its controls up by object name at each
 * call. Scripted dialog answers must be queued before the action that raises each dialog.
 */
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Conexil/Conexao.h>
#include <Conexil/Conexoes.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Ortavo/core/JanelaLogin.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Usuario.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/frmLogin.h>
#include <Selvano/Selvano.h>
#include <Testes/TestSupport.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Ortavo;
using TesteInicio::registro;
using Utilvar::Resposta;

namespace {

// Counts how often a PrincipalFalsa is shown; it is global, so SetUp resets it.
int principaisMostradas = 0;

// Registered as frmMain, so a login that succeeds shows this dialog instead of the real main
// window.
class PrincipalFalsa : public QDialog
{
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        ++principaisMostradas;
    }
};

// Records the status texts and whether "OK" could be pressed while each was shown.
class SplashVerificador : public TesteInicio::SplashFalso
{
    Q_OBJECT
public:
    // A single static list shared by every splash instance; SetUp clears it.
    static inline QList<bool> okHabilitado;
    Q_INVOKABLE void fPutMsg(const QString& texto)
    {
        SplashFalso::fPutMsg(texto);
        // Nothing is recorded before the login window is loaded, so the list holds one entry per
        // message shown while it exists.
        if (QWidget* login = janelaCarregada("frmLogin"))
            okHabilitado << login->findChild<QPushButton*>("cmdOK")->isEnabled();
    }
};

class Login : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        principaisMostradas = 0;
        SplashVerificador::okHabilitado.clear();
        // A program folder as the install step leaves it: the database and the saved default.
        QDir().mkpath(pastaPrograma() + "/banco");
        for (const char* nome : {"schema.sql", "curso.sql", "instalador.ini"})
            QFile::copy(Teste::pastaFontes() + "/banco/" + nome,
                        pastaPrograma() + "/banco/" + nome);
        // Installs the database from the copied scripts, so the login can open a real connection.
        InstaladorBanco(pastaPrograma()).instalar();
        Utilvar::global().setSkinPath(pastaSkin());

        registrarJanelasDoPrograma();
        // Registered after the program's own windows, so these names lead to the recording fakes.
        registrarJanela<SplashVerificador>("frmSplash");
        registrarJanela<PrincipalFalsa>("frmMain");
        // firsttime 1 keeps start-up off the first-run path; the full start test sets it back to
        // 0.
        Utilvar::fGravaConfig(kTitulo, "firsttime", "cfg", "1");
    }

    // The login window filled as the start routine fills it, shown without waiting.
    frmLogin* abrir()
    {
        gFuncoes().fLoadForm("frmSplash", 0, true);
        auto* login = qobject_cast<frmLogin*>(janela("frmLogin"));
        Conexil::Conexoes salvas;
        // The saved list is cleared and rewritten, so every test starts from the same two entries,
        // default first.
        salvas.Clear();
        salvas.fAdd(Conexil::Conexao::NomePadrao(), Funcoes::stringConexaoPadrao());
        salvas.fAdd(QStringLiteral("Criar Nova"), QString());
        salvas.fSalvar();
        for (const auto& c : salvas)
            combo()->AddItem(c.Nome, c.StringConexao);
        // Index 1 is the first row, the default connection, as the start routine selects it; -1
        // leaves nothing selected.
        combo()->setListIndex(1);
        gFuncoes().fLoadForm(login, 0, true);
        // Activated and waited for, so the focus checks see the focus as a user would.
        QApplication::setActiveWindow(login);
        EXPECT_TRUE(QTest::qWaitForWindowActive(login));
        return login;
    }
    static frmLogin* login() { return qobject_cast<frmLogin*>(janelaCarregada("frmLogin")); }
    static Selvano::Selvano* combo() { return login()->findChild<Selvano::Selvano*>("slvCnn"); }
    // The object name has an accented letter; the literal is read as UTF-8.
    static QLineEdit* usuario() { return login()->findChild<QLineEdit*>("TxtUsuário"); }
    static QLineEdit* senha() { return login()->findChild<QLineEdit*>("TxtSenha"); }
    static void preencher(const QString& u, const QString& s)
    {
        usuario()->setText(u);
        senha()->setText(s);
    }
};

} // namespace

TEST_F(Login, OInicioPreencheAListaDeConexoesPelaInterfaceDaJanela)
{
    // Uses janela rather than abrir, so only the calls below fill the list.
    auto* janelaLogin = qobject_cast<frmLogin*>(janela("frmLogin"));
    ASSERT_NE(janelaLogin, nullptr);
    JanelaLogin* conexoes = JanelaLogin::de(janelaLogin);
    // JanelaLogin::de gives back the same object, seen through its JanelaLogin base.
    ASSERT_EQ(conexoes, static_cast<JanelaLogin*>(janelaLogin));
    conexoes->mostrarColunaConexao("0");
    conexoes->adicionarConexao("Escola", "Provider=SQLite;Data Source=/x/escola.ozw");
    conexoes->adicionarConexao("Criar Nova", QString());
    conexoes->selecionarConexao(1);
    EXPECT_EQ(combo()->ListCount(), 2);
    EXPECT_EQ(combo()->Text(), QStringLiteral("Escola"));
    // Field "1" holds the connection string of the selected row.
    EXPECT_EQ(combo()->GetField("1"), QStringLiteral("Provider=SQLite;Data Source=/x/escola.ozw"));
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(Login, CamposObrigatorios)
{
    struct Caso
    {
        const char* usuario;
        const char* senha;
        const char* conexao; // nullptr: the first row as the start routine selects it
        const char* texto;
        const char* titulo;
        const char* foco;
    };
    const Caso casos[] = {
        {"", "qiv", nullptr, "Digite o nome do usuário.", "Campo Obrigatório!", "TxtUsuário"},
        {"fabrilo", "", nullptr, "Digite sua senha.", "Campo Obrigatório!", "TxtSenha"},
        {"fabrilo", "qiv", "", "Selecione a conexão.", "Conexão!", nullptr},
    };
    abrir();
    for (const auto& c : casos) {
        // A fresh script for each case, so each case's calls start at zero and its single Ok
        // answers only its own message.
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        dialogos->responderMensagem(Resposta::Ok);
        combo()->setListIndex(c.conexao ? -1 : 1);
        preencher(c.usuario, c.senha);
        login()->cmdOK_Click();
        // ASSERT so that a case which shows no message ends the test before the calls are indexed.
        ASSERT_EQ(dialogos->chamadas().size(), 1) << c.texto;
        EXPECT_EQ(dialogos->chamadas()[0].texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(dialogos->chamadas()[0].titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(dialogos->chamadas()[0].icone, Utilvar::Icone::Exclamacao);
        // The connection case names no field to focus, so its focus is not checked.
        if (c.foco) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(c.foco));
        }
        EXPECT_TRUE(login()->isVisible());
    }
    // No case got as far as connecting, so the splash received no messages.
    EXPECT_TRUE(registro().mensagensSplash.isEmpty());
    // With ORTAVO_CAPTURA set to a folder, a picture of the filled window is saved there as
    // login.png.
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA")) {
        preencher("fabrilo", "qiv");
        combo()->setListIndex(1);
        login()->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/login.png");
    }
}

TEST_F(Login, SenhaErradaLimpaAsCaixasEVoltaAoUsuario)
{
    abrir();
    // One Ok for the wrong-password message.
    dialogos->responderMensagem(Resposta::Ok);
    preencher("fabrilo", "errada");
    login()->cmdOK_Click();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto, QStringLiteral("Usuário / Senha não cadastrado!"));
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Usuário inválido"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Utilvar::Icone::Informacao);
    EXPECT_TRUE(usuario()->text().isEmpty());
    EXPECT_TRUE(senha()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), usuario());
    // The splash went through connecting and checking, then back to Login..., and the main window
    // was never shown.
    EXPECT_EQ(registro().mensagensSplash,
              (QStringList{"Conectando ... ", "Verificando usuário e senha ... ", "Login..."}));
    EXPECT_TRUE(login()->isVisible());
    EXPECT_EQ(principaisMostradas, 0);
    // OK can be pressed again once the failed login has finished.
    EXPECT_TRUE(login()->findChild<QPushButton*>("cmdOK")->isEnabled());
}

TEST_F(Login, SenhaCertaAbreAJanelaPrincipal)
{
    abrir();
    preencher("FABRILO", "qiv"); // the name ignores letter case
    login()->cmdOK_Click();
    // Success shows no dialog, so no answer was queued.
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_EQ(registro().mensagensSplash,
              (QStringList{"Conectando ... ", "Verificando usuário e senha ... ",
                           "Carregando formulário principal"}));
    // OK cannot be pressed again while the login runs.
    EXPECT_EQ(SplashVerificador::okHabilitado, (QList<bool>{false, false, false}));
    EXPECT_FALSE(login()->isVisible());
    EXPECT_FALSE(janelaCarregada("frmSplash")->isVisible());
    EXPECT_EQ(principaisMostradas, 1);
    EXPECT_EQ(gUsuario().Nome, QStringLiteral("fabrilo"));
    EXPECT_TRUE(gUsuario().Administrador);
    // The password box is emptied even after a successful login.
    EXPECT_TRUE(senha()->text().isEmpty());
    // The selected default connection became the global connection and is left open.
    EXPECT_EQ(Conexil::conexaoGlobal().Nome, Conexil::Conexao::NomePadrao());
    EXPECT_TRUE(Conexil::conexaoGlobal().Cnn().estaAberta());
}

TEST_F(Login, EnterNoUsuarioEntraDeUmaVezEEscCancela)
{
    abrir();
    dialogos->responderMensagem(Resposta::Ok);
    usuario()->setText("fabrilo");
    // Return in the user box submits at once; with no password it only asks for one and moves the
    // focus to that box.
    QTest::keyClick(usuario(), Qt::Key_Return);
    ASSERT_EQ(dialogos->textosMensagens(), QStringList{"Digite sua senha."});
    EXPECT_EQ(QApplication::focusWidget(), senha());

    // Esc pressed on the connection combo still cancels: the window hides and gFinalizando is set.
    QTest::keyClick(combo(), Qt::Key_Escape);
    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(gFinalizando);
}

TEST_F(Login, FecharEOMesmoQueCancelar)
{
    abrir();
    // Closing the window is handled like Cancel.
    login()->close();
    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(gFinalizando);
    EXPECT_NE(janelaCarregada("frmLogin"), nullptr); // hidden, not unloaded
}

TEST_F(Login, SemBotoesDeJanelaECaptionLogin)
{
    auto* l = abrir();
    // Frameless and without title-bar buttons; the titulo label shows the caption instead.
    const Qt::WindowFlags f = l->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::FramelessWindowHint));
    for (const auto botao :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(f.testFlag(botao));
    auto* barra = l->findChild<QLabel*>("titulo");
    ASSERT_TRUE(barra);
    EXPECT_EQ(barra->text(), QStringLiteral("Login"));
    EXPECT_EQ(barra->font().family(), QStringLiteral("Verdana"));
    // The client area of 4950 x 2700 twips lies below the caption; every control fits in it.
    EXPECT_EQ(l->size(), QSize(330, 180 + barra->height()));
    for (auto* w : l->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The caption label, the frame named moldura and hidden controls are left out of the
        // placement check.
        if (w == barra || w->objectName() == "moldura" || !w->isVisible())
            continue;
        EXPECT_GE(w->y(), barra->height()) << w->objectName().toStdString();
        EXPECT_TRUE(l->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(Login, FocoDadoPeloAvisoFicaDepoisDeFecharACaixa)
{
    auto* l = abrir();
    EXPECT_EQ(QApplication::focusWidget(), usuario());
    senha()->setFocus();
    // A real message box takes the activation and gives it back.
    QDialog caixa(l);
    caixa.setModal(true);
    caixa.show();
    QApplication::setActiveWindow(&caixa);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caixa));
    // After the box hides and the login is active again, the focus must be back on the password
    // box, not reset to the user box.
    caixa.hide();
    QApplication::setActiveWindow(l);
    ASSERT_TRUE(QTest::qWaitForWindowActive(l));
    EXPECT_EQ(QApplication::focusWidget(), senha());

    // Shown anew, the window starts at the user name again.
    l->hide();
    l->show();
    QApplication::setActiveWindow(l);
    ASSERT_TRUE(QTest::qWaitForWindowActive(l));
    EXPECT_EQ(QApplication::focusWidget(), usuario());
}

TEST_F(Login, CriarNovaCriaSalvaESelecionaANova)
{
    abrir();
    // Answers queued in the order the dialogs come: a name, a message, a file path and another
    // message.
    dialogos->responderEntrada(QStringLiteral("Escola"));
    dialogos->responderMensagem(Resposta::Ok);
    dialogos->responderArquivo(pastaPrograma() + "/escola.ozw");
    dialogos->responderMensagem(Resposta::Ok);
    // Choosing Criar Nova by its text starts the creation at once, without pressing OK.
    combo()->setText("Criar Nova");

    EXPECT_EQ(combo()->Text(), QStringLiteral("Escola"));
    EXPECT_TRUE(combo()->GetField("1").contains("escola.ozw"));
    // Three rows: the two from abrir plus Escola.
    EXPECT_EQ(combo()->ListCount(), 3);
    QStringList salvas;
    for (const auto& c : Conexil::Conexoes())
        salvas << c.Nome;
    // Read back from a fresh Conexoes, the saved list has the new entry last.
    EXPECT_EQ(salvas, (QStringList{Conexil::Conexao::NomePadrao(), "Criar Nova", "Escola"}));
}

TEST_F(Login, CriarNovaDesistidaDeixaCriarNovaEOKPedeUmaConexao)
{
    abrir();
    // std::nullopt answers the name prompt as if it were cancelled.
    dialogos->responderEntrada(std::nullopt);
    dialogos->responderMensagem(Resposta::Ok);
    combo()->setText("Criar Nova");
    EXPECT_EQ(combo()->Text(), QStringLiteral("Criar Nova"));
    // Still two rows: nothing was added.
    EXPECT_EQ(combo()->ListCount(), 2);

    // "Criar Nova" is no connection: the login asks for one instead of failing to open it.
    dialogos->responderMensagem(Resposta::Ok);
    preencher("fabrilo", "qiv");
    login()->cmdOK_Click();
    // Three calls in all: the prompt and the message from the abandoned creation, then the warning
    // from OK.
    ASSERT_EQ(dialogos->chamadas().size(), 3);
    const auto& aviso = dialogos->chamadas().last();
    EXPECT_EQ(aviso.texto, QStringLiteral("Selecione a conexão."));
    EXPECT_EQ(aviso.titulo, QStringLiteral("Conexão!"));
    EXPECT_EQ(aviso.icone, Utilvar::Icone::Exclamacao);
    EXPECT_TRUE(login()->isVisible());
    // The placeholder was never opened as a connection.
    EXPECT_FALSE(Conexil::conexaoGlobal().Cnn().estaAberta());
    EXPECT_TRUE(registro().mensagensSplash.isEmpty());
    // The user name is kept, unlike after a wrong password.
    EXPECT_EQ(usuario()->text(), QStringLiteral("fabrilo"));
}

TEST_F(Login, InicioCompletoDoProgramaAteAJanelaPrincipal)
{
    // firsttime 0 sends start-up down the first-run path, whose tips window, already read here, is
    // closed by the timer below.
    Utilvar::fGravaConfig(kTitulo, "firsttime", "cfg", "0");
    Utilvar::fGravaConfig(kTitulo, "lido", "cfg", "1");
    Utilvar::fApagaConfig(kTitulo, "config_bd", "cnn_ok");
    // The timer fires once Main runs an event loop, while the tips are the active modal window.
    QTimer::singleShot(0, [] {
        // The first-run tips, already read: Enter closes them.
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    });
    // Cleared so only the messages from Main are compared.
    registro().mensagensSplash.clear();
    bool preenchido = false;
    // Re-arms itself with zero-delay timers until the login window is loaded and visible, then
    // fills it and presses keypad Enter in the password box; it is held in a std::function so the
    // lambda can name itself.
    std::function<void()> quandoLogin = [&] {
        auto* l = login();
        if (!l || !l->isVisible()) {
            QTimer::singleShot(0, quandoLogin);
            return;
        }
        preenchido = true;
        preencher("fabrilo", "qiv");
        QTest::keyClick(senha(), Qt::Key_Enter, Qt::KeypadModifier);
    };
    QTimer::singleShot(0, quandoLogin);
    // Main runs the whole start; the timers above act from inside it.
    Main({});

    EXPECT_TRUE(preenchido);
    EXPECT_EQ(principaisMostradas, 1);
    EXPECT_TRUE(saidas.isEmpty());
    EXPECT_EQ(registro().mensagensSplash,
              (QStringList{"Verificando atualização...", "Login...", "Conectando ... ",
                           "Verificando usuário e senha ... ", "Carregando formulário principal"}));
    // Utilvar's global object and Conexil's global connection use the same connection object.
    EXPECT_EQ(Utilvar::global().Conexao(), &Conexil::conexaoGlobal().Cnn());
    // Start-up sets firsttime back to 1.
    EXPECT_EQ(Utilvar::fLeConfig(kTitulo, "firsttime", "cfg"), QStringLiteral("1"));
}

#include "LoginTest.moc"
