#include "IconesMenu.h"

#include <Utilvar/UtilArquivos.h>

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

namespace Ortavo {

namespace {

constexpr int kLado = 16;

void gravarPadroes(const QString& pasta)
{
    // A failed write only means the defaults stay in memory.
    for (const bool sel : {false, true}) {
        const QString nome =
            (sel ? IconesMenu::kPadraoSelecionado : IconesMenu::kPadrao) + QStringLiteral(".ico");
        QImageWriter escritor(QDir(pasta).filePath(nome), "ico");
        escritor.write(IconesMenu::desenharPadrao(sel));
    }
}

} // namespace

QImage IconesMenu::desenharPadrao(bool selecionado)
{
    QImage img(kLado, kLado, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
        if (!icones.contains(chave))
            icones.insert(chave, QIcon(QPixmap::fromImage(desenharPadrao(sel))));
    }
    return icones;
}

} // namespace Ortavo
