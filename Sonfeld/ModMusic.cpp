/*
 * Finds the first MPEG frame header behind the ID3v2 tags, within 4096 bytes and confirmed by
 * TypeTagMpeg. It turns the header's next three bytes into MP3Info texts by simple rules of its
 * own. A Xing mark 36 bytes after the header replaces the bit rate and length with GetVbrInfo's
 * figures from the frame count. Size is always written; the other fields only when a header is
 * found.
 */
#include "ModMusic.h"

#include "LeitorArquivo.h"
#include "TypeTagMpeg.h"
#include "TypeTagV2.h"

#include <cmath>

namespace Sonfeld {

namespace {

constexpr int tamanhoBusca = 4096;

const QString& textoCanais(int modo)
{
    static const QString t[] = {QStringLiteral(" Stereo"), QStringLiteral(" Joint Stereo"),
                                QStringLiteral(" 2 Channel"), QStringLiteral(" Mono")};
    // Only two bits choose the text, so any mode indexes inside the four entries.
    return t[modo & 3];
}

const QString& textoEnfase(int enfase)
{
    static const QString t[] = {QStringLiteral(" None"), QStringLiteral(" 50/15 microsec"),
                                QStringLiteral(" invalid"), QStringLiteral(" CITT j. 17")};
    return t[enfase & 3];
}

bool segundoByteAceito(int b)
{
    // A negative value means past the file's end and is refused; 242..247 are read as MPEG 2 and
    // 250..255 as MPEG 1 below.
    return b >= 0 && (IsBetween(std::uint8_t(b), 242, 247) || IsBetween(std::uint8_t(b), 250, 255));
}

// kbit/s from the high four bits of b2, by the Layer III rows for every layer.
int taxaRapida(bool mpeg2, int x)
{
    // Example: MPEG 1 with x = 9 gives 16 × 4 + 64 = 128, and x of 14 or 15 gives 320; MPEG 2 with
    // x = 0 gives 0.
    if (mpeg2)
        return x < 8 ? 8 * x : 16 * (x - 8) + 64;
    if (x <= 5)
        return 8 * (x + 3);
    if (x <= 9)
        return 16 * (x - 5) + 64;
    if (x <= 13)
        return 32 * (x - 9) + 128;
    return 320;
}

} // namespace

std::uint8_t IsThirdStep(std::int32_t n)
{
    return n % 3 == 0 ? 1 : 0;
}

bool IsBetween(std::uint8_t b, std::uint8_t baixo, std::uint8_t alto)
{
    return baixo <= b && b <= alto;
}

VbrInfo GetVbrInfo(std::int64_t tamanhoArquivo, std::int32_t quadros)
{
    // The first 57 frames count as no time, and each further second takes 38 frames, every third
    // one 39. Example: 134 frames leave 77, then 39, then 1, and the third second takes the rest,
    // giving 3 seconds.
    std::int64_t resto = std::int64_t(quadros) - 57;
    std::int32_t segundos = 0;
    while (resto > 0) {
        ++segundos;
        resto -= 38 + IsThirdStep(segundos);
    }
    VbrInfo r;
    r.Length = QString::number(segundos);
    if (segundos > 0) {
        // Example: 3000000 bytes over 3 seconds give "8000 Kbit (VBR)".
        const double kbit = std::floor(double(tamanhoArquivo) * 8.0 / (double(segundos) * 1000.0));
        r.BitRate =
            QString::number(static_cast<std::int64_t>(kbit)) + QStringLiteral(" Kbit (VBR)");
    }
    return r;
}

void GetMP3Info(const QString& caminho, MP3Info& info)
{
    LeitorArquivo leitor;
    leitor.abrir(caminho);
    GetMP3Info(leitor, info);
}

void GetMP3Info(LeitorArquivo& leitor, MP3Info& info)
{
    const std::int64_t L = leitor.tamanho();
    // The first 4096 bytes behind the ID3v2 tags: a byte-order mark or a picture inside a
    // tag is no frame header.
    const std::int64_t inicio = TypeTagV2::fimDasTags(leitor);
    std::int64_t i = -1;
    for (std::int64_t p = inicio; p < inicio + tamanhoBusca - 4; ++p) {
        const int b = leitor.byte(p);
        // A negative byte means the end of the file was reached.
        if (b < 0)
            break;
        // A header is taken only when the next frame's header stands where its frame ends:
        // a 0xFF pair inside the audio is no header.
        if (b == 0xFF && segundoByteAceito(leitor.byte(p + 1)) &&
            TypeTagMpeg::confirmado(leitor, p)) {
            i = p;
            break;
        }
    }
    if (i >= 0) {
        const std::uint8_t b1 = leitor.byteOuZero(i + 1);
        const std::uint8_t b2 = leitor.byteOuZero(i + 2);
        const std::uint8_t b3 = leitor.byteOuZero(i + 3);
        const bool mpeg2 = IsBetween(b1, 242, 247);
        // A clear low bit in the second header byte sets CRC.
        info.CRC = (b1 & 1) == 0;
        info.Mpeg = mpeg2 ? QStringLiteral("MPEG 2.0") : QStringLiteral("MPEG 1.0");
        const int v = mpeg2 ? 1 : 2;
        if (b1 == 242 || b1 == 243 || b1 == 250 || b1 == 251)
            info.Layer = QStringLiteral("layer 3");
        else if (b1 == 244 || b1 == 245 || b1 == 252 || b1 == 253)
            info.Layer = QStringLiteral("layer 2");
        else
            info.Layer = QStringLiteral("layer 1");
        const int n = b2 & 0x0F;
        const float fator = n <= 3 ? 22.05f : n <= 7 ? 24.0f : 16.0f;
        // Example: MPEG 1 with b2 = 0x90 has n = 0, so 2 × 22.05 × 1000 gives 44100 Hz, and its
        // high bits give a rate of 128.
        const float frequencia = float(v) * fator * 1000.0f;
        info.Frequency = QString::number(std::lround(frequencia)) + QStringLiteral(" Hz");
        const int taxa = taxaRapida(mpeg2, b2 >> 4);
        // A bit rate of 0 leaves no play time to compute: 0 seconds, not an error.
        const std::int64_t q = std::llround(taxa / 8.0);
        // Example: at 128 kbit/s q is 16, so a 4000000-byte file gives 250000 / 1000 = 250
        // seconds.
        const std::int64_t segundos = q > 0 ? (L / q) / 1000 : 0;
        const bool xing = leitor.byte(i + 36) == 'X' && leitor.byte(i + 37) == 'i' &&
                          leitor.byte(i + 38) == 'n' && leitor.byte(i + 39) == 'g';
        VbrInfo vbr;
        // The frame count is the three bytes 45 to 47 after the header, high byte first.
        if (xing)
            vbr = GetVbrInfo(L, std::int32_t((leitor.byteOuZero(i + 45) << 16) |
                                             (leitor.byteOuZero(i + 46) << 8) |
                                             leitor.byteOuZero(i + 47)));
        if (xing && !vbr.BitRate.isEmpty()) {
            info.BitRate = vbr.BitRate;
            info.Length = vbr.Length;
        } else {
            info.BitRate = QString::number(taxa) + QStringLiteral("Kbit");
            // A Xing frame count too small for one second keeps the header's rate, with a length
            // of 0.
            info.Length = QString::number(xing ? 0 : segundos);
        }
        info.Copyright = (b3 & 8) != 0;
        info.Original = (b3 & 4) != 0;
        info.Emphasis = textoEnfase(b3 & 3);
        info.Channels = textoCanais(b3 >> 6);
    }
    info.Size = QString::number(L);
}

} // namespace Sonfeld
