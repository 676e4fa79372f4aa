/*
 * Writes small MP3 files into a temporary folder and checks three things: what GetMP3Info reads
 * from the first MPEG header and an optional Xing header, the step helpers behind VBR lengths, and
 * what LeituraRapida::ler reads from ID3v2 and ID3v1 tags. Files are built with the Fixture
 * helpers. arquivoComTamanho pads a file with zeros to a chosen size, so sizes and durations come
 * out as round numbers. A header counts only where a following frame confirms it, so most inputs
 * are whole streams made by fluxo.
 */
#include "Fixtures.h"

#include <Com/ErroCom.h>
#include <Sonfeld/LeituraRapida.h>
#include <Sonfeld/ModMusic.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace Sonfeld;
using Fixture::quadroV22;
using Fixture::quadroV23;

namespace {

QString arquivoComTamanho(const Fixture::Pasta& pasta, const QByteArray& inicio, qint64 tamanho)
{
    const QString c = pasta.escrever("a.mp3", inicio);
    QFile f(c);
    // QFile::resize fills the added space with zeros, so a 4,000,000-byte file needs only a few
    // hundred bytes written.
    f.resize(tamanho);
    return c;
}

MP3Info info(const QString& caminho)
{
    MP3Info i;
    GetMP3Info(caminho, i);
    return i;
}

LeituraRapida ler(const QString& caminho)
{
    LeituraRapida r;
    LeituraRapida::ler(caminho, r);
    return r;
}

QByteArray texto(const QByteArray& t)
{
    // The leading zero is the ID3v2 encoding byte for ISO-8859-1 text.
    return QByteArray(1, '\0') + t;
}

const QByteArray mpeg1 = QByteArray("\xFF\xFB\x90\x64", 4); // 128 kbit/s, 44100 Hz, joint stereo

// Frames of the given length with this header, the first frame's bytes behind it: a header is
// taken only where the next frame's header confirms it.
QByteArray fluxo(const QByteArray& cabecalho, int tamanho, int quadros = 2,
                 const QByteArray& primeiro = {})
{
    // Each frame is the header followed by zeros up to tamanho. primeiro overwrites the same
    // number of bytes just behind the first header, so the total stays quadros × tamanho.
    QByteArray q = cabecalho + QByteArray(tamanho - cabecalho.size(), '\0');
    QByteArray r = q.repeated(quadros);
    r.replace(cabecalho.size(), primeiro.size(), primeiro);
    return r;
}

// Two 417-byte frames: 144 × 128000 / 44100 rounded down is 417, so the second header sits exactly
// where the first frame ends.
const QByteArray audioMpeg1 = fluxo(mpeg1, 417);

} // namespace

TEST(QuickMpeg, WorkedExamples)
{
    Fixture::Pasta pasta;
    // At a constant bit rate, 4,000,000 bytes × 8 / 128,000 bit/s = 250 seconds.
    MP3Info i = info(arquivoComTamanho(pasta, audioMpeg1, 4'000'000));
    EXPECT_EQ(i.Mpeg, QStringLiteral("MPEG 1.0"));
    EXPECT_EQ(i.Layer, QStringLiteral("layer 3"));
    EXPECT_FALSE(i.CRC);
    EXPECT_EQ(i.Frequency, QStringLiteral("44100 Hz"));
    EXPECT_EQ(i.BitRate, QStringLiteral("128Kbit"));
    EXPECT_EQ(i.Length, QStringLiteral("250"));
    EXPECT_EQ(i.Channels, QStringLiteral(" Joint Stereo"));
    EXPECT_FALSE(i.Copyright);
    EXPECT_TRUE(i.Original);
    EXPECT_EQ(i.Emphasis, QStringLiteral(" None"));
    EXPECT_EQ(i.Size, QStringLiteral("4000000"));

    QByteArray q = mpeg1 + QByteArray(413, '\0');
    // Flags 3 mark the frame and byte counts as present; the expected rate fits 5,000,000 × 8 /
    // 260 s / 1000 = 153, truncated.
    Fixture::porXing(q, 36, 3, 10000, 1);
    i = info(arquivoComTamanho(pasta, q + mpeg1, 5'000'000));
    EXPECT_EQ(i.BitRate, QStringLiteral("153 Kbit (VBR)"));
    EXPECT_EQ(i.Length, QStringLiteral("260"));
}

