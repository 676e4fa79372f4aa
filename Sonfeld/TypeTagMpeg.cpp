#include "TypeTagMpeg.h"

#include "LeitorArquivo.h"
#include "TypeTagV2.h"

#include <array>
#include <cmath>
#include <cstring>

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

// Samples in one frame, by version field and layer field: Layer III of MPEG-2 and 2.5
// carries half the samples of MPEG-1.
constexpr int amostrasPorQuadro(int versao, int layer)
{
    if (layer == 3)
        return 384;
    if (layer == 2 || (versao & 1) == 1)
        return 1152;
    return 576;
}

// Frame length in bytes; a Layer I slot is 4 bytes, the others 1. Whole numbers only, so
// an exact length is never truncated one short.
std::int64_t tamanhoDoQuadro(int versao, int layer, int taxa, int amostra, int padding)
{
    const std::int64_t bits = std::int64_t(taxa) * 1000;
    if (layer == 3)
        return (12 * bits / amostra + padding) * 4;
    return amostrasPorQuadro(versao, layer) / 8 * bits / amostra + padding;
}

// Average rate and play time from a VBR header's frame count and stream bytes.
// No play time, or a rate that is not positive, rejects the candidate.
bool mediaVbr(double kbits, double segundos, qint32& taxa, qint64& duracao)
{
    if (!(segundos > 0))
        return false;
    const double media = std::trunc(kbits / segundos);
    if (!(media > 0) || media > 32767)
        return false;
    taxa = static_cast<qint32>(media);
    duracao = static_cast<qint64>(std::trunc(segundos));
    return true;
}

// Whether two header bytes can start an acceptable frame: every test made on the
// header's own fields, so most candidates are dropped before anything else is read.
struct FiltroCabecalho
{
    explicit FiltroCabecalho(bool avancado) : camadaProibida(avancado ? 6 : 0xFF) {}
    unsigned char camadaProibida; // layer bits of Layer I under the advanced rules

    bool b1(unsigned char b) const
    {
        return (b & 0x06) != 0 && (b & 0x18) != 0x08 && (b & 0x06) != camadaProibida;
    }
    static bool b2(unsigned char b)
    {
        return (b & 0xF0) != 0 && (b & 0xF0) != 0xF0 && (b & 0x0C) != 0x0C;
    }
};

using Bytes32 = unsigned char __attribute__((vector_size(32)));

// The first i below limite (limite + 2 bytes readable) where a 0xFF byte has a b2 whose bit-rate
// index is not 15: the cheap half of the filter, 32 offsets a step, in AVX2 where the processor
// has it. The other tests are made on the few offsets that pass.
__attribute__((target_clones("avx2", "default"))) std::int64_t
primeiroProvavel(const unsigned char* w, std::int64_t de, std::int64_t limite)
{
    std::int64_t i = de;
    for (; i + 32 <= limite; i += 32) {
        Bytes32 a, c;
        std::memcpy(&a, w + i, 32);
        std::memcpy(&c, w + i + 2, 32);
        const auto m = (a == 0xFF) & ((c & 0xF0) != 0xF0);
        std::uint64_t partes[4];
        std::memcpy(partes, &m, 32);
        if ((partes[0] | partes[1] | partes[2] | partes[3]) == 0)
            continue;
        for (int j = 0; j < 32; ++j)
            if (m[j])
                return i + j;
    }
    for (; i < limite; ++i)
        if (w[i] == 0xFF && (w[i + 2] & 0xF0) != 0xF0)
            return i;
    return limite;
}

