/*
 * Tests the file helpers against a temporary folder: telling files from folders, deletion, pattern
 * listing, the program folder override, and choosers answered through the scripted dialog seam.
 */
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/UtilArquivos.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {
void cria(const QString& caminho)
{
    QFile f(caminho);
    // An ASSERT inside a void helper only returns from cria. The test goes on, and its later
    // expectations fail instead.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

TEST(Arquivos, ExistenceTellsFilesFromFolders)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("a.txt");
    cria(arq);
    EXPECT_TRUE(fExisteArquivo(arq));
    EXPECT_FALSE(fExistePasta(arq));
    EXPECT_TRUE(fExistePasta(dir.path()));
    EXPECT_FALSE(fExisteArquivo(dir.path()));
    EXPECT_FALSE(fExisteArquivo(dir.filePath("nada")));
    EXPECT_FALSE(fExistePasta(dir.filePath("nada")));
    EXPECT_FALSE(fExisteArquivo(""));
    EXPECT_FALSE(fExistePasta(""));
}

TEST(Arquivos, DeleteRemovesAFileAndAMissingOneIsNoFailure)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath("update.exe");
    cria(arq);
    EXPECT_TRUE(fApagaArquivo(arq));
    EXPECT_FALSE(QFile::exists(arq));
    // Deleting the now-missing file still reports success.
    EXPECT_TRUE(fApagaArquivo(arq));
    // A folder is not a file: it is neither deleted nor reported as gone.
    EXPECT_FALSE(fApagaArquivo(dir.path()));
    EXPECT_TRUE(QDir(dir.path()).exists());
}

TEST(Arquivos, ListingMatchesThePatternIgnoringCaseWithoutFolders)
{
    QTemporaryDir dir;
    for (const char* nome : {"img_treemenu2.ico", "IMG_TreeMenuSel.ICO", "img_treemenu1.ico",
                             "barra_menu.bmp", "img_treemenu.txt"})
        cria(dir.filePath(nome));
    // A folder whose name fits the pattern must still be left out.
    QDir(dir.path()).mkdir("img_treemenu_pasta.ico");
    // The expected list is sorted ignoring case, so the upper-case "Sel" name comes last. The .txt
    // and .bmp files do not match.
    EXPECT_EQ(fListaArquivos(dir.path(), "img_treemenu*.ico"),
              (QStringList{"img_treemenu1.ico", "img_treemenu2.ico", "IMG_TreeMenuSel.ICO"}));
    EXPECT_TRUE(fListaArquivos(dir.path(), "*.gif").isEmpty());
    EXPECT_TRUE(fListaArquivos(dir.filePath("nada"), "*").isEmpty());
}

TEST(Arquivos, ProgramFolderIsTheOverrideOrTheExecutablesFolder)
{
    // Saves the override variable so it can be restored afterwards. The expected result has the
    // trailing slash dropped.
    const QByteArray antes = qgetenv("ORTAVO_PASTA");
    qputenv("ORTAVO_PASTA", "/tmp/ortavo-teste/");
    EXPECT_EQ(pastaPrograma(), "/tmp/ortavo-teste");
    qunsetenv("ORTAVO_PASTA");
    EXPECT_EQ(pastaPrograma(), QCoreApplication::applicationDirPath());
    // Restores only a non-empty earlier value; an empty one ends unset.
    if (!antes.isEmpty())
        qputenv("ORTAVO_PASTA", antes);
}

TEST(Arquivos, ChoosersGoThroughTheDialogSeam)
{
    // Answers are queued in call order: two file answers, where the empty one makes the chooser
    // give "", then one folder answer.
    auto& d = DialogosRoteiro::instalarNovo();
    d.responderArquivo("/dados/Duzurirereda.mdb");
    d.responderArquivo("");
    d.responderPasta("/opt/Fabrilo/Ortavo/Skins/Azul");
    EXPECT_EQ(fAbreArquivo("Arquivo do ortavo antigo.", "Ortavo|Duzurirereda.mdb"),
              "/dados/Duzurirereda.mdb");
    EXPECT_EQ(fAbreArquivo("t", "Todos|*.*"), "");
    EXPECT_EQ(fEscolhePasta(), "/opt/Fabrilo/Ortavo/Skins/Azul");
    ASSERT_EQ(d.chamadas().size(), 3);
    EXPECT_EQ(d.chamadas()[0].titulo, "Arquivo do ortavo antigo.");
    EXPECT_EQ(d.chamadas()[0].texto, "Ortavo|Duzurirereda.mdb");
    // Uninstalls the script so later tests do not consume it.
    Dialogos::instalar(nullptr);
}
