// Files made by real encoders, checked against independent readers. Skipped when the tools are
// absent.
#include <Sonfeld/LeituraRapida.h>
#include <Sonfeld/Sonfeld.h>
#include <Sonfeld/TagsDoArquivo.h>
#include <Sonfeld/TypeTagMpeg.h>
#include <Sonfeld/TypeTagV1.h>
#include <Sonfeld/TypeTagV2.h>
#include <Sonfeld/ucSonfeld.h>
#include <Testes/TestSupport.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Sonfeld;

namespace {

// True only when every program is found on PATH. An empty list gives true.
bool temTodas(const QStringList& programas)
{
    for (const QString& p : programas)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return false;
    return true;
}

// Waits up to 120 s. A non-zero exit code is recorded with EXPECT, so the test goes on and parses
// whatever standard output was produced, decoded as UTF-8.
QString executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(120000);
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << " "
                               << argumentos.join(' ').toStdString() << "\n"
                               << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "key=value" or "Key: value" lines as a map.
QMap<QString, QString> chaves(const QString& saida, QChar separador)
{
    // Splits each line at the first separator, so values may themselves contain it. Lines where
    // the separator is missing or comes first are skipped. A repeated key keeps its last value.
    // Example: "[MPEG]      AudioBitrate    : 128000" gives the key "[MPEG] AudioBitrate" and the
    // value "128000", because simplified() collapses the padding.
    QMap<QString, QString> m;
    for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype i = linha.indexOf(separador);
        if (i > 0)
            m.insert(linha.left(i).simplified(), linha.mid(i + 1).trimmed());
    }
    return m;
}

// The output comes as key=value lines: sample_rate, channels, duration and bit_rate, plus the
// format tags as "TAG:title", "TAG:artist" and so on.
QMap<QString, QString> ffprobe(const QString& arquivo)
{
    return chaves(executar("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                       "stream=sample_rate,channels,bit_rate:format=duration,"
                                       "bit_rate:format_tags=title,artist,album,genre",
                                       "-of", "default=nw=1", arquivo}),
                  u'=');
}

// With -n the values are raw numbers, -G1 puts the group in brackets before each name, and -s
// gives the short tag names. Together these produce keys like "[ID3v2_3] Title".
QMap<QString, QString> exiftool(const QString& arquivo)
{
    return chaves(
        executar("exiftool", {"-n", "-a", "-s", "-G1", "-AudioBitrate", "-MPEGAudioVersion",
                              "-AudioLayer", "-SampleRate", "-ChannelMode", "-ID3v1:Title",
                              "-ID3v1:Artist", "-ID3v1:Genre", "-ID3v2_3:Title", "-ID3v2_3:Artist",
                              "-ID3v2_3:Album", "-ID3v2_3:Year", "-ID3v2_3:Track", arquivo}),
        u':');
}

// If the open fails, readAll returns an empty array, and the callers' checks on its contents then
// fail.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The audio frames ffprobe finds in the stream.
qint64 quadrosDoFfprobe(const QString& arquivo)
{
    // -count_packets makes ffprobe read the whole stream. If the key is missing, toLongLong on the
    // empty value gives 0.
    return chaves(executar("ffprobe", {"-v", "error", "-count_packets", "-select_streams", "a:0",
                                       "-show_entries", "stream=nb_read_packets", "-of",
                                       "default=nw=1", arquivo}),
                  u'=')
        .value("nb_read_packets")
        .toLongLong();
}

