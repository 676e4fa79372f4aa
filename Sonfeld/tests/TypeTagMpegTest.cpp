/*
 * Checks how TypeTagMpeg finds the first MPEG audio frame header in a file and derives bit rate,
 * frame count, duration and the header texts from it, including Xing, Info and VBRI rate headers.
 * Each case builds bytes with the Fixture helpers: Cabecalho for the header fields, quadro for a
 * frame of a chosen length, porXing and porVbri to plant a rate header. It writes them into a
 * temporary Pasta, often grows the file to a set length, and reads through ler. The advanced flag
 * adds stricter rules: a following header where the frame ends, no Layer I, and no MPEG-2 frame
 * without a Xing header. ID3v2 tags in front and tag blocks behind the audio are kept out of the
 * frame search and count.
 */
#include "Fixtures.h"

#include <Com/ErroCom.h>
#include <Sonfeld/LeitorArquivo.h>
#include <Sonfeld/TypeTagMpeg.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace Sonfeld;
using Fixture::Cabecalho;

namespace {

// MPEG-1 Layer III, 128 kbit/s, 44100 Hz, stereo.
Cabecalho padrao()
{
    return Cabecalho{};
}

// Writes the bytes, then grows the file to tamanho, so a single header can stand for a file of any
// size.
QString arquivoComTamanho(const Fixture::Pasta& pasta, const QByteArray& inicio, qint64 tamanho)
{
    const QString c = pasta.escrever("a.mp3", inicio);
    QFile f(c);
    f.resize(tamanho);
    return c;
}

// A fresh object for each read, so no earlier result can leak into the next one.
TypeTagMpeg ler(const QString& caminho, bool avancado = false)
{
    TypeTagMpeg m;
    return m.ReadMpeg(caminho, avancado);
}

// MPEG-2 Layer III 32 kbit/s 22050 Hz: frames of 104 bytes, 4000 bytes a second.
QByteArray quadros104(int n)
{
    Cabecalho h;
    h.versao = 2;
    h.indiceTaxa = 4;
    // A 104-byte MPEG-2 frame repeated n times gives 104 * n bytes of audio, which makes frame
    // counts easy to check.
    return Fixture::quadro(h, 104).repeated(n);
}

// The blocks that taggers put behind the audio.
QByteArray blocoV1Curto()
{
    return Fixture::blocoV1("t", "a", "b", "1999", "", 1, 1);
}
// An APE footer, version 2000: the size counts the items and the footer.
QByteArray rodapeApe(std::uint8_t tamanho, bool comCabecalho)
{
    // The 32-byte APE footer: the "APETAGEX" mark, version 2000 as 0x07D0 little-endian, the size
    // in its low byte, a zero item count, flags and 8 reserved bytes. Bit 31 of the flags (0x80 in
    // the last flag byte) says a 32-byte header precedes the items.
    return QByteArray("APETAGEX") + QByteArray("\xD0\x07\0\0", 4) + char(tamanho) +
           QByteArray(7, '\0') +
           (comCabecalho ? QByteArray("\0\0\0\x80", 4) : QByteArray(4, '\0')) + QByteArray(8, '\0');
}
// The text framed by LYRICSBEGIN and LYRICSEND, 28 bytes in all.
const QByteArray lyrics3v1 = "LYRICSBEGINla la laLYRICSEND";
// The six-digit size 000022 counts the 22 bytes in front of it, from LYRICSBEGIN onward, and the
// file ends with the LYRICS200 mark.
const QByteArray lyrics3v2 = "LYRICSBEGININD00002110" + QByteArray("000022LYRICS200");

} // namespace

