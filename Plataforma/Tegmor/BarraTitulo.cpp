/*
 * Turns a window into a frameless one with a caption bar and an outline: the label spans the top
 * of the window showing its title, and a mouse-transparent frame covers the whole window. The
 * constructor strips the window manager's frame, makes the outline, follows windowTitleChanged and
 * filters the window's Resize and Show events, each of which calls ajustar to refit and restack
 * both widgets. A left-button press asks the platform to move the window; failing that, press,
 * move and release share m_arrastando and m_origem to drag it by hand.
 */
#include "BarraTitulo.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QWindow>

namespace Tegmor {

BarraTitulo::BarraTitulo(QWidget* janela) : QLabel(janela), m_janela(janela)
{
    setObjectName(QStringLiteral("titulo")); // the skin styles it
    setText(janela->windowTitle());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAccessibleName(janela->windowTitle());
    QFont negrito = font();
    negrito.setBold(true);
    setFont(negrito);
    // Before any skin is loaded the bar still reads as a caption.
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, QColor(0x3A, 0x6E, 0xA5));
    cores.setColor(QPalette::WindowText, Qt::white);
    setPalette(cores);
    setContentsMargins(8, 0, 8, 0);
    // Runs after the font and margins are set, because ajustar places the bar using height().
    ajustarAltura();

    // Qt::Dialog keeps a parentless window centred; the window manager adds nothing.
    janela->setWindowFlags((janela->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);

    auto* moldura = new QFrame(janela);
    moldura->setObjectName(QStringLiteral("moldura"));
    moldura->setFrameShape(QFrame::Box);
    moldura->setAttribute(Qt::WA_TransparentForMouseEvents);
    moldura->setFocusPolicy(Qt::NoFocus);
    // Until this assignment m_moldura is null, so the FontChange raised by setFont above reaches
    // ajustar and returns early; the call at the end of the constructor does the first real
    // layout.
    m_moldura = moldura;

    connect(janela, &QWidget::windowTitleChanged, this, [this](const QString& titulo) {
        setText(titulo);
        setAccessibleName(titulo);
    });
    janela->installEventFilter(this);
    ajustar();
}

void BarraTitulo::ajustarAltura()
{
    // Height follows the font: a font 16 px high gives a 28 px bar.
    setFixedHeight(fontMetrics().height() + 12);
}

void BarraTitulo::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        ajustarAltura();
        ajustar();
    }
}

void BarraTitulo::ajustar()
{
    if (!m_janela || !m_moldura)
        return;
    setGeometry(0, 0, m_janela->width(), height());
    m_moldura->setGeometry(m_janela->rect());
    // Bar above the window's controls, then the outline above the bar; the outline lets the mouse
    // through, so the bar still receives presses.
    raise();
    m_moldura->raise();
}

bool BarraTitulo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_janela && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
        ajustar();
    return QLabel::eventFilter(objeto, evento);
}

void BarraTitulo::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton || !m_janela) {
        QLabel::mousePressEvent(evento);
        return;
    }
    // The window manager moves the window when it can; otherwise the bar does.
    QWindow* janela = m_janela->windowHandle();
    // startSystemMove returns false where the platform cannot move the window itself; only then
    // does the bar track the drag by hand.
    if (janela && janela->startSystemMove()) {
        evento->accept();
        return;
    }
    m_arrastando = true;
    // Offset of the press from the window's frame corner: a press at (130,110) with the frame at
    // (100,100) gives (30,10), and a move to (170,140) then puts the window at (140,130).
    m_origem = evento->globalPosition().toPoint() - m_janela->frameGeometry().topLeft();
    evento->accept();
}

void BarraTitulo::mouseMoveEvent(QMouseEvent* evento)
{
    if (m_arrastando && m_janela && (evento->buttons() & Qt::LeftButton)) {
        m_janela->move(evento->globalPosition().toPoint() - m_origem);
        evento->accept();
        return;
    }
    QLabel::mouseMoveEvent(evento);
}

void BarraTitulo::mouseReleaseEvent(QMouseEvent* evento)
{
    m_arrastando = false;
    QLabel::mouseReleaseEvent(evento);
}

} // namespace Tegmor
