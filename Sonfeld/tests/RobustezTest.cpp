// Random and truncated files: every reader and writer must stay inside the file and never crash.
#include "Fixtures.h"

#include <Com/ErroCom.h>
#include <Sonfeld/LeitorArquivo.h>
#include <Sonfeld/TypeTagMpeg.h>
#include <Sonfeld/TypeTagV1.h>
#include <Sonfeld/TypeTagV2.h>

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace Sonfeld;

namespace {

QByteArray arquivoCompleto()
{
    Fixture::Cabecalho h;
    QByteArray q = Fixture::quadro(h);
    Fixture::porXing(q, 36, 3, 10000, 5'000'000);
    QByteArray v = Fixture::quadro(h);
    Fixture::porVbri(v, 10, 1000, 3838);
    const QByteArray tag =
        Fixture::tagV2(3,
                       Fixture::quadroV23("TIT2", QByteArray("\0Title", 6)) +
                           Fixture::quadroV23("TCON", QByteArray("\0(17)", 5)) +
                           Fixture::quadroV23("APIC", QByteArray("\0x\0\x03\0\xFF\xFB\x90\x00", 9)),
                       20);
    return tag + q + v + Fixture::blocoV1("t", "a", "b", "1999", "c", 3, 17);
}

// Reads the file every way; only a genre overflow may be raised.
void lerTudo(const QString& caminho)
{
    for (bool avancado : {false, true}) {
        TypeTagMpeg m;
        const TypeTagMpeg r = m.ReadMpeg(caminho, avancado);
        if (r.Valid() || !r.Mpeg().isEmpty()) {
            EXPECT_GE(r.EntetePos(), 0);
            EXPECT_LE(r.EntetePos(), r.Taille() - 2);
            EXPECT_GT(r.Frequence(), 0);
        }
    }
    TypeTagV1 v1;
    v1.ReadTag(caminho);
    try {
        TypeTagV2 v2;
        v2.ReadTag(caminho);
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 6);
    }
}

} // namespace

TEST(Robustez, TruncatedFilesAtEveryLength)
{
    const QByteArray completo = arquivoCompleto();
    Fixture::Pasta pasta;
    for (qsizetype n = 0; n <= completo.size(); n += (n < 200 ? 1 : 7)) {
        const QString c = pasta.escrever("t.mp3", completo.left(n));
        lerTudo(c);
        // Tail cuts: the tag block and the frames seen from the other side.
        lerTudo(pasta.escrever("u.mp3", completo.right(n)));
        TypeTagV2 t;
        t.setValid(true);
        t.setTitle("x");
        const bool escrito = t.WriteTag(c);
        if (escrito) {
            TypeTagV2 r;
            EXPECT_EQ(r.ReadTag(c).Title(), QStringLiteral("x"));
        }
        EXPECT_EQ(pasta.entradas().size(), 2);
    }
}

TEST(Robustez, RandomAndMutatedBytes)
{
    std::mt19937 gerador(20240611);
    const QByteArray completo = arquivoCompleto();
    Fixture::Pasta pasta;
    for (int i = 0; i < 400; ++i) {
        QByteArray dados;
        if (i % 2 == 0) {
            dados.resize(std::uniform_int_distribution<int>(0, 3000)(gerador));
            for (char& b : dados)
                b = char(gerador() & 0xFF);
            // Headers that steer the parsers into their deeper paths.
            if (i % 4 == 0 && dados.size() >= 10)
                dados.replace(0, 4,
                              i % 8 == 0 ? QByteArray("ID3\x03", 4) : QByteArray("id3\x02", 4));
        } else {
            dados = completo;
            const int mudancas = std::uniform_int_distribution<int>(1, 20)(gerador);
            for (int k = 0; k < mudancas; ++k)
                dados[std::uniform_int_distribution<qsizetype>(0, dados.size() - 1)(gerador)] =
                    char(gerador() & 0xFF);
        }
        const QString c = pasta.escrever("r.mp3", dados);
        lerTudo(c);
        TypeTagV1 v1;
        v1.setValid(true);
        v1.WriteTag(c);
        try {
            TypeTagV2().WriteTag(c);
        } catch (const Com::ErroCom& e) {
            ADD_FAILURE() << e.what();
        }
        lerTudo(c);
    }
}

