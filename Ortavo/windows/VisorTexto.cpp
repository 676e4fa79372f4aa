#include "VisorTexto.h"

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

constexpr int kDuracaoSinalMs = 250;
const QColor kCorSinal(255, 205, 205);

// Clipboard and editing shortcuts have no place in a typing exercise.
bool ehAtalhoRecusado(QKeyEvent* e)
{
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
        return alt || meta ? QString() : QStringLiteral("\r");
    default:
        return alt != ctrl || meta ? QString() : e->text();
    }
}

// What screen readers see: static text (the viewer) or the typing box with what it holds.
class VisorAcessivel : public QAccessibleWidget
{
public:
    explicit VisorAcessivel(VisorTexto* visor)
        : QAccessibleWidget(visor, visor->modo() == VisorTexto::Modo::Visualizador
                                       ? QAccessible::StaticText
                                       : QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        const auto* visor = static_cast<const VisorTexto*>(widget());
        if (tipo == QAccessible::Value)
            return visor->modo() == VisorTexto::Modo::Visualizador ? visor->texto()
                                                                   : visor->textoDigitado();
        return QAccessibleWidget::text(tipo);
    }
};

QAccessibleInterface* fabricaAcessivel(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("Ortavo::VisorTexto") && objeto && objeto->isWidgetType())
        return new VisorAcessivel(static_cast<VisorTexto*>(objeto));
    return nullptr;
}

} // namespace

VisorTexto::VisorTexto(Modo modo, QWidget* pai) : QAbstractScrollArea(pai), m_modo(modo)
{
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
    if (m_modo == Modo::Digitacao) {
        setFocusPolicy(Qt::StrongFocus);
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
    connect(m_sinal, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
}

VisorTexto::~VisorTexto() = default;

void VisorTexto::setTexto(const QString& texto)
{
    m_texto = texto;
    m_digitados = 0;
    diagramar();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void VisorTexto::setDigitados(int n)
{
    n = std::clamp(n, 0, int(m_texto.size()));
    const int antes = m_digitados;
    if (n == antes)
        return;
    m_digitados = n;
    if (m_modo == Modo::Digitacao)
        atualizarRolagem();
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
    const bool ja = m_sinal->isActive();
    m_sinal->start();
    if (!ja)
        viewport()->update();
}

qreal VisorTexto::margem() const
{
    return 4;
}

void VisorTexto::diagramar()
{
    const qreal largura = std::max<qreal>(viewport()->width() - 2 * margem(), 20);
    m_larguraDiagramada = viewport()->width();
    m_linhas.clear();
    QTextOption quebra;
    quebra.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption inteira;
    inteira.setWrapMode(QTextOption::NoWrap);
    const qreal alturaVazia = fontMetrics().height();

    // A layout of its own for each shown line, the line already laid out.
    const auto acrescentar = [&](int inicio, const QString& texto, qreal y) {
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
        if (inteiro.lineCount() == 0)
            y += acrescentar(inicio, QString(), y);
        for (int i = 0; i < inteiro.lineCount(); ++i) {
            const QTextLine l = inteiro.lineAt(i);
            y += acrescentar(inicio + l.textStart(), paragrafo.mid(l.textStart(), l.textLength()),
                             y);
        }
        if (fim >= m_texto.size())
            break;
        inicio = fim + 1;
    }
    m_alturaTotal = y;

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
    return QRectF(margem(), margem() + linha.y - verticalScrollBar()->value(),
                  viewport()->width() - 2 * margem(), linha.altura);
}

QRectF VisorTexto::retanguloCursor() const
{
    if (m_linhas.empty())
        return QRectF();
    const Linha& linha = m_linhas[linhaDe(m_digitados)];
    const qreal x = margem() + linha.layout->lineAt(0).cursorToX(m_digitados - linha.inicio);
    return QRectF(x, margem() + linha.y - verticalScrollBar()->value(), 2, linha.altura);
}

void VisorTexto::garantirVisivel(int posicao)
{
    const QRectF r = retanguloLinha(posicao);
    if (r.isNull())
        return;
    QScrollBar* barra = verticalScrollBar();
    const qreal alto = viewport()->height();
    if (r.top() < 0)
        barra->setValue(barra->value() + int(std::floor(r.top() - margem())));
    else if (r.bottom() > alto)
        barra->setValue(barra->value() + int(std::ceil(r.bottom() + margem() - alto)));
}

void VisorTexto::paintEvent(QPaintEvent* evento)
{
    QPainter p(viewport());
    const QRect area = evento->rect();
    p.fillRect(area, m_sinal->isActive() ? kCorSinal : palette().color(QPalette::Base));

    const qreal rolagem = verticalScrollBar()->value();
    const qreal topo = area.top() + rolagem - margem();
    const qreal base = area.bottom() + 1 + rolagem - margem();
    // First line that reaches into the area, by a binary search on the tops.
    auto it = std::upper_bound(m_linhas.begin(), m_linhas.end(), topo,
                               [](qreal y, const Linha& l) { return y < l.y + l.altura; });
    for (; it != m_linhas.end() && it->y < base; ++it)
        desenharLinha(p, *it, margem() + it->y - rolagem);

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
    if (viewport()->width() != m_larguraDiagramada) {
        diagramar();
    } else {
        atualizarRolagem();
    }
    garantirVisivel(m_digitados);
}

void VisorTexto::changeEvent(QEvent* evento)
{
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        diagramar();
}

void VisorTexto::keyPressEvent(QKeyEvent* evento)
{
    if (m_modo != Modo::Digitacao) {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    if (ehAtalhoRecusado(evento)) {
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
        return retanguloCursor().translated(viewport()->pos()).toAlignedRect();
    case Qt::ImHints:
        return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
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
    const int linhas = m_modo == Modo::Visualizador ? 8 : 3;
    return QSize(fontMetrics().averageCharWidth() * 70,
                 int(fontMetrics().height() * linhas + 2 * margem() + 2 * frameWidth()));
}

} // namespace Ortavo
