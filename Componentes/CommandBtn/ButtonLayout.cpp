#include "ButtonLayout.h"

#include <cmath>

namespace Clavet {

namespace {
// The inset is a single-precision constant; keep its float value so results match.
constexpr float kInset = -0.7f;

QPointF alinhar(int alinhamento, double sw, double sh, double w, double h, double m)
{
    const double k = kInset;
    const double esquerda = m - k;
    const double direita = sw - w - m - k;
    const double centroX = (sw - w) / 2 - m - k;
    const double topo = m;
    const double meio = (sh - h) / 2 - m;
    const double base = sh - h - m;
    switch (alinhamento) {
    case 0:
        return {esquerda, topo};
    case 1:
        return {esquerda, meio};
    case 2:
        return {esquerda, base};
    case 3:
        return {direita, topo};
    case 4:
        return {direita, meio};
    case 5:
        return {direita, base};
    case 6:
        return {centroX, meio};
    case 7:
        return {centroX, topo};
    default: // 8
        return {centroX, base};
    }
}

bool alinhamentoFixo(int alinhamento)
{
    return alinhamento >= 0 && alinhamento <= 8;
}
} // namespace

float ButtonLayout::margem(double alturaEscala)
{
    return alturaEscala > 25 ? -0.5f : 0.0f;
}

QPoint ButtonLayout::posicaoLegenda(int alinhamento, double sw, double sh, double tw, double th,
                                    int posX, int posY)
{
    if (!alinhamentoFixo(alinhamento))
        return {posX, posY};
    const QPointF p = alinhar(alinhamento, sw, sh, tw, th, margem(sh));
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return {int(std::nearbyint(p.x())), int(std::nearbyint(p.y()))};
}

QPointF ButtonLayout::posicaoFigura(int alinhamento, double sw, double sh, double pw, double ph,
                                    double posX, double posY)
{
    if (!alinhamentoFixo(alinhamento))
        return {posX, posY};
    return alinhar(alinhamento, sw, sh, pw, ph, margem(sh));
}

QChar ButtonLayout::teclaDeAcesso(const QString& legenda)
{
    if (legenda.size() <= 1)
        return {};
    const qsizetype a = legenda.indexOf(QLatin1Char('&'));
    if (a < 0 || a == legenda.size() - 1)
        return {};
    if (legenda.at(a + 1) != QLatin1Char('&'))
        return legenda.at(a + 1).toLower();
    // "&&" shows one ampersand: only the next ampersand can mark the key, and a second
    // doubled pair ends the search.
    const qsizetype b = legenda.indexOf(QLatin1Char('&'), a + 2);
    if (b < 0 || b == legenda.size() - 1 || legenda.at(b + 1) == QLatin1Char('&'))
        return {};
    return legenda.at(b + 1).toLower();
}

} // namespace Clavet
