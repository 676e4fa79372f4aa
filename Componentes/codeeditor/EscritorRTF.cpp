/*
 * Turns a character range of a QTextDocument into RTF text. escrever walks the blocks that overlap
 * the range and clips each fragment to it. For each run it writes control words only for the
 * attributes (font index, half-point size, colour index, bold) that differ from the previous run.
 * The font and colour tables are gathered in that same pass, so the header is built last and put
 * in front of the body. escaparTexto serves both the body text and the font names.
 */
#include "EscritorRTF.h"

#include <Vb/Cp1252.h>

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace Cromel {

namespace {

// Attributes compared between consecutive runs; cor 0 is the empty first colour-table entry, and
// fonte indexes the font table.
struct Formato
{
    int fonte = 0;
    int meiosPontos = 0;
    int cor = 0;
    bool negrito = false;
};

void escaparTexto(QStringView t, QString& saida)
{
    for (QChar c : t) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            saida += u'\\';
            saida += c;
        } else if (u == u'\t') {
            saida += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator) {
            saida += QLatin1String("\\line ");
        } else if (u >= 0x20 && u < 0x80) {
            saida += c;
        } else if (u < 0x20) {
            continue; // control characters carry nothing
        } else if (const char b = Vb::byteCp1252(c); b != '?') {
            // Two lowercase, zero-padded hex digits: a byte 0xE9 is written as \'e9.
            saida += QStringLiteral("\\'%1").arg(uint(static_cast<unsigned char>(b)), 2, 16,
                                                 QLatin1Char('0'));
        } else {
            saida += QStringLiteral("\\u%1?").arg(int(static_cast<std::int16_t>(u)));
        }
    }
}

} // namespace

QString EscritorRTF::escrever(const QTextDocument& documento, int inicio, int fim)
{
    // characterCount() - 1 leaves out the document's final paragraph separator.
    if (fim < 0)
        fim = documento.characterCount() - 1;
    // Entry 0 is the default family, which matches \deff0 in the header.
    QStringList fontes{documento.defaultFont().family()};
    QList<QColor> cores;
    QString corpo;
    // A size of -1 never matches a real size, so the first run always writes \fs.
    Formato atual{0, -1, 0, false};
    bool primeiraLinha = true;

    // Every block whose start lies at or before fim; each block after the first is preceded by
    // \par, so an empty block still gives its own paragraph.
    for (QTextBlock b = documento.findBlock(inicio); b.isValid() && b.position() <= fim;
         b = b.next()) {
        if (!primeiraLinha)
            corpo += QLatin1String("\\par\r\n");
        primeiraLinha = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // The fragment is clipped to [inicio, fim); a fragment that lies wholly outside gives
            // de >= ate and is skipped.
            const int de = qMax(frag.position(), inicio);
            const int ate = qMin(frag.position() + frag.length(), fim);
            if (de >= ate)
                continue;
            const QTextCharFormat f = frag.charFormat();
            Formato novo;
            const QStringList familias = f.fontFamilies().toStringList();
            const QString familia =
                familias.isEmpty() ? documento.defaultFont().family() : familias.first();
            novo.fonte = int(fontes.indexOf(familia));
            if (novo.fonte < 0) {
                fontes << familia;
                novo.fonte = int(fontes.size()) - 1;
            }
            const double pontos =
                f.fontPointSize() > 0 ? f.fontPointSize() : documento.defaultFont().pointSizeF();
            novo.meiosPontos = int(std::lround(pontos * 2));
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                // Table numbers are list index + 1 because entry 0 is the empty automatic colour:
                // the first new colour gets indexOf -1 → 0, is appended and becomes \cf1.
                novo.cor = int(cores.indexOf(c)) + 1;
                if (novo.cor == 0) {
                    cores << c;
                    novo.cor = int(cores.size());
                }
            }
            // Any weight from QFont::Bold up counts as bold.
            novo.negrito = f.fontWeight() >= QFont::Bold;

            QString palavras;
            if (novo.fonte != atual.fonte)
                palavras += QStringLiteral("\\f%1").arg(novo.fonte);
            if (novo.meiosPontos != atual.meiosPontos)
                palavras += QStringLiteral("\\fs%1").arg(novo.meiosPontos);
            if (novo.cor != atual.cor)
                palavras += QStringLiteral("\\cf%1").arg(novo.cor);
            if (novo.negrito != atual.negrito)
                palavras += novo.negrito ? QLatin1String("\\b") : QLatin1String("\\b0");
            // The trailing space ends the last control word, so text such as "1" that follows
            // cannot be read as its parameter.
            if (!palavras.isEmpty())
                corpo += palavras + u' ';
            atual = novo;
            // Fragment positions are absolute; subtracting b.position() makes them offsets into
            // the block's text.
            escaparTexto(QStringView(b.text()).mid(de - b.position(), ate - de), corpo);
        }
    }

    // Written after the body because the tables are complete only at that point.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
    for (qsizetype i = 0; i < fontes.size(); ++i) {
        rtf += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        escaparTexto(fontes[i], rtf);
        rtf += QLatin1String(";}");
    }
    rtf += QLatin1String("}\r\n{\\colortbl ;");
    for (const QColor& c : cores)
        rtf +=
            QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    rtf += QLatin1String("}\r\n\\viewkind4\\uc1\\pard") + corpo + QLatin1String("\r\n}");
    return rtf;
}

} // namespace Cromel
