/*
 * Implements the multi-line inner box on QPlainTextEdit. It wraps at the widget's width with no
 * horizontal scroll bar, and Tab moves the focus. Selection calls go through QTextCursor with
 * positions clamped to the text. Every paste ends in insertFromMimeData, which applies MaxLength.
 * Mouse positions are mapped from the viewport to the box.
 */
#include "CaixaMultilinha.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace Lintra {

CaixaMultilinha::CaixaMultilinha(QWidget* pai) : CaixaQt<QPlainTextEdit>(pai)
{
    // Tab moves to the next field instead of inserting a tab character.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Mouse events arrive on the viewport, so tracking is turned on there rather than on the box.
    viewport()->setMouseTracking(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textoMudou(); });
}

void CaixaMultilinha::definirTexto(const QString& s)
{
    if (s != toPlainText())
        setPlainText(s);
}

void CaixaMultilinha::definirInicioSelecao(int p)
{
    QTextCursor c = textCursor();
    // Out-of-range values are clamped: 50 on a 10-character text puts the caret at 10.
    c.setPosition(std::clamp(p, 0, int(toPlainText().size())));
    setTextCursor(c);
}

void CaixaMultilinha::selecionar(int inicio, int tamanho)
{
    const int fim = int(toPlainText().size());
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(inicio, 0, fim));
    // The anchor is set first, then the end is set with KeepAnchor; both ends are clamped to
    // 0..length.
    c.setPosition(std::clamp(inicio + tamanho, 0, fim), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void CaixaMultilinha::definirAlinhamento(int a)
{
    m_alinhamento = a;
    QTextOption opcao = document()->defaultTextOption();
    opcao.setAlignment(a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    // Set on the document's default option, so it applies to every paragraph.
    document()->setDefaultTextOption(opcao);
}

void CaixaMultilinha::definirAparencia(int a)
{
    m_aparencia = a;
    if (a == 0) {
        // Flat is a plain one-pixel box; any other value gives the sunken styled panel.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
}

void CaixaMultilinha::insertFromMimeData(const QMimeData* dados)
{
    // Every paste road (keys, menu, middle button) ends here.
    if (!isReadOnly() && dados && dados->hasText())
        inserirLimitado(dados->text());
}

QPointF CaixaMultilinha::posicaoNaCaixa(const QMouseEvent* e) const
{
    // Positions arrive in viewport coordinates; mapping to the box lets the click check and the
    // twips positions include the frame offset.
    return QPointF(viewport()->mapTo(this, e->position().toPoint()));
}

} // namespace Lintra
