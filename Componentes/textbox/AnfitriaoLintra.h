// What the control's core asks of whoever shows it: the events, the container notification,
// the move to the next field and the sizing of the active box.
#pragma once

#include "LintraGlobal.h"

#include <QFont>
#include <QString>

namespace Lintra {

class CaixaTexto;

class LINTRA_EXPORT AnfitriaoLintra
{
public:
    virtual ~AnfitriaoLintra() = default;

    // The events, with their by-reference arguments as pointers.
    virtual void Change() = 0;
    virtual void KeyPress(int* KeyAscii) = 0;
    virtual void KeyUp(short* KeyCode, short* Shift) = 0;
    virtual void KeyDown(short* KeyCode, short* Shift) = 0;
    virtual void EnterPress(bool* bSendTab) = 0;
    virtual void MouseMove(short* Button, short* Shift, float* x, float* Y) = 0;
    virtual void MouseUp(short* Button, short* Shift, float* x, float* Y) = 0;
    virtual void MouseDown(short* Button, short* Shift, float* x, float* Y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
    virtual void MaxValueOverFlow(double Max_Value, double* Value, bool* Cancel) = 0;
    virtual void MinValueOverFlow(double Min_Value, double* Value, bool* Cancel) = 0;

    // The container is told that a property changed.
    virtual void propriedadeAlterada(const QString& nome) = 0;
    // Moves the focus to the host's next control, as a TAB key would.
    virtual void proximoCampo() = 0;
    // Gives the active box the control's size (at least 285 twips high) and the focus role.
    virtual void dimensionar(CaixaTexto& caixa) = 0;
    // The control's own font, the default of Font.
    virtual QFont fonteDoControle() const = 0;
};

} // namespace Lintra