class FerramentasExternas : public testing::Test
{
protected:
    // Skips before any test body runs, so the tests never call tools that are absent.
    void SetUp() override
    {
        if (!temTodas({"ffmpeg", "ffprobe", "lame", "exiftool"}))
            GTEST_SKIP() << "ffmpeg, ffprobe, lame or exiftool not installed";
    }
    // The file is named by channel count: a second call with the same count overwrites it (-y)
    // with a new 440 Hz tone at 44100 Hz.
    QString gerarWav(int segundos, int canais)
    {
        const QString wav = pasta.filePath(QStringLiteral("s%1.wav").arg(canais));
        executar("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("sine=frequency=440:duration=%1").arg(segundos), "-ac",
                            QString::number(canais), "-ar", "44100", wav});
        return wav;
    }
    // A 128 kbit/s file by ffmpeg from a tone of that many seconds, with an ID3v2.3 tag of the
    // given "key=value" texts and the further options given.
    QString mp3DoFfmpeg(const QString& nome, int segundos, const QStringList& tags,
                        const QStringList& opcoes = {})
    {
        // The extra options go after the metadata and just before the output path, so ffmpeg
        // applies them to the MP3 being written.
        const QString mp3 = pasta.filePath(nome);
        QStringList argumentos{"-v",       "error",      "-y",   "-i",   gerarWav(segundos, 2),
                               "-codec:a", "libmp3lame", "-b:a", "128k", "-id3v2_version",
                               "3"};
        for (const QString& t : tags)
            argumentos << "-metadata" << t;
        executar("ffmpeg", argumentos + opcoes + QStringList{mp3});
        return mp3;
    }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(FerramentasExternas, ConstantRateFileFromFfmpeg)
{
    const QString mp3 = mp3DoFfmpeg(
        "cbr.mp3", 12, {"title=Cross Check", "artist=Tester", "album=Bench", "genre=Rock"},
        {"-write_id3v1", "1"});
    const auto probe = ffprobe(mp3);
    const auto exif = exiftool(mp3);

    TypeTagMpeg m;
    const TypeTagMpeg r = m.ReadMpeg(mp3, true);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(QString::number(r.Frequence()), probe.value("sample_rate"));
    // The engine gives kbit/s, while exiftool -n gives bit/s, hence the factor of 1000.
    EXPECT_EQ(r.BitRate() * 1000, exif.value("[MPEG] AudioBitrate").toInt());
    // With -n the version and layer come as the header's raw fields.
    const QStringList versoes = {"2.5", "", "2.0", "1.0"}, layers = {"", "III", "II", "I"};
    EXPECT_EQ(r.Mpeg(), versoes.value(exif.value("[MPEG] MPEGAudioVersion").toInt()));
    EXPECT_EQ(r.Layer(), layers.value(exif.value("[MPEG] AudioLayer").toInt()));
    // Maps the engine's mode onto the raw channel-mode field: Mono is 3, Stereo is 0, and every
    // other text counts as 1.
    EXPECT_EQ(r.Mode() == QStringLiteral("Mono")     ? 3
              : r.Mode() == QStringLiteral("Stereo") ? 0
                                                     : 1,
              exif.value("[MPEG] ChannelMode").toInt());
    EXPECT_NEAR(double(r.Duree()), probe.value("duration").toDouble(), 1.0);

    TypeTagV2 t2;
    const TypeTagV2 v2 = t2.ReadTag(mp3);
    EXPECT_TRUE(v2.Valid());
    EXPECT_EQ(v2.Title(), exif.value("[ID3v2_3] Title"));
    EXPECT_EQ(v2.Artist(), exif.value("[ID3v2_3] Artist"));
    EXPECT_EQ(v2.Album(), exif.value("[ID3v2_3] Album"));
    // ffmpeg was given the genre text "Rock". The engine must report it as genre number 17.
    EXPECT_EQ(v2.Genre(), 17);

    TypeTagV1 t1;
    const TypeTagV1 v1 = t1.ReadTag(mp3);
    EXPECT_TRUE(v1.Valid());
    EXPECT_EQ(v1.Title(), exif.value("[ID3v1] Title"));
    EXPECT_EQ(v1.Artist(), exif.value("[ID3v1] Artist"));
    EXPECT_EQ(QString::number(v1.Genre()), exif.value("[ID3v1] Genre"));
}

