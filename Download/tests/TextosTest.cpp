// Size, time and path texts, and the transfer rules that need no network.
#include <Com/ErroCom.h>
#include <Trazid/RegrasDownload.h>
#include <Trazid/modGlobals.h>

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Trazid;

namespace {

// Pins the default locale for one test.
class LocaleFixo
{
public:
    // The previous default is saved before setting, and the destructor puts it back at the end of
    // the scope.
    explicit LocaleFixo(const QLocale& l) : m_antes(QLocale()) { QLocale::setDefault(l); }
    ~LocaleFixo() { QLocale::setDefault(m_antes); }

private:
    QLocale m_antes;
};

struct CasoBytes
{
    double bytes;
    const char* pattern;
    const char* ponto;   // with "." as decimal separator
    const char* virgula; // pt-BR
};

// Each row gives the bytes, the pattern and the expected text in the C locale and in pt-BR.
const CasoBytes casosBytes[] = {
    {0, "", "0 bytes", "0 bytes"},
    {1, "", "1 bytes", "1 bytes"},
    {1023, "", "1023 bytes", "1023 bytes"},
    {512.5, "", "512.5 bytes", "512,5 bytes"},
    {1023.5, "", "", ""}, // between two ranges
    {-1, "", "", ""},
    {1024, "", "1 KB", "1 KB"},
    {1536, "", "2 KB", "2 KB"}, // halves away from zero
    {1048575, "", "1024 KB", "1024 KB"},
    {1048576, "", "1.0 MB", "1,0 MB"},
    {5 * 1048576.0, "", "5.0 MB", "5,0 MB"},
    {1073741823, "", "1024.0 MB", "1024,0 MB"},
    {1073741824, "", "1.0 GB", "1,0 GB"},
    {1.5 * 1073741824.0, "", "1.5 GB", "1,5 GB"},
    {3000000000.0, "", "2.8 GB", "2,8 GB"},
    {1048576 * 2.25, "0.00", "2.25 MB", "2,25 MB"},
    {1048575, "#,##0", "1,024 KB", "1.024 KB"},
    {100, "0.00", "100 bytes", "100 bytes"}, // the byte range takes no pattern
};

} // namespace

TEST(FormatBytes, UnitsRangesAndPatternsInEitherLocale)
{
    // Each case runs under both locales in its own scope, so the default locale is restored before
    // the next.
    for (const auto& c : casosBytes) {
        {
            LocaleFixo fixo(QLocale::c());
            EXPECT_EQ(FormatBytes(c.bytes, QString::fromLatin1(c.pattern)),
                      QString::fromLatin1(c.ponto))
                << c.bytes;
        }
        {
            LocaleFixo fixo(QLocale(QLocale::Portuguese, QLocale::Brazil));
            EXPECT_EQ(FormatBytes(c.bytes, QString::fromLatin1(c.pattern)),
                      QString::fromLatin1(c.virgula))
                << c.bytes;
        }
    }
}

TEST(FormatTime, SecondsMinutesAndHours)
{
    const struct
    {
        float segundos;
        const char* texto;
    } casos[] = {
        {0, "0 sec"},
        {0.5f, "0 sec"}, // halves to even
        {1.5f, "2 sec"},
        {59.4f, "59 sec"},
        {59.6f, "1 min 0 sec"},
        {119.6f, "2 min 0 sec"},
        {3599.4f, "59 min 59 sec"},
        {3599.6f, "1 hr 0 min"},
        {3725, "1 hr 2 min"},
        {90000, "25 hr 0 min"},
        {-0.4f, "0 sec"},
        {-61, "0 hr -1 min"}, // negative: hours form, signs kept
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatTime(c.segundos), QString::fromLatin1(c.texto)) << c.segundos;
}

TEST(PathPart, NameAndFolderOfPathsAndUrls)
{
    const struct
    {
        const char* caminho;
        bool url;
        const char* nome;
        const char* pasta;
    } casos[] = {
        {"/Dados/a.exe", false, "a.exe", "/Dados/"},
        {"/a.exe", false, "a.exe", "/"},
        {"a.exe", false, "a.exe", "a.exe"},
        {"http://host/pasta/setup.exe", true, "setup.exe", "http://host/pasta/"},
        {"http://host/pasta/", true, "", "http://host/pasta/"},
        {"", true, "", ""},
    };
    for (const auto& c : casos) {
        const QString p = QString::fromLatin1(c.caminho);
        EXPECT_EQ(PathPart(p, true, c.url), QString::fromLatin1(c.nome)) << c.caminho;
        EXPECT_EQ(PathPart(p, false, c.url), QString::fromLatin1(c.pasta)) << c.caminho;
    }
}

TEST(AddSlash, AddsOnlyWhenMissing)
{
    EXPECT_EQ(AddSlash(QStringLiteral("/opt")), QStringLiteral("/opt/"));
    EXPECT_EQ(AddSlash(QStringLiteral("/opt/")), QStringLiteral("/opt/"));
    EXPECT_EQ(AddSlash(QString()), QStringLiteral("/"));
}