// Frame length is 144 * 128000 / 44100 = 417.9, floored to 417, so 4,000,000 / 417 gives 9592
// whole frames. The duration is 4,000,000 * 8 / 128000 = 250 s. ModeExt is empty because the mode
// is not joint stereo.
TEST(TypeTagMpeg, ConstantRateWorkedExample)
{
    Fixture::Pasta pasta;
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, padrao().bytes(), 4'000'000));
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(m.EntetePos(), 0);
    EXPECT_EQ(m.Taille(), 4'000'000);
    EXPECT_EQ(m.Frames(), 9592); // frame length 417
    EXPECT_EQ(m.Duree(), 250);
    EXPECT_EQ(m.BitRate(), 128);
    EXPECT_EQ(m.Frequence(), 44100);
    EXPECT_EQ(m.Mpeg(), QStringLiteral("1.0"));
    EXPECT_EQ(m.Layer(), QStringLiteral("III"));
    EXPECT_EQ(m.Mode(), QStringLiteral("Stereo"));
    EXPECT_EQ(m.ModeExt(), QString());
    EXPECT_EQ(m.Emphasis(), QStringLiteral("Aucun"));
    EXPECT_EQ(m.Vbr(), QString());
    EXPECT_FALSE(m.CRC());
}

// Flags 3 mean both the frame count and the byte count are present. The frame count replaces the
// one derived from the file length, while Frequence still comes from the frame header.
TEST(TypeTagMpeg, XingWorkedExample)
{
    Fixture::Pasta pasta;
    QByteArray q = Fixture::quadro(padrao());
    Fixture::porXing(q, 36, 3, 10000, 5'000'000);
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 4'000'000));
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(m.Vbr(), QStringLiteral("VBR"));
    EXPECT_EQ(m.Frames(), 10000);
    // 10000 frames of 1152 samples at 44100 Hz: 261.2 s; 40000 kbit over them: 153 kbit/s.
    EXPECT_EQ(m.BitRate(), 153);
    EXPECT_EQ(m.Duree(), 261);
    EXPECT_EQ(m.Frequence(), 44100);
}

// ReadMpeg leaves its result in the object and returns an equal copy. A second read with a new
// object gives the same, so nothing carries over between reads.
TEST(TypeTagMpeg, ResultStaysInTheObjectAndRepeats)
{
    Fixture::Pasta pasta;
    const QString c = arquivoComTamanho(pasta, padrao().bytes(), 100'000);
    TypeTagMpeg m;
    const TypeTagMpeg r = m.ReadMpeg(c);
    EXPECT_EQ(m, r);
    EXPECT_EQ(ler(c), r);
}

// Flags 1 carry only the frame count, so the byte count 123 is not used. The 5,000,000-byte file
// length takes its place, giving the same 153 kbit/s and 261 s as the full header.
TEST(TypeTagMpeg, XingWithoutByteCountUsesFileLength)
{
    Fixture::Pasta pasta;
    QByteArray q = Fixture::quadro(padrao());
    Fixture::porXing(q, 36, 1, 10000, 123);
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 5'000'000));
    EXPECT_EQ(m.BitRate(), 153);
    EXPECT_EQ(m.Duree(), 261);
}

struct CasoOffset
{
    int versao;
    int modo;
    int offset;
};

// Lets gtest print a failing case by its fields instead of raw bytes.
void PrintTo(const CasoOffset& c, std::ostream* os)
{
    *os << "version " << c.versao << " mode " << c.modo << " offset " << c.offset;
}

class OffsetXing : public testing::TestWithParam<CasoOffset>
{
};