TEST(QuickMpeg, HeaderCases)
{
    struct Caso
    {
        QByteArray cabecalho;
        int tamanhoQuadro;
        const char *mpeg, *layer, *frequencia, *taxa;
    };
    const Caso casos[] = {
        {QByteArray("\xFF\xFD\xE0\x00", 4), 1253, "MPEG 1.0", "layer 2", "44100 Hz", "320Kbit"},
        {QByteArray("\xFF\xFF\x10\x00", 4), 32, "MPEG 1.0", "layer 1", "44100 Hz", "32Kbit"},
        {QByteArray("\xFF\xF3\x84\x00", 4), 192, "MPEG 2.0", "layer 3", "24000 Hz", "64Kbit"},
        {QByteArray("\xFF\xF5\xE8\x00", 4), 1440, "MPEG 2.0", "layer 2", "16000 Hz", "160Kbit"},
        {QByteArray("\xFF\xF7\x50\x00", 4), 172, "MPEG 2.0", "layer 1", "22050 Hz", "40Kbit"},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const MP3Info i =
            info(arquivoComTamanho(pasta, fluxo(c.cabecalho, c.tamanhoQuadro), 100'000));
        EXPECT_EQ(i.Mpeg, QString::fromLatin1(c.mpeg)) << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.Layer, QString::fromLatin1(c.layer)) << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.Frequency, QString::fromLatin1(c.frequencia))
            << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.BitRate, QString::fromLatin1(c.taxa)) << c.cabecalho.toHex().constData();
    }
}

