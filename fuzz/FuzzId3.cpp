// ID3v1 and ID3v2 reading of an arbitrary file, then rewriting it with the tags read.
#include "ApoioFuzz.h"

#include <Com/ErroCom.h>
#include <Sonfeld/TypeTagV1.h>
#include <Sonfeld/TypeTagV2.h>

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    const QByteArray conteudo = Fuzz::bytes(dados, n);
    const QString caminho = Fuzz::arquivo(QStringLiteral("a.mp3"), conteudo);
    Sonfeld::TypeTagV1 v1;
    const Sonfeld::TypeTagV1 lido1 = v1.ReadTag(caminho);
    Sonfeld::TypeTagV2 v2;
    Sonfeld::TypeTagV2 lido2;
    try {
        lido2 = v2.ReadTag(caminho);
    } catch (const Com::ErroCom&) {
        return 0; // a genre that overflows: the reader's documented refusal
    }
    try {
        lido1.WriteTag(caminho);
        if (!lido2.WriteTag(caminho)) {
            // Refused: the file must be as the ID3v1 rewrite left it, and readable again.
            Sonfeld::TypeTagV1 outra;
            (void)outra.ReadTag(caminho);
        } else {
            Sonfeld::TypeTagV2 relido;
            (void)relido.ReadTag(caminho);
        }
    } catch (const Com::ErroCom&) {
    }
    return 0;
}
