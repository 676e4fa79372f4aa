// The program's windows by name: the factories the form loader and the menu open them from,
// and the collection of loaded windows.
//
// A window registers once at start, before the first window opens:
//     Ortavo::registrarJanela<frmMain>(QStringLiteral("frmMain"));
// The loader gives the window that name as its objectName. A loaded window is a top-level
// widget without a parent that closing unloads (Qt::WA_DeleteOnClose); the collection keeps
// guarded pointers, in the order the windows were loaded.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ortavo {

using FabricaJanela = std::function<std::unique_ptr<QWidget>()>;

// Names are matched without regard to letter case; a later registration replaces an earlier one.
void registrarJanela(const QString& nome, FabricaJanela fabrica);
template <typename Janela> void registrarJanela(const QString& nome)
{
    registrarJanela(nome, [] { return std::make_unique<Janela>(); });
}
bool janelaRegistrada(const QString& nome);
// Forgets every registration (tests).
void limparRegistroJanelas();

// A new window of that name, added to the loaded windows and loaded; null when no window has
// that name.
QWidget* criarJanela(const QString& nome);
// Loads a window once: runs its invokable "Form_Load" (when it has one) the first time.
void carregarJanela(QWidget* janela);
// True when the window is gone, was unloaded, or accepted a close that unloads it.
bool foiDescarregada(const QPointer<QWidget>& janela);
// The first loaded window of that name, or null.
QWidget* janelaCarregada(const QString& nome);
// The first loaded window of that name, loaded now when there is none; null when no window has
// that name.
QWidget* janela(const QString& nome);
// Adds a window made elsewhere (on the heap, without a parent) to the loaded windows, which
// then own it: closing it or descarregarJanela destroys it. No effect when it is already there
// or was unloaded.
void adicionarJanelaCarregada(QWidget* janela);
// The loaded windows still alive, in load order.
QList<QWidget*> janelasCarregadas();
// Unloads a window: hides it and destroys it once control returns to the event loop, so a
// window may unload itself from its own handlers.
void descarregarJanela(QWidget* janela);

} // namespace Ortavo