TEST_F(FerramentasExternas, VariableRateFileFromLame)
{
    // lame -V 2 writes a variable-rate mono file. The engine must mark it "VBR".
    const QString mp3 = pasta.filePath("vbr.mp3");
    // Tag texts are read in the 8-bit code page, so the tag is asked for in Latin-1.
    executar("lame", {"--quiet", "-V", "2", "--add-id3v2", "--id3v2-latin1", "--tt", "Lame Title",
                      "--ta", "Lame Artist", gerarWav(20, 1), mp3});
    const auto probe = ffprobe(mp3);

    TypeTagMpeg m;
    const TypeTagMpeg r = m.ReadMpeg(mp3);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(r.Vbr(), QStringLiteral("VBR"));
    EXPECT_EQ(r.Mode(), QStringLiteral("Mono"));
    EXPECT_EQ(QString::number(r.Frequence()), probe.value("sample_rate"));
    // The play time counts 38 frames a second less one second: close, not exact.
    const double duracao = probe.value("duration").toDouble();
    EXPECT_NEAR(double(r.Duree()), duracao, 2.0);
    // Within 15 % of the rate ffprobe gives for the whole file.
    EXPECT_NEAR(double(r.BitRate()), probe.value("bit_rate").toDouble() / 1000.0,
                0.15 * r.BitRate());

    TypeTagV2 t2;
    EXPECT_EQ(t2.ReadTag(mp3).Title(), QStringLiteral("Lame Title"));
}

TEST_F(FerramentasExternas, WrittenTagsReadByOtherTools)
{
    const QString mp3 = pasta.filePath("w.mp3");
    // lame's own tag, with the title "Old", is replaced by an ID3v2 tag and then an ID3v1 block
    // written by the engine.
    executar("lame", {"--quiet", "-V", "4", "--tt", "Old", "--add-id3v2", gerarWav(10, 2), mp3});
    const double antes = ffprobe(mp3).value("duration").toDouble();
    TypeTagMpeg m;
    const TypeTagMpeg mpegAntes = m.ReadMpeg(mp3);

    TypeTagV2 t;
    t.setValid(true);
    t.setTitle("Canção Nova");
    t.setArtist("Artista");
    t.setAlbum("Álbum");
    t.setGenre(17);
    ASSERT_TRUE(t.WriteTag(mp3));
    TypeTagV1 v1;
    v1.setValid(true);
    v1.setTitle("Canção Nova");
    v1.setArtist("Artista");
    v1.setGenre(17);
    ASSERT_TRUE(v1.WriteTag(mp3));

    const auto probe = ffprobe(mp3);
    EXPECT_EQ(probe.value("TAG:title"), QStringLiteral("Canção Nova"));
    EXPECT_EQ(probe.value("TAG:artist"), QStringLiteral("Artista"));
    EXPECT_EQ(probe.value("TAG:album"), QStringLiteral("Álbum"));
    // Rewriting the tags must leave the play time within 0.05 s of what it was.
    EXPECT_NEAR(probe.value("duration").toDouble(), antes, 0.05);
    const auto exif = exiftool(mp3);
    EXPECT_EQ(exif.value("[ID3v2_3] Title"), QStringLiteral("Canção Nova"));
    EXPECT_EQ(exif.value("[ID3v1] Title"), QStringLiteral("Canção Nova"));
    EXPECT_EQ(exif.value("[ID3v1] Genre"), QStringLiteral("17"));

    // The whole stream still decodes without a complaint.
    QProcess decodificar;
    // Decodes to the null muxer. With -v error, any complaint shows up on standard error, which
    // must stay empty.
    decodificar.start("ffmpeg", {"-v", "error", "-i", mp3, "-f", "null", "-"});
    decodificar.waitForFinished(120000);
    EXPECT_EQ(decodificar.exitCode(), 0);
    EXPECT_EQ(decodificar.readAllStandardError(), QByteArray());

    // The frame count and the VBR mark must survive the rewrite.
    const TypeTagMpeg mpegDepois = m.ReadMpeg(mp3);
    EXPECT_EQ(mpegDepois.Frames(), mpegAntes.Frames());
    EXPECT_EQ(mpegDepois.Vbr(), QStringLiteral("VBR"));
}