// The Xing mark sits after the side information, whose size depends on version and channel mode:
// 36 for MPEG-1 stereo, 21 for MPEG-1 mono or MPEG-2/2.5 stereo, 13 for MPEG-2/2.5 mono. The mark
// is planted at all three places, but only the matching one may yield VBR, while the frame itself
// is always found at 0.
TEST_P(OffsetXing, HeaderFoundOnlyAtItsOffset)
{
    const CasoOffset c = GetParam();
    Cabecalho h;
    h.versao = c.versao;
    h.modo = c.modo;
    h.indiceTaxa = 8;
    for (int onde : {13, 21, 36}) {
        Fixture::Pasta pasta;
        QByteArray q = Fixture::quadro(h, 600);
        Fixture::porXing(q, onde, 3, 10000, 5'000'000);
        const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 4'000'000));
        EXPECT_EQ(m.Vbr() == QStringLiteral("VBR"), onde == c.offset)
            << "version " << c.versao << " mode " << c.modo << " at " << onde;
        EXPECT_EQ(m.EntetePos(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(TypeTagMpeg, OffsetXing,
                         testing::Values(CasoOffset{3, 0, 36}, CasoOffset{3, 1, 36},
                                         CasoOffset{3, 2, 36}, CasoOffset{3, 3, 21},
                                         CasoOffset{2, 0, 21}, CasoOffset{2, 1, 21},
                                         CasoOffset{2, 3, 13}, CasoOffset{0, 0, 21},
                                         CasoOffset{0, 3, 13}));

// The four-letter mark is matched regardless of case but letter for letter. "Info" in any case is
// not VBR, so the header's 128 kbit/s stays.
TEST(TypeTagMpeg, XingTagIsCaseInsensitiveButExact)
{
    for (const auto& [marca, vbr] : std::vector<std::pair<QByteArray, bool>>{
             {"xing", true}, {"XiNg", true}, {"Xinf", false}, {"Info", false}, {"INFO", false}}) {
        Fixture::Pasta pasta;
        QByteArray q = Fixture::quadro(padrao());
        Fixture::porXing(q, 36, 3, 10000, 5'000'000, marca);
        const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 4'000'000));
        EXPECT_EQ(m.Vbr() == QStringLiteral("VBR"), vbr) << marca.constData();
        EXPECT_EQ(m.BitRate(), vbr ? 153 : 128) << marca.constData();
    }
}

// Flags 2 give a byte count without a frame count. Vbr still says "VBR", but Valid is false and
// the figures stay those of the constant-rate formula (9592 frames, 128, 250).
TEST(TypeTagMpeg, XingWithoutFrameCountKeepsConstantFigures)
{
    Fixture::Pasta pasta;
    QByteArray q = Fixture::quadro(padrao());
    Fixture::porXing(q, 36, 2, 10000, 5'000'000);
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 4'000'000));
    EXPECT_EQ(m.EntetePos(), 0);
    EXPECT_FALSE(m.Valid());
    EXPECT_EQ(m.Vbr(), QStringLiteral("VBR"));
    EXPECT_EQ(m.Frames(), 9592);
    EXPECT_EQ(m.BitRate(), 128);
    EXPECT_EQ(m.Duree(), 250);
}

// With 0 or 1 frames the Xing frame itself is dropped, and the scan takes the plain header that
// follows at 417, so Vbr is empty.
TEST(TypeTagMpeg, XingFrameCountWithoutPlayTimeOrWithAnImpossibleRateRejectsTheFrame)
{
    // 0 frames give no play time; 1 frame of 26 ms for 5 MB an average above 16 bits.
    for (std::uint32_t quadros : {0u, 1u}) {
        Fixture::Pasta pasta;
        QByteArray q = Fixture::quadro(padrao());
        Fixture::porXing(q, 36, 3, quadros, 5'000'000);
        const QByteArray segundo = padrao().bytes();
        const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q + segundo, 1'000'000));
        EXPECT_EQ(m.EntetePos(), 417) << quadros;
        EXPECT_TRUE(m.Valid());
        EXPECT_EQ(m.Vbr(), QString());
    }
    // 75 frames over 100,000 bytes average 408 kbit/s, above any rate a header can carry, yet well
    // under the limit that rejects the one-frame case, so the frame at 0 is kept.
    Fixture::Pasta pasta;
    QByteArray q = Fixture::quadro(padrao());
    Fixture::porXing(q, 36, 3, 75, 100'000);
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 1'000'000));
    EXPECT_EQ(m.EntetePos(), 0);
    EXPECT_EQ(m.BitRate(), 408); // 800 kbit over 75 * 1152 / 44100 = 1.96 s
    EXPECT_EQ(m.Duree(), 1);
}