TEST(FitText, ShortensFromTheMiddleUntilItFits)
{
    // Every character measures 10, so a width of w allows w / 10 characters.
    const auto largura10 = [](const QString& t) { return int(t.size()) * 10; };
    // Fits already: unchanged.
    EXPECT_EQ(FitText(200, QStringLiteral("setup.exe de host"), largura10),
              QStringLiteral("setup.exe de host"));
    // Never fits: the shortest form, four characters on each side.
    const QString quarenta = QStringLiteral("0123456789abcdefghijABCDEFGHIJ0123456789");
    // No width can fit, so shortening stops at four characters on each side: 4 + 3 + 4 = 11
    // characters.
    const QString minimo = FitText(5, quarenta, largura10);
    EXPECT_EQ(minimo, QStringLiteral("0123...6789"));
    // Stops at the first length that fits: 7 + "..." + 7 characters.
    EXPECT_EQ(FitText(170, quarenta, largura10), QStringLiteral("0123456...3456789"));
    // Eleven characters or fewer are never shortened.
    EXPECT_EQ(FitText(1, QStringLiteral("abcdefghijk"), largura10), QStringLiteral("abcdefghijk"));
}

// The same result as dropping one character per side and measuring again, for every width.
TEST(FitText, FindsTheWidestFormThatFits)
{
    const auto largura10 = [](const QString& t) { return int(t.size()) * 10; };
    const QString quarenta = QStringLiteral("0123456789abcdefghijABCDEFGHIJ0123456789");
    for (int largura = 0; largura <= 420; largura += 5) {
        SCOPED_TRACE(largura);
        QString esperado = quarenta;
        // The reference drops one character per side from 18 (40 / 2 - 2) down to 4, stopping at
        // the first form that measures within the width.
        for (int n = int(quarenta.size() / 2) - 2; largura10(esperado) > largura && n > 3; --n)
            esperado = quarenta.left(n) + QStringLiteral("...") + quarenta.right(n);
        EXPECT_EQ(FitText(largura, quarenta, largura10), esperado);
    }
}

// A name from the network can be any length: it costs a few measures of a short text.
TEST(FitText, ALongTextCostsAFewShortMeasures)
{
    // 20003 characters that no short prefix could stand for, ending in "fim" so the right side is
    // checked.
    const QString longo = QString(20000, QLatin1Char('a')) + QStringLiteral("fim");
    int medidas = 0;
    qsizetype maisLongo = 0;
    const auto largura10 = [&](const QString& t) {
        ++medidas;
        maisLongo = std::max(maisLongo, t.size());
        return int(t.size()) * 10;
    };
    // A width of 300 allows 30 characters; forms are n + 3 + n long, so n = 13 (29 characters) is
    // the widest that fits.
    EXPECT_EQ(FitText(300, longo, largura10),
              QString(13, QLatin1Char('a')) + QStringLiteral("...") +
                  QString(10, QLatin1Char('a')) + QStringLiteral("fim"));
    // At most 12 measures of at most 60 characters each, however long the input.
    EXPECT_LE(medidas, 12);
    EXPECT_LE(maisLongo, 600);
    // So wide a label that anything would fit: what is shown is still bounded.
    const QString mostrado = FitText(1 << 30, longo, largura10);
    EXPECT_LE(mostrado.size(), 600);
    // The right side keeps the last 256 characters ("..." then 253 'a' and "fim") even when
    // everything would fit.
    EXPECT_TRUE(mostrado.endsWith(QStringLiteral("...") + QString(253, QLatin1Char('a')) +
                                  QStringLiteral("fim")));
}

TEST(FitText, MeasuresInTheLabelsFont)
{
    QLabel rotulo;
    rotulo.setFixedWidth(120);
    const QString longo = QStringLiteral("um-nome-de-arquivo-bem-comprido.exe de servidor.exemplo");
    // Measured with the label's own font metrics against its fixed width of 120.
    const QString curto = FitText(&rotulo, longo);
    EXPECT_TRUE(curto.contains(QStringLiteral("...")));
    EXPECT_LE(rotulo.fontMetrics().horizontalAdvance(curto), 120);
    EXPECT_TRUE(curto.startsWith(QStringLiteral("um-n")));
    EXPECT_TRUE(curto.endsWith(QStringLiteral("mplo")));
}

TEST(FreeDiskBytes, AnExistingFolderHasSpaceAMissingOneNone)
{
    QTemporaryDir pasta;
    EXPECT_GT(FreeDiskBytes(pasta.path()), 0);
    // A folder that does not exist yields 0 rather than the free space of its parent.
    EXPECT_EQ(FreeDiskBytes(pasta.filePath(QStringLiteral("nao/existe"))), 0);
}

