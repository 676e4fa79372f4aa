// Tag and MPEG reading speed: 1,000 small lame-encoded files beside TagLib, and frame analysis
// of 100 MB files beside a plain read of the same file.
#include <Sonfeld/LeituraRapida.h>
#include <Sonfeld/TagsDoArquivo.h>
#include <Sonfeld/TypeTagMpeg.h>
#include <Sonfeld/TypeTagV1.h>
#include <Sonfeld/TypeTagV2.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <cstdint>
#include <memory>

using namespace Sonfeld;

namespace {

QByteArray be32(std::uint32_t v)
{
    QByteArray b;
    for (int d : {24, 16, 8, 0})
        b += char(v >> d);
    return b;
}

QByteArray quadroV23(const QByteArray& id, const QByteArray& texto)
{
    const QByteArray dados = QByteArray(1, '\0') + texto;
    return id + be32(std::uint32_t(dados.size())) + QByteArray(2, '\0') + dados;
}

QByteArray tagV2(int n)
{
    const QByteArray quadros = quadroV23("TIT2", "Title " + QByteArray::number(n)) +
                               quadroV23("TPE1", "Some Artist") + quadroV23("TALB", "An Album") +
                               quadroV23("TRCK", QByteArray::number(n % 20)) +
                               quadroV23("TCON", "(17)Rock") + quadroV23("TYER", "2001");
    const int s = quadros.size() + 256;
    QByteArray h("ID3\x03\x00\x00", 6);
    for (int d : {21, 14, 7, 0})
        h += char((s >> d) & 0x7F);
    return h + quadros + QByteArray(256, '\0');
}

// MPEG-1 Layer III 128 kbit/s 44100 Hz frames of 417 bytes.
QByteArray quadros(int n)
{
    QByteArray q("\xFF\xFB\x90\x00", 4);
    q.append(413, '\x55');
    return q.repeated(n);
}

QByteArray blocoV1()
{
    QByteArray b("TAGTitle");
    b.append(125 - b.size(), '\0');
    b += '\x05';
    b += '\x11';
    b.append(128 - b.size(), '\0');
    return b.left(128);
}

struct ArquivosPequenos
{
    ArquivosPequenos()
    {
        for (int i = 0; i < 1000; ++i) {
            const QString c = dir.filePath(QStringLiteral("f%1.mp3").arg(i));
            QFile f(c);
            f.open(QIODevice::WriteOnly);
            f.write(tagV2(i) + quadros(40) + blocoV1());
            caminhos << c;
            bytes += f.size();
        }
    }
    QTemporaryDir dir;
    QStringList caminhos;
    std::int64_t bytes = 0;
};

void BM_TagsEMpegDeMilArquivos(benchmark::State& state)
{
    static ArquivosPequenos arquivos;
    for (auto _ : state) {
        for (const QString& c : arquivos.caminhos) {
            TypeTagV1 v1;
            TypeTagV2 v2;
            TypeTagMpeg m;
            benchmark::DoNotOptimize(v1.ReadTag(c));
            benchmark::DoNotOptimize(v2.ReadTag(c));
            benchmark::DoNotOptimize(m.ReadMpeg(c, true));
        }
    }
    state.counters["arquivos/s"] = benchmark::Counter(
        double(state.iterations()) * arquivos.caminhos.size(), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * arquivos.bytes);
}
BENCHMARK(BM_TagsEMpegDeMilArquivos)->Unit(benchmark::kMillisecond);

// 1,000 copies of the encoder's files kept beside the tests, each with a tag of its own.
struct ArquivosDoLame
{
    ArquivosDoLame()
    {
        const QStringList fontes = {"mpeg1_stereo_vbr.mp3", "mpeg2_mono_cbr.mp3",
                                    "mpeg25_mono_cbr.mp3"};
        for (int i = 0; i < 1000; ++i) {
            const QString c = dir.filePath(QStringLiteral("l%1.mp3").arg(i));
            QFile::copy(QStringLiteral(SONFELD_ARQUIVOS_TESTE "/") + fontes[i % 3], c);
            QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner);
            TypeTagV2 t;
            t.setValid(true);
            t.setTitle(QStringLiteral("Canção %1").arg(i));
            t.setArtist(i % 2 ? QStringLiteral("Dvořák") : QStringLiteral("Artista"));
            t.setAlbum(QStringLiteral("Álbum"));
            t.setYear(QStringLiteral("1999"));
            t.setGenre(17);
            t.WriteTag(c);
            TypeTagV1 v1;
            v1.setValid(true);
            v1.setTitle(QStringLiteral("Canção %1").arg(i));
            v1.setGenre(17);
            v1.WriteTag(c);
            caminhos << c;
        }
    }
    QTemporaryDir dir;
    QStringList caminhos;
};

ArquivosDoLame& arquivosDoLame()
{
    static ArquivosDoLame a;
    return a;
}

void porArquivo(benchmark::State& state)
{
    state.counters["arquivos/s"] =
        benchmark::Counter(double(state.iterations()) * 1000, benchmark::Counter::kIsRate);
}

