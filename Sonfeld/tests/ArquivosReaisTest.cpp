// Files as an encoder really writes them (made once, kept beside the tests): ID3v2.3 tags in
// UTF-16, "Info" and "Xing" headers, MPEG 1, 2 and 2.5. Figures as independent readers give them.
#include "Fixtures.h"

#include <Sonfeld/LeituraRapida.h>
#include <Sonfeld/TagsDoArquivo.h>

#include <QFile>

#include <gtest/gtest.h>

using namespace Sonfeld;

namespace {

QString fixo(const char* nome)
{
    return QStringLiteral(SONFELD_ARQUIVOS_TESTE "/") + QString::fromLatin1(nome);
}

struct CasoReal
{
    const char* arquivo;
    const char* mpeg;
    const char* modo;
    int frequencia, taxa, duracao;
    qint64 quadros, inicio;
    const char* vbr;
    QString titulo, artista;
};

void PrintTo(const CasoReal& c, std::ostream* os)
{
    *os << c.arquivo;
}

class ArquivoReal : public testing::TestWithParam<CasoReal>
{
};

} // namespace

TEST_P(ArquivoReal, EngineReadsItAsIndependentReadersDo)
{
    const CasoReal& c = GetParam();
    for (bool avancado : {false, true}) {
        const TagsDoArquivo t = TagsDoArquivo::ler(fixo(c.arquivo), avancado);
        const TypeTagMpeg& m = t.mpeg;
        EXPECT_TRUE(m.Valid()) << avancado;
        EXPECT_EQ(m.EntetePos(), c.inicio) << avancado;
        EXPECT_EQ(m.Mpeg(), QString::fromLatin1(c.mpeg));
        EXPECT_EQ(m.Layer(), QStringLiteral("III"));
        EXPECT_EQ(m.Mode(), QString::fromLatin1(c.modo));
        EXPECT_EQ(m.Frequence(), c.frequencia);
        EXPECT_EQ(m.BitRate(), c.taxa);
        EXPECT_EQ(m.Duree(), c.duracao);
        EXPECT_EQ(m.Frames(), c.quadros);
        EXPECT_EQ(m.Vbr(), QString::fromLatin1(c.vbr));
        EXPECT_EQ(t.v2.Title(), c.titulo);
        EXPECT_EQ(t.v2.Artist(), c.artista);
    }
}

// ID3 sizes, frame counts, rates and play times as ffprobe and exiftool report them.
INSTANTIATE_TEST_SUITE_P(
    Sonfeld, ArquivoReal,
    testing::Values(
        // 11025 Hz mono at 32 kbit/s: 1.62 s in 31 frames of 576 samples, UTF-16 texts.
        CasoReal{"mpeg25_mono_cbr.mp3", "2.5", "Mono", 11025, 32, 1, 31, 132, "",
                 QStringLiteral("Canção"), QStringLiteral("Dvořák")},
        // 22050 Hz mono at 64 kbit/s: 1.57 s in 60 frames, an "Info" header, no ID3v1 block.
        CasoReal{"mpeg2_mono_cbr.mp3", "2.0", "Mono", 22050, 64, 1, 60, 105, "",
                 QStringLiteral("Teste"), QString()},
        // 44100 Hz joint stereo VBR: 59 frames, 1.54 s, 10197 audio bytes: 52.9 kbit/s.
        CasoReal{"mpeg1_stereo_vbr.mp3", "1.0", "Joint Stereo", 44100, 52, 1, 59, 143, "VBR",
                 QStringLiteral("Canção"), QString()}),
    [](const testing::TestParamInfo<CasoReal>& i) { return std::to_string(i.index); });

TEST(ArquivoReal, QuickReadersByTheirOwnRules)
{
    LeituraRapida r;
    LeituraRapida::ler(fixo("mpeg2_mono_cbr.mp3"), r);
    EXPECT_EQ(r.v2.TrackTitle, QStringLiteral("Teste"));
    EXPECT_EQ(r.mpeg.Mpeg, QStringLiteral("MPEG 2.0"));
    EXPECT_EQ(r.mpeg.Layer, QStringLiteral("layer 3"));
    EXPECT_EQ(r.mpeg.Frequency, QStringLiteral("22050 Hz"));
    EXPECT_EQ(r.mpeg.Channels, QStringLiteral(" Mono"));
    EXPECT_EQ(r.mpeg.BitRate, QStringLiteral("64Kbit"));
    EXPECT_EQ(r.duracao, 1); // (12851 div 8) div 1000
    EXPECT_TRUE(r.v1.Missing);

    LeituraRapida::ler(fixo("mpeg25_mono_cbr.mp3"), r);
    EXPECT_EQ(r.v2.TrackTitle, QStringLiteral("Canção"));
    EXPECT_EQ(r.v2.Artist, QStringLiteral("Dvořák"));
    EXPECT_EQ(r.tamanho, 6946);
    EXPECT_FALSE(r.v1.Missing);

    LeituraRapida::ler(fixo("mpeg1_stereo_vbr.mp3"), r);
    EXPECT_EQ(r.v2.Year, 1999);
    EXPECT_EQ(r.mpeg.Mpeg, QStringLiteral("MPEG 1.0"));
    EXPECT_EQ(r.mpeg.BitRate, QStringLiteral("83 Kbit (VBR)")); // 59 frames: 1 s by 38 a second
}

TEST(ArquivoReal, RewriteKeepsTheEncodersByteCount)
{
    for (const char* nome : {"mpeg1_stereo_vbr.mp3", "mpeg2_mono_cbr.mp3"}) {
        Fixture::Pasta pasta;
        QFile original(fixo(nome));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray antes = original.readAll();
        const QString arq = pasta.escrever("a.mp3", antes);
        const TagsDoArquivo lido = TagsDoArquivo::ler(arq, true);
        TypeTagV2 novo = lido.v2;
        novo.setTitle(QStringLiteral("Dvořák: Новый"));
        ASSERT_TRUE(novo.WriteTag(arq));

        const QByteArray depois = pasta.ler("a.mp3");
        // Everything behind the tag, the header's byte count included, is what the encoder wrote.
        EXPECT_EQ(depois.mid(novo.montarTag().size()), antes.mid(lido.mpeg.EntetePos())) << nome;
        const TagsDoArquivo relido = TagsDoArquivo::ler(arq, true);
        EXPECT_EQ(relido.v2.Title(), QStringLiteral("Dvořák: Новый"));
        EXPECT_EQ(relido.mpeg.BitRate(), lido.mpeg.BitRate()) << nome;
        EXPECT_EQ(relido.mpeg.Duree(), lido.mpeg.Duree()) << nome;
        EXPECT_EQ(relido.mpeg.Frames(), lido.mpeg.Frames()) << nome;
    }
}