// The results are cut, not rounded: 8000 kbit over 100.3 s is 79.8 and gives 79, and 100.3 s gives
// 100. The lowercase "vbri" mark is accepted.
TEST(TypeTagMpeg, VbriHeader)
{
    Fixture::Pasta pasta;
    QByteArray q = Fixture::quadro(padrao());
    // (bytes - delay) * 8 / 1000 = 8000 kbit over 3838 * 1152 / 44100 = 100.3 s.
    Fixture::porVbri(q, 576, 1'000'576, 3838, "vbri");
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, q, 2'000'000));
    EXPECT_TRUE(m.Valid());
    EXPECT_EQ(m.Vbr(), QStringLiteral("VBRI"));
    EXPECT_EQ(m.Frames(), 3838);
    EXPECT_EQ(m.BitRate(), 79);
    EXPECT_EQ(m.Duree(), 100);
}

// One mono MPEG-1 frame carries both a Xing mark at 21 and a VBRI header. The result reads "VBR",
// so Xing is tried first.
TEST(TypeTagMpeg, XingIsLookedForBeforeVbri)
{
    Fixture::Pasta pasta;
    Cabecalho mono = padrao();
    mono.modo = 3;
    QByteArray q = Fixture::quadro(mono);
    Fixture::porXing(q, 21, 3, 10000, 5'000'000);
    Fixture::porVbri(q, 0, 1'000'000, 3838);
    EXPECT_EQ(ler(arquivoComTamanho(pasta, q, 4'000'000)).Vbr(), QStringLiteral("VBR"));
}

struct CasoRejeicao
{
    const char* nome;
    Cabecalho cabecalho;
    bool avancado;
};

void PrintTo(const CasoRejeicao& c, std::ostream* os)
{
    *os << c.nome;
}

class Rejeicao : public testing::TestWithParam<CasoRejeicao>
{
};

// The variant frame at 0 is cut to 100 bytes and must be passed over. The scan has to reach the
// good MPEG-1 frame at 100, which is followed by a frame and one more header, so it passes the
// advanced rules too.
TEST_P(Rejeicao, ScanGoesOnBehindTheRejectedHeader)
{
    const CasoRejeicao& c = GetParam();
    Fixture::Pasta pasta;
    // The accepted frame is followed by another, as the advanced rules want.
    const QByteArray dados =
        Fixture::quadro(c.cabecalho, 100) + Fixture::quadro(padrao()) + padrao().bytes();
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, dados, 50'000), c.avancado);
    EXPECT_TRUE(m.Valid()) << c.nome;
    EXPECT_EQ(m.EntetePos(), 100) << c.nome;
    EXPECT_EQ(m.Mpeg(), QStringLiteral("1.0")) << c.nome;
}

// Builds a default header changed by one function. The captureless lambdas in the table convert to
// this pointer.
Cabecalho com(void (*muda)(Cabecalho&))
{
    Cabecalho h;
    muda(h);
    return h;
}

// Header fields per the MPEG standard: bit-rate index 0 is free and 15 forbidden, sample-rate
// index 3 and version 1 are reserved, layer field 0 is reserved and 3 is Layer I. The name
// generator returns the row index because gtest does not accept the spaces in the names.
INSTANTIATE_TEST_SUITE_P(
    TypeTagMpeg, Rejeicao,
    testing::Values(
        CasoRejeicao{"free bit rate", com([](Cabecalho& h) { h.indiceTaxa = 0; }), false},
        CasoRejeicao{"forbidden bit rate", com([](Cabecalho& h) { h.indiceTaxa = 15; }), false},
        CasoRejeicao{"reserved sample rate", com([](Cabecalho& h) { h.indiceAmostra = 3; }), false},
        CasoRejeicao{"reserved version", com([](Cabecalho& h) { h.versao = 1; }), false},
        CasoRejeicao{"reserved layer", com([](Cabecalho& h) { h.layer = 0; }), false},
        CasoRejeicao{"layer I when advanced", com([](Cabecalho& h) { h.layer = 3; }), true},
        CasoRejeicao{"MPEG-2 without VBR header when advanced",
                     com([](Cabecalho& h) { h.versao = 2; }), true}),
    [](const testing::TestParamInfo<CasoRejeicao>& i) { return std::to_string(i.index); });

