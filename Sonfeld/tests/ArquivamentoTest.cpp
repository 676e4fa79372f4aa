// Filing by name template: destination names, copies and moves, and paths that stay inside.
#include "Fixtures.h"

#include <Sonfeld/Sonfeld.h>
#include <Testes/TestSupport.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Fixture::quadroV23;
using SonfeldClasse = ::Sonfeld::Sonfeld;

namespace {

// Audio bytes that every file built by mp3 carries after its tag: the same four bytes at the start
// and at the end, with 413 filler bytes between them.
const QByteArray audio =
    QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x22') + QByteArray("\xFF\xFB\x90\x64", 4);

// Raw tag texts for mp3. Each one goes into its frame byte for byte, so a test can put in trailing
// zero bytes.
struct Tags
{
    QByteArray titulo, artista, album, faixa, ano, genero;
};

// An MP3 file whose ID3v2.3 tag holds the given texts (an empty one is left out).
QByteArray mp3(const Tags& t)
{
    // Appends one ID3v2.3 frame per non-empty text. The frame body is a zero byte followed by the
    // text. An empty text produces no frame at all, not an empty frame, so the engine sees that
    // field as absent.
    QByteArray quadros;
    const auto por = [&](const char* id, const QByteArray& texto) {
        if (!texto.isEmpty())
            quadros += quadroV23(id, QByteArray(1, '\0') + texto);
    };
    por("TIT2", t.titulo);
    por("TPE1", t.artista);
    por("TALB", t.album);
    por("TRCK", t.faixa);
    por("TYER", t.ano);
    por("TCON", t.genero);
    return Fixture::tagV2(3, quadros, 16) + audio;
}

// Genre "(17)" is the one the table expects to come out as "Rock" through the *g code.
const Tags acdc{"Hells Bells", "AC/DC", "Back in Black", "6", "1980", "(17)"};
// Every text ended by a zero byte, as many taggers write them.
const Tags acdcTerminado{QByteArray("Hells Bells\0", 12),   QByteArray("AC/DC\0", 6),
                         QByteArray("Back in Black\0", 14), QByteArray("6\0", 2),
                         QByteArray("1980\0", 5),           QByteArray("(17)\0", 5)};

// One table row: a name template, the tags written into orig.mp3, and the relative destination
// fPrepareNameOfFile must return.
struct CasoModelo
{
    const char* modelo;
    Tags tags;
    const char* esperado;
};

class Modelo : public ::testing::TestWithParam<CasoModelo>
{
};

// The source is always named orig.mp3. The cases that fall back to the file's own name therefore
// expect "orig.mp3" in their result.
TEST_P(Modelo, DestinationFromTheTags)
{
    const CasoModelo c = GetParam();
    Fixture::Pasta pasta;
    SonfeldClasse s;
    s.setFileName(pasta.escrever("orig.mp3", mp3(c.tags)));
    EXPECT_EQ(s.fPrepareNameOfFile(QString::fromUtf8(c.modelo)), QString::fromUtf8(c.esperado));
}

// First row: the backslashes become '/', the '/' in "AC/DC" becomes '-', track 6 is padded to
// "06", and "*." adds ".mp3". With acdcTerminado the same names come out, so the trailing zero
// bytes are dropped.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Modelo,
    ::testing::Values(
        CasoModelo{"*a\\*b\\*# - *t*.", acdc, "AC-DC/Back in Black/06 - Hells Bells.mp3"},
        CasoModelo{"*A - *B", acdc, "AC-DC - Back in BlackHells Bells.mp3"},
        CasoModelo{"*g/*y/*T*.", acdc, "Rock/1980/Hells Bells.mp3"},
        CasoModelo{"*g/*y/*# - *t*.", acdcTerminado, "Rock/1980/06 - Hells Bells.mp3"},
        // A missing title: the name is rebuilt from the track and the file's own name.
        CasoModelo{"*a/*t*.", {"", "AC/DC", "", "6", "", ""}, "AC-DC/06 orig.mp3"},
        // A year of 0 only in a folder part: the folder takes the default text.
        CasoModelo{"*y/*t*.", {"Song", "", "", "", "", ""}, "Sonfeld - Ano/Song.mp3"},
        CasoModelo{"*b/*a - *t*.", {"Song", "", "", "123", "", ""}, "Sonfeld - Album/123 orig.mp3"},
        // Characters the default removal list holds, and one a file name cannot hold.
        CasoModelo{"*a/*t*.",
                   {"Who? (Live)", "Hello, World!", "", "", "", ""},
                   "Hello World/Who Live.mp3"}));

