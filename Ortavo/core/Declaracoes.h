// The program's spine: the entry routine with its single-instance rule, the shutdown that
// every road to the end goes through, the application-wide flags and the version texts.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ortavo {

// Shutdown has begun, or the login was cancelled.
extern bool gFinalizando;
// True only inside a development environment; never in the delivered program.
extern bool gEmIDE;
void fDetectaIDE();

// Whether a start may go on: not when another instance runs, unless the command line is
// "-update" (letter case ignored).
bool permiteNovaInstancia(bool outraEmExecucao, const QStringList& argumentos);

// The entry routine: the single-instance rule, then the start routine. Returns when the
// program is to go on running on the event loop.
void Main(const QStringList& argumentos);

// Shuts the program down and ends the process with the exit code (0 unless the start failed);
// with Restart a new copy is started with "-update" first. Each step's failure is skipped.
void fFinaliza(bool Restart, int codigoSaida = 0);

// How the process ends: the real one ends it at once; tests install one that records the code.
using Terminador = std::function<void(int codigoSaida)>;
void instalarTerminador(Terminador terminador); // an empty function restores the real one
// True once fFinaliza has ended the process (only observable with a test terminator).
bool processoEncerrado();
// Back to a fresh start: flags cleared, the single-instance lock released (tests).
void reiniciarEstado();

// The single-instance lock "FABRILO_ORTAVO" in the user's runtime folder, held until the
// process ends. True when this process holds it.
bool travarInstancia();
void liberarTravaInstancia();

// The running program's version text.
QString fVersao();
// The build text: seconds from 3 Dec 2004 14:00:14 to the program file's modification time.
QString fVersaoGUI();
// The build text of a number of seconds: "100" -> "100.000.000/00".
QString textoVersaoGUI(qint64 segundos);
// Seconds from the fixed moment to the given local time.
qint64 segundosVersaoGUI(const QDateTime& modificacao);

} // namespace Ortavo
