/*
 * Lays out a keyboard on a grid of 40-pixel key units: four staggered rows of consecutive drawn
 * values plus a space bar, each value mapped to a rectangle by retanguloTecla. paintEvent walks
 * the values from SessaoTeclado's first to its last and draws each at its rectangle with the
 * character SessaoTeclado gives for it. setRealce marks one value, painted yellow with a thicker
 * blue border.
 */
#include "TecladoDrill.h"

#include <Ortavo/core/SessaoTeclado.h>

#include <QPainter>

namespace Ortavo {

namespace {
// Key units: a key is 1 wide; each row starts further right, as on a real keyboard.
constexpr double kUnidade = 40;
constexpr double kMargem = 6;
struct Fileira
{
    int primeiro, ultimo; // drawn values
    double inicio;        // in key units
};
// Example: the second row holds 14 to 23 and starts one unit in, so value 16 has x = 6 + (1.0 + 16
// − 14) × 40 = 126.
constexpr Fileira kFileiras[] = {{2, 13, 0.5}, {14, 23, 1.0}, {24, 32, 1.3}, {33, 41, 1.8}};
constexpr double kLarguraUnidades = 13.5;
constexpr double kLinhas = 5;
} // namespace

TecladoDrill::TecladoDrill(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("Image1"));
    setAccessibleName(QStringLiteral("Teclado"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TecladoDrill::sizeHint() const
{
    // Example: 13.5 × 40 + 12 = 552 by 5 × 40 + 12 = 212 pixels.
    return QSize(int(kLarguraUnidades * kUnidade + 2 * kMargem),
                 int(kLinhas * kUnidade + 2 * kMargem));
}

void TecladoDrill::setRealce(int valor)
{
    // An unchanged value skips the repaint.
    if (valor == m_realce)
        return;
    m_realce = valor;
    update();
}

QRectF TecladoDrill::retanguloTecla(int valor) const
{
    const double u = kUnidade;
    for (int linha = 0; linha < 4; ++linha) {
        const Fileira& f = kFileiras[linha];
        if (valor >= f.primeiro && valor <= f.ultimo)
            return QRectF(kMargem + (f.inicio + valor - f.primeiro) * u, kMargem + linha * u, u, u)
                .adjusted(2, 2, -2, -2);
    }
    if (valor == SessaoTeclado::kUltimoValor) // the space bar, under C ... M
        return QRectF(kMargem + 4 * u, kMargem + 4 * u, 6 * u, u).adjusted(2, 2, -2, -2);
    return {};
}

void TecladoDrill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    QFont f = font();
    // Labels are 16 pixels high, 0.4 of a key unit.
    f.setPixelSize(int(kUnidade * 0.4));
    f.setBold(true);
    p.setFont(f);
    for (int v = SessaoTeclado::kPrimeiroValor; v <= SessaoTeclado::kUltimoValor; ++v) {
        const QRectF r = retanguloTecla(v);
        const bool marcada = v == m_realce;
        p.setPen(QPen(marcada ? QColor(0, 0, 160) : QColor(90, 90, 90), marcada ? 2.5 : 1));
        p.setBrush(marcada ? QColor(255, 210, 60) : QColor(250, 250, 250));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(marcada ? QColor(0, 0, 120) : QColor(40, 40, 40));
        const QChar c = SessaoTeclado::caractereDe(v);
        // A bare space would draw nothing, so the space bar shows the word instead.
        p.drawText(r, Qt::AlignCenter, c == QChar(' ') ? QStringLiteral("espaço") : QString(c));
    }
}

} // namespace Ortavo
