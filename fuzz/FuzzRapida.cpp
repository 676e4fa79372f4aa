// The public class's quick readers over an arbitrary file: tags, frames and MPEG information.
#include "ApoioFuzz.h"

#include <Sonfeld/LeituraRapida.h>
#include <Sonfeld/ModMusic.h>

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    const QByteArray conteudo = Fuzz::bytes(dados, n);
    const QString caminho = Fuzz::arquivo(QStringLiteral("a.mp3"), conteudo);
    // Never an error on a file that opens: a zero bit rate or frame count gives no duration.
    Sonfeld::LeituraRapida r;
    Sonfeld::LeituraRapida::ler(caminho, r);
    if (r.v1.Missing && conteudo.size() >= 128 && conteudo.right(128).startsWith("TAG"))
        __builtin_trap();
    // The frame reader over the raw bytes as a window, in both versions it reads.
    for (int versao : {2, 3}) {
        Sonfeld::LeituraRapida::V2 v2;
        Sonfeld::LeituraRapida::lerQuadrosV2(conteudo, versao, v2);
    }
    return 0;
}