TEST(Robustez, HugeDeclaredTagSizeOnASmallFile)
{
    Fixture::Pasta pasta;
    const QByteArray dados = QByteArray("ID3\x03\x00\x00\xFF\xFF\xFF\xFF", 10) +
                             Fixture::quadroV23("TIT2", QByteArray("\0T", 2));
    const QString c = pasta.escrever("h.mp3", dados);
    TypeTagV2 t;
    EXPECT_EQ(t.ReadTag(c).Title(), QStringLiteral("T"));
    // The declared size runs past the end, so there is no audio behind the tag.
    EXPECT_FALSE(TypeTagV2().WriteTag(c));
    EXPECT_EQ(pasta.ler("h.mp3"), dados);
}

TEST(Robustez, PositionsBeyondFourGigabytes)
{
    // A sparse file: only its first and last bytes are written.
    Fixture::Pasta pasta;
    const qint64 tamanho = 5'000'000'000LL;
    const QString c = pasta.escrever("grande.mp3", Fixture::Cabecalho{}.bytes());
    QFile f(c);
    if (!f.resize(tamanho - 128))
        GTEST_SKIP() << "no room for a sparse file";
    f.open(QIODevice::Append);
    f.write(Fixture::blocoV1("Far", "", "", "", "", 1, 2));
    f.close();

    TypeTagMpeg m;
    const TypeTagMpeg r = m.ReadMpeg(c);
    EXPECT_EQ(r.Taille(), tamanho);
    // The ID3v1 block at the end is no audio.
    EXPECT_EQ(r.Duree(), 312'499);
    EXPECT_EQ(r.Frames(), (tamanho - 128) / 417);
    TypeTagV1 v1;
    EXPECT_EQ(v1.ReadTag(c).Title(), QStringLiteral("Far"));
}

TEST(Robustez, ReaderWindowStartsSmallAndGrowsWithoutRereading)
{
    // A header checked at bytes 3, 0 and 9, the ID3v1 block at the end, then a scan through.
    QByteArray dados(3'000'000, '\0');
    for (qsizetype i = 0; i < dados.size(); i += 997)
        dados[i] = char(i % 251);
    dados[dados.size() - 5] = char(0xFF);
    Fixture::Pasta pasta;
    LeitorArquivo leitor;
    leitor.abrir(pasta.escrever("a.mp3", dados));
    const std::int64_t L = leitor.tamanho();
    EXPECT_EQ(leitor.byte(3), 0);
    EXPECT_EQ(leitor.byte(0), 0);
    EXPECT_EQ(leitor.byte(9), 0);
    EXPECT_EQ(leitor.bytesLidos(), LeitorArquivo::janelaInicial);
    EXPECT_EQ(leitor.ler(L - 128, 200), dados.right(128));
    EXPECT_EQ(leitor.bytesLidos(), LeitorArquivo::janelaInicial + 128);
    std::int64_t p = 0, achados = 0;
    while ((p = leitor.proximoFF(p)) >= 0) {
        EXPECT_EQ(static_cast<unsigned char>(dados.at(qsizetype(p))), 0xFF);
        ++achados;
        ++p;
    }
    EXPECT_EQ(achados, 1);
    // Read again: only the first small window, once the end had been read.
    EXPECT_LE(leitor.bytesLidos(), L + 2 * LeitorArquivo::janelaInicial + 128);
    EXPECT_EQ(leitor.ler(4000, 300'000), dados.mid(4000, 300'000));
}

TEST(Robustez, ReaderWalkingBackReadsEachByteAboutOnce)
{
    QByteArray dados(3'000'000, '\0');
    for (qsizetype i = 0; i < dados.size(); ++i)
        dados[i] = char((i * 7) % 253);
    Fixture::Pasta pasta;
    LeitorArquivo leitor;
    leitor.abrir(pasta.escrever("a.mp3", dados));
    // Steps back of every size, each reading bytes up to 6 KB in front of where it stands.
    std::int64_t fim = leitor.tamanho();
    for (std::int64_t passo = 1; fim > 0; passo = passo % 5000 + 37) {
        leitor.carregarParaTras(fim - 6000, fim);
        const std::int64_t de = std::max<std::int64_t>(0, fim - passo);
        ASSERT_EQ(leitor.byte(de), static_cast<unsigned char>(dados.at(qsizetype(de))));
        ASSERT_EQ(leitor.ler(de, fim - de), dados.mid(qsizetype(de), qsizetype(fim - de)));
        fim = de;
    }
    EXPECT_GE(leitor.bytesLidos(), dados.size());
    EXPECT_LE(leitor.bytesLidos(), dados.size() + 64 * 1024);
}

// The frame scan reads the file through growing windows that overlap a little and begin at 4 KB
// marks; an offset on either side of a window's edge must be found like any other.
TEST(Robustez, FrameScanFindsAFrameAroundEveryFourKilobyteMark)
{
    const QByteArray cabecalho = Fixture::Cabecalho().bytes().left(3);
    QByteArray dados(400'000, '\0');
    Fixture::Pasta pasta;
    const QString caminho = pasta.escrever("a.mp3", dados);
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    std::vector<std::int64_t> posicoes;
    for (std::int64_t marca = 0; marca <= dados.size(); marca += 4096)
        for (std::int64_t p = marca - 4; p <= marca + 3; ++p)
            if (p >= 0 && p + 3 <= dados.size())
                posicoes.push_back(p);
    for (std::int64_t p = dados.size() - 10; p <= dados.size() - 3; ++p)
        posicoes.push_back(p);
    for (const std::int64_t p : posicoes) {
        arquivo.seek(p);
        arquivo.write(cabecalho);
        arquivo.flush();
        TypeTagMpeg m;
        m.ReadMpeg(caminho);
        EXPECT_EQ(m.EntetePos(), p);
        arquivo.seek(p);
        arquivo.write(QByteArray(3, '\0'));
        arquivo.flush();
    }
}

TEST(Robustez, FrameScanJudgesEveryCandidateByTheBytesBehindIt)
{
    // Frames whose next header is one byte off, then two good ones: under the advanced rules
    // only the first good frame is taken, wherever the windows meet.
    const QByteArray quadro = Fixture::quadro(Fixture::Cabecalho());
    for (const int ruins : {0, 1, 2500, 2505, 2508, 2509, 2510, 2515, 5015, 5016}) {
        QByteArray dados = (quadro + QByteArray(1, '\0')).repeated(ruins) + quadro + quadro;
        Fixture::Pasta pasta;
        TypeTagMpeg m;
        m.ReadMpeg(pasta.escrever("a.mp3", dados), true);
        EXPECT_EQ(m.EntetePos(), std::int64_t(ruins) * (quadro.size() + 1)) << ruins;
        EXPECT_TRUE(m.Valid()) << ruins;
    }
}

TEST(Robustez, FrameScanReadsTheFileOnce)
{
    for (const char byte : {'\0', '\xFF'}) {
        const QByteArray dados(3'500'000, byte);
        Fixture::Pasta pasta;
        for (const bool avancado : {false, true}) {
            LeitorArquivo leitor;
            leitor.abrir(pasta.escrever("a.mp3", dados));
            TypeTagMpeg m;
            m.ReadMpeg(leitor, avancado);
            EXPECT_FALSE(m.Valid());
            EXPECT_GE(leitor.bytesLidos(), dados.size());
            EXPECT_LE(leitor.bytesLidos(), dados.size() + 64 * 1024) << int(byte) << avancado;
        }
    }
}