TEST(TypeTagMpeg, AdvancedRulesDoNotApplyByDefault)
{
    for (auto muda : {+[](Cabecalho& h) { h.layer = 3; }, +[](Cabecalho& h) { h.versao = 2; }}) {
        Fixture::Pasta pasta;
        const TypeTagMpeg m =
            ler(arquivoComTamanho(pasta, Fixture::quadro(com(muda), 100), 50'000));
        EXPECT_EQ(m.EntetePos(), 0);
        EXPECT_TRUE(m.Valid());
    }
}

// MPEG-2 passes the advanced rules here because a Xing header sits at 21, its stereo offset. MPEG
// 2.5 (version field 0) passes without one, at 11025 Hz, with a frame of 72 * 64000 / 11025 =
// 417.9, so 417.
TEST(TypeTagMpeg, AdvancedAcceptsMpeg2WithXingAndMpeg25)
{
    Fixture::Pasta pasta;
    Cabecalho h;
    h.versao = 2;
    h.indiceTaxa = 8;
    QByteArray q = Fixture::quadro(h, 208); // 72 * 64000 / 22050
    Fixture::porXing(q, 21, 3, 10000, 5'000'000);
    TypeTagMpeg m = ler(arquivoComTamanho(pasta, q + h.bytes(), 4'000'000), true);
    EXPECT_EQ(m.EntetePos(), 0);
    EXPECT_EQ(m.Mpeg(), QStringLiteral("2.0"));
    EXPECT_EQ(m.Frequence(), 22050);

    h.versao = 0;
    m = ler(arquivoComTamanho(pasta, Fixture::quadro(h, 417) + h.bytes(), 4'000'000), true);
    EXPECT_EQ(m.EntetePos(), 0);
    EXPECT_EQ(m.Mpeg(), QStringLiteral("2.5"));
    EXPECT_EQ(m.Frequence(), 11025);
}

TEST(TypeTagMpeg, FrameLengthByLayerAndVersion)
{
    struct Caso
    {
        int versao, layer, indiceTaxa, indiceAmostra;
        bool padding;
        int taxa, frequencia;
        qint64 tamanhoQuadro;
    };
    const Caso casos[] = {
        {3, 3, 1, 2, false, 32, 32000, 48},     // Layer I: (12 + 0) * 4
        {3, 3, 1, 2, true, 32, 32000, 52},      // Layer I padding adds one slot of 4
        {3, 2, 14, 1, false, 384, 48000, 1152}, // Layer II
        {3, 1, 9, 0, false, 128, 44100, 417},   // MPEG-1 Layer III: 1152 samples
        {2, 1, 8, 0, false, 64, 22050, 208},    // MPEG-2 Layer III: 576 samples
        {2, 1, 8, 0, true, 64, 22050, 209},
        {2, 2, 8, 0, false, 64, 22050, 417},   // MPEG-2 Layer II keeps 1152
        {2, 3, 14, 1, false, 256, 24000, 512}, // MPEG-2 Layer I row
        {0, 1, 14, 2, false, 160, 8000, 1440}, // MPEG 2.5 Layer III: 576 samples
    };
    for (const Caso& c : casos) {
        Cabecalho h;
        h.versao = c.versao;
        h.layer = c.layer;
        h.indiceTaxa = c.indiceTaxa;
        h.indiceAmostra = c.indiceAmostra;
        h.padding = c.padding;
        Fixture::Pasta pasta;
        // 1000.5 frames' worth of bytes must floor to exactly 1000. A frame length one byte off
        // would show: 417,208 bytes over 418 gives 998 and over 416 gives 1002.
        const qint64 L = c.tamanhoQuadro * 1000 + c.tamanhoQuadro / 2;
        const TypeTagMpeg m = ler(arquivoComTamanho(pasta, h.bytes(), L));
        EXPECT_EQ(m.BitRate(), c.taxa);
        EXPECT_EQ(m.Frequence(), c.frequencia);
        EXPECT_EQ(m.Frames(), 1000) << c.versao << c.layer << c.padding;
        EXPECT_EQ(m.Padded(), c.padding);
    }
}

TEST(TypeTagMpeg, HeaderBitsAndTexts)
{
    struct Caso
    {
        int layer, modo, extensao, enfase;
        const char *mode, *modeExt, *emphasis;
    };
    const Caso casos[] = {
        {2, 1, 2, 1, "Joint Stereo", "Bands 12 to 31", "50/15 ms"},
        {3, 1, 0, 2, "Joint Stereo", "Bands 4 to 31", "Réservé"},
        {1, 1, 3, 3, "Joint Stereo", "Stereo : ON - MS Stereo : ON", "CCIT J.17"},
        {1, 1, 2, 0, "Joint Stereo", "Stereo : OFF - MS Stereo : ON", "Aucun"},
        {1, 1, 1, 0, "Joint Stereo", "Stereo : ON - MS Stereo : OFF", "Aucun"},
        {2, 2, 2, 0, "Double Cha", "", "Aucun"},
        {2, 0, 2, 0, "Stereo", "", "Aucun"},
        {1, 3, 3, 0, "Mono", "", "Aucun"},
    };
    for (const Caso& c : casos) {
        Cabecalho h;
        h.layer = c.layer;
        h.modo = c.modo;
        h.extensao = c.extensao;
        h.enfase = c.enfase;
        Fixture::Pasta pasta;
        const TypeTagMpeg m = ler(arquivoComTamanho(pasta, h.bytes(), 10'000));
        EXPECT_EQ(m.Mode(), QString::fromUtf8(c.mode));
        EXPECT_EQ(m.ModeExt(), QString::fromUtf8(c.modeExt));
        EXPECT_EQ(m.Emphasis(), QString::fromUtf8(c.emphasis));
    }
    Cabecalho h;
    h.semCrc = false;
    h.privado = h.copyright = h.original = true;
    Fixture::Pasta pasta;
    const TypeTagMpeg m = ler(arquivoComTamanho(pasta, h.bytes(), 10'000));
    EXPECT_TRUE(m.CRC());
    EXPECT_TRUE(m.PrivateBit());
    EXPECT_TRUE(m.Copyright());
    EXPECT_TRUE(m.Original());
    EXPECT_FALSE(m.Padded());
}

// None of these inputs holds a header that passes, from an empty file to a long run of 0xFF
// followed by one zero. The whole object must then equal a default one.
TEST(TypeTagMpeg, NoCandidateLeavesEverythingReset)
{
    const QByteArray sem[] = {QByteArray(), QByteArray("\x00\x01\xFF\x00\x02", 5),
                              QByteArray("abc\xFF", 4),
                              QByteArray("\xFF\xFB", 2), // header cut after b1: b2 reads 0
                              QByteArray(1000, '\xFF') + QByteArray(1, '\0')};
    for (const QByteArray& d : sem) {
        Fixture::Pasta pasta;
        const TypeTagMpeg m = ler(pasta.escrever("x.mp3", d));
        EXPECT_EQ(m, TypeTagMpeg()) << d.toHex().constData();
    }
}

TEST(TypeTagMpeg, Id3v2TagsAreSkippedBeforeTheScan)
{
    // A legal-looking pair inside a picture, and a UTF-16 byte-order mark (FF FE: version
    // field 3, layer field 3 with a legal b2) must not be taken for the first frame.
    Cabecalho mono64;
    mono64.indiceTaxa = 5;
    mono64.modo = 3;
    const QByteArray apic = Fixture::quadroV23("APIC", QByteArray("\0image/jpeg\0\x03\0", 14) +
                                                           padrao().bytes() + QByteArray(20, 'j'));
    const QByteArray utf16 = Fixture::quadroV23("TIT2", QByteArray("\x01\xFF\xFE\x41\x00", 5));
    const QByteArray v24 = QByteArray("ID3\x04\x00\x10\x00\x00\x00\x05", 10) +
                           QByteArray("\xFF\xFE\x90\x00\x00", 5) + QByteArray("3DI", 3) +
                           QByteArray(7, '\0'); // v2.4 with a footer
    for (const QByteArray& tags :
         {Fixture::tagV2(3, apic), Fixture::tagV2(3, utf16, 40), v24,
          Fixture::tagV2(3, utf16) + Fixture::tagV2(2, QByteArray("\xFF\xFA\x90\x00", 4))}) {
        Fixture::Pasta pasta;
        // Mono 64 kbit/s at 44100 Hz gives 144 * 64000 / 44100 = 208.97, so a 208-byte frame. The
        // extra header behind it satisfies the advanced rules.
        const TypeTagMpeg m = ler(
            arquivoComTamanho(pasta, tags + Fixture::quadro(mono64, 208) + mono64.bytes(), 50'000),
            true);
        // The frame must be found right after the tags, so the scan starts past each tag's
        // declared size: 40 padding bytes, the 10-byte v2.4 footer flagged by 0x10, and a second
        // tag following the first.
        EXPECT_EQ(m.EntetePos(), tags.size()) << tags.toHex().constData();
        EXPECT_EQ(m.BitRate(), 64);
        EXPECT_EQ(m.Mode(), QStringLiteral("Mono"));
        EXPECT_EQ(m.Layer(), QStringLiteral("III"));
    }
}

// Under the advanced rules a frame counts only if its end holds another header, the end of the
// file, or an ID3v1 block. A frame longer than the rest of the file, zeros, or a header with
// another sample rate make it fail. In the last row the cut frame at 0 ends inside q, so the frame
// at 100 is taken. Without the advanced rules every row is valid.
TEST(TypeTagMpeg, AdvancedRulesWantTheNextFrameWhereTheFrameEnds)
{
    Fixture::Pasta pasta;
    const QByteArray q = Fixture::quadro(padrao());
    Cabecalho outro = padrao();
    outro.indiceAmostra = 1; // another sample rate: another stream
    struct Caso
    {
        QByteArray dados;
        qint64 tamanho;
        qint64 pos; // -1: nothing accepted
    };
    const Caso casos[] = {
        {q + padrao().bytes(), 50'000, 0},
        {q, 417, 0},  // the stream ends with it
        {q, 416, -1}, // a frame longer than what is left
        {q + Fixture::blocoV1("t", "a", "b", "", "", 1, 1), 417 + 128, 0},
        {q + outro.bytes(), 50'000, -1},
        {q + QByteArray(4, '\0'), 50'000, -1},
        {Fixture::quadro(padrao(), 100) + q + padrao().bytes(), 50'000, 100},
    };
    for (const Caso& c : casos) {
        const QString arq = arquivoComTamanho(pasta, c.dados, c.tamanho);
        const TypeTagMpeg m = ler(arq, true);
        EXPECT_EQ(m.Valid() ? m.EntetePos() : -1, c.pos) << c.dados.left(8).toHex().constData();
        EXPECT_TRUE(ler(arq, false).Valid());
    }
}

// An "Info" mark at 13, the MPEG-2 mono offset, is not reported as VBR. Both modes accept the
// frame with the header's 64 kbit/s.
TEST(TypeTagMpeg, InfoHeaderMarksAConstantRateStream)
{
    // MPEG-2 Layer III 64 kbit/s 22050 Hz mono, as encoders write a constant-rate file.
    Cabecalho h;
    h.versao = 2;
    h.indiceTaxa = 8;
    h.modo = 3;
    QByteArray q = Fixture::quadro(h, 208);
    Fixture::porXing(q, 13, 3, 500, 208 * 500, "Info");
    Fixture::Pasta pasta;
    const QString arq = arquivoComTamanho(pasta, q + h.bytes(), 208 * 500);
    for (bool avancado : {false, true}) {
        const TypeTagMpeg m = ler(arq, avancado);
        EXPECT_TRUE(m.Valid());
        EXPECT_EQ(m.EntetePos(), 0);
        EXPECT_EQ(m.Vbr(), QString());
        EXPECT_EQ(m.BitRate(), 64);
        EXPECT_EQ(m.Frames(), 500);
        EXPECT_EQ(m.Duree(), 13); // 500 * 576 / 22050 = 13.06 s
    }
}

// The blocks that taggers put behind the audio are no frames.
TEST(TypeTagMpeg, FrameCountLeavesTheTagsAtTheEndOut)
{
    // 117 frames of 104 bytes are 12,168 bytes. Whatever blocks follow, Frames stays 117 while
    // Taille still counts the whole file.
    const QByteArray audio = quadros104(117);
    const QByteArray v1 = blocoV1Curto();
    // A header in front, 16 bytes of items, the footer.
    const QByteArray apeInteiro = QByteArray(32, 'h') + QByteArray(16, 'i') + rodapeApe(0x30, true);
    struct Caso
    {
        const char* nome;
        QByteArray fim;
    };
    const Caso casos[] = {
        {"nothing", {}},
        {"ID3v1", v1},
        {"APE and ID3v1", apeInteiro + v1},
        {"Lyrics3 v2 and ID3v1", lyrics3v2 + v1},
        {"Lyrics3 v2, APE and ID3v1", lyrics3v2 + apeInteiro + v1},
        {"APE, Lyrics3 v2 and ID3v1", apeInteiro + lyrics3v2 + v1},
        {"APE, Lyrics3 v1 and ID3v1", apeInteiro + lyrics3v1 + v1},
        {"APE only", apeInteiro},
        {"Lyrics3 v1 and ID3v1", lyrics3v1 + v1},
    };
    Fixture::Pasta pasta;
    for (const Caso& c : casos) {
        const QString arq = pasta.escrever("a.mp3", audio + c.fim);
        const TypeTagMpeg m = ler(arq);
        EXPECT_TRUE(m.Valid()) << c.nome;
        EXPECT_EQ(m.Taille(), audio.size() + c.fim.size()) << c.nome;
        EXPECT_EQ(m.Frames(), 117) << c.nome;
        EXPECT_EQ(m.Duree(), 3) << c.nome; // 12168 bytes at 4000 bytes a second
    }
}

// Taggers write one block of each kind, but a broken or hostile file may chain thousands: the walk
// over them must cost about one reading of the tail, not one per block.
TEST(TypeTagMpeg, ChainedBlocksAtTheEndAreReadAboutOnce)
{
    const QByteArray audio = quadros104(40);
    const QByteArray ape = rodapeApe(0x20, false); // the footer alone
    struct Caso
    {
        const char* nome;
        QByteArray bloco;
    };
    const Caso casos[] = {
        {"Lyrics3 v1", lyrics3v1},
        {"Lyrics3 v2", lyrics3v2},
        {"APE", ape},
        {"the three in turn", lyrics3v1 + ape + lyrics3v2},
    };
    Fixture::Pasta pasta;
    for (const Caso& c : casos) {
        for (const bool comV1 : {false, true}) {
            // 3000 stacked copies, with or without ID3v1 at the very end. Every copy has to be
            // peeled off for Frames to be 40.
            const QByteArray dados =
                audio + c.bloco.repeated(3000) + (comV1 ? blocoV1Curto() : QByteArray());
            LeitorArquivo leitor;
            leitor.abrir(pasta.escrever("a.mp3", dados));
            TypeTagMpeg m;
            m.ReadMpeg(leitor);
            EXPECT_TRUE(m.Valid()) << c.nome << comV1;
            EXPECT_EQ(m.Taille(), dados.size()) << c.nome << comV1;
            EXPECT_EQ(m.Frames(), 40) << c.nome << comV1;
            // The tail walked back once, the frames found from the front.
            EXPECT_LE(leitor.bytesLidos(), 2 * dados.size() + 64 * 1024) << c.nome << comV1;
        }
    }
}

// A missing file raises error 53, and reading does not create it.
TEST(TypeTagMpeg, MissingFileIsAnErrorAndIsNotCreated)
{
    Fixture::Pasta pasta;
    const QString c = pasta.caminho("nao.mp3");
    try {
        ler(c);
        FAIL() << "no error";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 53);
    }
    EXPECT_FALSE(QFile::exists(c));
}