// A header whose frame length cannot be worked out (free format, a forbidden bit rate, the
// reserved sample rate) has no next frame to confirm it: it is no header, however often repeated.
TEST(QuickMpeg, HeadersWithoutAFrameLengthAreNotTaken)
{
    for (const QByteArray& cabecalho :
         {QByteArray("\xFF\xFF\x00\x00", 4), QByteArray("\xFF\xF3\x00\x00", 4),
          QByteArray("\xFF\xFB\x9C\x00", 4), QByteArray("\xFF\xF5\xF8\x00", 4)}) {
        Fixture::Pasta pasta;
        MP3Info i;
        // Presetting Layer shows whether the reader left the header fields untouched; Size is
        // filled in either way.
        i.Layer = QStringLiteral("kept");
        // 1000 back-to-back copies of the header give the next-frame check nothing valid to land
        // on.
        GetMP3Info(arquivoComTamanho(pasta, cabecalho.repeated(1000), 10'000), i);
        EXPECT_EQ(i.Layer, QStringLiteral("kept")) << cabecalho.toHex().constData();
        EXPECT_EQ(i.Size, QStringLiteral("10000"));
    }
}

// An MPEG 2.5 stream, which this reader never takes, whose frames hold 0xFF pairs that look
// like MPEG-1 Layer I headers; the first of them was taken for "MPEG 1.0 layer 1 32000 Hz".
TEST(QuickMpeg, FalseHeaderInsideTheAudioIsNotTaken)
{
    const QByteArray mpeg25 = QByteArray("\xFF\xE3\x18\xC0", 4); // 8 kbit/s, 8000 Hz: 72 bytes
    const QByteArray falsos = QByteArray("\x11\xFF\xFF\x08\x00\x22\xFF\xFE\x18\x00\x33", 11);
    Fixture::Pasta pasta;
    MP3Info i;
    // 200 frames of 72 bytes give the 14400 size; the false pairs sit just inside the first frame.
    GetMP3Info(pasta.escrever("a.mp3", fluxo(mpeg25, 72, 200, falsos)), i);
    EXPECT_EQ(i.Mpeg, QString());
    EXPECT_EQ(i.Layer, QString());
    EXPECT_EQ(i.Frequency, QString());
    EXPECT_EQ(i.Size, QStringLiteral("14400"));

    // Behind a false header, the stream's first real one is found.
    const QByteArray mpeg2 = QByteArray("\xFF\xF3\x84\xC0", 4); // 64 kbit/s, 24000 Hz: 192 bytes
    GetMP3Info(pasta.escrever("b.mp3", falsos + fluxo(mpeg2, 192, 20)), i);
    EXPECT_EQ(i.Mpeg, QStringLiteral("MPEG 2.0"));
    EXPECT_EQ(i.Frequency, QStringLiteral("24000 Hz"));
    EXPECT_EQ(i.Channels, QStringLiteral(" Mono"));

    // A frame that would end past the end of the file is none; one that ends with the file, or
    // at an ID3v1 block, is.
    for (const auto& [dados, achado] :
         {std::pair{mpeg2 + QByteArray(100, '\0'), false}, std::pair{fluxo(mpeg2, 192, 1), true},
          std::pair{fluxo(mpeg2, 192, 1) + Fixture::blocoV1("t", "a", "b", "", "", 1, 1), true}}) {
        // mpeg2 plus 100 zeros is 104 bytes, short of the 192-byte frame. A fresh MP3Info each
        // round keeps results apart.
        MP3Info j;
        GetMP3Info(pasta.escrever("c.mp3", dados), j);
        EXPECT_EQ(j.Mpeg.isEmpty(), !achado) << dados.size();
    }
}

TEST(QuickMpeg, FirstBytes)
{
    // Only 0xF2..0xF7 and 0xFA..0xFF follow the 0xFF byte; MPEG 2.5 (0xE2) is never found.
    struct Caso
    {
        QByteArray inicio;
        qint64 posicao; // -1: no header
    };
    // In the first three starts, the second byte of the 0xFF pair lies outside the accepted set,
    // so that header is skipped and the one at byte 4 is taken. 0xF2 starts a stream that is taken
    // at byte 0.
    const Caso casos[] = {
        {QByteArray("\xFF\xE3\x90\x00", 4) + audioMpeg1, 4},
        {QByteArray("\xFF\xF8\x90\x00", 4) + audioMpeg1, 4},
        {QByteArray("\xFF\xF1\x90\x00", 4) + audioMpeg1, 4},
        {fluxo(QByteArray("\xFF\xF2\x90\x00", 4), 261), 0},
        {QByteArray(4095, '\0') + audioMpeg1, -1}, // beyond the first 4096 bytes
        {QByteArray(100, '\0') + "\xFF", -1},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        MP3Info i;
        i.Layer = QStringLiteral("kept");
        GetMP3Info(arquivoComTamanho(pasta, c.inicio, 10'000), i);
        // Only the sign of posicao is checked: whether any header was taken, not where.
        EXPECT_EQ(i.Layer == QStringLiteral("kept"), c.posicao < 0)
            << c.inicio.left(8).toHex().constData();
        EXPECT_EQ(i.Size, QStringLiteral("10000"));
    }
}

TEST(QuickMpeg, Id3v2TagIsSkippedAndSearchStartsBehindIt)
{
    // A byte-order mark FF FE inside the tag looked like an MPEG-1 Layer I header.
    const QByteArray utf16 = quadroV23("TIT2", QByteArray("\x01\xFF\xFE\x41\x00", 5));
    // The tag is 10 + 15 + 5000 = 5025 bytes long, so the audio lies past the first 4096 bytes and
    // is found only if the search starts after the tag.
    const QByteArray tag = Fixture::tagV2(3, utf16, 5000); // audio beyond the first 4096 bytes
    Fixture::Pasta pasta;
    const MP3Info i =
        info(arquivoComTamanho(pasta, tag + fluxo(QByteArray("\xFF\xF3\x80\xC0", 4), 208), 60'000));
    EXPECT_EQ(i.Mpeg, QStringLiteral("MPEG 2.0"));
    EXPECT_EQ(i.Layer, QStringLiteral("layer 3"));
    EXPECT_EQ(i.Channels, QStringLiteral(" Mono"));
    EXPECT_EQ(i.BitRate, QStringLiteral("64Kbit"));
}

TEST(QuickMpeg, ZeroDivisorsGiveNoDurationInsteadOfAnError)
{
    Fixture::Pasta pasta;
    MP3Info i;
    // Xing frame counts of 57 and 58.
    for (const auto& [quadros, taxa, duracao] :
         {std::tuple{57u, "128Kbit", "0"}, std::tuple{58u, "40 Kbit (VBR)", "1"}}) {
        QByteArray q = mpeg1 + QByteArray(413, '\0');
        // 57 frames give a length of 0, so the header's 128 stays; 58 frames give 1 second, and
        // 5000 × 8 / 1 / 1000 = 40.
        Fixture::porXing(q, 36, 3, quadros, 1);
        i = info(arquivoComTamanho(pasta, q + mpeg1, 5'000));
        EXPECT_EQ(i.BitRate, QString::fromLatin1(taxa)) << quadros;
        EXPECT_EQ(i.Length, QString::fromLatin1(duracao)) << quadros;
    }
    // Xing is looked for at 36 only, case-sensitively.
    QByteArray q = mpeg1 + QByteArray(413, '\0');
    // An upper-case marker is not matched, so the constant rate is reported.
    Fixture::porXing(q, 36, 3, 10000, 1, "XING");
    EXPECT_EQ(info(arquivoComTamanho(pasta, q + mpeg1, 5'000'000)).BitRate,
              QStringLiteral("128Kbit"));
}

TEST(QuickMpeg, GetVbrInfoSteps)
{
    // The lengths step by frame count: 58 frames give 1, 133 give 2, 172 give 3 and 173 give 4.
    EXPECT_EQ(GetVbrInfo(1000, 58).Length, QStringLiteral("1"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38).Length, QStringLiteral("2"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38 + 39).Length, QStringLiteral("3"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38 + 39 + 1).Length, QStringLiteral("4"));
    EXPECT_EQ(IsThirdStep(3), 1);
    EXPECT_EQ(IsThirdStep(4), 0);
    // IsBetween includes both bounds.
    EXPECT_TRUE(IsBetween(5, 5, 5));
    EXPECT_FALSE(IsBetween(6, 1, 5));
}

TEST(QuickMpeg, MissingFileIsAnErrorAndIsNotCreated)
{
    Fixture::Pasta pasta;
    const QString c = pasta.caminho("nao.mp3");
    MP3Info i;
    // GetMP3Info throws ErroCom for a missing file; ler throws number 53 and still leaves v1
    // marked missing.
    EXPECT_THROW(GetMP3Info(c, i), Com::ErroCom);
    LeituraRapida r;
    try {
        LeituraRapida::ler(c, r);
        ADD_FAILURE() << "no error";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 53);
    }
    EXPECT_TRUE(r.v1.Missing);
    // Neither reader creates the path it was given.
    EXPECT_FALSE(QFile::exists(c));
}

// Many taggers end each text with a terminator: one zero byte, or two in UTF-16. A text ends at
// the first one.
TEST(QuickTags, Version3Frames)
{
    struct Caso
    {
        const char* nome;
        QByteArray quadros;
        QString titulo, artista, album;
        qint16 ano, faixa;
    };
    // UTF-16 text behind the byte-order mark FF FE: AC/DC, a two-byte zero terminator, then an x
    // that must be dropped.
    const QByteArray utf16 = QByteArray("\x01\xFF\xFE"
                                        "A\0C\0/\0D\0C\0\0\0x\0",
                                        17);
    // Both cases expect TCON (17) as the genre string 17; a TRCK of 3/12 gives track 0.
    const Caso casos[] = {
        {"plain texts",
         quadroV23("TIT2", texto("0123456789")) + quadroV23("TPE1", texto("Artist")) +
             quadroV23("TALB", texto("Album")) + quadroV23("TYER", texto("2004")) +
             quadroV23("TCON", texto("(17)")) + quadroV23("TRCK", texto("3/12")),
         "0123456789", "Artist", "Album", 2004, 0}, // 3/12 is no number
        {"terminated texts",
         quadroV23("TIT2", texto(QByteArray("Hells Bells\0", 12))) + quadroV23("TPE1", utf16) +
             quadroV23("TALB", texto(QByteArray("Back in Black\0junk\0", 19))) +
             quadroV23("TYER", texto(QByteArray("1980\0", 5))) +
             quadroV23("TCON", texto(QByteArray("(17)\0", 5))) +
             quadroV23("TRCK", texto(QByteArray("6\0", 2))),
         "Hells Bells", "AC/DC", "Back in Black", 1980, 6},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const LeituraRapida r =
            ler(pasta.escrever("a.mp3", Fixture::tagV2(3, c.quadros, 100) + audioMpeg1));
        EXPECT_EQ(r.v2.TrackTitle, c.titulo) << c.nome;
        EXPECT_EQ(r.v2.Artist, c.artista) << c.nome;
        EXPECT_EQ(r.v2.Album, c.album) << c.nome;
        EXPECT_EQ(r.v2.Year, c.ano) << c.nome;
        EXPECT_EQ(r.v2.Genre, QStringLiteral("17")) << c.nome;
        EXPECT_EQ(r.v2.TrackNumber, c.faixa) << c.nome;
        EXPECT_FALSE(r.v2.Missing) << c.nome;
        EXPECT_TRUE(r.v1.Missing) << c.nome;
        EXPECT_EQ(r.mpeg.Layer, QStringLiteral("layer 3")) << c.nome;
        // versaoV2 carries the major version byte that tagV2 wrote, here 3.
        EXPECT_EQ(r.versaoV2, 3) << c.nome;
    }
}

TEST(QuickTags, FrameCases)
{
    struct Caso
    {
        const char* nome;
        int versao;
        QByteArray quadros;
        QString titulo, artista, album, genero;
        bool temGenero;
        qint16 faixa;
    };
    // A v2.3 TIT2 frame of size 3 whose second flag byte is 0x80; its text is not read.
    const QByteArray comprimido = QByteArray("TIT2\0\0\0\x03\0\x80\0ab", 13);
    // Frames are found by id anywhere in the tag bytes. That is why a TALB inside the title is
    // read before the real one, and the album comes out as ok.
    const Caso casos[] = {
        {"v2 with TP1 and TRK", 2,
         quadroV22("TT2", texto("T")) + quadroV22("TP1", texto("P1")) +
             quadroV22("TRK", texto("7")),
         "T", "P1", "", "", false, 7},
        {"v2 album falls back to TALB", 2, QByteArray("TALB\0\x04\0Alb", 10), "", "", "Alb", "",
         false, 0}, // found as TALB, read by the v2 offsets: size byte 5 and text 7 after it
        {"genre by name only", 3, quadroV23("TCON", texto("Rock")), "", "", "", "", true, 0},
        {"genre (17)Rock", 3, quadroV23("TCON", texto("(17)Rock")), "", "", "", "17Rock", true, 0},
        {"compressed frame skipped", 3, comprimido, "", "", "", "", false, 0},
        {"TALB inside an earlier text", 3,
         quadroV23("TIT2", QByteArray("\0xTALB\0\0\0\x03\0\0\0ok", 15)) +
             quadroV23("TALB", texto("real")),
         "xTALB", "", "ok", "", false, 0}, // the title ends at its first NUL
        {"v4 yields nothing", 4, quadroV23("TIT2", texto("T")), "", "", "", "", false, 0},
        {"UTF-16 title decoded", 3, quadroV23("TIT2", QByteArray("\x01\xFF\xFE\xE7\0\xE3\0", 7)),
         QStringLiteral("çã"), "", "", "", false, 0},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const LeituraRapida r =
            ler(pasta.escrever("a.mp3", Fixture::tagV2(c.versao, c.quadros, 50) + audioMpeg1));
        EXPECT_EQ(r.v2.TrackTitle, c.titulo) << c.nome;
        EXPECT_EQ(r.v2.Artist, c.artista) << c.nome;
        EXPECT_EQ(r.v2.Album, c.album) << c.nome;
        // Genre is set whenever TCON is read: empty for a bare name like Rock, and 17Rock for
        // (17)Rock.
        EXPECT_EQ(r.v2.Genre.has_value(), c.temGenero) << c.nome;
        EXPECT_EQ(r.v2.Genre.value_or(QString()), c.genero) << c.nome;
        EXPECT_EQ(r.v2.TrackNumber, c.faixa) << c.nome;
        EXPECT_FALSE(r.v2.Missing) << c.nome;
    }
}

TEST(QuickTags, Id3v1Block)
{
    Fixture::Pasta pasta;
    // Fields keep their full width: the title keeps 23 NUL characters, the artist loses its
    // leading space, and a blank year reads 0.
    const QByteArray bloco = Fixture::blocoV1("Seven c", " Art ", "Alb", "    ", "Com", 5, 147);
    LeituraRapida r = ler(pasta.escrever("a.mp3", mpeg1 + QByteArray(500, '\0') + bloco));
    EXPECT_FALSE(r.v1.Missing);
    EXPECT_TRUE(r.v2.Missing); // FF FB at the start
    EXPECT_EQ(r.v1.TrackTitle, QStringLiteral("Seven c") + QString(23, QChar(u'\0')));
    EXPECT_EQ(r.v1.Artist.left(3), QStringLiteral("Art"));
    EXPECT_EQ(r.v1.Year, 0);
    EXPECT_EQ(r.v1.Genre, QStringLiteral("147"));
    // The comment is read as all 30 bytes, so the v1.1 zero and track byte 5 stay in it.
    EXPECT_EQ(r.v1.Comments,
              QStringLiteral("Com") + QString(25, QChar(u'\0')) + QChar(u'\0') + QChar(5));

    // A v1.0 block (faixa -1) with year 1999 and genre 255; the genre is kept as its number in
    // text.
    r = ler(pasta.escrever("b.mp3", QByteArray("\xFF\xF3\x80\x00", 4) + QByteArray(500, '\0') +
                                        Fixture::blocoV1("t", "a", "b", "1999", "", -1, 255)));
    EXPECT_FALSE(r.v2.Missing); // FF F3: MPEG-2
    EXPECT_EQ(r.v1.Year, 1999);
    EXPECT_EQ(r.v1.Genre, QStringLiteral("255"));
}

TEST(QuickTags, ShortFilesAndOversizedTags)
{
    Fixture::Pasta pasta;
    // 100 zeros are too short for an ID3v1 block, yet v2 is not marked missing.
    LeituraRapida r = ler(pasta.escrever("z.mp3", QByteArray(100, '\0')));
    EXPECT_TRUE(r.v1.Missing);
    EXPECT_FALSE(r.v2.Missing);
    EXPECT_EQ(r.tamanho, 100);

    // A tag larger than the file ends the reading: no ID3v1, no MPEG.
    QByteArray grande = Fixture::tagV2(3, quadroV23("TIT2", texto("x")), 100000) +
                        Fixture::blocoV1("t", "a", "b", "1999", "", 1, 1);
    // The tag header claims over 100000 bytes, but the file holds 2132, so reading stops at the
    // tag: the v1 block counts as present yet its title is empty, and MP3Info stays at its
    // defaults.
    grande.truncate(2000);
    grande += mpeg1 + Fixture::blocoV1("t", "a", "b", "1999", "", 1, 1);
    r = ler(pasta.escrever("g.mp3", grande));
    EXPECT_FALSE(r.v1.Missing);
    EXPECT_EQ(r.v1.TrackTitle, QString());
    EXPECT_EQ(r.v2.TrackTitle, QString());
    EXPECT_EQ(r.mpeg, MP3Info());
}
