#include "TypeTagMpeg.h"

#include "LeitorArquivo.h"
#include "TypeTagV1.h"
#include "TypeTagV2.h"

#include <array>
#include <cmath>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
constexpr std::int64_t tamanhoDoQuadro(int versao, int layer, int taxa, int amostra, int padding)
{
    const std::int64_t bits = std::int64_t(taxa) * 1000;
    if (layer == 3)
        return (12 * bits / amostra + padding) * 4;
    return amostrasPorQuadro(versao, layer) / 8 * bits / amostra + padding;
}

// Every header's frame length, worked out once: the scan meets a candidate every few hundred
// bytes in a real stream, and two divisions each would cost more than reading the bytes.
// Index: version, layer, bit-rate index, sampling index, padding; 0 where a field is unusable.
constexpr int indiceQuadro(int versao, int layer, int indiceTaxa, int indiceAmostra, int padding)
{
    return (((versao * 4 + layer) * 16 + indiceTaxa) * 4 + indiceAmostra) * 2 + padding;
}
constexpr auto tabelaQuadros = [] {
    std::array<std::int32_t, 4 * 4 * 16 * 4 * 2> t{};
    for (int v = 0; v < 4; ++v)
        for (int l = 1; l < 4; ++l)
            for (int r = 0; r < 16; ++r)
                for (int a = 0; a < 4; ++a)
                    for (int pad = 0; pad < 2; ++pad) {
                        const int taxa = taxasBits[(v & 1) + 2 * l - 2][r];
                        const int amostra = taxasAmostra[v][a];
                        if (taxa != 0 && amostra != 0)
                            t[indiceQuadro(v, l, r, a, pad)] =
                                std::int32_t(tamanhoDoQuadro(v, l, taxa, amostra, pad));
                    }
    return t;
}();

// The frame length the header bytes b1 and b2 give; 0 for an unusable layer, bit rate or rate.
constexpr std::int64_t tamanhoPeloCabecalho(std::uint8_t b1, std::uint8_t b2)
{
    return tabelaQuadros[indiceQuadro((b1 >> 3) & 3, (b1 >> 1) & 3, b2 >> 4, (b2 >> 2) & 3,
                                      (b2 >> 1) & 1)];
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

// A real frame is followed by another of the same stream where it ends (at q), unless the stream
// ends there (end of file or an ID3v1 block). A frame past the end is none.
template <class Bytes>
inline bool seguidoDeQuadro(Bytes& leitor, std::int64_t q, std::uint8_t b1, std::uint8_t b2,
                            std::int64_t L)
{
    if (q > L)
        return false;
    if (q == L || leitor.igualSemCaixa(q, "TAG"))
        return true;
    const std::uint8_t c1 = leitor.byteOuZero(q + 1);
    const std::uint8_t c2 = leitor.byteOuZero(q + 2);
    return leitor.byteOuZero(q) == 0xFF && (c1 & 0xFE) == (b1 & 0xFE) &&
           (c2 & 0x0C) == (b2 & 0x0C) && FiltroCabecalho::b2(c2);
}

// The first i below limite (limite + 2 bytes readable) where a 0xFF byte has a b2 whose bit-rate
// index is not 15: the cheap half of the filter, made on many offsets at once. The other tests are
// made on the few offsets that pass, so a file of 0xFF bytes or of silence costs about as much as
// reading it.
std::int64_t primeiroProvavelSimples(const unsigned char* w, std::int64_t i, std::int64_t limite)
{
    for (; i < limite; ++i)
        if (w[i] == 0xFF && (w[i + 2] & 0xF0) != 0xF0)
            return i;
    return limite;
}

#if defined(__x86_64__)
std::int64_t primeiroProvavelSse2(const unsigned char* w, std::int64_t i, std::int64_t limite)
{
    const __m128i ff = _mm_set1_epi8(char(0xFF));
    const __m128i f0 = _mm_set1_epi8(char(0xF0));
    for (; i + 16 <= limite; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i + 2));
        const unsigned sim = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(a, ff)));
        const unsigned nao = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(c, f0), f0)));
        if (const unsigned m = sim & ~nao)
            return i + __builtin_ctz(m);
    }
    return primeiroProvavelSimples(w, i, limite);
}

__attribute__((target("avx2"))) inline std::uint32_t mascaraAvx2(const unsigned char* w)
{
    const __m256i ff = _mm256_set1_epi8(char(0xFF));
    const __m256i f0 = _mm256_set1_epi8(char(0xF0));
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 2));
    const std::uint32_t sim = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, ff)));
    const std::uint32_t nao =
        std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(c, f0), f0)));
    return sim & ~nao;
}

__attribute__((target("avx2"))) std::int64_t
primeiroProvavelAvx2(const unsigned char* w, std::int64_t i, std::int64_t limite)
{
    for (; i + 64 <= limite; i += 64) {
        const std::uint64_t m =
            std::uint64_t(mascaraAvx2(w + i)) | (std::uint64_t(mascaraAvx2(w + i + 32)) << 32);
        if (m)
            return i + __builtin_ctzll(m);
    }
    for (; i + 32 <= limite; i += 32)
        if (const std::uint32_t m = mascaraAvx2(w + i))
            return i + __builtin_ctz(m);
    return primeiroProvavelSimples(w, i, limite);
}

