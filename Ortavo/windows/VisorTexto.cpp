#include "VisorTexto.h"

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

// The line of a laid-out paragraph that holds the offset (the last one for its end).
QTextLine linhaDe(const QTextLayout& layout, int offset)
{
    int baixo = 0;
    int alto = layout.lineCount() - 1;
    while (baixo < alto) {
        const int meio = (baixo + alto + 1) / 2;
        if (layout.lineAt(meio).textStart() <= offset)
            baixo = meio;
        else
            alto = meio - 1;
    }
    return layout.lineAt(baixo);
}

// Clipboard and editing shortcuts have no place in a typing exercise.
bool ehAtalhoRecusado(QKeyEvent* e)
{
    for (auto tecla : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                       QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(tecla))
            return true;
    return false;
}

} // namespace

VisorTexto::VisorTexto(Modo modo, QWidget* pai) : QAbstractScrollArea(pai), m_modo(modo)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    viewport()->setCursor(Qt::ArrowCursor);
    if (m_modo == Modo::Digitacao) {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setFocusProxy(this);
        setAttribute(Qt::WA_InputMethodEnabled);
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
    m_paragrafos.clear();
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal alturaVazia = fontMetrics().height();
    qreal y = 0;
    int inicio = 0;
    for (;;) {
        int fim = m_texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0)
            fim = int(m_texto.size());
        Paragrafo par;
        par.inicio = inicio;
        par.y = y;
        par.layout = std::make_unique<QTextLayout>(m_texto.mid(inicio, fim - inicio), font());
        par.layout->setTextOption(opcao);
        par.layout->setCacheEnabled(true);
        par.layout->beginLayout();
        qreal altura = 0;
        for (QTextLine linha = par.layout->createLine(); linha.isValid();
             linha = par.layout->createLine()) {
            linha.setLineWidth(largura);
            linha.setPosition(QPointF(0, altura));
            altura += linha.height();
        }
        par.layout->endLayout();
        par.altura = std::max(altura, alturaVazia);
        y += par.altura;
        m_paragrafos.push_back(std::move(par));
        if (fim >= m_texto.size())
            break;
        inicio = fim + 1;
    }
    m_alturaTotal = y;

    QScrollBar* barra = verticalScrollBar();
    const int visivel = viewport()->height();
    barra->setRange(0, std::max(0, int(std::ceil(m_alturaTotal + 2 * margem())) - visivel));
    barra->setPageStep(visivel);
    barra->setSingleStep(int(alturaVazia));
}

int VisorTexto::paragrafoDe(int posicao) const
{
    const auto it =
        std::upper_bound(m_paragrafos.begin(), m_paragrafos.end(), posicao,
                         [](int pos, const Paragrafo& par) { return pos < par.inicio; });
    return std::max(0, int(it - m_paragrafos.begin()) - 1);
}

QRectF VisorTexto::retanguloLinha(int posicao) const
{
    if (m_paragrafos.empty())
        return QRectF();
    const Paragrafo& par = m_paragrafos[paragrafoDe(posicao)];
    const QTextLine linha = linhaDe(*par.layout, posicao - par.inicio);
    if (!linha.isValid())
        return QRectF();
    return linha.rect().translated(margem(), margem() + par.y - verticalScrollBar()->value());
}

QRectF VisorTexto::retanguloCursor() const
{
    if (m_paragrafos.empty())
        return QRectF();
    const Paragrafo& par = m_paragrafos[paragrafoDe(m_digitados)];
    const int offset = m_digitados - par.inicio;
    const QTextLine linha = linhaDe(*par.layout, offset);
    if (!linha.isValid())
        return QRectF(margem(), margem() + par.y - verticalScrollBar()->value(), 2,
                      fontMetrics().height());
    const qreal x = margem() + linha.cursorToX(offset);
    return QRectF(x, margem() + par.y + linha.y() - verticalScrollBar()->value(), 2,
                  linha.height());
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
    // First paragraph that reaches into the area, by a binary search on the tops.
    auto it =
        std::upper_bound(m_paragrafos.begin(), m_paragrafos.end(), topo,
                         [](qreal y, const Paragrafo& par) { return y < par.y + par.altura; });
    for (; it != m_paragrafos.end() && it->y < base; ++it) {
        const QTextLayout& layout = *it->layout;
        const qreal topoPar = topo - it->y;
        int i = 0;
        int alto = layout.lineCount() - 1;
        while (i < alto) {
            const int meio = (i + alto) / 2;
            const QTextLine l = layout.lineAt(meio);
            if (l.y() + l.height() <= topoPar)
                i = meio + 1;
            else
                alto = meio;
        }
        for (; i < layout.lineCount(); ++i) {
            const QTextLine linha = layout.lineAt(i);
            if (it->y + linha.y() >= base)
                break;
            desenharLinha(p, *it, linha, margem() + it->y - rolagem);
        }
    }

    if (m_modo == Modo::Digitacao && hasFocus())
        p.fillRect(retanguloCursor(), palette().color(QPalette::Text));
}

void VisorTexto::desenharLinha(QPainter& p, const Paragrafo& par, const QTextLine& linha,
                               qreal topo)
{
    const int inicio = par.inicio + linha.textStart();
    const int fim = inicio + linha.textLength();
    const QPointF origem(margem(), topo);
    const QColor digitada =
        m_modo == Modo::Digitacao ? palette().color(QPalette::Text) : m_corDigitada;
    const auto desenhar = [&](const QColor& cor) {
        p.setPen(cor);
        linha.draw(&p, origem);
    };

    if (fim <= m_digitados) {
        desenhar(digitada);
    } else if (inicio >= m_digitados) {
        if (m_modo == Modo::Visualizador)
            desenhar(m_corPendente);
    } else {
        // The boundary runs through this line: each side drawn with its colour, clipped.
        const qreal x = origem.x() + linha.cursorToX(m_digitados - par.inicio);
        const QRectF r = linha.rect().translated(origem);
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
        QScrollBar* barra = verticalScrollBar();
        barra->setRange(
            0, std::max(0, int(std::ceil(m_alturaTotal + 2 * margem())) - viewport()->height()));
        barra->setPageStep(viewport()->height());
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
    const QString texto = evento->text();
    if (texto.isEmpty()) {
        // Shift, arrows, a dead key on its own: no keystroke.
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
