/*
 * Runs the start and the shutdown of the process around shared flags. Main takes the
 * single-instance lock and lets the start go on only as permiteNovaInstancia allows. It then runs
 * the start routine and shuts down if the routine ended or began finalizing the program, or if no
 * window is visible. fFinaliza unloads the windows and releases the global objects one guarded
 * step at a time, then hands the exit code to the installed terminator or ends the process at
 * once. reiniciarEstado clears the flags and the lock between tests.
 */
#include "Declaracoes.h"

#include "Configuracao.h"
#include "Funcoes.h"
#include "Janelas.h"
#include "Update.h"
#include "Usuario.h"

#include <Conexil/Conexao.h>
#include <Utilvar/Utilvar.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Ortavo {

bool gFinalizando = false;
bool gEmIDE = false;

namespace {

// True while a shutdown runs: a window's unload that calls fFinaliza again leaves the work to
// the call already running.
bool finalizando = false;
// Set once fFinaliza has run to its end; from then on every fFinaliza returns at once, until
// reiniciarEstado clears it.
bool encerrado = false;

// _Exit skips atexit handlers and static destructors, so buffered C output is flushed by hand
// first.
void terminarDeVerdade(int codigo)
{
    std::fflush(nullptr);
    std::_Exit(codigo);
}

Terminador& terminador()
{
    static Terminador t;
    return t;
}

std::unique_ptr<QLockFile>& trava()
{
    static std::unique_ptr<QLockFile> t;
    return t;
}

// Swallows any exception of one shutdown step so the steps after it still run.
template <typename Passo> void ignorandoFalha(Passo passo)
{
    try {
        passo();
    } catch (...) {
    }
}

} // namespace

void fDetectaIDE()
{
    gEmIDE = false;
}

bool permiteNovaInstancia(bool outraEmExecucao, const QStringList& argumentos)
{
    if (!outraEmExecucao)
        return true;
    // Joined with spaces: {"-UPDATE"} passes, while {"-update", "x"} gives "-update x" and an
    // empty list gives "", and both of those refuse.
    return argumentos.join(QLatin1Char(' '))
               .compare(QLatin1String("-update"), Qt::CaseInsensitive) == 0;
}

bool travarInstancia()
{
    // A second call keeps the lock this process already holds.
    if (trava() && trava()->isLocked())
        return true;
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    auto nova = std::make_unique<QLockFile>(pasta + QStringLiteral("/FABRILO_ORTAVO.lock"));
    // Never stale while its process lives; a crashed instance's lock is taken over.
    nova->setStaleLockTime(0);
    if (!nova->tryLock(0))
        return false;
    // Kept in the static object, the lock lasts until liberarTravaInstancia or the process ends; a
    // refused start stores nothing.
    trava() = std::move(nova);
    return true;
}

void liberarTravaInstancia()
{
    trava().reset();
}

void Main(const QStringList& argumentos)
{
    const bool outra = !travarInstancia();
    if (!permiteNovaInstancia(outra, argumentos)) {
        Utilvar::dialogos().mensagem(
            QStringLiteral("Já existe uma instancia do ortavo sendo executada."),
            QStringLiteral("Aviso!"), Utilvar::Botoes::Ok, Utilvar::Icone::Critico);
        fFinaliza(false);
        return;
    }
    fDetectaIDE();
    gFuncoes().fMain();
    // The start routine may already have called fFinaliza; control comes back here only with a
    // test terminator.
    if (processoEncerrado())
        return;
    if (gFinalizando) {
        fFinaliza(false);
        return;
    }
    // A run that leaves no window open (the main window not available) has nothing to wait for.
    bool algumaVisivel = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        algumaVisivel = algumaVisivel || w->isVisible();
    if (!algumaVisivel)
        fFinaliza(false);
}

void fFinaliza(bool Restart, int codigoSaida)
{
    if (finalizando || encerrado)
        return;
    finalizando = true;
    gFinalizando = true;

    ignorandoFalha([] {
        for (QWidget* janela : janelasCarregadas())
            ignorandoFalha([janela] { descarregarJanela(janela); });
    });
    ignorandoFalha([] { Conexil::conexaoGlobal().Cnn().fFechar(); });
    ignorandoFalha([] { liberarUsuario(); });
    ignorandoFalha([] { Utilvar::global().setConexao(nullptr); });
    ignorandoFalha([] { liberarFuncoes(); });
    ignorandoFalha([] { liberarConfiguracao(); });
    ignorandoFalha([] { liberarUpdate(); });
    ignorandoFalha([] { Conexil::conexaoGlobal().fFechar(); });
    // This process still holds the lock, so the new copy gets in only through the "-update"
    // argument that permiteNovaInstancia accepts.
    if (Restart)
        ignorandoFalha([] {
            const QString programa = Utilvar::pastaPrograma() + QLatin1Char('/') +
                                     QFileInfo(QCoreApplication::applicationFilePath()).fileName();
            Utilvar::fExecuta(programa, QStringList{QStringLiteral("-update")});
        });

    // Set before the terminator runs, so a test terminator that returns sees processoEncerrado
    // true and any later call does nothing.
    encerrado = true;
    finalizando = false;
    if (terminador())
        terminador()(codigoSaida);
    else
        terminarDeVerdade(codigoSaida);
}

void instalarTerminador(Terminador t)
{
    terminador() = std::move(t);
}

bool processoEncerrado()
{
    return encerrado;
}

void reiniciarEstado()
{
    gFinalizando = false;
    gEmIDE = false;
    finalizando = false;
    encerrado = false;
    liberarTravaInstancia();
}

QString fVersao()
{
    return Utilvar::fVersaoApp();
}

qint64 segundosVersaoGUI(const QDateTime& modificacao)
{
    const QDateTime referencia(QDate(2004, 12, 3), QTime(14, 0, 14), Qt::LocalTime);
    return referencia.secsTo(modificacao);
}

QString textoVersaoGUI(qint64 segundos)
{
    QString t = QString::number(segundos);
    // Short numbers are padded on the right, and long ones keep every digit after the ninth:
    // 123456789012 gives "123.456.789/012".
    while (t.size() < 11)
        t += QLatin1Char('0');
    return t.mid(0, 3) + QLatin1Char('.') + t.mid(3, 3) + QLatin1Char('.') + t.mid(6, 3) +
           QLatin1Char('/') + t.mid(9);
}

QString fVersaoGUI()
{
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    const QDateTime modificacao = programa.lastModified();
    // An unreadable modification time counts as 0, giving "000.000.000/00".
    return textoVersaoGUI(modificacao.isValid() ? segundosVersaoGUI(modificacao) : 0);
}

} // namespace Ortavo
