/*
 * Paints the finger-position pictures of a typing course: one for each keyboard row of an ABNT2
 * layout and one for the numeric keypad. Each call rebuilds the key list for the requested
 * position, holding each key's rectangle in the picture's logical coordinates and the finger that
 * strikes it. desenhar paints the keys coloured by finger for the chosen row, translucent hands
 * reaching to the resting keys, rings on those keys, the captions and a colour legend. dedo and
 * retangulo look keys up in the same lists so callers match the picture, and miniatura paints a
 * small icon of the row.
 */
#include "DesenhoPosDedos.h"

#include "ImagemNaRazao.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace Ortavo {

namespace {

using Dedo = DesenhoPosDedos::Dedo;

struct Tecla
{
    QString rotulo; // what the key types; empty for modifiers, which nothing looks up
    QRectF ret;
    int fileira;       // 0 numbers to 3 lower letters, 4 the space row; keypad keys are all -1
    Dedo dedo;         // the finger that strikes it (Nenhum for modifiers)
    QString nome = {}; // a modifier's caption
    QRectF extra = {}; // the lower arm of an L-shaped Enter
};

// Width of a one-unit key slot; each key's rectangle is inset 2 on each side of its slot.
constexpr double kUnidade = 37;
// Distance between rows; each key is kPasso - 6 tall.
constexpr double kPasso = 40;
// Centres the 15-unit keyboard. Most rows add up to 15 units; the home row's 13.75 units are
// completed by the Enter's lower arm.
constexpr double kEsquerda = (DesenhoPosDedos::kLargura - 15 * kUnidade) / 2;
constexpr double kTopo = 46;
// Palms below the keyboard, the same in every row's picture, so the pictures compare at a
// glance; only the fingers reach up to the row.
constexpr double kTopoPalma = 262;
// Radius of the resting ring; the fingers and thumbs stop at its edge.
constexpr double kRaioMarca = 12.5;

struct Entrada
{
    const char* texto;
    double largura; // in units
    // Modifiers get no finger and keep their text only as a caption.
    bool modificador = false;
};

// One row of the main keyboard (ABNT2).
struct Linha
{
    QList<Entrada> teclas;
    QList<Dedo> dedos; // for the keys that type something, in order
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
    // The number row has 13 typing keys, and the left little finger also takes the key left of 1.
    const QList<Dedo> numeros = {e[0], e[0], e[1], e[2], e[3], e[3], d[0],
                                 d[0], d[1], d[2], d[3], d[3], d[3]};
    // On the bottom row the left little finger takes both the key left of Z and Z itself.
    const QList<Dedo> inferior = {e[0], e[0], e[1], e[2], e[3], e[3],
                                  d[0], d[0], d[1], d[2], d[3], d[3]};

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
          {"\u2190", 2, true}},
         numeros},
        {{{"Tab", 1.5, true},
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
          {"Enter", 1.5, true}},
         padrao},
        {{{"Caps Lock", 1.75, true},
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
          {"]", 1}},
         padrao},
        {{{"Shift", 1.25, true},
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
          {"Shift", 1.75, true}},
         inferior},
        {{{"Ctrl", 1.5, true},
          {"", 1.25, true},
          {"Alt", 1.25, true},
          {"Espaço", 6.5},
          {"Alt Gr", 1.25, true},
          {"", 1.25, true},
          {"", 1, true},
          {"Ctrl", 1, true}},
         {D::Polegar}},
    };

    QList<Tecla> teclas;
    // Each row starts at kEsquerda and moves x on by each key's full slot. The rectangle is the
    // slot inset 2 on each side, starting 2 below the row's top.
    for (int f = 0; f < linhas.size(); ++f) {
        double x = kEsquerda;
        int i = 0;
        for (const Entrada& entrada : linhas[f].teclas) {
            const QRectF ret(x + 2, kTopo + f * kPasso + 2, entrada.largura * kUnidade - 4,
                             kPasso - 6);
            const QString texto = QString::fromUtf8(entrada.texto);
            if (entrada.modificador)
                teclas.append({QString(), ret, f, DesenhoPosDedos::Nenhum, texto});
            else
                teclas.append({texto, ret, f, linhas[f].dedos.value(i++)});
            x += entrada.largura * kUnidade;
        }
    }
    // Enter takes the end of the home row too.
    Tecla& enter = teclas[27];
    // The arm starts 13.75 units in, where the home row's keys end (1.75 + 12), and reaches from
    // the Enter's top down one row pitch plus a key height. Its bottom therefore lines up with the
    // home row's keys.
    const double inicio = kEsquerda + 13.75 * kUnidade + 2;
    enter.extra =
        QRectF(inicio, enter.ret.top(), enter.ret.right() - inicio, kPasso + enter.ret.height());
    return teclas;
}