TEST(Regras, ResumeStartsFourKilobytesBack)
{
    const struct
    {
        qint64 quebra, retomada;
    } casos[] = {{10000, 5904}, {4096, 0}, {3000, 0}, {0, 0}, {5000000000LL, 4999995904LL}};
    for (const auto& c : casos)
        EXPECT_EQ(Regras::posicaoRetomada(c.quebra), c.retomada) << c.quebra;
}

TEST(Regras, ExpectedSizeFromContentLength)
{
    const struct
    {
        const char* texto;
        qint64 total;
    } casos[] = {{"20000", 20000},
                 {" 42 ", 42},
                 {"3000000000", 3000000000LL},
                 {"1000000000000000", 1000000000000000LL},
                 {"abc", 0},
                 {"", 0},
                 {"-5", 0},
                 {"12abc", 12},
                 {"&H10", 16},
                 {"&HFFFFFFFFFFFFFFFFFFFF", 0},
                 {"1e300", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(Regras::tamanhoEsperado(QString::fromLatin1(c.texto)), c.total) << c.texto;
}

TEST(Regras, OtherStatusQuotesTheStatusLineWithItsCr)
{
    // Only the status line is quoted, up to and including its '\r'; text with no line break quotes
    // nothing.
    const auto f = Regras::falhaDoStatus(
        503, QString(), QStringLiteral("HTTP/1.1 503 Service Unavailable\r\nServer: x\r\n\r\n"));
    EXPECT_EQ(f.texto, QStringLiteral("O servidor retornou a seguinte resposta:\r\r"
                                      "HTTP/1.1 503 Service Unavailable\r"));
    EXPECT_EQ(f.titulo, QStringLiteral("Erro!"));
    EXPECT_EQ(f.icone, Utilvar::Icone::Critico);
    EXPECT_EQ(Regras::falhaDoStatus(418, QString(), QStringLiteral("sem quebra")).texto,
              QStringLiteral("O servidor retornou a seguinte resposta:\r\r"));
}

TEST(Regras, FileFailureTextCarriesNumberAndDescription)
{
    // The file failure text adds the error's number and description after a fixed sentence and two
    // '\r'.
    EXPECT_EQ(
        Regras::textoErroArquivo(Com::erroVb(11)),
        QStringLiteral("Não foi possível criar o arquivo no disco.\r\rErro: 11: Divisão por zero"));
    EXPECT_EQ(Regras::textoErro(Com::ErroCom(1, QString(), QStringLiteral("x"))),
              QStringLiteral("Erro: x"));
}

TEST(Regras, CaptionAndTimeLine)
{
    LocaleFixo fixo(QLocale::c());
    // 995 of 1000 is 99.5%, shown rounded as 100%.
    EXPECT_EQ(Regras::legenda(QStringLiteral("Trazid"), 995, 1000, QStringLiteral("a.exe")),
              QStringLiteral("Trazid 100% de a.exe Completados"));
    EXPECT_EQ(Regras::legenda(QStringLiteral("Trazid"), 0, 1000, QStringLiteral("a.exe")),
              QStringLiteral("Trazid 0% de a.exe Completados"));
    EXPECT_EQ(Regras::textoTempo(125, 5 * 1048576, 10 * 1048576),
              QStringLiteral("2 min 5 sec (5.0 MB of 10.0 MB copiados)"));
    // With an unknown total (-1) the time and the total are left out and only the copied size is
    // shown.
    EXPECT_EQ(Regras::textoTempo(0, 2048, -1), QStringLiteral("(2 KB copiados)"));
}

TEST(Regras, NearestExistingFolder)
{
    QTemporaryDir pasta;
    const QString raiz = QDir(pasta.path()).canonicalPath();
    // Walks up from the path's folder to the nearest one that exists; a relative path gives an
    // empty text.
    EXPECT_EQ(Regras::pastaExistenteMaisProxima(raiz + QStringLiteral("/a.bin")), raiz);
    EXPECT_EQ(Regras::pastaExistenteMaisProxima(raiz + QStringLiteral("/x/y/a.bin")), raiz);
    EXPECT_EQ(Regras::pastaExistenteMaisProxima(QStringLiteral("relativo/a.bin")), QString());
}

TEST(Regras, ExecutablePathOfTheLibrary)
{
    const struct
    {
        const char* biblioteca;
        const char* exe;
    } casos[] = {{"/opt/Fabrilo/Ortavo/libTrazid.so", "/opt/Fabrilo/Ortavo/Trazid"},
                 {"/opt/Fabrilo/Ortavo/libTrazid.so.1.0.0", "/opt/Fabrilo/Ortavo/Trazid"},
                 {"/lib/L.dll", "/lib/L"}};
    for (const auto& c : casos)
        EXPECT_EQ(Regras::caminhoExe(QString::fromLatin1(c.biblioteca)),
                  QString::fromLatin1(c.exe));
}