// The title is empty and the template has no folder, so no name can be rebuilt. numeroErro gives
// the error number of what the call throws, here 9.
TEST(Arquivamento, TemplateWithoutFolderFallingBackFailsWithError9)
{
    Fixture::Pasta pasta;
    SonfeldClasse s;
    s.setFileName(pasta.escrever("orig.mp3", mp3({"", "X", "", "", "", ""})));
    EXPECT_EQ(Teste::numeroErro([&] { s.fPrepareNameOfFile("*a - *t"); }), 9);
}

// The source does not exist, so the call must fail. It must also not leave an empty file behind at
// that path.
TEST(Arquivamento, PreparingANameNeverCreatesTheFile)
{
    Fixture::Pasta pasta;
    SonfeldClasse s;
    s.setFileName(pasta.caminho("ausente.mp3"));
    EXPECT_NE(Teste::numeroErro([&] { s.fPrepareNameOfFile("*a/*t*."); }), 0);
    EXPECT_FALSE(QFileInfo::exists(pasta.caminho("ausente.mp3")));
}

// Tag texts that try to climb out of the base folder, with the default removal list and
// with an empty one.
TEST(Arquivamento, TagTextNeverLeavesTheBaseFolder)
{
    // Runs twice: first with the default removal list, then with setCHARS_REMOVE(QString()), which
    // empties it. Containment must not depend on that list.
    for (const bool listaVazia : {false, true}) {
        Fixture::Pasta pasta;
        const QString base = pasta.caminho("base");
        QDir().mkpath(base);
        const Tags hostis[] = {{"..", "..", "../../fora", "", "", ""},
                               {"../../../x", "/etc", "..\\..", "", "", ""},
                               {".", "...", "", "", "", ""}};
        int n = 0;
        for (const Tags& t : hostis) {
            SonfeldClasse s;
            if (listaVazia)
                s.setCHARS_REMOVE(QString());
            s.setFileName(pasta.escrever(QStringLiteral("f%1.mp3").arg(n++), mp3(t)));
            // The templates put the hostile texts in folder parts, in the name and after "*.".
            // fCopyFile takes destino by reference and may rewrite it, so the check reads destino
            // after the call. canonicalFilePath resolves any ".." that got through. It also
            // returns an empty string for a missing file, which would then fail startsWith.
            for (const char* modelo : {"*a/*b/*t*.", "*t/*a", "*b*./*a/*t"}) {
                QString destino = base + u'/' + s.fPrepareNameOfFile(modelo);
                ASSERT_EQ(s.fCopyFile(destino, true, false), "") << destino.toStdString();
                const QString real = QFileInfo(destino).canonicalFilePath();
                EXPECT_TRUE(real.startsWith(QFileInfo(base).canonicalFilePath() + u'/'))
                    << real.toStdString();
                EXPECT_TRUE(QFileInfo(real).isFile());
            }
        }
        // Nothing but the base folder and the sources beside it.
        for (const QString& nome : pasta.entradas())
            EXPECT_TRUE(nome == "base" || nome.endsWith(".mp3")) << nome.toStdString();
    }
}

// Member order matters: pasta must be built before origem's initializer writes into it. s is then
// pointed at origem in the constructor.
struct Arquivos
{
    Fixture::Pasta pasta;
    QString origem = pasta.escrever("origem.mp3", "conteudo da origem");
    SonfeldClasse s;
    Arquivos() { s.setFileName(origem); }
};

