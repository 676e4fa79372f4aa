/*
 * Shows text in one of two modes. The viewer paints the exercise text in a typed colour before a
 * boundary and a pending colour after it. The typing box shows only the typed part, with a caret,
 * and turns keystrokes and input-method commits into KeyPress signals instead of editing itself.
 * diagramar splits the text at '\n', wraps each paragraph, and stores one single-line QTextLayout
 * per shown line with its start position, y and height; painting, hit testing, scrolling and caret
 * geometry all search that sorted list. setTexto and setDigitados report each change to screen
 * readers through an accessible interface that a factory installs once per process.
 */
#include "VisorTexto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>

namespace Ortavo {

namespace {

// How long, in milliseconds, the background stays tinted after sinalizar.
constexpr int kDuracaoSinalMs = 250;
// Background colour used while the signal timer runs.
const QColor kCorSinal(255, 205, 205);

// Clipboard and editing shortcuts have no place in a typing exercise.
bool ehAtalhoRecusado(QKeyEvent* e)
{
    // Matched against the platform's standard bindings, so Paste is Ctrl+V on one system and Cmd+V
    // on another.
    for (auto tecla : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                       QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(tecla))
            return true;
    return false;
}

// What a key types in the typing box; empty when it types nothing. Enter is a line break
// whatever text the platform gives it (X11 gives none). A key that Ctrl, Alt or Meta
// modifies is a command, not text, except Ctrl+Alt, which stands for AltGr on some systems.
// Esc stays the window's.
QString textoDaTecla(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mod = e->modifiers();
    const bool alt = mod.testFlag(Qt::AltModifier);
    const bool ctrl = mod.testFlag(Qt::ControlModifier);
    const bool meta = mod.testFlag(Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Escape:
        return QString();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter and Meta+Enter type nothing, but Ctrl+Enter still gives "\r".
        return alt || meta ? QString() : QStringLiteral("\r");
    default:
        // Ctrl+Alt+Q has alt == ctrl, so its text passes. Alt+Q or Ctrl+Q alone has alt != ctrl
        // and gives nothing. Shift+letter has neither modifier and types its text.
        return alt != ctrl || meta ? QString() : e->text();
    }
}

// What screen readers see: static text (the viewer) or the typing box with what it holds.
// The text interface gives the content, the boundary as the caret (the viewer's typed part
// is the text before it) and each side's colour as a text attribute run.
class VisorAcessivel : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // The role is chosen from the mode at the time the interface is made.
    explicit VisorAcessivel(VisorTexto* visor)
        : QAccessibleWidget(visor, visor->modo() == VisorTexto::Modo::Visualizador
                                       ? QAccessible::StaticText
                                       : QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Screen readers reach the text methods below only through this cast.
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        // Only typing the next character changes it: no caret moves, no editing.
        s.readOnly = visor()->modo() == VisorTexto::Modo::Visualizador;
        s.editable = !s.readOnly;
        return s;
    }

    QString text(QAccessible::Text tipo) const override
    {
        // Value is the whole content: the full text in the viewer, the typed part in the typing
        // box.
        if (tipo == QAccessible::Value)
            return conteudo();
        return QAccessibleWidget::text(tipo);
    }

    // QAccessibleTextInterface
    QString text(int inicio, int fim) const override
    {
        const QString c = conteudo();
        // Out-of-range ends are clamped: (-3, 99) on a 10-character content gives all 10
        // characters, and an end before the start gives an empty string.
        inicio = std::clamp(inicio, 0, int(c.size()));
        fim = std::clamp(fim, inicio, int(c.size()));
        return c.mid(inicio, fim - inicio);
    }
    int characterCount() const override { return int(conteudo().size()); }
    // The boundary is reported as the caret.
    int cursorPosition() const override { return visor()->digitados(); }
    // Caret moves and selections are ignored: there is never a selection, and only typing moves
    // the boundary.
    void setCursorPosition(int) override {}
    void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int inicio, int) override { visor()->mostrarPosicao(inicio); }

    QRect characterRect(int posicao) const override
    {
        // Positions outside the content give a null rectangle. Inside it, the rectangle is mapped
        // to global screen coordinates, as the interface expects.
        if (posicao < 0 || posicao >= characterCount())
            return QRect();
        const QRect r = visor()->retanguloCaractere(posicao).toAlignedRect();
        return QRect(visor()->mapToGlobal(r.topLeft()), r.size());
    }