QList<Tecla> tecladoNumerico()
{
    using D = DesenhoPosDedos;
    // Left of centre: the list of keys by finger stands beside it.
    constexpr double u = 48, x0 = 140, y0 = kTopo;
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
    // Any position other than TecladoNumerico uses the main keyboard.
    return posicao == DesenhoPosDedos::TecladoNumerico ? tecladoNumerico() : tecladoPrincipal();
}

const Tecla* acharTecla(const QList<Tecla>& teclas, const QString& rotulo)
{
    // Matches the typed text without regard to case, so "a" finds A, and the first match wins.
    // Modifiers have no rotulo and never match. The returned pointer points into teclas and is
    // valid only while that list lives.
    for (const Tecla& t : teclas) {
        if (!t.rotulo.isEmpty() && t.rotulo.compare(rotulo, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

bool colorida(int posicao, const Tecla& t)
{
    // Modifiers are never coloured.
    if (t.dedo == DesenhoPosDedos::Nenhum)
        return false;
    // The thumbs rest on the space bar whatever the row.
    return posicao == DesenhoPosDedos::TecladoNumerico || t.fileira == posicao ||
           t.dedo == DesenhoPosDedos::Polegar;
}

// Where each finger rests in the picture: its key on the row (the thumbs on the space bar
// or on the keypad's 0).
std::array<const char*, 9> repouso(int posicao)
{
    // Nine entries in this order: left little, ring, middle and index, then the thumb, then right
    // index, middle, ring and little. The main rows leave the thumb entry empty because desenhar
    // places the thumbs itself, and the keypad (the default) leaves the left hand empty.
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

const QColor kPele(232, 186, 148, 105);
const QColor kContornoPele(150, 96, 62, 190);
const QColor kTinta(0x1F, 0x24, 0x30);

QPainterPath tracado(QPointF de, QPointF ate, double grossura)
{
    // Turns a straight segment into a filled outline grossura wide with round ends, so it can be
    // merged into the hand's path.
    QPainterPath linha(de);
    linha.lineTo(ate);
    QPainterPathStroker stroker;
    stroker.setWidth(grossura);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(linha);
}

// One hand as a single translucent outline: the palm below the keys, a slim finger up to the
// edge of each resting mark and the thumb to its own. The keys' captions are drawn afterwards,
// so the hand never hides them. The hand grows with the spacing of the resting keys.
void desenharMao(QPainter& p, const QList<QPointF>& marcas, QPointF polegar, bool esquerda,
                 double topoPalma, double alturaPalma, double desvio = 0)
{
    // The scale is 1 when the outer marks are three key units apart, as with a row's four resting
    // keys. The keypad's 4 and + centres are 144 apart, which gives 144/111, about 1.30.
    const double escala = std::abs(marcas.last().x() - marcas.first().x()) / (3 * kUnidade);
    double media = 0;
    for (const QPointF& m : marcas)
        media += m.x() / marcas.size();
    const double lado = esquerda ? 1 : -1; // towards the thumb
    // The palm's centre sits over the average x of the marks, moved 6 scaled units towards the
    // thumb, plus desvio.
    const double cx = media + 6 * lado * escala + desvio;
    const double meia = 44 * escala;
    const QRectF palma(cx - meia, topoPalma, 2 * meia, alturaPalma);

    QPainterPath mao;
    mao.addRoundedRect(palma, 0.55 * meia, 0.55 * meia);
    // Little finger outside, so the widths run from the outer edge inwards.
    const double grossuras[] = {10.5, 12, 13, 13};
    for (int i = 0; i < marcas.size(); ++i) {
        // grossuras is counted from the little finger. The left hand's marks run from little to
        // index and the right hand's from index to little, so the order flips for the right hand.
        // Both calls pass four marks, matching the four widths.
        const int ordem = esquerda ? i : int(marcas.size()) - 1 - i;
        const double grossura = grossuras[ordem] * std::sqrt(escala);
        // Finger bases are spaced 22 scaled units apart around the palm's centre, 12 below its
        // top. Each tip stops half a width below the ring, so its round cap just meets the ring's
        // bottom edge.
        const QPointF base(cx + (i - 1.5) * 22 * escala, topoPalma + 12);
        const QPointF ponta(marcas[i].x(), marcas[i].y() + kRaioMarca + grossura / 2);
        mao = mao.united(tracado(base, ponta, grossura));
    }
    const QPointF baseDedao(cx + (meia - 8) * lado, topoPalma + 0.45 * alturaPalma);
    const QLineF dedao(baseDedao, polegar);
    const double grossura = 15 * std::sqrt(escala);
    // The thumb is cut short along its line by the ring radius plus half its width, so its round
    // end touches the ring's edge.
    const double alcance = dedao.length() - kRaioMarca - grossura / 2;
    mao = mao.united(tracado(baseDedao, dedao.pointAt(alcance / dedao.length()), grossura));

    p.setPen(QPen(kContornoPele, 1.3));
    p.setBrush(kPele);
    // simplified flattens the merged pieces into a single outline before the translucent fill.
    p.drawPath(mao.simplified());
}

// The ring that marks the key a finger rests on.
void desenharMarca(QPainter& p, QPointF centro, Dedo dedo)
{
    p.setPen(QPen(DesenhoPosDedos::cor(dedo).darker(210), 2.4));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centro, kRaioMarca, kRaioMarca);
}

// A finger's colour as a small square, with its top-left corner at canto.
void desenharAmostra(QPainter& p, QPointF canto, Dedo dedo)
{
    p.setPen(QPen(DesenhoPosDedos::cor(dedo).darker(160), 1));
    p.setBrush(DesenhoPosDedos::cor(dedo));
    p.drawRoundedRect(QRectF(canto, QSizeF(13, 13)), 3, 3);
}

// Beside the keypad, which keys each finger of the right hand strikes, in the keypad's order.
void listarTeclasPorDedo(QPainter& p, const QList<Tecla>& teclas, QPointF origem)
{
    using D = DesenhoPosDedos;
    // Lists only the right hand's fingers and the thumb, the only fingers the keypad keys are
    // given.
    const std::pair<Dedo, const char*> dedos[] = {{D::IndicadorDireito, "Indicador"},
                                                  {D::MedioDireito, "Médio"},
                                                  {D::AnelarDireito, "Anelar"},
                                                  {D::MinimoDireito, "Mínimo"},
                                                  {D::Polegar, "Polegar"}};
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(12);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(kTinta);
    p.drawText(QRectF(origem.x(), origem.y() - 30, 170, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Mão direita"));
    double y = origem.y();
    // For each finger it draws a colour square and the finger's name, then below them the keys it
    // strikes in the keypad's order, joined by two spaces. Entries are 44 apart.
    for (const auto& [dedo, nome] : dedos) {
        QStringList rotulos;
        for (const Tecla& t : teclas) {
            if (t.dedo == dedo)
                rotulos << t.rotulo;
        }
        desenharAmostra(p, QPointF(origem.x(), y + 3.5), dedo);
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(kTinta);
        p.drawText(QRectF(origem.x() + 20, y, 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(nome));
        fonte.setBold(false);
        p.setFont(fonte);
        p.drawText(QRectF(origem.x() + 20, y + 17, 150, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   rotulos.join(QStringLiteral("  ")));
        y += 44;
    }
}

// The keypad's 0 has its caption on the left half, as printed on real keypads.
QRectF areaRotulo(const Tecla& t)
{
    // Only the keypad's 0 (fileira -1) gets a square on its left end; the main keyboard's 0 keeps
    // its whole rectangle. The keypad thumb's ring is also placed at this square's centre.
    if (t.fileira == -1 && t.rotulo == QLatin1String("0"))
        return QRectF(t.ret.topLeft(), QSizeF(t.ret.height(), t.ret.height()));
    return t.ret;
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
    // Nenhum gets the plain key colour.
    return corTecla();
}

QColor DesenhoPosDedos::corTecla()
{
    return QColor(0xF4, 0xF4, 0xF0);
}

DesenhoPosDedos::Dedo DesenhoPosDedos::dedo(int posicao, const QString& tecla)
{
    // Returns the finger only when the key is coloured in that picture, so a key outside the
    // chosen row, or unknown text, gives Nenhum.
    const QList<Tecla> teclas = teclasDe(posicao);
    const Tecla* t = acharTecla(teclas, tecla);
    return t && colorida(posicao, *t) ? t->dedo : Nenhum;
}

QRectF DesenhoPosDedos::retangulo(int posicao, const QString& tecla)
{
    const QList<Tecla> teclas = teclasDe(posicao);
    const Tecla* t = acharTecla(teclas, tecla);
    // Unknown text gives an empty rectangle; otherwise the rectangle is in the logical coordinates
    // desenhar paints in.
    return t ? t->ret : QRectF();
}

QImage DesenhoPosDedos::desenhar(int posicao, qreal razao)
{
    QImage img = imagemNaRazao(QSize(kLargura, kAltura), razao);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(17);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(kTinta);
    p.drawText(QRectF(18, 8, kLargura - 36, 28), Qt::AlignLeft | Qt::AlignVCenter, titulo(posicao));

    const QList<Tecla> teclas = teclasDe(posicao);
    // The union of the key rectangles bounds the keyboard. It is drawn 7 larger as the case, and
    // it also positions the keypad's hand and the finger list.
    QRectF corpo;
    for (const Tecla& t : teclas)
        corpo = corpo.united(t.ret);
    p.setPen(QPen(QColor(0xB4, 0xBA, 0xC4), 1));
    p.setBrush(QColor(0xE4, 0xE7, 0xEC));
    p.drawRoundedRect(corpo.adjusted(-7, -7, 7, 7), 10, 10);

    // Keycaps: a darker lip below each one gives it some depth.
    for (const Tecla& t : teclas) {
        QPainterPath forma;
        forma.addRoundedRect(t.ret, 5, 5);
        // The L-shaped Enter: its lower arm is merged with the key into one outline.
        if (!t.extra.isEmpty()) {
            QPainterPath braco;
            braco.addRoundedRect(t.extra, 5, 5);
            forma = forma.united(braco).simplified();
        }
        const bool acesa = colorida(posicao, t);
        const QColor fundo = acesa ? cor(t.dedo) : corTecla();
        p.setPen(Qt::NoPen);
        p.setBrush(acesa ? fundo.darker(135) : QColor(0xBF, 0xC5, 0xCE));
        // The lip is the same shape moved 2 down and drawn first, so the key covers everything but
        // its bottom edge.
        p.drawPath(forma.translated(0, 2));
        p.setPen(QPen(acesa ? fundo.darker(160) : QColor(0xA9, 0xB0, 0xBA), 1));
        p.setBrush(fundo);
        p.drawPath(forma);
    }

    // The hands, then the marks on the resting keys, then every caption on top.
    const auto pontos = repouso(posicao);
    const auto centro = [&](const char* rotulo) {
        // Called only with names present in the current list. For the main rows the loop below
        // skips the empty thumb entry, and the keypad branch names its keys directly.
        return acharTecla(teclas, QString::fromUtf8(rotulo))->ret.center();
    };
    QList<std::pair<QPointF, Dedo>> marcas;
    if (posicao == TecladoNumerico) {
        const QPointF polegar = areaRotulo(*acharTecla(teclas, QStringLiteral("0"))).center();
        const QList<QPointF> dedos = {centro("4"), centro("5"), centro("6"), centro("+")};
        // The palm sits to the right so the index finger clears the thumb on the 0.
        desenharMao(p, dedos, polegar, false, corpo.bottom() + 16, 56, 20);
        listarTeclasPorDedo(p, teclas, QPointF(corpo.right() + 60, corpo.top() + 40));
        marcas = {{dedos[0], IndicadorDireito},
                  {dedos[1], MedioDireito},
                  {dedos[2], AnelarDireito},
                  {dedos[3], MinimoDireito},
                  {polegar, Polegar}};
    } else {
        const QRectF espaco = acharTecla(teclas, QStringLiteral("Espaço"))->ret;
        // Each thumb just inside its index finger, kept on the bar.
        const auto polegar = [&](const char* indicador, double lado) {
            // Each thumb sits 28 inwards from its index finger's centre and is clamped to stay 24
            // inside the bar's ends, so its ring stays on the bar.
            const double x = centro(indicador).x() + lado * 28;
            return QPointF(std::clamp(x, espaco.left() + 24, espaco.right() - 24),
                           espaco.center().y());
        };
        // pontos[3] and pontos[5] are the left and right index fingers.
        const QPointF polegares[] = {polegar(pontos[3], 1), polegar(pontos[5], -1)};
        const Dedo ordem[] = {MinimoEsquerdo,    AnelarEsquerdo, MedioEsquerdo,
                              IndicadorEsquerdo, Polegar,        IndicadorDireito,
                              MedioDireito,      AnelarDireito,  MinimoDireito};
        QList<QPointF> esquerda, direita;
        // Entry 4 is the thumb and is skipped. Entries 0 to 3 go to the left hand and 5 to 8 to
        // the right, each with a ring in its finger's colour.
        for (int i = 0; i < 9; ++i) {
            if (i == 4)
                continue;
            (i < 4 ? esquerda : direita) << centro(pontos[i]);
            marcas.append({centro(pontos[i]), ordem[i]});
        }
        // Both hands use the fixed palm top and an 80-high palm; only the fingers stretch to reach
        // the row.
        desenharMao(p, esquerda, polegares[0], true, kTopoPalma, 80);
        desenharMao(p, direita, polegares[1], false, kTopoPalma, 80);
        marcas.append({polegares[0], Polegar});
        marcas.append({polegares[1], Polegar});
    }
    // The rings are drawn after the hands so they sit on top of the fingertips.
    for (const auto& [ponto, dedo] : marcas)
        desenharMarca(p, ponto, dedo);

    for (const Tecla& t : teclas) {
        const bool acesa = colorida(posicao, t);
        const bool principal = acesa && t.fileira != 4; // the space bar's caption stays small
        if (t.rotulo.isEmpty()) {
            fonte.setPixelSize(9);
            fonte.setBold(false);
            p.setPen(QColor(0x7A, 0x82, 0x8E));
        } else if (principal) {
            // Single characters are drawn larger than multi-letter captions: the chosen row's keys
            // in bold 16 and the other keys in 13.
            fonte.setPixelSize(t.rotulo.size() > 1 ? 11 : 16);
            fonte.setBold(true);
            p.setPen(kTinta);
        } else {
            fonte.setPixelSize(t.rotulo.size() > 1 ? 11 : 13);
            fonte.setBold(false);
            p.setPen(acesa ? kTinta : QColor(0x4B, 0x55, 0x63));
        }
        p.setFont(fonte);
        if (t.fileira == 4 && !t.rotulo.isEmpty()) // the thumbs take the middle of the bar
            p.drawText(t.ret.adjusted(0, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter, t.rotulo);
        else
            p.drawText(areaRotulo(t), Qt::AlignCenter, t.rotulo.isEmpty() ? t.nome : t.rotulo);
    }

    // Legend along the bottom: the colour of each finger and the resting mark.
    fonte.setPixelSize(11);
    fonte.setBold(false);
    p.setFont(fonte);
    // The metrics come from the same font used for the legend text, so the measured widths match
    // the drawn ones.
    const QFontMetricsF medidas(fonte);
    const std::pair<Dedo, const char*> legenda[] = {
        {MinimoEsquerdo, "Mínimo"},       {AnelarEsquerdo, "Anelar"}, {MedioEsquerdo, "Médio"},
        {IndicadorEsquerdo, "Indicador"}, {Polegar, "Polegar"},       {Nenhum, "Dedo em repouso"}};
    // Each entry takes 18 for the swatch and its gap, then its text width, then 14 before the next
    // entry. The final 14 is added back when centring, so the visible width is largura - 14.
    double largura = 0;
    for (const auto& [d, nome] : legenda)
        largura += 18 + medidas.horizontalAdvance(QString::fromUtf8(nome)) + 14;
    double xl = (kLargura - largura + 14) / 2;
    const double yl = kAltura - 22;
    for (const auto& [d, nome] : legenda) {
        const QString texto = QString::fromUtf8(nome);
        // The resting-mark entry shows a white ring instead of a colour square.
        if (d == Nenhum) {
            p.setPen(QPen(kTinta, 1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(xl + 6.5, yl), 6, 6);
        } else {
            desenharAmostra(p, QPointF(xl, yl - 6.5), d);
        }
        p.setPen(kTinta);
        p.drawText(QRectF(xl + 18, yl - 11, 140, 22), Qt::AlignLeft | Qt::AlignVCenter, texto);
        xl += 18 + medidas.horizontalAdvance(texto) + 14;
    }
    return img;
}

QImage DesenhoPosDedos::miniatura(int posicao, qreal razao)
{
    // A 28 x 20 icon of the chosen position. The keypad shows a 4 x 3 grid with its third row in
    // the index colour; other positions show four rows of eight keys with the row whose number
    // equals posicao coloured, as in colorida.
    QImage img = imagemNaRazao(QSize(28, 20), razao);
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
