// Paints the check and option box glyphs into PNG files (run by hand; the PNGs are kept),
// each at its size and twice that ("@2x", for scaled screens).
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

// The drawing is in glyph pixels; at scale 2 each one is two device pixels wide.
QImage imagem(int lado, int escala, QImage::Format formato)
{
    QImage img(lado * escala, lado * escala, formato);
    img.setDevicePixelRatio(escala);
    return img;
}

// A one-pixel ring from (x, y) to (x + lado - 1, y + lado - 1).
void contorno(QPainter& p, int x, int y, int lado, const QColor& cor)
{
    p.fillRect(x, y, lado, 1, cor);
    p.fillRect(x, y + lado - 1, lado, 1, cor);
    p.fillRect(x, y, 1, lado, cor);
    p.fillRect(x + lado - 1, y, 1, lado, cor);
}

void tique(QPainter& p, const QColor& cor)
{
    // A thick check mark: three rows per column, down then up.
    const int colunas[][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto& c : colunas)
        p.fillRect(c[0], c[1], 1, 3, cor);
}

QImage caixa(Linha l, int valor, int escala)
{
    const Cores c = cores(l);
    QImage img = imagem(13, escala, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient fundo(1, 1, 11, 11);
    fundo.setColorAt(0, c.escuro);
    fundo.setColorAt(1, c.claro);
    p.fillRect(QRect(0, 0, 13, 13), fundo);
    contorno(p, 0, 0, 13, c.moldura);
    if (l == Linha::Realce) {
        contorno(p, 1, 1, 11, QColor(248, 179, 48));
        contorno(p, 2, 2, 9, QColor(254, 223, 154));
    }
    if (valor == 1)
        tique(p, c.marca);
    else if (valor == 2)
        p.fillRect(4, 4, 5, 5, c.marca);
    return img;
}

QImage opcao(Linha l, int valor, int escala)
{
    const Cores c = cores(l);
    // Only the top-left 13 x 13 pixels are shown; outside the ring stays see-through.
    QImage img = imagem(15, escala, QImage::Format_ARGB32);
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
    for (const int escala : {1, 2}) {
        const QString sufixo = escala == 1 ? QString() : QStringLiteral("@%1x").arg(escala);
        const auto nome = [&](int tipo, int codigo) {
            return QStringLiteral("%1/%2_%3%4.png").arg(pasta).arg(tipo).arg(codigo).arg(sufixo);
        };
        for (const auto& [base, linha] : linhas) {
            for (int v = 0; v <= 2; ++v)
                ok &= caixa(linha, v, escala).save(nome(0, base + v));
            for (int v = 0; v <= 1; ++v)
                ok &= opcao(linha, v, escala).save(nome(1, base + v));
        }
    }
    return ok ? 0 : 1;
}
