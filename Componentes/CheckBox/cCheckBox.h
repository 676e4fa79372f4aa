// Draws the library's own glyph over a check box, following its hover, press and focus.
#pragma once

#include "MarquelExport.h"
#include "cSubClass.h"

#include <QPixmap>
#include <QPointer>

class QAbstractButton;

namespace Marquel {

class EventHookRegistry;

enum enumCheckBoxType { type_CheckBox = 0, type_OptionButton = 1 };
enum ChkDrawState { eDrawNormal = 0, eDrawRaised = 1, eDrawPressed = 2, eDrawDisabled = 3 };

class MARQUEL_EXPORT cCheckBox : public cSubClass
{
    Q_OBJECT
public:
    // Hooks through `registro`, the thread's registry when none is given.
    explicit cCheckBox(EventHookRegistry* registro = nullptr, QObject* parent = nullptr);
    ~cCheckBox() override;

    // Detaches any earlier hooks, then hooks this box.
    void MakeCheckBox(QAbstractButton* box);
    // Shows the glyph for a state: painted at once inside the box's paint, else scheduled.
    void DrawCheckBox(ChkDrawState DrawStyle);
    int CheckType() const { return m_checkType; }
    void setCheckType(int tipo) { m_checkType = tipo; }

    EMsgResponse MsgResponse() const override;
    void setMsgResponse(EMsgResponse) override {} // the answer depends on the message only
    qint32 WindowProc(QObject* hWnd, QEvent* iMsg) override;

    // Resource name of the glyph for a set, drawing state, enabled state and inner value
    // (0 unchecked, 1 checked, 2 grayed).
    static QString nomeGlifo(int checkType, ChkDrawState estado, bool habilitado, int valor);
    // The glyph for a device pixel ratio: above 1 the twice-as-fine one ("@2x", its ratio set
    // to 2), which scaled screens need to stay sharp.
    static QPixmap glifo(const QString& nome, qreal razao = 1);
    // Glyph place: left, or 13 pixels left of the right edge; centred on the twips height.
    static QPoint posicaoGlifo(int larguraCliente, int alturaTwips, bool aDireita);

    // State kept from the box's events, and the last glyph asked for.
    bool hover() const { return m_hover; }
    bool pressionado() const { return m_pressed; }
    bool foco() const { return m_focus; }
    bool desabilitado() const { return m_disabled; }
    QString ultimoGlifo() const { return m_ultimoGlifo; }

private:
    void AttachMessages();
    void DetachMessages();
    void IniciarHover();
    void RefreshState();

    EventHookRegistry& m_registro;
    QPointer<QAbstractButton> m_box;
    QPointer<QAbstractButton> m_hookedBox;
    int m_checkType = type_CheckBox;
    bool m_hover = false;
    bool m_pressed = false;
    bool m_focus = false;
    bool m_disabled = false;
    bool m_pintando = false;
    QString m_ultimoGlifo;
};

} // namespace Marquel
