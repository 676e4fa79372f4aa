/*
 * Sizes a piano key from fixed twip dimensions converted to pixels, and paints it itself: a
 * rounded rectangle, off-white or near black, turned blue while the key is checked, with its bold
 * label at the bottom.
 */
#include "TeclaPiano.h"

#include <Com/Twips.h>

#include <QPainter>

namespace Ortavo {

namespace {
// White keys 495 x 1815 twips, black keys 255 x 1335.
QSize tamanho(bool preta)
{
    return preta ? QSize(Com::twipsParaPixels(255), Com::twipsParaPixels(1335))
                 : QSize(Com::twipsParaPixels(495), Com::twipsParaPixels(1815));
}
} // namespace

TeclaPiano::TeclaPiano(int indice, QChar legenda, bool preta, QWidget* pai)
    : QAbstractButton(pai), m_indice(indice), m_preta(preta)
{
    setObjectName(QStringLiteral("key"));
    // The index is also kept as a dynamic "Index" property, so code holding only a QObject can
    // read it.
    setProperty("Index", indice);
    setText(QString(legenda));
    setAccessibleName(QStringLiteral("Tecla %1").arg(legenda));
    setCheckable(true);
    // The computer keyboard plays the piano: the keys never take the focus from it.
    setFocusPolicy(Qt::NoFocus);
    // A fixed size, so layouts neither stretch nor shrink the key away from its twip dimensions.
    setFixedSize(tamanho(preta));
}

QSize TeclaPiano::sizeHint() const
{
    return tamanho(m_preta);
}

void TeclaPiano::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel pen on whole pixels and keeps the border from being
    // cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool tocando = isChecked();
    QColor face = m_preta ? QColor(30, 30, 30) : QColor(252, 252, 248);
    if (tocando)
        face = m_preta ? QColor(40, 80, 170) : QColor(150, 190, 255);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 3, 3);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // The label is white only on an unlit black key; a lit black key turns blue and takes dark
    // text.
    p.setPen(m_preta && !tocando ? Qt::white : QColor(20, 20, 20));
    p.drawText(r.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom, text());
}

} // namespace Ortavo