// The "Vol." folder is created as "Vol._" and destino is rewritten to match. The default arguments
// copy rather than move, so the source is still there.
TEST(Arquivamento, CopyCreatesFoldersAndGivesPointFoldersAnUnderscore)
{
    Arquivos a;
    QString destino = a.pasta.caminho("Rock/Vol./a.mp3");
    EXPECT_EQ(a.s.fCopyFile(destino), "");
    EXPECT_EQ(destino, a.pasta.caminho("Rock/Vol._/a.mp3"));
    EXPECT_EQ(a.pasta.ler("Rock/Vol._/a.mp3"), "conteudo da origem");
    EXPECT_TRUE(QFileInfo::exists(a.origem));
    EXPECT_TRUE(QFileInfo(destino).isAbsolute()); // an absolute destination stays absolute
}

// With overwrite false the call returns an error starting "58 - " and touches neither file. With
// overwrite and move both true it replaces the target and removes the source. FileName still
// reports the old path.
TEST(Arquivamento, ExistingDestinationNeedsOverwrite)
{
    Arquivos a;
    const QString alvo = a.pasta.escrever("alvo.mp3", "antigo");
    QString destino = alvo;
    const QString r = a.s.fCopyFile(destino, false, true);
    EXPECT_TRUE(r.startsWith("58 - ")) << r.toStdString();
    EXPECT_EQ(a.pasta.ler("alvo.mp3"), "antigo");
    EXPECT_TRUE(QFileInfo::exists(a.origem));

    // destino is reset because the previous call may have rewritten it.
    destino = alvo;
    EXPECT_EQ(a.s.fCopyFile(destino, true, true), "");
    EXPECT_EQ(a.pasta.ler("alvo.mp3"), "conteudo da origem");
    EXPECT_FALSE(QFileInfo::exists(a.origem)); // moved
    EXPECT_EQ(a.s.FileName(), a.origem);
    // No temporary copy is left behind.
    EXPECT_EQ(a.pasta.entradas(), QStringList{"alvo.mp3"});
}

// The source path does not exist, so the call returns error 53. The existing target must keep its
// old contents even though overwrite was asked for.
TEST(Arquivamento, FailedCopyKeepsTheFileItWouldHaveReplaced)
{
    Arquivos a;
    const QString alvo = a.pasta.escrever("alvo.mp3", "antigo");
    a.s.setFileName(a.pasta.caminho("sumiu.mp3"));
    QString destino = alvo;
    const QString r = a.s.fCopyFile(destino, true, true);
    EXPECT_TRUE(r.startsWith("53 - ")) << r.toStdString();
    EXPECT_EQ(a.pasta.ler("alvo.mp3"), "antigo");
}

// A symbolic link, a path with a doubled slash, and the very same path all name the source. Each
// call must return an empty string and leave the contents as they were.
TEST(Arquivamento, SameFileUnderAnotherSpellingIsLeftAlone)
{
    Arquivos a;
    QFile::link(a.origem, a.pasta.caminho("ligacao.mp3"));
    for (const QString& outro : {a.pasta.caminho("ligacao.mp3"),
                                 QFileInfo(a.origem).absolutePath() + "//origem.mp3", a.origem}) {
        QString destino = outro;
        EXPECT_EQ(a.s.fCopyFile(destino, true, true), QString()) << outro.toStdString();
        EXPECT_EQ(a.pasta.ler("origem.mp3"), "conteudo da origem") << outro.toStdString();
    }
}

// "a:b.mp3" has no folder part, so the call returns error 9 and leaves destino unchanged.
TEST(Arquivamento, DestinationWithoutFolderFailsWithError9)
{
    Arquivos a;
    QString destino = "a:b.mp3";
    const QString r = a.s.fCopyFile(destino);
    EXPECT_TRUE(r.startsWith("9 - ")) << r.toStdString();
    EXPECT_EQ(destino, "a:b.mp3");
}

} // namespace
