#include "AmbienteInicio.h"

#include <Utilvar/UtilConfig.h>

#include <Conexil/Conexao.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Update.h>
#include <Testes/TestSupport.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTimer>
#include <QUrl>

namespace TesteInicio {

// SetUp sets this and TearDown clears it. LancadorGravador dereferences it on every call, so the
// launcher must only run while a test is active.
Ambiente* ambienteAtual = nullptr;

Registro& registro()
{
    // This is a function-local static, so one record outlives every test; that is why SetUp
    // assigns a new Registro instead of relying on construction.
    static Registro r;
    return r;
}

void SplashFalso::fPutMsg(const QString& texto)
{
    registro().mensagensSplash << texto;
}

void LoginFalso::mostrarColunaConexao(const QString& coluna)
{
    registro().mostrarColuna << coluna;
}

void LoginFalso::adicionarConexao(const QString& nome, const QString& stringConexao)
{
    registro().linhasCombo << QVariantList{nome, stringConexao};
}

void LoginFalso::selecionarConexao(int indice)
{
    registro().indicesCombo << indice;
}

void LoginFalso::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ++registro().loginsMostrados;
    // Stores whether the dialog was shown modal, so tests can check how the start routine opened
    // the login.
    registro().loginModal = isModal() || windowModality() != Qt::NonModal;
    // The zero-delay timer runs the hook from the event loop, after the show has finished. With no
    // hook the dialog hides itself.
    QTimer::singleShot(0, this, [this] {
        if (registro().aoMostrarLogin)
            registro().aoMostrarLogin(this);
        else
            hide();
    });
}

void DicasFalso::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ++registro().dicasMostradas;
    // The dialog closes itself on the next event-loop pass, so start-up carries on without any
    // input.
    QTimer::singleShot(0, this, [this] { close(); });
}

bool LancadorGravador::abrirUrl(const QUrl& url)
{
    ambienteAtual->enderecos << url.toString();
    return true;
}

bool LancadorGravador::iniciarPrograma(const QString& programa, const QStringList& argumentos)
{
    ambienteAtual->execucoes << (QStringList{programa} + argumentos);
    return true;
}

void Ambiente::SetUp()
{
    ambienteAtual = this;
    // Assigning a default Registro drops the messages, counters and login hook left by the
    // previous test.
    registro() = Registro{};
    qputenv("ORTAVO_PASTA", m_programa.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    // The settings under the program title are emptied first; the import answer is then written
    // back so the start-up run does not offer the older release's import.
    Utilvar::abreConfig(Ortavo::kTitulo)->clear();
    // The older release's import was already answered; the tests of that offer clear it.
    Utilvar::fGravaConfig(Ortavo::kTitulo, QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("7"));
    Utilvar::global().setSkinPath(QString());
    Utilvar::global().setConexao(nullptr);
    // The installed skin folder points at a path that is never created, so lookups fall back to
    // the skin beside the program.
    Ortavo::Configuracao::definirPastaSkinInstalada(m_programa.filePath("nao-instalada"));

    // The default skin beside the program, as the build installs it.
    const QString origem = Teste::pastaFontes() + QStringLiteral("/Skins/Default");
    QDir().mkpath(pastaSkin());
    // Only plain files are copied. Subfolders of the source skin are not copied.
    for (const QString& nome : QDir(origem).entryList(QDir::Files))
        QFile::copy(origem + QLatin1Char('/') + nome, pastaSkin() + QLatin1Char('/') + nome);

    dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
    Utilvar::Lancador::instalar(std::make_unique<LancadorGravador>());
    // The terminator only appends each exit code to saidas, so tests can check the codes they
    // expect.
    Ortavo::instalarTerminador([this](int codigo) { saidas << codigo; });
}

void Ambiente::TearDown()
{
    // Unloaded windows are deleted later. Pending deletions therefore run here, before the
    // function, configuration and update objects are released, and again afterwards for anything
    // those releases scheduled.
    for (QWidget* w : Ortavo::janelasCarregadas())
        Ortavo::descarregarJanela(w);
    processarExclusoes();
    Ortavo::liberarFuncoes();
    Ortavo::liberarConfiguracao();
    Ortavo::liberarUpdate();
    processarExclusoes();
    Conexil::conexaoGlobal().fFechar();
    Ortavo::limparRegistroJanelas();
    Ortavo::reiniciarEstado();
    // An empty function uninstalls the terminator, whose lambda captures this fixture.
    Ortavo::instalarTerminador({});
    Ortavo::Configuracao::definirPastaSkinInstalada(QString());
    Utilvar::Lancador::instalar(nullptr);
    Utilvar::Dialogos::instalar(nullptr);
    Utilvar::global().setSkinPath(QString());
    Utilvar::global().setConexao(nullptr);
    Utilvar::global().setJanelaRegistrada(nullptr);
    qunsetenv("ORTAVO_PASTA");
    ambienteAtual = nullptr;
}

void Ambiente::registrarJanelasFalsas()
{
    Ortavo::registrarJanela<SplashFalso>(QStringLiteral("frmSplash"));
    Ortavo::registrarJanela<LoginFalso>(QStringLiteral("frmLogin"));
    Ortavo::registrarJanela<DicasFalso>(QStringLiteral("frmFirstTime"));
}

QString Ambiente::pastaSkin() const
{
    return m_programa.path() + QStringLiteral("/Skins/Default");
}

void Ambiente::processarExclusoes()
{
    // Delivers the queued DeferredDelete events for all objects, so deleteLater deletions happen
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TesteInicio
