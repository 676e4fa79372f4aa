// A read-only view of an exercise text split at a moving boundary: the typed part and the
// rest in their own colours (the viewer), or the typed part alone with a caret after it (the
// typing box). The text is laid out once when it is set; moving the boundary repaints only
// the lines it touches, so the work per key does not grow with the text's length.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QTextLayout;

namespace Ortavo {

class VisorTexto : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Modo {
        Visualizador, // the whole text: typed part in corDigitada, the rest in corPendente
        Digitacao     // the typed part only, in the palette's text colour, and a caret
    };

    explicit VisorTexto(Modo modo, QWidget* pai = nullptr);
    ~VisorTexto() override;

    Modo modo() const { return m_modo; }

    // The text, with "\n" between paragraphs; the boundary goes back to 0.
    void setTexto(const QString& texto);
    const QString& texto() const { return m_texto; }

    // How many characters from the start are typed.
    void setDigitados(int n);
    int digitados() const { return m_digitados; }
    // What the typing box holds: the typed part of the text.
    QString textoDigitado() const { return m_texto.left(m_digitados); }

    void setCorDigitada(const QColor& cor);
    void setCorPendente(const QColor& cor);
    QColor corDigitada() const { return m_corDigitada; }
    QColor corPendente() const { return m_corPendente; }

    // Where a character is drawn, in the widget's coordinates (null outside the text), and
    // the text position under a point (-1 off the lines): for accessibility tools.
    QRectF retanguloCaractere(int posicao) const;
    int posicaoNoPonto(const QPoint& ponto) const;
    // Scrolls the line of that text position into view.
    void mostrarPosicao(int posicao) { garantirVisivel(posicao); }

    // A short flash of the background: the visible side of a beep.
    void sinalizar();
    bool sinalizando() const { return m_sinal->isActive(); }

    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    QSize sizeHint() const override;

signals:
    // Text typed in the typing box: a key with text or what an input method composed (a
    // dead key and its letter arrive here as the one accented character).
    void KeyPress(const QString& texto);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;

private:
    // One shown line, with its own small layout: a long paragraph is wrapped once when the
    // text is set, then each of its lines is drawn and measured on its own, so a key's work
    // never depends on how long the paragraph is.
    struct Linha
    {
        int inicio = 0; // index in the text of its first character
        qreal y = 0;    // top in document coordinates
        qreal altura = 0;
        std::unique_ptr<QTextLayout> layout;
    };

    void diagramar();
    // Tell accessibility tools what changed: the whole content, or the boundary.
    void avisarTextoNovo(const QString& conteudoAntes);
    void avisarDigitados(int antes);
    void atualizarRolagem();
    // The line holding the text position (a position at a paragraph's end belongs to its
    // last line).
    int linhaDe(int posicao) const;
    // That line as a rectangle in viewport coordinates.
    QRectF retanguloLinha(int posicao) const;
    QRectF retanguloCursor() const;
    void garantirVisivel(int posicao);
    void desenharLinha(QPainter& p, const Linha& linha, qreal topo);
    qreal margem() const;

    Modo m_modo;
    QString m_texto;
    int m_digitados = 0;
    std::vector<Linha> m_linhas;
    qreal m_alturaTotal = 0;
    qreal m_larguraDiagramada = -1;
    QColor m_corDigitada = QColor(0, 0, 255);
    QColor m_corPendente = QColor(255, 0, 0);
    QTimer* m_sinal;
};

} // namespace Ortavo