    int offsetAtPoint(const QPoint& ponto) const override
    {
        const int p = visor()->posicaoNoPonto(visor()->mapFromGlobal(ponto));
        // Points past the content map to -1; a -1 from posicaoNoPonto passes through unchanged.
        return p < characterCount() ? p : -1;
    }

    QString attributes(int posicao, int* inicio, int* fim) const override
    {
        const int n = characterCount();
        const int digitados = visor()->digitados();
        if (posicao < 0 || posicao >= n) {
            *inicio = *fim = -1;
            return QString();
        }
        // There are exactly two runs, [0, digitados) and [digitados, n). With n = 10 and digitados
        // = 4, position 6 gives run 4..10 in the pending colour, and position 2 gives run 0..4.
        const bool digitada = posicao < digitados;
        *inicio = digitada ? 0 : digitados;
        *fim = digitada ? digitados : n;
        const QColor cor = !digitada ? visor()->corPendente()
                           : visor()->modo() == VisorTexto::Modo::Visualizador
                               ? visor()->corDigitada()
                               : visor()->palette().color(QPalette::Text);
        return QStringLiteral("color:rgb(%1,%2,%3);")
            .arg(cor.red())
            .arg(cor.green())
            .arg(cor.blue());
    }

private:
    // widget() is the VisorTexto given to the constructor.
    VisorTexto* visor() const { return static_cast<VisorTexto*>(widget()); }
    QString conteudo() const
    {
        return visor()->modo() == VisorTexto::Modo::Visualizador ? visor()->texto()
                                                                 : visor()->textoDigitado();
    }
};

QAccessibleInterface* fabricaAcessivel(const QString& classe, QObject* objeto)
{
    // The check is by meta-object class name. Every other class gets null, so Qt goes on to its
    // other factories.
    if (classe == QLatin1String("Ortavo::VisorTexto") && objeto && objeto->isWidgetType())
        return new VisorAcessivel(static_cast<VisorTexto*>(objeto));
    return nullptr;
}

} // namespace

