// The editor's RTF reader on any text, then the writer on what it read: what the writer
// produces must read back to the same plain text (less the control characters, which the
// writer leaves out on purpose).
#include "ApoioFuzz.h"

#include <Cromel/EscritorRTF.h>
#include <Cromel/LeitorRTF.h>

#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::iniciarQt();
    return 0;
}

namespace {

QString semControles(QString t)
{
    t.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    // Saved files are 8-bit; text pasted in comes as UTF-16: both roads.
    const QByteArray b = Fuzz::bytes(dados, n);
    const QString rtf = (n > 0 && (dados[0] & 1)) ? QString::fromLatin1(b) : QString::fromUtf8(b);

    QTextDocument doc;
    QTextCursor c(&doc);
    Cromel::LeitorRTF::inserir(c, Cromel::LeitorRTF::ler(rtf));

    QTextDocument copia;
    QTextCursor c2(&copia);
    Cromel::LeitorRTF::inserir(c2, Cromel::LeitorRTF::ler(Cromel::EscritorRTF::escrever(doc)));
    const QString lido = semControles(doc.toPlainText());
    if (copia.toPlainText() != lido) {
        std::fprintf(stderr, "round trip changed the text:\n[%s]\n[%s]\n",
                     lido.toUtf8().toPercentEncoding(" \n").constData(),
                     copia.toPlainText().toUtf8().toPercentEncoding(" \n").constData());
        std::abort();
    }
    return 0;
}