// The anchor: TagLib reading both tags and the audio properties.
void BM_MilArquivos_TagLib(benchmark::State& state)
{
    const auto& arquivos = arquivosDoLame();
    for (auto _ : state) {
        for (const QString& c : arquivos.caminhos) {
            TagLib::MPEG::File f(QFile::encodeName(c).constData(), true,
                                 TagLib::AudioProperties::Average);
            benchmark::DoNotOptimize(f.ID3v1Tag() ? f.ID3v1Tag()->title().size() : 0);
            benchmark::DoNotOptimize(f.ID3v2Tag() ? f.ID3v2Tag()->title().size() : 0);
            benchmark::DoNotOptimize(f.audioProperties()->bitrate());
        }
    }
    porArquivo(state);
}
BENCHMARK(BM_MilArquivos_TagLib)->Unit(benchmark::kMillisecond);

// The public class's full read: ID3v1, the six ID3v2 frames and the quick MPEG information.
void BM_MilArquivos_LeituraRapida(benchmark::State& state)
{
    const auto& arquivos = arquivosDoLame();
    for (auto _ : state) {
        for (const QString& c : arquivos.caminhos) {
            LeituraRapida r;
            LeituraRapida::ler(c, r);
            benchmark::DoNotOptimize(r.duracao);
        }
    }
    porArquivo(state);
}
BENCHMARK(BM_MilArquivos_LeituraRapida)->Unit(benchmark::kMillisecond);

// The engine's full read: ID3v1, every ID3v2 frame and the advanced frame scan, one open.
void BM_MilArquivos_Motor(benchmark::State& state)
{
    const auto& arquivos = arquivosDoLame();
    for (auto _ : state) {
        for (const QString& c : arquivos.caminhos)
            benchmark::DoNotOptimize(TagsDoArquivo::ler(c, true));
    }
    porArquivo(state);
}
BENCHMARK(BM_MilArquivos_Motor)->Unit(benchmark::kMillisecond);

constexpr std::int64_t cemMB = 100LL * 1024 * 1024;

// 100 MB files that make the frame scan read all of them.
struct ArquivoGrande
{
    QTemporaryDir dir;
    QString caminho;

    explicit ArquivoGrande(const QByteArray& padrao, const QByteArray& fim = QByteArray())
    {
        caminho = dir.filePath("grande.mp3");
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        QByteArray bloco = padrao.repeated(std::max<qsizetype>(1, (1 << 20) / padrao.size()));
        bloco.truncate(1 << 20);
        while (f.size() + bloco.size() <= cemMB - fim.size())
            f.write(bloco);
        f.write(QByteArray(cemMB - fim.size() - f.size(), padrao.at(0)));
        f.write(fim);
    }
};

void analisar(benchmark::State& state, const ArquivoGrande& arquivo, bool avancado)
{
    for (auto _ : state) {
        TypeTagMpeg m;
        benchmark::DoNotOptimize(m.ReadMpeg(arquivo.caminho, avancado));
    }
    state.SetBytesProcessed(state.iterations() * cemMB);
}

// Every byte 0xFF, shared by the anchor and the worst case.
const ArquivoGrande& arquivoFF()
{
    static ArquivoGrande arquivo(QByteArray(1, '\xFF'));
    return arquivo;
}

// The anchor of the 100 MB cases: reading the file through once in 1 MB blocks.
void BM_Quadros100MB_LeituraSimples(benchmark::State& state)
{
    const ArquivoGrande& arquivo = arquivoFF();
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    for (auto _ : state) {
        QFile f(arquivo.caminho);
        f.open(QIODevice::ReadOnly);
        while (f.read(bloco.data(), bloco.size()) > 0)
            benchmark::DoNotOptimize(bloco.data());
    }
    state.SetBytesProcessed(state.iterations() * cemMB);
}
BENCHMARK(BM_Quadros100MB_LeituraSimples)->Unit(benchmark::kMillisecond);

// Silence with one frame at the very end: a plain search for 0xFF.
void BM_Quadros100MB_ZerosComQuadroNoFim(benchmark::State& state)
{
    static ArquivoGrande arquivo(QByteArray(1, '\0'), quadros(1));
    analisar(state, arquivo, false);
}
BENCHMARK(BM_Quadros100MB_ZerosComQuadroNoFim)->Unit(benchmark::kMillisecond);

// MPEG-2 frames without a VBR header under the advanced rules: every real frame is rejected.
void BM_Quadros100MB_Mpeg2Rejeitados(benchmark::State& state)
{
    QByteArray q("\xFF\xF3\x80\x00", 4); // MPEG-2 Layer III 64 kbit/s 22050 Hz
    q.append(413, '\x55');
    static ArquivoGrande arquivo(q);
    analisar(state, arquivo, true);
}
BENCHMARK(BM_Quadros100MB_Mpeg2Rejeitados)->Unit(benchmark::kMillisecond);

// Worst case: every byte is 0xFF, so every offset is a candidate that is rejected.
void BM_Quadros100MB_TodoByteCandidato(benchmark::State& state)
{
    analisar(state, arquivoFF(), false);
}
BENCHMARK(BM_Quadros100MB_TodoByteCandidato)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
