/*
 * Implements the single-line inner box on QLineEdit. Most settings map to QLineEdit calls, and one
 * style sheet carries both the flat border and the password character. Clipboard paste,
 * middle-button selection paste and the context menu's Paste all end in inserirLimitado, which
 * keeps MaxLength and, for the clipboard, a single line. Every text change is sent on to
 * textoMudou.
 */
#include "CaixaLinha.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>

#include <memory>

#include <limits>

namespace Lintra {

CaixaLinha::CaixaLinha(QWidget* pai) : CaixaQt<QLineEdit>(pai)
{
    // Qt's own limit would cut written texts; MaxLength is enforced on typing instead.
    setMaxLength(std::numeric_limits<int>::max());
    // Tracking lets moves with no button pressed produce mouseMoveEvent, which feeds the core's
    // MouseMove.
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this] { textoMudou(); });
}

void CaixaLinha::definirTexto(const QString& s)
{
    // Skips setText for an equal text, so rewriting the same value does not move the caret.
    if (s != text())
        setText(s);
}

int CaixaLinha::inicioSelecao() const
{
    // With no selection, the caret position is the start.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void CaixaLinha::definirCaracterSenha(const QString& c)
{
    m_senha = c;
    // An empty character means normal echo; any other puts the box in password mode, with the
    // character supplied by the style sheet.
    setEchoMode(c.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    aplicarEstilo();
}

void CaixaLinha::definirAlinhamento(int a)
{
    m_alinhamento = a;
    // 1 is right, 2 is centred and any other value is left; the text is always centred vertically.
    const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignVCenter);
}

void CaixaLinha::definirAparencia(int a)
{
    m_aparencia = a;
    aplicarEstilo();
}

void CaixaLinha::aplicarEstilo()
{
    // A flat box has a plain one-pixel border; the password character has no other knob.
    QString estilo;
    // Appearance 0 is flat; any other value keeps the platform frame.
    if (m_aparencia == 0)
        estilo += QStringLiteral("border: 1px solid palette(dark); padding: 1px;");
    if (!m_senha.isEmpty())
        estilo += QStringLiteral("lineedit-password-character: %1;").arg(m_senha[0].unicode());
    // An empty sheet clears any earlier one, so going back to 3D with no password restores the
    // default look.
    setStyleSheet(estilo.isEmpty() ? QString() : QStringLiteral("QLineEdit { %1 }").arg(estilo));
}

void CaixaLinha::colar()
{
    if (isReadOnly())
        return;
    QString s = QGuiApplication::clipboard()->text();
    // One line only, as the platform's single-line box takes it.
    const qsizetype quebra = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (quebra >= 0)
        s.truncate(quebra);
    inserirLimitado(s);
}

bool CaixaLinha::colarSelecao(QMouseEvent* e)
{
    QClipboard* area = QGuiApplication::clipboard();
    // Only middle-button releases on platforms with a selection clipboard are handled; otherwise
    // false lets the base release handler run.
    if (e->button() != Qt::MiddleButton || !area->supportsSelection())
        return false;
    // A read-only box still consumes the event, so the base class does not paste either.
    if (!isReadOnly())
        inserirLimitado(area->text(QClipboard::Selection));
    return true;
}

void CaixaLinha::contextMenuEvent(QContextMenuEvent* e)
{
    // Owned here, so the menu is deleted once exec returns.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* acao : menu->actions()) {
        if (acao->objectName() == QLatin1String("edit-paste")) {
            // Drops the menu's own paste connection, so Paste goes through colar with its line cut
            // and length limit.
            disconnect(acao, nullptr, this, nullptr);
            connect(acao, &QAction::triggered, this, [this] { colar(); });
        }
    }
    menu->exec(e->globalPos());
}

} // namespace Lintra