// ffmpeg ends every text of an ID3v2.3 tag with a zero byte, as many taggers do.
TEST_F(FerramentasExternas, TerminatedTextsFromFfmpeg)
{
    const QString mp3 = mp3DoFfmpeg(
        "acdc.mp3", 2,
        {"title=Hells Bells", "artist=AC/DC", "album=Back in Black", "date=1980", "track=6"});
    // Checks that ffmpeg really wrote the zero-terminated title before the readers are compared.
    ASSERT_TRUE(conteudo(mp3).contains(QByteArray("Hells Bells\0", 12)));
    const auto exif = exiftool(mp3);
    ASSERT_EQ(exif.value("[ID3v2_3] Year"), QStringLiteral("1980"));
    ASSERT_EQ(exif.value("[ID3v2_3] Track"), QStringLiteral("6"));

    LeituraRapida r;
    LeituraRapida::ler(mp3, r);
    EXPECT_EQ(r.v2.TrackTitle, exif.value("[ID3v2_3] Title"));
    EXPECT_EQ(r.v2.Artist, exif.value("[ID3v2_3] Artist"));
    EXPECT_EQ(r.v2.Album, exif.value("[ID3v2_3] Album"));
    EXPECT_EQ(QString::number(r.v2.Year), exif.value("[ID3v2_3] Year"));
    EXPECT_EQ(QString::number(r.v2.TrackNumber), exif.value("[ID3v2_3] Track"));

    TypeTagV2 t;
    const TypeTagV2 v2 = t.ReadTag(mp3);
    EXPECT_EQ(v2.Title(), exif.value("[ID3v2_3] Title"));
    EXPECT_EQ(v2.Year(), exif.value("[ID3v2_3] Year"));
    EXPECT_EQ(v2.TrackNumber(), exif.value("[ID3v2_3] Track"));

    ::Sonfeld::Sonfeld s;
    s.setFileName(mp3);
    // Same template and output as the filing table row that uses acdcTerminado.
    EXPECT_EQ(s.fPrepareNameOfFile("*a/*y/*# - *t*."),
              QStringLiteral("AC-DC/1980/06 - Hells Bells.mp3"));
}

// A constant-rate stream without a Xing or Info frame: the frames are counted from the length of
// the audio, which the ID3v1 block at the end is not part of.
TEST_F(FerramentasExternas, ConstantRateFrameCountLeavesTheId3v1BlockOut)
{
    if (!temTodas({"sox"}))
        GTEST_SKIP() << "sox not installed";
    const QString wav = pasta.filePath("m.wav");
    // 3 s of mono at 24000 Hz. Encoded at 32 kbit/s, this gives MPEG 2.0 frames of 72 × 32000 /
    // 24000 = 96 bytes. Counted in, the 128-byte ID3v1 block would add one frame.
    executar("sox", {"-n", "-r", "24000", "-c", "1", wav, "synth", "3", "sine", "440"});
    const QString doLame = pasta.filePath("lame.mp3"), doFfmpeg = pasta.filePath("ffmpeg.mp3");
    // lame's -t and ffmpeg's -write_xing 0 both leave out the Xing/Info frame, so the count has to
    // come from the audio length.
    executar("lame", {"--quiet", "-t", "-b", "32", "--tt", "T", "--ty", "1999", wav, doLame});
    executar("ffmpeg", {"-v", "error", "-y", "-i", wav, "-codec:a", "libmp3lame", "-b:a", "32k",
                        "-write_xing", "0", "-write_id3v1", "1", "-metadata", "title=T", doFfmpeg});
    for (const QString& mp3 : {doLame, doFfmpeg}) {
        // Checks first that the file really ends with an ID3v1 block.
        ASSERT_TRUE(conteudo(mp3).right(128).startsWith("TAG")) << mp3.toStdString();
        TypeTagMpeg m;
        const TypeTagMpeg r = m.ReadMpeg(mp3);
        EXPECT_EQ(r.Mpeg(), QStringLiteral("2.0"));
        EXPECT_EQ(r.Vbr(), QString());
        EXPECT_EQ(r.Frames(), quadrosDoFfprobe(mp3)) << mp3.toStdString(); // 96-byte frames
    }
}

