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
    return QByteArray(1, '\0') + t;
}

const QByteArray mpeg1 = QByteArray("\xFF\xFB\x90\x64", 4); // 128 kbit/s, 44100 Hz, joint stereo

} // namespace

TEST(QuickMpeg, WorkedExamples)
{
    Fixture::Pasta pasta;
    MP3Info i = info(arquivoComTamanho(pasta, mpeg1, 4'000'000));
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
    Fixture::porXing(q, 36, 3, 10000, 1);
    i = info(arquivoComTamanho(pasta, q, 5'000'000));
    EXPECT_EQ(i.BitRate, QStringLiteral("153 Kbit (VBR)"));
    EXPECT_EQ(i.Length, QStringLiteral("260"));
}

TEST(QuickMpeg, HeaderCases)
{
    struct Caso
    {
        QByteArray cabecalho;
        const char *mpeg, *layer, *frequencia, *taxa;
    };
    const Caso casos[] = {
        {QByteArray("\xFF\xFD\xE0\x00", 4), "MPEG 1.0", "layer 2", "44100 Hz", "320Kbit"},
        {QByteArray("\xFF\xFF\x00\x00", 4), "MPEG 1.0", "layer 1", "44100 Hz", "24Kbit"},
        {QByteArray("\xFF\xFB\x9C\x00", 4), "MPEG 1.0", "layer 3", "32000 Hz",
         "128Kbit"}, // index 3
        {QByteArray("\xFF\xF3\x84\x00", 4), "MPEG 2.0", "layer 3", "24000 Hz", "64Kbit"},
        {QByteArray("\xFF\xF5\xF8\x00", 4), "MPEG 2.0", "layer 2", "16000 Hz", "176Kbit"},
        {QByteArray("\xFF\xF7\x50\x00", 4), "MPEG 2.0", "layer 1", "22050 Hz", "40Kbit"},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const MP3Info i = info(arquivoComTamanho(pasta, c.cabecalho, 100'000));
        EXPECT_EQ(i.Mpeg, QString::fromLatin1(c.mpeg)) << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.Layer, QString::fromLatin1(c.layer)) << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.Frequency, QString::fromLatin1(c.frequencia))
            << c.cabecalho.toHex().constData();
        EXPECT_EQ(i.BitRate, QString::fromLatin1(c.taxa)) << c.cabecalho.toHex().constData();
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
    const Caso casos[] = {
        {QByteArray("\xFF\xE3\x90\x00", 4) + mpeg1, 4},
        {QByteArray("\xFF\xF8\x90\x00", 4) + mpeg1, 4},
        {QByteArray("\xFF\xF1\x90\x00", 4) + mpeg1, 4},
        {QByteArray("\xFF\xF2\x90\x00", 4), 0},
        {QByteArray(4095, '\0') + mpeg1, -1}, // beyond the first 4096 bytes
        {QByteArray(100, '\0') + "\xFF", -1},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        MP3Info i;
        i.Layer = QStringLiteral("kept");
        GetMP3Info(arquivoComTamanho(pasta, c.inicio, 10'000), i);
        EXPECT_EQ(i.Layer == QStringLiteral("kept"), c.posicao < 0)
            << c.inicio.left(8).toHex().constData();
        EXPECT_EQ(i.Size, QStringLiteral("10000"));
    }
}

TEST(QuickMpeg, Id3v2TagIsSkippedAndSearchStartsBehindIt)
{
    // A byte-order mark FF FE inside the tag looked like an MPEG-1 Layer I header.
    const QByteArray utf16 = quadroV23("TIT2", QByteArray("\x01\xFF\xFE\x41\x00", 5));
    const QByteArray tag = Fixture::tagV2(3, utf16, 5000); // audio beyond the first 4096 bytes
    Fixture::Pasta pasta;
    const MP3Info i =
        info(arquivoComTamanho(pasta, tag + QByteArray("\xFF\xF3\x80\xC0", 4), 60'000));
    EXPECT_EQ(i.Mpeg, QStringLiteral("MPEG 2.0"));
    EXPECT_EQ(i.Layer, QStringLiteral("layer 3"));
    EXPECT_EQ(i.Channels, QStringLiteral(" Mono"));
    EXPECT_EQ(i.BitRate, QStringLiteral("64Kbit"));
}

TEST(QuickMpeg, ZeroDivisorsGiveNoDurationInsteadOfAnError)
{
    Fixture::Pasta pasta;
    // MPEG-2 bit-rate index 0.
    MP3Info i = info(arquivoComTamanho(pasta, QByteArray("\xFF\xF3\x00\x00", 4), 10'000));
    EXPECT_EQ(i.BitRate, QStringLiteral("0Kbit"));
    EXPECT_EQ(i.Length, QStringLiteral("0"));
    // Xing frame counts of 57 and 58.
    for (const auto& [quadros, taxa, duracao] :
         {std::tuple{57u, "128Kbit", "0"}, std::tuple{58u, "40 Kbit (VBR)", "1"}}) {
        QByteArray q = mpeg1 + QByteArray(413, '\0');
        Fixture::porXing(q, 36, 3, quadros, 1);
        i = info(arquivoComTamanho(pasta, q, 5'000));
        EXPECT_EQ(i.BitRate, QString::fromLatin1(taxa)) << quadros;
        EXPECT_EQ(i.Length, QString::fromLatin1(duracao)) << quadros;
    }
    // Xing is looked for at 36 only, case-sensitively.
    QByteArray q = mpeg1 + QByteArray(413, '\0');
    Fixture::porXing(q, 36, 3, 10000, 1, "XING");
    EXPECT_EQ(info(arquivoComTamanho(pasta, q, 5'000'000)).BitRate, QStringLiteral("128Kbit"));
}

TEST(QuickMpeg, GetVbrInfoSteps)
{
    EXPECT_EQ(GetVbrInfo(1000, 58).Length, QStringLiteral("1"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38).Length, QStringLiteral("2"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38 + 39).Length, QStringLiteral("3"));
    EXPECT_EQ(GetVbrInfo(1000, 57 + 38 + 38 + 39 + 1).Length, QStringLiteral("4"));
    EXPECT_EQ(IsThirdStep(3), 1);
    EXPECT_EQ(IsThirdStep(4), 0);
    EXPECT_TRUE(IsBetween(5, 5, 5));
    EXPECT_FALSE(IsBetween(6, 1, 5));
}

TEST(QuickMpeg, MissingFileIsAnErrorAndIsNotCreated)
{
    Fixture::Pasta pasta;
    const QString c = pasta.caminho("nao.mp3");
    MP3Info i;
    EXPECT_THROW(GetMP3Info(c, i), Com::ErroCom);
    LeituraRapida r;
    try {
        LeituraRapida::ler(c, r);
        ADD_FAILURE() << "no error";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 53);
    }
    EXPECT_TRUE(r.v1.Missing);
    EXPECT_FALSE(QFile::exists(c));
}

TEST(QuickTags, Version3Frames)
{
    const QByteArray quadros =
        quadroV23("TIT2", texto("0123456789")) + quadroV23("TPE1", texto("Artist")) +
        quadroV23("TALB", texto("Album")) + quadroV23("TYER", texto("2004")) +
        quadroV23("TCON", texto("(17)")) + quadroV23("TRCK", texto("3/12"));
    Fixture::Pasta pasta;
    const LeituraRapida r = ler(pasta.escrever("a.mp3", Fixture::tagV2(3, quadros, 100) + mpeg1));
    EXPECT_EQ(r.v2.TrackTitle, QStringLiteral("0123456789"));
    EXPECT_EQ(r.v2.Artist, QStringLiteral("Artist"));
    EXPECT_EQ(r.v2.Album, QStringLiteral("Album"));
    EXPECT_EQ(r.v2.Year, 2004);
    EXPECT_EQ(r.v2.Genre, QStringLiteral("17"));
    EXPECT_EQ(r.v2.TrackNumber, 0); // 3/12 is no number
    EXPECT_FALSE(r.v2.Missing);
    EXPECT_TRUE(r.v1.Missing);
    EXPECT_EQ(r.mpeg.Layer, QStringLiteral("layer 3"));
    EXPECT_EQ(r.versaoV2, 3);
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
    const QByteArray comprimido = QByteArray("TIT2\0\0\0\x03\0\x80\0ab", 13);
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
         QString::fromLatin1(QByteArray("xTALB\0\0\0\x03\0\0\0ok", 14)), "", "ok", "", false, 0},
        {"v4 yields nothing", 4, quadroV23("TIT2", texto("T")), "", "", "", "", false, 0},
        {"UTF-16 title decoded", 3, quadroV23("TIT2", QByteArray("\x01\xFF\xFE\xE7\0\xE3\0", 7)),
         QStringLiteral("çã"), "", "", "", false, 0},
    };
    for (const Caso& c : casos) {
        Fixture::Pasta pasta;
        const LeituraRapida r =
            ler(pasta.escrever("a.mp3", Fixture::tagV2(c.versao, c.quadros, 50) + mpeg1));
        EXPECT_EQ(r.v2.TrackTitle, c.titulo) << c.nome;
        EXPECT_EQ(r.v2.Artist, c.artista) << c.nome;
        EXPECT_EQ(r.v2.Album, c.album) << c.nome;
        EXPECT_EQ(r.v2.Genre.has_value(), c.temGenero) << c.nome;
        EXPECT_EQ(r.v2.Genre.value_or(QString()), c.genero) << c.nome;
        EXPECT_EQ(r.v2.TrackNumber, c.faixa) << c.nome;
        EXPECT_FALSE(r.v2.Missing) << c.nome;
    }
}

TEST(QuickTags, Id3v1Block)
{
    Fixture::Pasta pasta;
    const QByteArray bloco = Fixture::blocoV1("Seven c", " Art ", "Alb", "    ", "Com", 5, 147);
    LeituraRapida r = ler(pasta.escrever("a.mp3", mpeg1 + QByteArray(500, '\0') + bloco));
    EXPECT_FALSE(r.v1.Missing);
    EXPECT_TRUE(r.v2.Missing); // FF FB at the start
    EXPECT_EQ(r.v1.TrackTitle, QStringLiteral("Seven c") + QString(23, QChar(u'\0')));
    EXPECT_EQ(r.v1.Artist.left(3), QStringLiteral("Art"));
    EXPECT_EQ(r.v1.Year, 0);
    EXPECT_EQ(r.v1.Genre, QStringLiteral("147"));
    EXPECT_EQ(r.v1.Comments,
              QStringLiteral("Com") + QString(25, QChar(u'\0')) + QChar(u'\0') + QChar(5));

    r = ler(pasta.escrever("b.mp3", QByteArray("\xFF\xF3\x80\x00", 4) + QByteArray(500, '\0') +
                                        Fixture::blocoV1("t", "a", "b", "1999", "", -1, 255)));
    EXPECT_FALSE(r.v2.Missing); // FF F3: MPEG-2
    EXPECT_EQ(r.v1.Year, 1999);
    EXPECT_EQ(r.v1.Genre, QStringLiteral("255"));
}

TEST(QuickTags, ShortFilesAndOversizedTags)
{
    Fixture::Pasta pasta;
    LeituraRapida r = ler(pasta.escrever("z.mp3", QByteArray(100, '\0')));
    EXPECT_TRUE(r.v1.Missing);
    EXPECT_FALSE(r.v2.Missing);
    EXPECT_EQ(r.tamanho, 100);

    // A tag larger than the file ends the reading: no ID3v1, no MPEG.
    QByteArray grande = Fixture::tagV2(3, quadroV23("TIT2", texto("x")), 100000) +
                        Fixture::blocoV1("t", "a", "b", "1999", "", 1, 1);
    grande.truncate(2000);
    grande += mpeg1 + Fixture::blocoV1("t", "a", "b", "1999", "", 1, 1);
    r = ler(pasta.escrever("g.mp3", grande));
    EXPECT_FALSE(r.v1.Missing);
    EXPECT_EQ(r.v1.TrackTitle, QString());
    EXPECT_EQ(r.v2.TrackTitle, QString());
    EXPECT_EQ(r.mpeg, MP3Info());
}
