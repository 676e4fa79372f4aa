#include "IconesMenu.h"

#include <Utilvar/UtilArquivos.h>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QtEndian>

namespace Ortavo {

namespace {

constexpr int kLado = 16;

// One icon file with every picture: Qt writes a single picture per file, so the directory
// entries of single-picture files are joined (the first picture is what a plain read gets).
QByteArray icoComVarios(const QList<QImage>& imagens)
{
    constexpr int kCabecalho = 6, kEntrada = 16;
    QByteArray entradas, dados;
    for (const QImage& imagem : imagens) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buffer, "ico").write(imagem))
            return {};
        const QByteArray um = buffer.data();
        if (um.size() < kCabecalho + kEntrada)
            return {};
        QByteArray entrada = um.mid(kCabecalho, kEntrada);
        const quint32 deslocamento = qFromLittleEndian<quint32>(entrada.constData() + 12);
        const quint32 tamanho = qFromLittleEndian<quint32>(entrada.constData() + 8);
        if (deslocamento + qint64(tamanho) > um.size())
            return {};
        const quint32 novo =
            kCabecalho + kEntrada * quint32(imagens.size()) + quint32(dados.size());
        qToLittleEndian<quint32>(novo, entrada.data() + 12);
        entradas += entrada;
        dados += um.mid(deslocamento, tamanho);
    }
    QByteArray ico(kCabecalho, '\0');
    qToLittleEndian<quint16>(1, ico.data() + 2); // an icon, not a cursor
    qToLittleEndian<quint16>(quint16(imagens.size()), ico.data() + 4);
    return ico + entradas + dados;
}

void gravarPadroes(const QString& pasta)
{
    // A failed write only means the defaults stay in memory.
    for (const bool sel : {false, true}) {
        const QString nome =
            (sel ? IconesMenu::kPadraoSelecionado : IconesMenu::kPadrao) + QStringLiteral(".ico");
        QList<QImage> imagens;
        for (const int lado : IconesMenu::ladosPadrao())
            imagens << IconesMenu::desenharPadrao(sel, lado);
        const QByteArray ico = icoComVarios(imagens);
        QSaveFile arquivo(QDir(pasta).filePath(nome));
        if (!ico.isEmpty() && arquivo.open(QIODevice::WriteOnly) &&
            arquivo.write(ico) == ico.size())
            arquivo.commit();
    }
}

} // namespace

QImage IconesMenu::desenharPadrao(bool selecionado, int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on the 16-pixel design, scaled: a larger icon is a sharper one, not a blown-up one.
    p.scale(lado / qreal(kLado), lado / qreal(kLado));
    // A key cap seen from the front, its skirt below the lit top face; the selected one is
    // orange and carries an arrow instead of the letter.
    const QColor borda = selecionado ? QColor(0xB3, 0x5C, 0x00) : QColor(0x2E, 0x4A, 0x7A);
    const QColor face = selecionado ? QColor(0xFF, 0xC8, 0x57) : QColor(0xC9, 0xD8, 0xF0);
    p.setPen(QPen(borda, 1));
    p.setBrush(borda.lighter(selecionado ? 130 : 160));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(3, 2.5, 10, 9), 2, 2);
    if (selecionado) {
        QPainterPath seta;
        seta.moveTo(6, 4);
        seta.lineTo(10.5, 7);
        seta.lineTo(6, 10);
        seta.closeSubpath();
        p.setBrush(borda);
        p.drawPath(seta);
    } else {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(9);
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(borda);
        p.drawText(QRectF(3, 2, 10, 9), Qt::AlignCenter, QStringLiteral("a"));
    }
    return img;
}

QHash<QString, QIcon> IconesMenu::carregar(const QString& pastaSkin)
{
    QStringList arquivos = Utilvar::fListaArquivos(pastaSkin, kPadraoArquivos);
    if (arquivos.isEmpty()) {
        gravarPadroes(pastaSkin);
        arquivos = Utilvar::fListaArquivos(pastaSkin, kPadraoArquivos);
    }

    QHash<QString, QIcon> icones;
    const QDir pasta(pastaSkin);
    for (const QString& nome : arquivos) {
        const QString caminho = pasta.filePath(nome);
        if (!QImageReader(caminho).canRead())
            continue;
        QIcon icone(caminho);
        if (!icone.isNull())
            icones.insert(nome.left(nome.size() - 4).toLower(), icone);
    }
    for (const bool sel : {false, true}) {
        const QString chave = sel ? kPadraoSelecionado : kPadrao;
        if (icones.contains(chave))
            continue;
        QIcon icone;
        for (const int lado : ladosPadrao())
            icone.addPixmap(QPixmap::fromImage(desenharPadrao(sel, lado)));
        icones.insert(chave, icone);
    }
    return icones;
}

} // namespace Ortavo
