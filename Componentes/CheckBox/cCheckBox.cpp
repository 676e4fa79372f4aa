/*
 * A hook client that follows nine event types of one button through EventHookRegistry and draws a
 * glyph from the application's resources over it. WindowProc turns focus, enabling, hover and
 * press events into state flags and calls RefreshState, which picks a drawing state. Outside a
 * paint, DrawCheckBox only records the glyph name and asks for a repaint. The Paint event reaches
 * this client after the box has painted itself, because MsgResponse is emrPreprocess, and only
 * then is the pixmap drawn.
 */
#include "cCheckBox.h"

#include "EventHookRegistry.h"

#include <Vb/Numeros.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace Marquel {

namespace {

constexpr int kGlifo = 13;

// The events the glyph follows.
constexpr QEvent::Type kMensagens[] = {
    QEvent::Paint,     QEvent::FocusIn,          QEvent::FocusOut,
    QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
    QEvent::Enter,     QEvent::EnabledChange,    QEvent::Leave};

// Grayed maps to 2; buttons that aren't a QCheckBox give only 0 or 1.
int valorInterno(const QAbstractButton* box)
{
    if (const auto* c = qobject_cast<const QCheckBox*>(box)) {
        switch (c->checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::Checked:
            return 1;
        default:
            return 2;
        }
    }
    return box->isChecked() ? 1 : 0;
}

} // namespace

// The registry is bound by reference for the object's whole life and must outlive it, since the
// destructor detaches through it.
cCheckBox::cCheckBox(EventHookRegistry* registro, QObject* parent)
    : cSubClass(parent), m_registro(registro ? *registro : EventHookRegistry::instancia())
{
}

cCheckBox::~cCheckBox()
{
    DetachMessages();
}

QString cCheckBox::nomeGlifo(int checkType, ChkDrawState estado, bool habilitado, int valor)
{
    // Raised and pressed pick their own number whatever the enabled state; otherwise enabled gives
    // 2100 and disabled 2000. Any value other than 0 or 1 counts as 2. Example: set 1, raised,
    // value 1 gives "1_2201"; set 0, disabled, value 0 gives "0_2000".
    int linha = habilitado ? 2100 : 2000;
    if (estado == eDrawRaised)
        linha = 2200;
    else if (estado == eDrawPressed)
        linha = 2300;
    const int v = valor == 0 ? 0 : valor == 1 ? 1 : 2;
    return QStringLiteral("%1_%2").arg(checkType).arg(linha + v);
}

QPixmap cCheckBox::glifo(const QString& nome, qreal razao)
{
    QPixmap p;
    if (razao > 1) {
        // Cached by QPixmapCache, as the plain one.
        if (p.load(QStringLiteral(":/Marquel/glifos/%1@2x.png").arg(nome))) {
            p.setDevicePixelRatio(2);
            return p;
        }
    }
    // Falls back to the plain glyph when the finer one is missing; the result is a null pixmap
    // when neither loads.
    p.load(QStringLiteral(":/Marquel/glifos/%1.png").arg(nome));
    return p;
}

QPoint cCheckBox::posicaoGlifo(int larguraCliente, int alturaTwips, bool aDireita)
{
    const int x = aDireita ? larguraCliente - kGlifo : 0;
    // Example: a 25-pixel box is 375 twips, and (375 - 195) / 30 = 6, so y is 6; x is 0, or width
    // - 13 right to left.
    const int y = int(Vb::arredondarPar((alturaTwips - 195) / 30.0));
    return {x, y};
}

EMsgResponse cCheckBox::MsgResponse() const
{
    // Every event is looked at after the box has painted or reacted.
    return emrPreprocess;
}

void cCheckBox::MakeCheckBox(QAbstractButton* box)
{
    DetachMessages();
    m_box = box;
    // Starts from the box's enabled state, since no EnabledChange will report it; a null box only
    // detaches.
    m_disabled = box && !box->isEnabled();
    AttachMessages();
}