using FuncaoProvavel = std::int64_t (*)(const unsigned char*, std::int64_t, std::int64_t);
const FuncaoProvavel primeiroProvavel = [] {
    __builtin_cpu_init(); // this may run before the runtime's own set-up
    return __builtin_cpu_supports("avx2") ? primeiroProvavelAvx2 : primeiroProvavelSse2;
}();
#else
const auto primeiroProvavel = primeiroProvavelSimples;
#endif

// Bytes behind a candidate that decoding it may read: the next frame's header (frames are at
// most 2,881 bytes) and the VBR headers. A candidate is taken only this far from the end of the
// window, so decoding it never moves the window back and forth.
constexpr std::int64_t margemCandidato = 4096;

// The first offset from de whose byte is 0xFF, whose two next bytes pass the filter and that
// aceita takes, or -1. Bytes past the end of the file count as 0. aceita gets the offset and, when
// the window holds the margin behind it, its bytes there (nullptr otherwise).
template <class Aceita>
std::int64_t procurarQuadro(LeitorArquivo& leitor, std::int64_t de, const FiltroCabecalho& f,
                            Aceita&& aceita)
{
    const std::int64_t L = leitor.tamanho();
    while (de >= 0 && de <= L - 2) {
        std::int64_t n = 0;
        const unsigned char* w = leitor.trecho(de, n, 2 * margemCandidato);
        if (!w)
            return -1;
        const bool ultima = de + n >= L;
        // The windows overlap, so every offset is tested once with its bytes at hand, and the
        // candidates of a window are decoded without moving it.
        const std::int64_t limite = std::max<std::int64_t>(0, n - (ultima ? 2 : margemCandidato));
        std::int64_t i = 0;
        while ((i = primeiroProvavel(w, i, limite)) < limite) {
            if (f.b1(w[i + 1]) && FiltroCabecalho::b2(w[i + 2]) &&
                aceita(de + i, ultima ? nullptr : w + i))
                return de + i;
            // Near the end of the file aceita reads through the reader, which may move the window.
            if (ultima)
                w = leitor.trecho(de, n, L - de);
            ++i;
        }
        if (!ultima && limite > 0) {
            de += limite;
            continue;
        }
        // The last offsets of the file (or of a short read), one by one.
        const std::int64_t fim = std::min(de + n, L - 1);
        for (std::int64_t p = de + limite; p < fim; ++p)
            if (leitor.byte(p) == 0xFF && f.b1(leitor.byteOuZero(p + 1)) &&
                FiltroCabecalho::b2(leitor.byteOuZero(p + 2)) && aceita(p, nullptr))
                return p;
        de = de + n;
    }
    return -1;
}

// The bytes of a candidate read straight from the window, when all it may read lies there and in
// the file: the scan meets a candidate every few hundred bytes of a real stream.
class BytesNaJanela
{
public:
    BytesNaJanela(const unsigned char* base, std::int64_t origem) : m_base(base), m_origem(origem)
    {
    }
    std::uint8_t byteOuZero(std::int64_t pos) const { return m_base[pos - m_origem]; }
    bool igualSemCaixa(std::int64_t pos, const char* texto) const
    {
        const unsigned char* b = m_base + (pos - m_origem);
        for (; *texto != '\0'; ++texto, ++b)
            if ((*b >= 'a' && *b <= 'z' ? *b - 32 : *b) != static_cast<unsigned char>(*texto))
                return false;
        return true;
    }
    std::uint32_t be32(std::int64_t pos) const
    {
        const unsigned char* b = m_base + (pos - m_origem);
        return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
               (std::uint32_t(b[2]) << 8) | b[3];
    }
    std::uint16_t be16(std::int64_t pos) const
    {
        const unsigned char* b = m_base + (pos - m_origem);
        return std::uint16_t((b[0] << 8) | b[1]);
    }

private:
    const unsigned char* m_base;
    std::int64_t m_origem;
};

// What the cheap tests learn of a candidate that passes them.
struct Candidato
{
    std::uint8_t b1 = 0, b2 = 0, b3 = 0;
    std::int64_t tamanhoQuadro = 0;
    std::int64_t k = 0; // offset of a Xing header
    bool xing = false, info = false, vbri = false;
};