// A tag without a genre, copied into the other by the engine, leaves that one without a genre.
TEST_F(FerramentasExternas, CopiedTagWithoutGenreHasNoGenre)
{
    // lame gets no genre. The engine reads the ID3v1 genre as 255, clears that block, copies v2
    // into v1 and then v1 back into v2. The 255 must come through both copies.
    const QString mp3 = pasta.filePath("semgenero.mp3");
    executar("lame", {"--quiet", "-b", "64", "--tt", "Sem", "--ta", "Genero", "--add-id3v2",
                      gerarWav(2, 1), mp3});
    ucSonfeld motor;
    ASSERT_EQ(motor.GetTagV1(mp3).Genre(), 255);
    ASSERT_TRUE(motor.ClearTagV1(mp3));
    ASSERT_TRUE(motor.CopyV2ToV1(mp3, -1));
    EXPECT_EQ(exiftool(mp3).value("[ID3v1] Genre"), QStringLiteral("255"));
    EXPECT_EQ(motor.GetTagV1(mp3).Title(), QStringLiteral("Sem"));
    ASSERT_TRUE(motor.CopyV1ToV2(mp3, -1));
    EXPECT_EQ(motor.GetTagV2(mp3).Genre(), 255);
    EXPECT_EQ(ffprobe(mp3).value("TAG:artist"), QStringLiteral("Genero"));
}

namespace {

// A lame case. modo holds the rate options; for the constant-rate cases its second entry is the
// kbit/s expected, e.g. {"-b", "128"} gives 128.
struct CasoLame
{
    int frequencia;
    int canais;
    QStringList modo; // lame's rate options
    const char* mpeg;
    bool vbr;
};

void PrintTo(const CasoLame& c, std::ostream* os)
{
    *os << c.frequencia << " Hz " << c.canais << " ch " << c.modo.join(' ').toStdString();
}

// Tones encoded by lame in every MPEG version, constant and variable rate, mono and stereo,
// with ID3v2.3 tags in UTF-16. ffprobe, where installed, gives the figures to compare with.
class ArquivoDoLame : public testing::TestWithParam<CasoLame>
{
protected:
    void SetUp() override
    {
        if (!temTodas({"lame", "sox"}))
            GTEST_SKIP() << "lame or sox not installed";
    }
    // sox makes the tone at the case's rate, and lame's --resample takes kHz: 22050 becomes
    // "22.05". The tags go between the rate options and the file names.
    QString codificar(const CasoLame& c, const QStringList& tags)
    {
        const QString wav = pasta.filePath("t.wav"), mp3 = pasta.filePath("t.mp3");
        executar("sox", {"-n", "-r", QString::number(c.frequencia), "-c", QString::number(c.canais),
                         wav, "synth", "3", "sine", "440"});
        executar("lame",
                 QStringList{"--quiet", "--resample", QString::number(c.frequencia / 1000.0)} +
                     c.modo + tags + QStringList{wav, mp3});
        return mp3;
    }
    // The ID3v2 size field holds seven bits in each of bytes 6 to 9, plus the 10-byte header. For
    // example, 0,0,2,1 gives (2 << 7) + 1 + 10 = 267. A file without "ID3" gives 0.
    static std::int64_t tamanhoTag(const QByteArray& d)
    {
        if (!d.startsWith("ID3"))
            return 0;
        return 10 + (std::int64_t(d[6]) << 21) + (std::int64_t(d[7]) << 14) +
               (std::int64_t(d[8]) << 7) + d[9];
    }
    QTemporaryDir pasta;
};

} // namespace

