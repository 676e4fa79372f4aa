// Window helpers: preparation, required fields, clearing, locking, colours and yielding.
//
// Input fields are the line, text, spin, date and combo boxes, check and option boxes, and any
// other widget with a "Text" or "Value" property (the program's own controls). A composite
// control counts once: the widgets inside it are not fields of their own.
// A field is required when it carries the dynamic property "obrigatorio" set to true.
// A widget that takes Enter as input of its own carries "recebeEnter" set to true: the
// prepared window's Enter-moves-to-the-next-field rule leaves it alone.
#pragma once

#include "UtilvarExport.h"

#include <Com/CorOle.h>

#include <QString>

class QAbstractItemView;
class QWidget;

namespace Utilvar {

// The colour of locked fields: RGB 179, 198, 198.
inline constexpr Com::CorOle kCorTravado = 13026995;

// Around loading a skin: painting stops so the window does not flicker half-skinned.
UTILVAR_EXPORT void fIniciaForm(QWidget* janela);
UTILVAR_EXPORT void fTerminaForm(QWidget* janela);

// Before showing: centres the window over its parent (or the screen) and makes Enter move to
// the next field, except on buttons, multi-line text and lists, which keep their own Enter.
UTILVAR_EXPORT void fPreparaForm(QWidget* janela);

// The window's background (the skin's colour) for the window and the controls that show it.
UTILVAR_EXPORT void fCorFundo(QWidget* janela, Com::CorOle cor);

// Remembers the window the user works in: library dialogs centre over it.
UTILVAR_EXPORT void fRegistraJanela(QWidget* janela);
// Shows the window without blocking and brings it to the front.
UTILVAR_EXPORT void fMostraJanela(QWidget* janela);
// Shows the window application-modal and returns once it is hidden or closed (minimising
// does not count) or destroyed.
UTILVAR_EXPORT void fMostraModal(QWidget* janela);

// True when every enabled required field is filled; otherwise tells the user which field is
// empty (through the dialog seam), gives it the focus and answers false.
UTILVAR_EXPORT bool fValidaCampos(QWidget* janela);
// Empties every input field of the window.
UTILVAR_EXPORT void fLimpaCampos(QWidget* janela);
// Locks (read-only, in the lock colour) or unlocks every input field; unlocking restores what
// locking changed, so fields the window made read-only or disabled itself stay so.
UTILVAR_EXPORT void fTravaCampos(QWidget* janela, bool travar, Com::CorOle cor = kCorTravado);
// The same for one field, for windows that keep a list of their own fields.
UTILVAR_EXPORT void fLimpaCampo(QWidget* campo);
UTILVAR_EXPORT void fTravaCampo(QWidget* campo, bool travar, Com::CorOle cor = kCorTravado);

// Back and text colours of a tree (or any list view).
UTILVAR_EXPORT void fCoresTreeView(QAbstractItemView* arvore, Com::CorOle fundo, Com::CorOle texto);

// Lets pending events run for at most the given time; a call made while another is running
// returns at once. With entradaUsuario false, keyboard and mouse input waits.
UTILVAR_EXPORT void fAguarda(int milissegundos = 10, bool entradaUsuario = true);

} // namespace Utilvar