// Every rejection made on the header's numbers and the bytes around it, before anything is
// worked out: most candidates of a long scan end here, so it is kept small.
template <class Bytes>
inline bool testar(Bytes& leitor, std::int64_t p, bool avancado, std::int64_t L, Candidato& c)
{
    // Header bytes past the end of the file read as 0.
    const std::uint8_t b1 = leitor.byteOuZero(p + 1);
    const std::uint8_t b2 = leitor.byteOuZero(p + 2);
    const int versao = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    if (layer == 0 || (avancado && layer != 1 && layer != 2))
        return false;
    const std::int64_t tamanhoQuadro = tamanhoPeloCabecalho(b1, b2);
    if (tamanhoQuadro <= 0) // also an unusable bit rate or sampling rate
        return false;
    if (avancado && !seguidoDeQuadro(leitor, p + tamanhoQuadro, b1, b2, L))
        return false;
    const std::uint8_t b3 = leitor.byteOuZero(p + 3);
    // "Info" is the Xing header of a constant-rate stream.
    const std::int64_t k = TypeTagMpeg::offsetXing((versao & 1) == 1, (b3 >> 6) == 3);
    const bool xing = leitor.igualSemCaixa(p + k, "XING");
    const bool info = !xing && leitor.igualSemCaixa(p + k, "INFO");
    const bool vbri = !xing && !info && leitor.igualSemCaixa(p + 36, "VBRI");
    if (avancado && versao == 2 && !xing && !info && !vbri)
        return false;
    c.b1 = b1;
    c.b2 = b2;
    c.b3 = b3;
    c.tamanhoQuadro = tamanhoQuadro;
    c.k = k;
    c.xing = xing;
    c.info = info;
    c.vbri = vbri;
    return true;
}

} // namespace

bool TypeTagMpeg::confirmado(LeitorArquivo& leitor, std::int64_t p)
{
    const std::uint8_t b1 = leitor.byteOuZero(p + 1);
    const std::uint8_t b2 = leitor.byteOuZero(p + 2);
    const std::int64_t tamanhoQuadro = tamanhoPeloCabecalho(b1, b2);
    return leitor.byte(p) == 0xFF && tamanhoQuadro > 0 &&
           seguidoDeQuadro(leitor, p + tamanhoQuadro, b1, b2, leitor.tamanho());
}

int TypeTagMpeg::offsetXing(bool mpeg1, bool mono)
{
    if (mpeg1)
        return mono ? 21 : 36;
    return mono ? 13 : 21;
}

template <class Bytes>
bool TypeTagMpeg::decodificarCom(Bytes& leitor, std::int64_t p, bool avancado, std::int64_t L,
                                 std::int64_t fimAudio)
{
    Candidato c;
    if (!testar(leitor, p, avancado, L, c))
        return false;
    return aceitar<Bytes, Candidato>(leitor, p, L, fimAudio, c);
}

template <class Bytes, class Candidato>
bool TypeTagMpeg::aceitar(Bytes& leitor, std::int64_t p, std::int64_t L, std::int64_t fimAudio,
                          const Candidato& c)
{
    const std::uint8_t b1 = c.b1, b2 = c.b2, b3 = c.b3;
    const int versao = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int padding = (b2 >> 1) & 1;
    const int modo = b3 >> 6;
    const int extensao = (b3 >> 4) & 3;
    const int taxa = taxasBits[(versao & 1) + 2 * layer - 2][b2 >> 4];
    const int amostra = taxasAmostra[versao][(b2 >> 2) & 3];
    const std::int64_t tamanhoQuadro = c.tamanhoQuadro;
    const std::int64_t k = c.k;
    const bool xing = c.xing, info = c.info, vbri = c.vbri;

    // An ID3v1 block is no frame: counted in, it made one frame too many in a short file.
    const std::int64_t audio = (p < fimAudio ? fimAudio : L) - p;
    const double segundosPorQuadro = double(amostrasPorQuadro(versao, layer)) / double(amostra);

    bool valido = versao != 1;
    qint32 taxaFinal = taxa;
    std::int64_t quadros = audio / tamanhoQuadro;
    qint64 duracao = static_cast<qint64>(std::trunc((double(audio) * 8.0 / 1000.0) / taxa));
    int tipoVbr = 0; // 0 none, 1 Xing, 2 VBRI

    if (xing || info) {
        // Info's frame count gives the play time; the header's own rate stays.
        const std::uint32_t flags = leitor.be32(p + k + 4);
        if (info) {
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
    } else if (vbri) {
        tipoVbr = 2;
        const std::int64_t atraso = leitor.be16(p + 42);
        const std::int64_t N = leitor.be32(p + 46);
        quadros = leitor.be32(p + 50);
        if (valido && !mediaVbr(double(N - atraso) * 8.0 / 1000.0,
                                double(quadros) * segundosPorQuadro, taxaFinal, duracao))
            return false;
    }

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
    const std::int64_t L = leitor.tamanho();
    const std::int64_t inicio = TypeTagV2::fimDasTags(leitor);
    const std::int64_t fimAudio = TypeTagV1::fimDoAudio(leitor, inicio);
    procurarQuadro(leitor, inicio, filtro, [&](std::int64_t p, const unsigned char* bytes) {
        if (!bytes)
            return decodificarCom(leitor, p, avancado, L, fimAudio);
        // Most candidates of a long scan are rejected here, on the window's bytes.
        BytesNaJanela janela(bytes, p);
        return decodificarCom(janela, p, avancado, L, fimAudio);
    });
    return *this;
}

} // namespace Sonfeld