void cCheckBox::AttachMessages()
{
    if (!m_box)
        return;
    for (QEvent::Type m : kMensagens)
        m_registro.AttachMessage(this, m_box, m);
    // Remembered apart from m_box, so DetachMessages undoes the hooks on the box that was actually
    // hooked.
    m_hookedBox = m_box;
}

void cCheckBox::DetachMessages()
{
    // Null when that box was destroyed, in which case the registry has already dropped its entry.
    if (m_hookedBox) {
        for (QEvent::Type m : kMensagens)
            m_registro.DetachMessage(this, m_hookedBox, m);
    }
    m_hookedBox = nullptr;
}

qint32 cCheckBox::WindowProc(QObject* hWnd, QEvent* iMsg)
{
    // Only the current box is handled, and the result is always 0.
    if (hWnd != m_box)
        return 0;
    switch (iMsg->type()) {
    case QEvent::FocusIn:
        m_focus = true;
        RefreshState();
        break;
    case QEvent::FocusOut:
        m_focus = false;
        RefreshState();
        break;
    case QEvent::EnabledChange:
        m_disabled = !m_box->isEnabled();
        RefreshState();
        break;
    case QEvent::Paint: {
        // The box has painted itself: the glyph goes on top now.
        m_pintando = true;
        RefreshState();
        m_pintando = false;
        break;
    }
    case QEvent::Enter:
        // Entering with a button held is a drag, not a hover.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            IniciarHover();
        break;
    case QEvent::Leave:
        m_hover = false;
        RefreshState();
        break;
    case QEvent::MouseMove:
        // Back over the box after a press.
        IniciarHover();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(iMsg)->button() == Qt::LeftButton) {
            // Hover is dropped because RefreshState ranks it above pressed.
            m_hover = false;
            m_pressed = true;
            RefreshState();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(iMsg)->button() == Qt::LeftButton) {
            m_pressed = false;
            RefreshState();
        }
        break;
    default:
        break;
    }
    return 0;
}

void cCheckBox::IniciarHover()
{
    // Does nothing while pressed, so moving during a press keeps the pressed look.
    if (m_hover || m_pressed)
        return;
    m_hover = true;
    RefreshState();
}

void cCheckBox::RefreshState()
{
    // Priority: disabled, then hover, then pressed, then normal.
    ChkDrawState estado = eDrawNormal;
    if (m_disabled)
        estado = eDrawDisabled;
    else if (m_hover)
        estado = eDrawRaised;
    else if (m_pressed)
        estado = eDrawPressed;
    DrawCheckBox(estado);
}

void cCheckBox::DrawCheckBox(ChkDrawState DrawStyle)
{
    if (!m_box)
        return;
    // Recorded on every call, so ultimoGlifo shows the request even when no pixmap exists for it.
    m_ultimoGlifo = nomeGlifo(m_checkType, DrawStyle, m_box->isEnabled(), valorInterno(m_box));
    if (!m_pintando) {
        // Pixels reach a widget only while it paints: ask for a paint, which comes back here.
        m_box->update();
        return;
    }
    const qreal razao = m_box->devicePixelRatioF();
    const QPixmap p = glifo(m_ultimoGlifo, razao);
    if (p.isNull())
        return; // no glyph of that name: the box stays as it painted itself
    const QPoint onde = posicaoGlifo(m_box->width(), m_box->height() * 15,
                                     m_box->layoutDirection() == Qt::RightToLeft);
    // A QPainter on a widget works only during its paint event, which m_pintando guarantees here.
    QPainter painter(m_box);
    // Between whole ratios (150 %) the finer glyph is scaled down smoothly.
    if (!qFuzzyCompare(razao, p.devicePixelRatio()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Example at 150 %: the @2x glyph has ratio 2, so its 26 by 26 source pixels are scaled
    // smoothly into the 13 by 13 logical square.
    const qreal lado = kGlifo * p.devicePixelRatio(); // in the glyph's own pixels
    painter.drawPixmap(QRectF(onde, QSizeF(kGlifo, kGlifo)), p, QRectF(0, 0, lado, lado));
}

} // namespace Marquel