// The first offset from de whose byte is 0xFF and whose two next bytes pass the filter, or -1.
// A file of 0xFF bytes, or of anything else, costs little more than reading it.
std::int64_t proximoCandidato(LeitorArquivo& leitor, std::int64_t de, const FiltroCabecalho& f)
{
    const std::int64_t L = leitor.tamanho();
    while (de >= 0 && de <= L - 2) {
        std::int64_t n = 0;
        const unsigned char* w = leitor.trecho(de, n);
        if (!w)
            return -1;
        const std::int64_t limite = std::max<std::int64_t>(0, n - 2);
        std::int64_t i = 0;
        while ((i = primeiroProvavel(w, i, limite)) < limite) {
            if (f.b1(w[i + 1]) && FiltroCabecalho::b2(w[i + 2]))
                return de + i;
            ++i;
        }
        // The window's last offsets, whose next bytes may lie in the next window.
        const std::int64_t fim = de + n;
        for (std::int64_t p = de + i; p < fim; ++p) {
            if (p > L - 2)
                return -1;
            if (leitor.byte(p) == 0xFF && f.b1(leitor.byteOuZero(p + 1)) &&
                FiltroCabecalho::b2(leitor.byteOuZero(p + 2)))
                return p;
        }
        de = fim;
    }
    return -1;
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

    // Every rejection first, on numbers only: a rejected candidate costs no allocation.
    if (layer == 0 || (avancado && layer != 1 && layer != 2))
        return false;
    const int linha = (versao & 1) + 2 * layer - 2;
    const int taxa = taxasBits[linha][indiceTaxa];
    const int amostra = taxasAmostra[versao][indiceAmostra];
    if (amostra == 0 || taxa == 0)
        return false;
    const std::int64_t tamanhoQuadro = tamanhoDoQuadro(versao, layer, taxa, amostra, padding);
    if (tamanhoQuadro <= 0)
        return false;
    if (avancado) {
        // A real frame is followed by another of the same stream where it ends, unless the
        // stream ends there (end of file or an ID3v1 block). A frame past the end is none.
        const std::int64_t q = p + tamanhoQuadro;
        if (q > L)
            return false;
        if (q < L && !leitor.igualSemCaixa(q, "TAG")) {
            const std::uint8_t c1 = leitor.byteOuZero(q + 1);
            const std::uint8_t c2 = leitor.byteOuZero(q + 2);
            if (leitor.byteOuZero(q) != 0xFF || (c1 & 0xFE) != (b1 & 0xFE) ||
                (c2 & 0x0C) != (b2 & 0x0C) || !FiltroCabecalho::b2(c2))
                return false;
        }
    }
    const std::int64_t audio = L - p;
    const double segundosPorQuadro = double(amostrasPorQuadro(versao, layer)) / double(amostra);

    bool valido = versao != 1;
    qint32 taxaFinal = taxa;
    std::int64_t quadros = audio / tamanhoQuadro;
    qint64 duracao = static_cast<qint64>(std::trunc((double(audio) * 8.0 / 1000.0) / taxa));
    int tipoVbr = 0; // 0 none, 1 Xing, 2 VBRI
    bool info = false;

    const std::int64_t k = offsetXing((versao & 1) == 1, modo == 3);
    const bool xing = leitor.igualSemCaixa(p + k, "XING");
    if (xing || leitor.igualSemCaixa(p + k, "INFO")) {
        // "Info" is the same header on a constant-rate stream: its frame count gives the
        // play time, the header's own rate stays.
        const std::uint32_t flags = leitor.be32(p + k + 4);
        if (!xing) {
            info = true;
            if (flags & 1) {
                quadros = leitor.be32(p + k + 8);
                duracao = static_cast<qint64>(std::trunc(double(quadros) * segundosPorQuadro));
            }
        } else {
            tipoVbr = 1;
            if (flags & 1)
                quadros = leitor.be32(p + k + 8);
            else
                valido = false;
            // The byte count is that of the audio part, as encoders write it.
            const std::int64_t N = (flags & 2) ? std::int64_t(leitor.be32(p + k + 12)) : audio;
            if (valido && !mediaVbr(double(N) * 8.0 / 1000.0, double(quadros) * segundosPorQuadro,
                                    taxaFinal, duracao))
                return false;
        }
    } else if (leitor.igualSemCaixa(p + 36, "VBRI")) {
        tipoVbr = 2;
        const std::int64_t atraso = leitor.be16(p + 42);
        const std::int64_t N = leitor.be32(p + 46);
        quadros = leitor.be32(p + 50);
        if (valido && !mediaVbr(double(N - atraso) * 8.0 / 1000.0,
                                double(quadros) * segundosPorQuadro, taxaFinal, duracao))
            return false;
    }

    if (avancado && versao == 2 && tipoVbr == 0 && !info)
        return false;
    if (taxaFinal < -32768 || taxaFinal > 32767)
        return false;

    m_valid = valido;
    m_entetePos = p;
    m_mpeg = nomesVersao()[versao];
    m_layer = nomesLayer()[layer];
    m_crc = (b1 & 1) == 0;
    m_bitRate = taxaFinal;
    m_frequence = amostra;
    m_padded = padding != 0;
    m_frames = quadros;
    m_privateBit = (b2 & 1) != 0;
    m_mode = nomesModo()[modo];
    if (modo == 1)
        m_modeExt = layer == 1 ? textosExtensaoIII()[extensao]
                               : QStringLiteral("Bands %1 to 31").arg(iniciosBanda[extensao]);
    m_copyright = (b3 & 8) != 0;
    m_original = (b3 & 4) != 0;
    m_emphasis = nomesEnfase()[b3 & 3];
    m_taille = L;
    m_duree = duracao;
    if (tipoVbr == 1)
        m_vbr = QStringLiteral("VBR");
    else if (tipoVbr == 2)
        m_vbr = QStringLiteral("VBRI");
    return true;
}

TypeTagMpeg TypeTagMpeg::ReadMpeg(const QString& caminho, bool avancado)
{
    LeitorArquivo leitor;
    leitor.abrir(caminho);
    return ReadMpeg(leitor, avancado);
}

TypeTagMpeg TypeTagMpeg::ReadMpeg(LeitorArquivo& leitor, bool avancado)
{
    *this = TypeTagMpeg();
    const FiltroCabecalho filtro(avancado);
    // The frames begin behind any ID3v2 tags: their pictures and UTF-16 texts hold 0xFF pairs.
    std::int64_t inicio = TypeTagV2::fimDasTags(leitor);
    for (;;) {
        const std::int64_t p = proximoCandidato(leitor, inicio, filtro);
        if (p < 0)
            return *this;
        if (decodificar(leitor, p, avancado))
            return *this;
        inicio = p + 1;
    }
}

} // namespace Sonfeld
