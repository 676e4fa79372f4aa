#include "DesenhoPosDedos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace Ortavo {

namespace {

using Dedo = DesenhoPosDedos::Dedo;

struct Tecla
{
    QString rotulo;
    QRectF ret;
    int fileira; // 0 numbers to 3 lower letters, 4 the space row; keypad keys are all -1
    Dedo dedo;   // the finger that strikes it (Nenhum for modifiers)
};

constexpr double kUnidade = 36;
constexpr double kPasso = 38;
constexpr double kEsquerda = 30;
constexpr double kTopo = 44;

// One row of the main keyboard: labels with widths in units; an empty label is a modifier.
struct Linha
{
    QList<std::pair<QString, double>> teclas;
    QList<Dedo> dedos; // for the labelled keys, in order
};

QList<Tecla> tecladoPrincipal()
{
    using D = DesenhoPosDedos;
    const Dedo e[] = {D::MinimoEsquerdo, D::AnelarEsquerdo, D::MedioEsquerdo, D::IndicadorEsquerdo};
    const Dedo d[] = {D::IndicadorDireito, D::MedioDireito, D::AnelarDireito, D::MinimoDireito};
    // The usual split: little, ring, middle, two for the index on each side, the right
    // little finger taking the rest of the row.
    const QList<Dedo> padrao = {e[0], e[1], e[2], e[3], e[3], d[0],
                                d[0], d[1], d[2], d[3], d[3], d[3]};
    const QList<Dedo> numeros = {e[0], e[0], e[1], e[2], e[3], e[3], d[0],
                                 d[0], d[1], d[2], d[3], d[3], d[3]};

    const QList<Linha> linhas = {
        {{{"'", 1},
          {"1", 1},
          {"2", 1},
          {"3", 1},
          {"4", 1},
          {"5", 1},
          {"6", 1},
          {"7", 1},
          {"8", 1},
          {"9", 1},
          {"0", 1},
          {"-", 1},
          {"=", 1},
          {"", 2}},
         numeros},
        {{{"", 1.5},
          {"Q", 1},
          {"W", 1},
          {"E", 1},
          {"R", 1},
          {"T", 1},
          {"Y", 1},
          {"U", 1},
          {"I", 1},
          {"O", 1},
          {"P", 1},
          {"´", 1},
          {"[", 1},
          {"", 1.5}},
         padrao},
        {{{"", 1.75},
          {"A", 1},
          {"S", 1},
          {"D", 1},
          {"F", 1},
          {"G", 1},
          {"H", 1},
          {"J", 1},
          {"K", 1},
          {"L", 1},
          {"Ç", 1},
          {"~", 1},
          {"]", 1},
          {"", 1.25}},
         padrao},
        {{{"", 1.25},
          {"\\", 1},
          {"Z", 1},
          {"X", 1},
          {"C", 1},
          {"V", 1},
          {"B", 1},
          {"N", 1},
          {"M", 1},
          {",", 1},
          {".", 1},
          {";", 1},
          {"/", 1},
          {"", 1.75}},
         {e[0], e[0], e[1], e[2], e[3], e[3], d[0], d[0], d[1], d[2], d[3], d[3]}},
        {{{"", 1.5},
          {"", 1.25},
          {"", 1.25},
          {QStringLiteral("Espaço"), 6.5},
          {"", 1.25},
          {"", 1.25},
          {"", 1.0},
          {"", 1.0}},
         {D::Polegar}},
    };

    QList<Tecla> teclas;
    for (int f = 0; f < linhas.size(); ++f) {
        double x = kEsquerda;
        int i = 0;
        for (const auto& [rotulo, largura] : linhas[f].teclas) {
            const QRectF ret(x + 2, kTopo + f * kPasso + 2, largura * kUnidade - 4, kPasso - 6);
            const Dedo dedo =
                rotulo.isEmpty() ? DesenhoPosDedos::Nenhum : linhas[f].dedos.value(i++);
            teclas.append({rotulo, ret, f, dedo});
            x += largura * kUnidade;
        }
    }
    return teclas;
}

QList<Tecla> tecladoNumerico()
{
    using D = DesenhoPosDedos;
    constexpr double u = 50, x0 = (DesenhoPosDedos::kLargura - 4 * u) / 2, y0 = 44;
    struct Def
    {
        const char* rotulo;
        double col, lin, larg, alt;
        Dedo dedo;
    };
    const Def defs[] = {
        {"Num", 0, 0, 1, 1, D::IndicadorDireito}, {"/", 1, 0, 1, 1, D::MedioDireito},
        {"*", 2, 0, 1, 1, D::AnelarDireito},      {"-", 3, 0, 1, 1, D::MinimoDireito},
        {"7", 0, 1, 1, 1, D::IndicadorDireito},   {"8", 1, 1, 1, 1, D::MedioDireito},
        {"9", 2, 1, 1, 1, D::AnelarDireito},      {"+", 3, 1, 1, 2, D::MinimoDireito},
        {"4", 0, 2, 1, 1, D::IndicadorDireito},   {"5", 1, 2, 1, 1, D::MedioDireito},
        {"6", 2, 2, 1, 1, D::AnelarDireito},      {"1", 0, 3, 1, 1, D::IndicadorDireito},
        {"2", 1, 3, 1, 1, D::MedioDireito},       {"3", 2, 3, 1, 1, D::AnelarDireito},
        {"Enter", 3, 3, 1, 2, D::MinimoDireito},  {"0", 0, 4, 2, 1, D::Polegar},
        {",", 2, 4, 1, 1, D::AnelarDireito},
    };
    QList<Tecla> teclas;
    for (const Def& d : defs)
        teclas.append(
            {QString::fromUtf8(d.rotulo),
             QRectF(x0 + d.col * u + 3, y0 + d.lin * u + 3, d.larg * u - 6, d.alt * u - 6), -1,
             d.dedo});
    return teclas;
}

QList<Tecla> teclasDe(int posicao)
{
    return posicao == DesenhoPosDedos::TecladoNumerico ? tecladoNumerico() : tecladoPrincipal();
}

const Tecla* acharTecla(const QList<Tecla>& teclas, const QString& rotulo)
{
    for (const Tecla& t : teclas) {
        if (!t.rotulo.isEmpty() && t.rotulo.compare(rotulo, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

bool colorida(int posicao, const Tecla& t)
{
    if (t.dedo == DesenhoPosDedos::Nenhum)
        return false;
    return posicao == DesenhoPosDedos::TecladoNumerico || t.fileira == posicao;
}

// Where each finger rests in the picture: its key on the row (the thumbs on the space bar
// or on the keypad's 0).
std::array<const char*, 9> repouso(int posicao)
{
    switch (posicao) {
    case DesenhoPosDedos::NumericoTopo:
        return {"1", "2", "3", "4", "", "7", "8", "9", "0"};
    case DesenhoPosDedos::Qwerty:
        return {"Q", "W", "E", "R", "", "U", "I", "O", "P"};
    case DesenhoPosDedos::Asdfg:
        return {"A", "S", "D", "F", "", "J", "K", "L", "Ç"};
    case DesenhoPosDedos::Zxcvb:
        return {"Z", "X", "C", "V", "", "M", ",", ".", ";"};
    default:
        return {"", "", "", "", "0", "4", "5", "6", "+"};
    }
}

const QColor kPele(236, 196, 160, 215);
const QColor kContornoPele(150, 100, 70);

void desenharDedo(QPainter& p, QPointF base, QPointF ponta, double grossura, const QColor& cor)
{
    p.setPen(QPen(kContornoPele, grossura + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, ponta);
    p.setPen(QPen(kPele, grossura, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, ponta);
    // The fingertip carries the colour of the finger's keys.
    p.setPen(QPen(kContornoPele, 1));
    p.setBrush(cor);
    p.drawEllipse(ponta, grossura / 2 - 1, grossura / 2 - 1);
}

// One hand: the palm below the fingertips, a finger to each resting key, the thumb to its key.
void desenharMao(QPainter& p, const QList<QPointF>& pontas, const QList<Dedo>& dedos,
                 QPointF polegar, bool esquerda, double topoPalma, double alturaPalma = 95,
                 double ladoPolegar = 14)
{
    double xMin = pontas[0].x(), xMax = pontas[0].x();
    for (const QPointF& q : pontas) {
        xMin = std::min(xMin, q.x());
        xMax = std::max(xMax, q.x());
    }
    // The palm reaches further out on the thumb's side.
    const double esq = esquerda ? 14 : ladoPolegar, dir = esquerda ? ladoPolegar : 14;
    const QRectF palma(xMin - esq, topoPalma, xMax - xMin + esq + dir, alturaPalma);
    const double grossuras[] = {17, 19, 20, 20};

    // Thumb under the fingers, palm over their roots.
    const QPointF baseDedao(esquerda ? palma.right() - 12 : palma.left() + 12, palma.top() + 30);
    if (!polegar.isNull())
        desenharDedo(p, baseDedao, polegar, 22, DesenhoPosDedos::cor(DesenhoPosDedos::Polegar));
    for (int i = 0; i < pontas.size(); ++i) {
        const QPointF base(pontas[i].x(), palma.top() + 12);
        const int ordem = esquerda ? i : int(pontas.size()) - 1 - i; // little finger outside
        desenharDedo(p, base, pontas[i], grossuras[ordem], DesenhoPosDedos::cor(dedos[i]));
    }
    p.setPen(QPen(kContornoPele, 1.5));
    p.setBrush(kPele);
    p.drawRoundedRect(palma, 30, 30);
}

QString titulo(int posicao)
{
    switch (posicao) {
    case DesenhoPosDedos::NumericoTopo:
        return QStringLiteral("Fileira dos números");
    case DesenhoPosDedos::Qwerty:
        return QStringLiteral("Fileira superior: QWERTY");
    case DesenhoPosDedos::Asdfg:
        return QStringLiteral("Fileira base: ASDFG");
    case DesenhoPosDedos::Zxcvb:
        return QStringLiteral("Fileira inferior: ZXCVB");
    default:
        return QStringLiteral("Teclado numérico");
    }
}

} // namespace

QColor DesenhoPosDedos::cor(Dedo dedo)
{
    switch (dedo) {
    case MinimoEsquerdo:
    case MinimoDireito:
        return QColor(0xC5, 0xA8, 0xE8);
    case AnelarEsquerdo:
    case AnelarDireito:
        return QColor(0x8F, 0xCB, 0xF2);
    case MedioEsquerdo:
    case MedioDireito:
        return QColor(0xA8, 0xDC, 0x9A);
    case IndicadorEsquerdo:
    case IndicadorDireito:
        return QColor(0xFF, 0xC7, 0x7A);
    case Polegar:
        return QColor(0xF2, 0x9C, 0x9C);
    case Nenhum:
        break;
    }
    return corTecla();
}

QColor DesenhoPosDedos::corTecla()
{
    return QColor(0xF4, 0xF4, 0xF0);
}

DesenhoPosDedos::Dedo DesenhoPosDedos::dedo(int posicao, const QString& tecla)
{
    const QList<Tecla> teclas = teclasDe(posicao);
    const Tecla* t = acharTecla(teclas, tecla);
    return t && colorida(posicao, *t) ? t->dedo : Nenhum;
}

QRectF DesenhoPosDedos::retangulo(int posicao, const QString& tecla)
{
    const QList<Tecla> teclas = teclasDe(posicao);
    const Tecla* t = acharTecla(teclas, tecla);
    return t ? t->ret : QRectF();
}

QImage DesenhoPosDedos::desenhar(int posicao)
{
    QImage img(kLargura, kAltura, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(17);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(QColor(0x30, 0x3A, 0x48));
    p.drawText(QRectF(16, 6, kLargura - 32, 30), Qt::AlignLeft | Qt::AlignVCenter, titulo(posicao));

    // Legend along the bottom: the colour of each finger.
    fonte.setPixelSize(11);
    fonte.setBold(false);
    p.setFont(fonte);
    const std::pair<Dedo, const char*> legenda[] = {{MinimoEsquerdo, "Mínimo"},
                                                    {AnelarEsquerdo, "Anelar"},
                                                    {MedioEsquerdo, "Médio"},
                                                    {IndicadorEsquerdo, "Indicador"},
                                                    {Polegar, "Polegar"}};
    const QFontMetricsF medidas(fonte);
    double largura = 0;
    for (const auto& [d, nome] : legenda)
        largura += 16 + medidas.horizontalAdvance(QString::fromUtf8(nome)) + 10;
    double xl = (kLargura - largura + 10) / 2;
    for (const auto& [d, nome] : legenda) {
        const QString texto = QString::fromUtf8(nome);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.setBrush(cor(d));
        p.drawRoundedRect(QRectF(xl, kAltura - 24, 12, 12), 3, 3);
        p.setPen(QColor(0x30, 0x3A, 0x48));
        p.drawText(QRectF(xl + 16, kAltura - 29, 100, 22), Qt::AlignLeft | Qt::AlignVCenter, texto);
        xl += 16 + medidas.horizontalAdvance(texto) + 10;
    }

    const QList<Tecla> teclas = teclasDe(posicao);
    QRectF corpo;
    for (const Tecla& t : teclas)
        corpo = corpo.united(t.ret);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0x63, 0x70));
    p.drawRoundedRect(corpo.adjusted(-8, -8, 8, 8), 10, 10);

    const auto rotular = [&](const Tecla& t, bool acesa) {
        fonte.setPixelSize(t.rotulo.size() > 1 ? 11 : 15);
        fonte.setBold(acesa);
        p.setFont(fonte);
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.drawText(t.ret.adjusted(5, 2, -5, -3), Qt::AlignLeft | Qt::AlignTop, t.rotulo);
    };
    for (const Tecla& t : teclas) {
        const bool acesa = colorida(posicao, t);
        p.setPen(QPen(QColor(0x2B, 0x2F, 0x36), acesa ? 1.6 : 1));
        p.setBrush(acesa ? cor(t.dedo) : corTecla());
        p.drawRoundedRect(t.ret, 5, 5);
        rotular(t, acesa);
    }

    // The hands, fingertips on the resting keys.
    const auto pontos = repouso(posicao);
    const auto centro = [&](const char* rotulo) {
        const Tecla* t = acharTecla(teclas, QString::fromUtf8(rotulo));
        return t ? QPointF(t->ret.center().x() + 4, t->ret.bottom() - 9) : QPointF();
    };
    if (posicao == TecladoNumerico) {
        // The palm rests below the keypad so the thumb's 0 stays in sight.
        desenharMao(
            p, {centro("4"), centro("5"), centro("6"), centro("+")},
            {IndicadorDireito, MedioDireito, AnelarDireito, MinimoDireito},
            QPointF(acharTecla(teclas, QStringLiteral("0"))->ret.left() + 16, centro("0").y() - 4),
            false, corpo.bottom() + 12, 62, 48);
    } else {
        // The palms sit a finger's length below the row, above the legend.
        const double topoPalma = std::min(centro(pontos[0]).y() + 85, 270.0);
        const QRectF espaco = acharTecla(teclas, QStringLiteral("Espaço"))->ret;
        desenharMao(p, {centro(pontos[0]), centro(pontos[1]), centro(pontos[2]), centro(pontos[3])},
                    {MinimoEsquerdo, AnelarEsquerdo, MedioEsquerdo, IndicadorEsquerdo},
                    QPointF(espaco.left() + espaco.width() * 0.3, espaco.center().y()), true,
                    topoPalma);
        desenharMao(p, {centro(pontos[5]), centro(pontos[6]), centro(pontos[7]), centro(pontos[8])},
                    {IndicadorDireito, MedioDireito, AnelarDireito, MinimoDireito},
                    QPointF(espaco.left() + espaco.width() * 0.7, espaco.center().y()), false,
                    topoPalma);
    }
    // The coloured keys' letters stay readable over the fingers.
    for (const Tecla& t : teclas) {
        if (colorida(posicao, t))
            rotular(t, true);
    }
    return img;
}

QImage DesenhoPosDedos::miniatura(int posicao)
{
    QImage img(28, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x2B, 0x2F, 0x36));
    p.setBrush(QColor(0x5A, 0x63, 0x70));
    p.drawRoundedRect(QRectF(0.5, 0.5, 27, 19), 2, 2);
    p.setPen(Qt::NoPen);
    if (posicao == TecladoNumerico) {
        for (int l = 0; l < 4; ++l)
            for (int c = 0; c < 3; ++c) {
                p.setBrush(l == 2 ? cor(IndicadorDireito) : corTecla());
                p.fillRect(QRectF(7 + c * 5, 2.5 + l * 4, 4, 3), p.brush());
            }
        return img;
    }
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 8; ++c)
            p.fillRect(QRectF(2 + l * 0.5 + c * 3, 2.5 + l * 4, 2.5, 3),
                       l == posicao ? cor(IndicadorEsquerdo) : corTecla());
    return img;
}

} // namespace Ortavo
