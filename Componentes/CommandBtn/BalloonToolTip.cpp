/*
 * Draws a tooltip window of its own for one watched widget. The constructor installs an event
 * filter on that widget and records the window in a per-thread list. When the watched widget gets
 * a ToolTip event, the filter sizes the window from the text's bounding box in the fixed font,
 * places it at the cursor and shows it. Leaving, clicking, typing, scrolling, hiding or losing
 * focus hides it again. The mask and the paint code both leave the bottom kRodape rows outside the
 * drawn body.
 */
#include "BalloonToolTip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>

namespace Clavet {

namespace {
// Rows under the body that the balloon leaves undrawn.
constexpr int kRodape = 20;
// Without line wrapping; "&" marks an underlined letter as everywhere else on the button.
constexpr int kFlagsTexto = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

QList<QPointer<BalloonToolTip>>& tabela()
{
    // Each thread has its own list, and a QPointer entry turns null when its window is destroyed,
    // so readers must skip null entries.
    thread_local QList<QPointer<BalloonToolTip>> t;
    return t;
}
} // namespace

BalloonToolTip::BalloonToolTip(QWidget* ferramenta, const QString& texto, QWidget* dono)
    : QWidget(dono, Qt::ToolTip | Qt::FramelessWindowHint), m_ferramenta(ferramenta), m_texto(texto)
{
    // Showing the tip takes no activation from the window under the cursor, and mouse input passes
    // through the tip to what lies below.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(fonte());
    if (ferramenta)
        ferramenta->installEventFilter(this);
    auto& t = tabela();
    // Entries of destroyed tips are purged before appending, so the list does not keep growing
    // with dead pointers.
    t.removeAll(QPointer<BalloonToolTip>());
    t.append(this);
}

QFont BalloonToolTip::fonte()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setWeight(QFont::Normal);
    return f;
}

QSize BalloonToolTip::tamanhoTexto(const QString& texto)
{
    return QFontMetrics(fonte()).boundingRect(QRect(), kFlagsTexto, texto).size();
}

QRect BalloonToolTip::geometria(const QPoint& cursor, const QSize& tamanhoTexto)
{
    // Example: a cursor at (100, 200) and a 60x16 text give a 76x40 window at (98, 220); the mask
    // keeps its top 20 rows.
    return {QPoint(cursor.x() - 2, cursor.y() + 20),
            QSize(tamanhoTexto.width() + 16, tamanhoTexto.height() + 24)};
}

QList<BalloonToolTip*> BalloonToolTip::criados()
{
    QList<BalloonToolTip*> vivos;
    for (const auto& p : tabela())
        if (p)
            vivos.append(p);
    return vivos;
}

void BalloonToolTip::mostrarEm(const QPoint& cursor)
{
    // An empty text leaves the window hidden, but the filter still swallows the ToolTip event.
    if (m_texto.isEmpty())
        return;
    const QRect r = geometria(cursor, tamanhoTexto(m_texto));
    setGeometry(r);
    // Only the framed body is the balloon; the rows below it stay see-through.
    setMask(QRegion(0, 0, r.width(), r.height() - kRodape));
    show();
    update();
}

bool BalloonToolTip::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo != m_ferramenta)
        return false;
    switch (evento->type()) {
    case QEvent::ToolTip:
        // The standard tooltip never shows for a tool that has a balloon.
        mostrarEm(static_cast<QHelpEvent*>(evento)->globalPos());
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::Hide:
    case QEvent::FocusOut:
        // Returning false lets the watched widget still handle the event that hid the tip.
        hide();
        return false;
    default:
        return false;
    }
}

void BalloonToolTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // This is the same rectangle the mask keeps: the full width, with the height less kRodape.
    const QRect corpo(0, 0, width(), height() - kRodape);
    p.fillRect(corpo, palette().color(QPalette::ToolTipBase));
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1-pixel outline inside the body, because a 1-pixel pen
    // outlines one pixel past the right and bottom edges.
    p.drawRect(corpo.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.setFont(fonte());
    // For a 76x40 window the text box runs from (7, 2) to (67, 11); TextDontClip lets taller text
    // run past its bottom.
    const QRect areaTexto(QPoint(7, 2), QPoint(width() - 8 - 1, height() - 28 - 1));
    p.drawText(areaTexto, kFlagsTexto | Qt::TextDontClip, m_texto);
}

} // namespace Clavet
