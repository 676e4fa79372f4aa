// Files made by real encoders, checked against independent readers. Skipped when the tools are
// absent.
#include <Sonfeld/TypeTagMpeg.h>
#include <Sonfeld/TypeTagV1.h>
#include <Sonfeld/TypeTagV2.h>

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Sonfeld;

namespace {

bool temTodas(const QStringList& programas)
{
    for (const QString& p : programas)
        if (QStandardPaths::findExecutable(p).isEmpty())
            return false;
    return true;
}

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
    QMap<QString, QString> m;
    for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype i = linha.indexOf(separador);
        if (i > 0)
            m.insert(linha.left(i).simplified(), linha.mid(i + 1).trimmed());
    }
    return m;
}

QMap<QString, QString> ffprobe(const QString& arquivo)
{
    return chaves(executar("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                       "stream=sample_rate,channels,bit_rate:format=duration,"
                                       "bit_rate:format_tags=title,artist,album,genre",
                                       "-of", "default=nw=1", arquivo}),
                  u'=');
}

QMap<QString, QString> exiftool(const QString& arquivo)
{
    return chaves(
        executar("exiftool",
                 {"-n", "-a", "-s", "-G1", "-AudioBitrate", "-MPEGAudioVersion", "-AudioLayer",
                  "-SampleRate", "-ChannelMode", "-ID3v1:Title", "-ID3v1:Artist", "-ID3v1:Genre",
                  "-ID3v2_3:Title", "-ID3v2_3:Artist", "-ID3v2_3:Album", arquivo}),
        u':');
}

class FerramentasExternas : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!temTodas({"ffmpeg", "ffprobe", "lame", "exiftool"}))
            GTEST_SKIP() << "ffmpeg, ffprobe, lame or exiftool not installed";
    }
    QString gerarWav(int segundos, int canais)
    {
        const QString wav = pasta.filePath(QStringLiteral("s%1.wav").arg(canais));
        executar("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("sine=frequency=440:duration=%1").arg(segundos), "-ac",
                            QString::number(canais), "-ar", "44100", wav});
        return wav;
    }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(FerramentasExternas, ConstantRateFileFromFfmpeg)
{
    const QString mp3 = pasta.filePath("cbr.mp3");
    executar("ffmpeg", {"-v",
                        "error",
                        "-y",
                        "-i",
                        gerarWav(12, 2),
                        "-codec:a",
                        "libmp3lame",
                        "-b:a",
                        "128k",
                        "-id3v2_version",
                        "3",
                        "-write_id3v1",
                        "1",
                        "-metadata",
                        "title=Cross Check",
                        "-metadata",
                        "artist=Tester",
                        "-metadata",
                        "album=Bench",
                        "-metadata",
                        "genre=Rock",
                        mp3});
    const auto probe = ffprobe(mp3);
    const auto exif = exiftool(mp3);

    TypeTagMpeg m;
    const TypeTagMpeg r = m.ReadMpeg(mp3, true);
    EXPECT_TRUE(r.Valid());
    EXPECT_EQ(QString::number(r.Frequence()), probe.value("sample_rate"));
    EXPECT_EQ(r.BitRate() * 1000, exif.value("[MPEG] AudioBitrate").toInt());
    // With -n the version and layer come as the header's raw fields.
    const QStringList versoes = {"2.5", "", "2.0", "1.0"}, layers = {"", "III", "II", "I"};
    EXPECT_EQ(r.Mpeg(), versoes.value(exif.value("[MPEG] MPEGAudioVersion").toInt()));
    EXPECT_EQ(r.Layer(), layers.value(exif.value("[MPEG] AudioLayer").toInt()));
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
    EXPECT_NEAR(double(r.BitRate()), probe.value("bit_rate").toDouble() / 1000.0,
                0.15 * r.BitRate());

    TypeTagV2 t2;
    EXPECT_EQ(t2.ReadTag(mp3).Title(), QStringLiteral("Lame Title"));
}

TEST_F(FerramentasExternas, WrittenTagsReadByOtherTools)
{
    const QString mp3 = pasta.filePath("w.mp3");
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
    EXPECT_NEAR(probe.value("duration").toDouble(), antes, 0.05);
    const auto exif = exiftool(mp3);
    EXPECT_EQ(exif.value("[ID3v2_3] Title"), QStringLiteral("Canção Nova"));
    EXPECT_EQ(exif.value("[ID3v1] Title"), QStringLiteral("Canção Nova"));
    EXPECT_EQ(exif.value("[ID3v1] Genre"), QStringLiteral("17"));

    // The whole stream still decodes without a complaint.
    QProcess decodificar;
    decodificar.start("ffmpeg", {"-v", "error", "-i", mp3, "-f", "null", "-"});
    decodificar.waitForFinished(120000);
    EXPECT_EQ(decodificar.exitCode(), 0);
    EXPECT_EQ(decodificar.readAllStandardError(), QByteArray());

    const TypeTagMpeg mpegDepois = m.ReadMpeg(mp3);
    EXPECT_EQ(mpegDepois.Frames(), mpegAntes.Frames());
    EXPECT_EQ(mpegDepois.Vbr(), QStringLiteral("VBR"));
}