TEST_P(ArquivoDoLame, FiguresMatchTheStream)
{
    const CasoLame& c = GetParam();
    const QString mp3 = codificar(c, {"--tt", "Canção Dvořák", "--ty", "1999", "--add-id3v2"});
    const QByteArray bytes = conteudo(mp3);
    // The ffprobe comparisons run only where ffprobe is installed. The engine's own figures are
    // checked either way.
    const bool temProbe = temTodas({"ffprobe"});
    const auto probe = temProbe ? ffprobe(mp3) : QMap<QString, QString>();

    for (bool avancado : {false, true}) {
        const TagsDoArquivo t = TagsDoArquivo::ler(mp3, avancado);
        const TypeTagMpeg& m = t.mpeg;
        ASSERT_TRUE(m.Valid()) << avancado;
        // The first audio header must begin right where the tag ends.
        EXPECT_EQ(m.EntetePos(), tamanhoTag(bytes)) << avancado;
        EXPECT_EQ(m.Mpeg(), QString::fromLatin1(c.mpeg));
        EXPECT_EQ(m.Layer(), QStringLiteral("III"));
        EXPECT_EQ(m.Frequence(), c.frequencia);
        EXPECT_EQ(m.Mode() == QStringLiteral("Mono"), c.canais == 1);
        EXPECT_EQ(m.Vbr(), c.vbr ? QStringLiteral("VBR") : QString());
        EXPECT_EQ(t.v2.Title(), QStringLiteral("Canção Dvořák"));
        EXPECT_EQ(t.v2.Year(), QStringLiteral("1999"));
        if (temProbe) {
            // ffprobe leaves the encoder's delay and padding out: less than a second apart.
            EXPECT_NEAR(double(m.Duree()), probe.value("duration").toDouble(), 1.0);
            // The file's rate there counts the tags too.
            const double taxa = probe.value("bit_rate").toDouble() / 1000.0;
            if (c.vbr) {
                // Allows 10 % plus 1 kbit/s, since ffprobe's rate includes the tags and the
                // engine's rate is truncated.
                EXPECT_NEAR(double(m.BitRate()), taxa, 0.1 * taxa + 1.0); // ours is truncated
            }
        }
        if (!c.vbr) {
            // Constant rate: exactly the rate lame was asked for.
            EXPECT_EQ(m.BitRate(), c.modo.value(1).toInt());
        }
    }

    LeituraRapida r;
    LeituraRapida::ler(mp3, r);
    EXPECT_EQ(r.v2.TrackTitle, QStringLiteral("Canção Dvořák"));
    EXPECT_EQ(r.v2.Year, 1999);
    // That reader never knew MPEG 2.5: it finds no header there rather than a false one.
    const bool conhecida = QByteArray(c.mpeg) != "2.5";
    EXPECT_EQ(r.mpeg.Mpeg,
              conhecida ? QStringLiteral("MPEG ") + QString::fromLatin1(c.mpeg) : QString());
    EXPECT_EQ(r.mpeg.Frequency,
              conhecida ? QString::number(c.frequencia) + QStringLiteral(" Hz") : QString());
    if (temProbe && conhecida) {
        EXPECT_EQ(r.mpeg.Frequency, probe.value("sample_rate") + QStringLiteral(" Hz"));
    }
}

