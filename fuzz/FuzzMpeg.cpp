// MPEG frame analysis of an arbitrary file, plain and advanced.
#include "ApoioFuzz.h"

#include <Sonfeld/TypeTagMpeg.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    const QString caminho = Fuzz::arquivo(QStringLiteral("a.mp3"), Fuzz::bytes(dados, n));
    for (bool avancado : {false, true}) {
        Sonfeld::TypeTagMpeg t;
        const Sonfeld::TypeTagMpeg r = t.ReadMpeg(caminho, avancado);
        (void)r.Duree();
    }
    return 0;
}
