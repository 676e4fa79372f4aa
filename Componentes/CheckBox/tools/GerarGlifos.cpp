// Paints the check and option box glyphs into PNG files (run by hand; the PNGs are kept).
// Usage: gerar_glifos <output folder>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

enum class Linha { Desabilitada, Normal, Realce, Pressionada };

struct Cores
{
    QColor moldura, claro, escuro, marca;
};

Cores cores(Linha l)
{
    switch (l) {
    case Linha::Desabilitada:
        return {QColor(190, 190, 186), QColor(255, 255, 255), QColor(255, 255, 255),
                QColor(170, 170, 164)};
    case Linha::Pressionada:
        return {QColor(28, 81, 128), QColor(196, 196, 188), QColor(160, 160, 150),
                QColor(33, 161, 33)};
    default:
        return {QColor(28, 81, 128), QColor(255, 255, 255), QColor(220, 220, 212),
                QColor(33, 161, 33)};
    }
}

void tique(QImage& img, const QColor& cor)
{
    // A thick check mark: three rows per column, down then up.
    const int colunas[][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto& c : colunas)
        for (int y = c[1]; y < c[1] + 3; ++y)
            img.setPixelColor(c[0], y, cor);
}

QImage caixa(Linha l, int valor)
{
    const Cores c = cores(l);
    QImage img(13, 13, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient fundo(1, 1, 11, 11);
    fundo.setColorAt(0, c.escuro);
    fundo.setColorAt(1, c.claro);
    p.fillRect(img.rect(), fundo);
    p.setPen(c.moldura);
    p.drawRect(0, 0, 12, 12);
    if (l == Linha::Realce) {
        p.setPen(QColor(248, 179, 48));
        p.drawRect(1, 1, 10, 10);
        p.setPen(QColor(254, 223, 154));
        p.drawRect(2, 2, 8, 8);
    }
    p.end();
    if (valor == 1)
        tique(img, c.marca);
    else if (valor == 2)
        for (int y = 4; y <= 8; ++y)
            for (int x = 4; x <= 8; ++x)
                img.setPixelColor(x, y, c.marca);
    return img;
}

QImage opcao(Linha l, int valor)
{
    const Cores c = cores(l);
    // Only the top-left 13 x 13 pixels are shown; outside the ring stays see-through.
    QImage img(15, 15, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF anel(0.5, 0.5, 12, 12);
    QLinearGradient fundo(2, 2, 11, 11);
    fundo.setColorAt(0, c.escuro);
    fundo.setColorAt(1, c.claro);
    p.setBrush(fundo);
    p.setPen(QPen(c.moldura, 1));
    p.drawEllipse(anel);
    if (l == Linha::Realce) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(248, 179, 48), 1.5));
        p.drawEllipse(anel.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (valor == 1) {
        QRadialGradient ponto(QPointF(5.8, 5.8), 3.5);
        ponto.setColorAt(0, c.marca.lighter(150));
        ponto.setColorAt(1, c.marca);
        p.setPen(Qt::NoPen);
        p.setBrush(ponto);
        p.drawEllipse(QPointF(6.5, 6.5), 2.8, 2.8);
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const std::pair<int, Linha> linhas[] = {{2000, Linha::Desabilitada},
                                            {2100, Linha::Normal},
                                            {2200, Linha::Realce},
                                            {2300, Linha::Pressionada}};
    bool ok = true;
    for (const auto& [base, linha] : linhas) {
        for (int v = 0; v <= 2; ++v)
            ok &= caixa(linha, v).save(QStringLiteral("%1/0_%2.png").arg(pasta).arg(base + v));
        for (int v = 0; v <= 1; ++v)
            ok &= opcao(linha, v).save(QStringLiteral("%1/1_%2.png").arg(pasta).arg(base + v));
    }
    return ok ? 0 : 1;
}