TEST_P(ArquivoDoLame, RewriteKeepsTheStreamAndItsByteCount)
{
    const CasoLame& c = GetParam();
    const QString mp3 = codificar(c, {"--tt", "Old", "--add-id3v2"});
    const QByteArray antes = conteudo(mp3);
    const TagsDoArquivo lido = TagsDoArquivo::ler(mp3, true);
    TypeTagV2 novo = lido.v2;
    novo.setTitle(QStringLiteral("Dvořák"));
    novo.setAlbum(QStringLiteral("Canção"));
    ASSERT_TRUE(novo.WriteTag(mp3));
    // Behind the new tag: the stream exactly as lame wrote it, its header's byte count included.
    EXPECT_EQ(conteudo(mp3).mid(novo.montarTag().size()), antes.mid(tamanhoTag(antes)));
    const TagsDoArquivo relido = TagsDoArquivo::ler(mp3, true);
    EXPECT_EQ(relido.v2.Title(), QStringLiteral("Dvořák"));
    EXPECT_EQ(relido.v2.Album(), QStringLiteral("Canção"));
    EXPECT_EQ(relido.mpeg.BitRate(), lido.mpeg.BitRate());
    EXPECT_EQ(relido.mpeg.Frames(), lido.mpeg.Frames());
    if (temTodas({"exiftool"})) {
        const auto exif = exiftool(mp3);
        EXPECT_EQ(exif.value("[ID3v2_3] Title"), QStringLiteral("Dvořák"));
        EXPECT_EQ(exif.value("[ID3v2_3] Album"), QStringLiteral("Canção"));
    }
}

// Seven cases: 44100 Hz gives MPEG 1.0, 22050 gives 2.0, and 11025, 12000 and 8000 give 2.5. Each
// rate is tried at constant and variable rate. The test names are the case indexes.
INSTANTIATE_TEST_SUITE_P(Sonfeld, ArquivoDoLame,
                         testing::Values(CasoLame{44100, 2, {"-b", "128"}, "1.0", false},
                                         CasoLame{44100, 1, {"-V", "5"}, "1.0", true},
                                         CasoLame{22050, 1, {"-b", "64"}, "2.0", false},
                                         CasoLame{22050, 2, {"-V", "6"}, "2.0", true},
                                         CasoLame{11025, 1, {"-b", "32"}, "2.5", false},
                                         CasoLame{12000, 2, {"-V", "7"}, "2.5", true},
                                         CasoLame{8000, 1, {"-b", "8"}, "2.5", false}),
                         [](const testing::TestParamInfo<CasoLame>& i) {
                             return std::to_string(i.index);
                         });

TEST(ArquivoDoLameV24, Version4TagIsSkipped)
{
    if (!temTodas({"lame", "sox", "ffmpeg"}))
        GTEST_SKIP() << "lame, sox or ffmpeg not installed";
    QTemporaryDir pasta;
    const QString wav = pasta.filePath("t.wav"), cru = pasta.filePath("c.mp3"),
                  mp3 = pasta.filePath("t.mp3");
    executar("sox", {"-n", "-r", "22050", "-c", "1", wav, "synth", "3", "sine", "440"});
    executar("lame", {"--quiet", "-b", "64", wav, cru});
    // ffmpeg copies lame's stream unchanged under an ID3v2.4 tag. Its title holds characters that
    // Latin-1 cannot encode.
    executar("ffmpeg", {"-v", "error", "-y", "-i", cru, "-c", "copy", "-id3v2_version", "4",
                        "-metadata", "title=Ĳsselmeer ÿþ", mp3});
    for (bool avancado : {false, true}) {
        const TagsDoArquivo t = TagsDoArquivo::ler(mp3, avancado);
        // The v2.4 tag is not read. The MPEG header after it must still be found with the stream's
        // own figures.
        EXPECT_FALSE(t.v2.Valid());
        EXPECT_EQ(t.mpeg.Mpeg(), QStringLiteral("2.0"));
        EXPECT_EQ(t.mpeg.Frequence(), 22050);
        EXPECT_EQ(t.mpeg.BitRate(), 64);
        EXPECT_EQ(t.mpeg.Mode(), QStringLiteral("Mono"));
    }
    LeituraRapida r;
    LeituraRapida::ler(mp3, r);
    // The quick reader gets no title from the v2.4 tag but still reads the header.
    EXPECT_EQ(r.v2.TrackTitle, QString());
    EXPECT_EQ(r.mpeg.BitRate, QStringLiteral("64Kbit"));
    EXPECT_EQ(r.mpeg.Channels, QStringLiteral(" Mono"));
}