VisorTexto::VisorTexto(Modo modo, QWidget* pai) : QAbstractScrollArea(pai), m_modo(modo)
{
    // The function-local static installs the factory once, when the first VisorTexto is built.
    static const bool acessivel = [] {
        QAccessible::installFactory(fabricaAcessivel);
        return true;
    }();
    Q_UNUSED(acessivel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The typing box follows its caret on its own: no bar beside an empty box.
    setVerticalScrollBarPolicy(modo == Modo::Visualizador ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    viewport()->setCursor(Qt::ArrowCursor);
    // Only the typing box takes focus and input-method text; the viewer never receives keys.
    if (m_modo == Modo::Digitacao) {
        setFocusPolicy(Qt::StrongFocus);
        // Focus given to the viewport goes to the scroll area itself, where keyPressEvent is
        // handled.
        viewport()->setFocusProxy(this);
        setAttribute(Qt::WA_InputMethodEnabled);
        // Enter is a keystroke here, not the prepared window's move to the next field.
        setProperty("recebeEnter", true);
    } else {
        setFocusPolicy(Qt::NoFocus);
    }
    m_sinal = new QTimer(this);
    m_sinal->setObjectName(QStringLiteral("sinal"));
    m_sinal->setSingleShot(true);
    m_sinal->setInterval(kDuracaoSinalMs);
    // The timeout repaints the viewport, which removes the tint.
    connect(m_sinal, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
}

VisorTexto::~VisorTexto() = default;

void VisorTexto::setTexto(const QString& texto)
{
    // The accessible content before the change; in the typing box it is the typed part, which the
    // reset boundary empties.
    const QString antes = m_modo == Modo::Visualizador ? m_texto : textoDigitado();
    m_texto = texto;
    m_digitados = 0;
    diagramar();
    // Scrolled back to the top after the new lines are laid out.
    verticalScrollBar()->setValue(0);
    viewport()->update();
    avisarTextoNovo(antes);
}

void VisorTexto::setDigitados(int n)
{
    // Clamped to [0, text length]: 12 on a 10-character text becomes 10. An unchanged value
    // returns with no event and no repaint.
    n = std::clamp(n, 0, int(m_texto.size()));
    const int antes = m_digitados;
    if (n == antes)
        return;
    m_digitados = n;
    avisarDigitados(antes);
    // The typing box's scroll range ends at the boundary's line, so it must be recomputed before
    // garantirVisivel scrolls.
    if (m_modo == Modo::Digitacao)
        atualizarRolagem();
    // A jump of more than one character may cross many lines, so the whole viewport is repainted.
    // A one-step move repaints only the old and new lines, widened to cover the caret's edges.
    if (qAbs(n - antes) > 1) {
        viewport()->update();
    } else {
        // Only the lines of the old and the new boundary change (and the caret with them).
        const QRectF r = retanguloLinha(antes).united(retanguloLinha(n));
        viewport()->update(r.toAlignedRect().adjusted(-2, -1, 2, 1));
    }
    garantirVisivel(n);
}

void VisorTexto::setCorDigitada(const QColor& cor)
{
    m_corDigitada = cor;
    viewport()->update();
}

void VisorTexto::setCorPendente(const QColor& cor)
{
    m_corPendente = cor;
    viewport()->update();
}

void VisorTexto::sinalizar()
{
    // Restarting a running timer extends the tint; only the call that starts it needs a repaint.
    const bool ja = m_sinal->isActive();
    m_sinal->start();
    if (!ja)
        viewport()->update();
}

void VisorTexto::avisarTextoNovo(const QString& conteudoAntes)
{
    if (!QAccessible::isActive())
        return;
    const QString agora = m_modo == Modo::Visualizador ? m_texto : textoDigitado();
    if (agora != conteudoAntes) {
        // The whole old content is reported as replaced from offset 0; nothing is sent when it did
        // not change.
        QAccessibleTextUpdateEvent e(this, 0, conteudoAntes, agora);
        QAccessible::updateAccessibility(&e);
    }
    // The caret event is sent even when the content stayed the same.
    QAccessibleTextCursorEvent e(this, m_digitados);
    QAccessible::updateAccessibility(&e);
}

void VisorTexto::avisarDigitados(int antes)
{
    // Nobody listens most of the time: no interface is made for a key then.
    if (!QAccessible::isActive())
        return;
    if (m_modo == Modo::Digitacao) {
        // The typing box's content is the typed part: a moved boundary inserts or removes
        // only the characters between the two positions, whatever the text's length.
        if (m_digitados > antes) {
            // Moving from 3 to 5 on "abcdef" inserts "de" at 3, and moving from 5 back to 3
            // removes "de" at 3.
            QAccessibleTextInsertEvent e(this, antes, m_texto.mid(antes, m_digitados - antes));
            QAccessible::updateAccessibility(&e);
        } else {
            QAccessibleTextRemoveEvent e(this, m_digitados,
                                         m_texto.mid(m_digitados, antes - m_digitados));
            QAccessible::updateAccessibility(&e);
        }
    }
    // In the viewer only the caret moves, because its content is the whole text, which the
    // boundary leaves unchanged.
    QAccessibleTextCursorEvent e(this, m_digitados);
    QAccessible::updateAccessibility(&e);
}

QRectF VisorTexto::retanguloCaractere(int posicao) const
{
    // The bound is the full text, even in the typing box, whose accessible content is only the
    // typed part.
    if (m_linhas.empty() || posicao < 0 || posicao >= m_texto.size())
        return QRectF();
    const Linha& linha = m_linhas[linhaDe(posicao)];
    const QTextLine l = linha.layout->lineAt(0);
    const int fimLinha = linha.inicio + l.textLength();
    // A position past the line's text is clamped to the line's end.
    const qreal x0 = l.cursorToX(std::min(posicao, fimLinha) - linha.inicio);
    // A line break or the space a wrap swallowed has no glyph: a thin box at the line's end.
    const qreal x1 = posicao < fimLinha ? l.cursorToX(posicao + 1 - linha.inicio) : x0 + 1;
    // The result is in the widget's coordinates (viewport offset plus margin, minus scroll), which
    // characterRect then maps to the screen.
    const QPointF origem = QPointF(viewport()->pos()) +
                           QPointF(margem(), margem() + linha.y - verticalScrollBar()->value());
    // min and abs keep the width positive where x1 lies left of x0, as in right-to-left text.
    return QRectF(origem.x() + std::min(x0, x1), origem.y(), std::abs(x1 - x0), linha.altura);
}

int VisorTexto::posicaoNoPonto(const QPoint& ponto) const
{
    // Undoes the mapping in retanguloCaractere, giving a point in content coordinates.
    const QPointF p = QPointF(ponto - viewport()->pos()) -
                      QPointF(margem(), margem() - verticalScrollBar()->value());
    if (m_linhas.empty() || p.y() < 0 || p.y() >= m_alturaTotal)
        return -1;
    // Lines are sorted by y, so this finds the first line whose bottom is below the point.
    const auto it = std::upper_bound(m_linhas.begin(), m_linhas.end(), p.y(),
                                     [](qreal y, const Linha& l) { return y < l.y + l.altura; });
    if (it == m_linhas.end())
        return -1;
    // xToCursor picks the nearest position in that line.
    return it->inicio + it->layout->lineAt(0).xToCursor(p.x());
}

qreal VisorTexto::margem() const
{
    // A fixed inner margin of 4 pixels on every side.
    return 4;
}

void VisorTexto::diagramar()
{
    // The wrap width is the viewport minus both margins, and at least 20: a 100-pixel viewport
    // wraps at 92, a 10-pixel one at 20.
    const qreal largura = std::max<qreal>(viewport()->width() - 2 * margem(), 20);
    // Remembered so resizeEvent lays out again only when the width changes.
    m_larguraDiagramada = viewport()->width();
    m_linhas.clear();
    QTextOption quebra;
    quebra.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption inteira;
    inteira.setWrapMode(QTextOption::NoWrap);
    // An empty line still takes one font height.
    const qreal alturaVazia = fontMetrics().height();

    // A layout of its own for each shown line, the line already laid out.
    const auto acrescentar = [&](int inicio, const QString& texto, qreal y) {
        // Each piece is laid out again without wrapping, so it stays a single QTextLine that
        // lineAt(0) can read. The returned height is what the caller adds to y.
        Linha linha;
        linha.inicio = inicio;
        linha.y = y;
        linha.layout = std::make_unique<QTextLayout>(texto, font());
        linha.layout->setTextOption(inteira);
        linha.layout->setCacheEnabled(true);
        linha.layout->beginLayout();
        QTextLine l = linha.layout->createLine();
        l.setPosition(QPointF(0, 0));
        linha.layout->endLayout();
        linha.altura = std::max(l.height(), alturaVazia);
        m_linhas.push_back(std::move(linha));
        return m_linhas.back().altura;
    };

    qreal y = 0;
    int inicio = 0;
    for (;;) {
        // No line contains the '\n' itself. The next paragraph starts after it, so linhaDe maps a
        // break position to the line before it.
        int fim = m_texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = int(m_texto.size());
        const QString paragrafo = m_texto.mid(inicio, fim - inicio);
        // The paragraph is wrapped once as a whole; only where its lines break is kept.
        QTextLayout inteiro(paragrafo, font());
        inteiro.setTextOption(quebra);
        inteiro.beginLayout();
        for (QTextLine l = inteiro.createLine(); l.isValid(); l = inteiro.createLine())
            l.setLineWidth(largura);
        inteiro.endLayout();
        // If wrapping gives no line, one empty line still stands for the paragraph, so its start
        // and height are kept.
        if (inteiro.lineCount() == 0)
            y += acrescentar(inicio, QString(), y);
        for (int i = 0; i < inteiro.lineCount(); ++i) {
            const QTextLine l = inteiro.lineAt(i);
            // textStart is relative to the paragraph, so the paragraph's start is added to it.
            y += acrescentar(inicio + l.textStart(), paragrafo.mid(l.textStart(), l.textLength()),
                             y);
        }
        // A text ending in '\n' still gets a final empty line. For "ab\n" the first fim is 2 < 3,
        // so the empty paragraph at 3 is laid out before the break.
        if (fim >= m_texto.size())
            break;
        inicio = fim + 1;
    }
    m_alturaTotal = y;

    // One wheel or arrow step scrolls one font line.
    verticalScrollBar()->setSingleStep(int(alturaVazia));
    atualizarRolagem();
}

void VisorTexto::atualizarRolagem()
{
    // The typing box shows the typed part only: it scrolls no further than the boundary's line.
    qreal altura = m_alturaTotal;
    if (m_modo == Modo::Digitacao && !m_linhas.empty()) {
        const Linha& linha = m_linhas[linhaDe(m_digitados)];
        altura = linha.y + linha.altura;
    }
    QScrollBar* barra = verticalScrollBar();
    const int visivel = viewport()->height();
    // A 300-pixel content with 8 pixels of margins in a 200-pixel viewport gives the range 0..108.
    barra->setRange(0, std::max(0, int(std::ceil(altura + 2 * margem())) - visivel));
    barra->setPageStep(visivel);
}

int VisorTexto::linhaDe(int posicao) const
{
    const auto it =
        std::upper_bound(m_linhas.begin(), m_linhas.end(), posicao,
                         [](int pos, const Linha& linha) { return pos < linha.inicio; });
    return std::max(0, int(it - m_linhas.begin()) - 1);
}

QRectF VisorTexto::retanguloLinha(int posicao) const
{
    if (m_linhas.empty())
        return QRectF();
    const Linha& linha = m_linhas[linhaDe(posicao)];
    // The line's full-width row, in viewport coordinates.
    return QRectF(margem(), margem() + linha.y - verticalScrollBar()->value(),
                  viewport()->width() - 2 * margem(), linha.altura);
}

QRectF VisorTexto::retanguloCursor() const
{
    if (m_linhas.empty())
        return QRectF();
    const Linha& linha = m_linhas[linhaDe(m_digitados)];
    // The caret is 2 pixels wide at the boundary's x. A boundary equal to a wrapped line's start
    // is drawn at the start of that later line.
    const qreal x = margem() + linha.layout->lineAt(0).cursorToX(m_digitados - linha.inicio);
    return QRectF(x, margem() + linha.y - verticalScrollBar()->value(), 2, linha.altura);
}

void VisorTexto::garantirVisivel(int posicao)
{
    const QRectF r = retanguloLinha(posicao);
    // No lines laid out yet: nothing to scroll to.
    if (r.isNull())
        return;
    QScrollBar* barra = verticalScrollBar();
    const qreal alto = viewport()->height();
    // Scrolls by the overflow plus the margin: a line bottom at 210 in a 200-pixel viewport
    // scrolls by 14.
    if (r.top() < 0)
        barra->setValue(barra->value() + int(std::floor(r.top() - margem())));
    else if (r.bottom() > alto)
        barra->setValue(barra->value() + int(std::ceil(r.bottom() + margem() - alto)));
}

void VisorTexto::paintEvent(QPaintEvent* evento)
{
    QPainter p(viewport());
    const QRect area = evento->rect();
    // The whole damaged area is filled first, tinted while the signal timer runs.
    p.fillRect(area, m_sinal->isActive() ? kCorSinal : palette().color(QPalette::Base));

    const qreal rolagem = verticalScrollBar()->value();
    // The damaged area converted to content coordinates.
    const qreal topo = area.top() + rolagem - margem();
    const qreal base = area.bottom() + 1 + rolagem - margem();
    // First line that reaches into the area, by a binary search on the tops.
    auto it = std::upper_bound(m_linhas.begin(), m_linhas.end(), topo,
                               [](qreal y, const Linha& l) { return y < l.y + l.altura; });
    // Stops at the first line that starts at or below the area's bottom.
    for (; it != m_linhas.end() && it->y < base; ++it)
        desenharLinha(p, *it, margem() + it->y - rolagem);

    // The caret is drawn last, and only with focus; the focus events repaint its rectangle.
    if (m_modo == Modo::Digitacao && hasFocus())
        p.fillRect(retanguloCursor(), palette().color(QPalette::Text));
}

void VisorTexto::desenharLinha(QPainter& p, const Linha& linha, qreal topo)
{
    const QTextLine l = linha.layout->lineAt(0);
    const int inicio = linha.inicio;
    const int fim = inicio + l.textLength();
    const QPointF origem(margem(), topo);
    const QColor digitada =
        m_modo == Modo::Digitacao ? palette().color(QPalette::Text) : m_corDigitada;
    const auto desenhar = [&](const QColor& cor) {
        p.setPen(cor);
        l.draw(&p, origem);
    };

    if (fim <= m_digitados) {
        desenhar(digitada);
    } else if (inicio >= m_digitados) {
        if (m_modo == Modo::Visualizador)
            desenhar(m_corPendente);
    } else {
        // The boundary runs through this line: each side drawn with its colour, clipped.
        const qreal x = origem.x() + l.cursorToX(m_digitados - inicio);
        const QRectF r(origem.x(), topo, viewport()->width() - origem.x(), linha.altura);
        p.save();
        p.setClipRect(QRectF(r.left() - 2, r.top(), x - r.left() + 2, r.height()),
                      Qt::IntersectClip);
        desenhar(digitada);
        p.restore();
        if (m_modo == Modo::Visualizador) {
            p.save();
            p.setClipRect(QRectF(x, r.top(), r.right() - x + 2, r.height()), Qt::IntersectClip);
            desenhar(m_corPendente);
            p.restore();
        }
    }
}

void VisorTexto::resizeEvent(QResizeEvent* evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // A new width needs new wraps; a new height only changes the scroll range.
    if (viewport()->width() != m_larguraDiagramada) {
        diagramar();
    } else {
        atualizarRolagem();
    }
    // Keeps the boundary's line in view after any resize.
    garantirVisivel(m_digitados);
}

void VisorTexto::changeEvent(QEvent* evento)
{
    QAbstractScrollArea::changeEvent(evento);
    // The layouts are built with font(), so a font change must lay them out again.
    if (evento->type() == QEvent::FontChange)
        diagramar();
}

void VisorTexto::keyPressEvent(QKeyEvent* evento)
{
    // The viewer leaves keys to the scroll area, which may scroll with them.
    if (m_modo != Modo::Digitacao) {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    if (ehAtalhoRecusado(evento)) {
        // Accepted and dropped, so the shortcut goes no further than the box.
        evento->accept();
        return;
    }
    const QString texto = textoDaTecla(evento);
    if (texto.isEmpty()) {
        // Shift, arrows, a dead key on its own, Esc, Alt+letter: no keystroke.
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    evento->accept();
    emit KeyPress(texto);
}

void VisorTexto::inputMethodEvent(QInputMethodEvent* evento)
{
    // Pre-edit text is never shown; only committed text counts, so a dead key followed by a letter
    // arrives as one commit.
    evento->accept();
    if (m_modo == Modo::Digitacao && !evento->commitString().isEmpty())
        emit KeyPress(evento->commitString());
}

QVariant VisorTexto::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    switch (consulta) {
    case Qt::ImEnabled:
        return m_modo == Modo::Digitacao;
    case Qt::ImCursorRectangle:
        // Caret rectangle in widget coordinates, so the input method can place its window beside
        // the caret.
        return retanguloCursor().translated(viewport()->pos()).toAlignedRect();
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        // No surrounding text, selection or cursor offset is given, so the input method has
        // nothing to edit around.
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    default:
        return QAbstractScrollArea::inputMethodQuery(consulta);
    }
}

void VisorTexto::focusInEvent(QFocusEvent* evento)
{
    QAbstractScrollArea::focusInEvent(evento);
    // The caret is drawn only with focus, so its rectangle is repainted whenever focus comes or
    // goes.
    viewport()->update(retanguloCursor().toAlignedRect().adjusted(-1, -1, 1, 1));
}

void VisorTexto::focusOutEvent(QFocusEvent* evento)
{
    QAbstractScrollArea::focusOutEvent(evento);
    viewport()->update(retanguloCursor().toAlignedRect().adjusted(-1, -1, 1, 1));
}

bool VisorTexto::viewportEvent(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        // Nothing may reach the exercise but typed keys.
        evento->ignore();
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(evento);
    }
}

QSize VisorTexto::sizeHint() const
{
    // 70 average characters wide; 8 lines high for the viewer, 3 for the typing box, plus margins
    // and frame.
    const int linhas = m_modo == Modo::Visualizador ? 8 : 3;
    return QSize(fontMetrics().averageCharWidth() * 70,
                 int(fontMetrics().height() * linhas + 2 * margem() + 2 * frameWidth()));
}

} // namespace Ortavo
