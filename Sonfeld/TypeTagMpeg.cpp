#include "TypeTagMpeg.h"

#include "LeitorArquivo.h"

#include <array>
#include <cmath>

namespace Sonfeld {

namespace {

// Built once: a rejected candidate must cost no allocation.
using Textos = std::array<QString, 4>;
const Textos& nomesVersao()
{
    static const Textos t = {QStringLiteral("2.5"), QStringLiteral("Réservé"),
                             QStringLiteral("2.0"), QStringLiteral("1.0")};
    return t;
}
const Textos& nomesLayer()
{
    static const Textos t = {QStringLiteral("Réservé"), QStringLiteral("III"), QStringLiteral("II"),
                             QStringLiteral("I")};
    return t;
}
const Textos& nomesModo()
{
    static const Textos t = {QStringLiteral("Stereo"), QStringLiteral("Joint Stereo"),
                             QStringLiteral("Double Cha"), QStringLiteral("Mono")};
    return t;
}
const Textos& textosExtensaoIII()
{
    static const Textos t = {QStringLiteral("Stereo : OFF - MS Stereo : OFF"),
                             QStringLiteral("Stereo : ON - MS Stereo : OFF"),
                             QStringLiteral("Stereo : OFF - MS Stereo : ON"),
                             QStringLiteral("Stereo : ON - MS Stereo : ON")};
    return t;
}
const Textos& nomesEnfase()
{
    static const Textos t = {QStringLiteral("Aucun"), QStringLiteral("50/15 ms"),
                             QStringLiteral("Réservé"), QStringLiteral("CCIT J.17")};
    return t;
}
constexpr std::array<int, 4> iniciosBanda = {4, 8, 12, 16};

// Rows: MPEG-2 III, MPEG-1 III, MPEG-2 II, MPEG-1 II, MPEG-2 I, MPEG-1 I (MPEG 2.5 uses MPEG-2).
constexpr std::array<std::array<int, 16>, 6> taxasBits = {{
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
}};

// Rows by version field: MPEG 2.5, reserved, MPEG-2, MPEG-1.
constexpr std::array<std::array<int, 4>, 4> taxasAmostra = {{
    {11025, 12000, 8000, 0},
    {0, 0, 0, 0},
    {22050, 24000, 16000, 0},
    {44100, 48000, 32000, 0},
}};

// Average rate and play time from a VBR header's frame count and stream bytes.
// A non-positive divisor or rate rejects the candidate.
bool mediaVbr(double kbits, std::int64_t quadros, qint32& taxa, qint64& duracao)
{
    const double segundos = std::trunc(double(quadros) / 38.0 - 1.0);
    if (segundos <= 0)
        return false;
    const double media = std::trunc(kbits / segundos);
    if (media <= 0 || media > 32767)
        return false;
    taxa = static_cast<qint32>(media);
    duracao = static_cast<qint64>(std::trunc(kbits / media));
    return true;
}

} // namespace

int TypeTagMpeg::offsetXing(bool mpeg1, bool mono)
{
    if (mpeg1)
        return mono ? 21 : 36;
    return mono ? 13 : 21;
}

bool TypeTagMpeg::decodificar(LeitorArquivo& leitor, std::int64_t p, bool avancado)
{
    const std::int64_t L = leitor.tamanho();
    // Header bytes past the end of the file read as 0.
    const std::uint8_t b1 = leitor.byteOuZero(p + 1);
    const std::uint8_t b2 = leitor.byteOuZero(p + 2);
    const std::uint8_t b3 = leitor.byteOuZero(p + 3);
    const int versao = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int indiceTaxa = b2 >> 4;
    const int indiceAmostra = (b2 >> 2) & 3;
    const int padding = (b2 >> 1) & 1;
    const int modo = b3 >> 6;
    const int extensao = (b3 >> 4) & 3;

    // Every rejection of the header fields first; the values of a rejected candidate are dropped.
    if (layer == 0 || (avancado && layer != 1 && layer != 2))
        return false;
    const int linha = (versao & 1) + 2 * layer - 2;
    const int taxa = taxasBits[linha][indiceTaxa];
    const int amostra = taxasAmostra[versao][indiceAmostra];
    if (amostra == 0 || taxa == 0)
        return false;

    m_valid = versao != 1;
    m_entetePos = p;
    m_mpeg = nomesVersao()[versao];
    m_layer = nomesLayer()[layer];
    m_crc = (b1 & 1) == 0;
    m_bitRate = taxa;
    m_frequence = amostra;
    m_padded = padding != 0;
    const double B = m_bitRate, F = m_frequence;
    const std::int64_t tamanhoQuadro =
        layer == 3 ? (static_cast<std::int64_t>(std::trunc(12.0 * B * 1000.0 / F)) + padding) * 4
                   : static_cast<std::int64_t>(std::trunc(144.0 * B * 1000.0 / F)) + padding;
    if (tamanhoQuadro <= 0)
        return false;
    m_frames = L / tamanhoQuadro;
    m_privateBit = (b2 & 1) != 0;
    m_mode = nomesModo()[modo];
    if (modo == 1)
        m_modeExt = layer == 1 ? textosExtensaoIII()[extensao]
                               : QStringLiteral("Bands %1 to 31").arg(iniciosBanda[extensao]);
    m_copyright = (b3 & 8) != 0;
    m_original = (b3 & 4) != 0;
    m_emphasis = nomesEnfase()[b3 & 3];
    m_taille = L;
    m_duree = static_cast<qint64>(std::trunc((double(L - p) * 8.0 / 1000.0) / B));

    const std::int64_t k = offsetXing((versao & 1) == 1, modo == 3);
    if (leitor.igualSemCaixa(p + k, "XING")) {
        m_vbr = QStringLiteral("VBR");
        const std::uint32_t flags = leitor.be32(p + k + 4);
        if (flags & 1)
            m_frames = leitor.be32(p + k + 8);
        else
            m_valid = false;
        const std::int64_t N = (flags & 2) ? std::int64_t(leitor.be32(p + k + 12)) : L;
        if (m_valid && !mediaVbr(double(N - p) * 8.0 / 1000.0, m_frames, m_bitRate, m_duree))
            return false;
    } else if (leitor.igualSemCaixa(p + 36, "VBRI")) {
        m_vbr = QStringLiteral("VBRI");
        const std::int64_t atraso = leitor.be16(p + 42);
        const std::int64_t N = leitor.be32(p + 46);
        m_frames = leitor.be32(p + 50);
        if (m_valid &&
            !mediaVbr(double(N - p - atraso) * 8.0 / 1000.0, m_frames, m_bitRate, m_duree))
            return false;
    }

    if (avancado && versao == 2 && m_vbr.isEmpty())
        return false;
    return m_bitRate >= -32768 && m_bitRate <= 32767;
}

TypeTagMpeg TypeTagMpeg::ReadMpeg(const QString& caminho, bool avancado)
{
    *this = TypeTagMpeg();
    LeitorArquivo leitor;
    leitor.abrir(caminho);
    const std::int64_t L = leitor.tamanho();
    std::int64_t inicio = 0;
    for (;;) {
        // Candidate: a 0xFF byte, not the last one, followed by a non-zero byte.
        std::int64_t p = leitor.proximoFF(inicio);
        while (p >= 0 && p <= L - 2 && leitor.byteOuZero(p + 1) == 0)
            p = leitor.proximoFF(p + 1);
        if (p < 0 || p > L - 2) {
            *this = TypeTagMpeg();
            return *this;
        }
        if (decodificar(leitor, p, avancado))
            return *this;
        // Only a candidate that passed the header checks has left values behind.
        if (!m_mpeg.isEmpty())
            *this = TypeTagMpeg();
        inicio = p + 1;
    }
}

} // namespace Sonfeld
