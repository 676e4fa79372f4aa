/*
 * Tests the ModMain helpers: name cleaning driven by the per-thread CHARS_REMOVE setting, path and
 * file-name handling, directory creation, file checks and fCDblSafe. Tests that change a setting
 * put the old value back, since later tests on the same thread see it.
 */
#include <Com/ErroCom.h>
#include <Sonfeld/ModMain.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using namespace Sonfeld;

namespace {
// Saves CHARS_REMOVE and installs the default list; the destructor restores the saved value, even
// when an assertion ends the test early.
struct CharsRemovePadrao
{
    CharsRemovePadrao() : antes(CHARS_REMOVE()) { CHARS_REMOVE() = charsRemovePadrao(); }
    ~CharsRemovePadrao() { CHARS_REMOVE() = antes; }
    QString antes;
};
} // namespace

TEST(ModMain, DefaultCharsRemove)
{
    // The default list holds 32 characters and keeps '.'.
    EXPECT_EQ(charsRemovePadrao().size(), 32);
    EXPECT_FALSE(charsRemovePadrao().contains(u'.'));
}

TEST(ModMain, CleanNameWithTheDefaultCharacters)
{
    CharsRemovePadrao padrao;
    // Slashes and backslashes become '-', listed characters and NULs are removed, and the ends are
    // trimmed; the apostrophe, '&' and '.' stay.
    const std::pair<QString, QString> casos[] = {
        {"AC/DC", "AC-DC"},
        {"  Hello, World!  ", "Hello World"},
        {"(Live)", "Live"},
        {"Don't & Co.", "Don't & Co."},
        {QStringLiteral("Back\\Slash"), "Back-Slash"},
        {QString::fromLatin1("Title\0\0\0", 8), "Title"},
        {QStringLiteral("a\u00FFb\u00FEc\u00A8d\u00B4e"), "abcde"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(fCleanName(entrada), esperado) << entrada.toStdString();
}

TEST(ModMain, CleanNameWithoutCharsRemove)
{
    const QString antes = CHARS_REMOVE();
    CHARS_REMOVE().clear();
    // With an empty list only the separators become '-', and NULs and outer spaces go; the colon,
    // brackets and '!' remain.
    EXPECT_EQ(fCleanName(QString::fromLatin1(" a/b\\c: (x)!\0 ", 14)),
              QStringLiteral("a-b-c: (x)!"));
    CHARS_REMOVE() = antes;
}

TEST(ModMain, SettingsBelongToTheThread)
{
    StringFormat() = "mine";
    QString outra = "x";
    // The other thread sees an empty value, so each thread has its own setting; it is cleared
    // afterwards for later tests.
    std::thread([&] { outra = StringFormat(); }).join();
    EXPECT_EQ(outra, QString());
    EXPECT_EQ(StringFormat(), QStringLiteral("mine"));
    StringFormat().clear();
}

TEST(ModMain, RemoveInvalidCharsSparesTheFirstPart)
{
    // The part before the first separator is left as it is, so a drive colon stays; later parts
    // lose : ? * < > | and ", and backslashes come back as '/'.
    const std::pair<QString, QString> casos[] = {
        {"C:/Mu:se/a?b.mp3", "C:/Muse/ab.mp3"},
        {QStringLiteral("C:\\Mu:se\\a?b.mp3"), "C:/Muse/ab.mp3"},
        {"/music/Mu*se/<a>|b\".mp3", "/music/Muse/ab.mp3"},
        {"a:b.mp3", "a:b.mp3"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(fRemoveInvalidChars(entrada), esperado) << entrada.toStdString();
}

TEST(ModMain, GetFileName)
{
    struct Caso
    {
        QString caminho;
        bool extensao;
        QString esperado;
    };
    // The extension is cut at the last dot only, and a path ending in '/' gives an empty name.
    const Caso casos[] = {
        {"/music/song.live.mp3", false, "song.live"},
        {"/music/song.live.mp3", true, "song.live.mp3"},
        {"/music/README", false, "README"},
        {"/music/", false, ""},
        {"song.mp3", false, "song"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fGetFileName(c.caminho, c.extensao), c.esperado) << c.caminho.toStdString();
    try {
        fGetFileName(QString(), true);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
}

TEST(ModMain, CreateDirectoryWalksEveryPart)
{
    QTemporaryDir raiz;
    // Doubled and trailing separators are accepted, a second call on an existing folder still
    // returns empty, and backslash paths work.
    const QString alvo = raiz.path() + "/Music/New//Sub/";
    EXPECT_EQ(fCreateDirectory(alvo), QString());
    EXPECT_TRUE(fDirExists(raiz.path() + "/Music/New/Sub"));
    EXPECT_EQ(fCreateDirectory(alvo), QString());
    EXPECT_EQ(fCreateDirectory(QDir::toNativeSeparators(raiz.path()) + "\\Music\\Other"),
              QString());
    EXPECT_TRUE(fDirExists(raiz.path() + "/Music/Other"));
}

TEST(ModMain, CreateDirectoryReportsFailureAsText)
{
    QTemporaryDir raiz;
    QFile arquivo(raiz.path() + "/file");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const QString r = fCreateDirectory(raiz.path() + "/file/sub");
    EXPECT_FALSE(r.isEmpty());
    // Failure comes back as text, not as an exception; a file standing where a folder is needed
    // makes creation fail.
    EXPECT_TRUE(r.contains(QStringLiteral(" - ")) || r == QStringLiteral("fCreateDirectory: FALSE"))
        << r.toStdString();
}

TEST(ModMain, FileAndFolderTests)
{
    QTemporaryDir raiz;
    const QString arquivo = raiz.path() + "/a.mp3";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(fFileExists(arquivo));
    EXPECT_FALSE(fFileExists(raiz.path()));
    EXPECT_FALSE(fFileExists(raiz.path() + "/none.mp3"));
    EXPECT_FALSE(QFile::exists(raiz.path() + "/none.mp3"));
    EXPECT_TRUE(fDirExists(raiz.path()));
    EXPECT_FALSE(fDirExists(arquivo));
    EXPECT_FALSE(fDirExists(QString()));

    // A read-only file is still deleted; a missing file or a folder gives false.
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner);
    EXPECT_TRUE(fDeleteFile(arquivo));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(fDeleteFile(arquivo));
    EXPECT_FALSE(fDeleteFile(raiz.path()));
}

TEST(ModMain, CDblSafe)
{
    // A comma counts as the decimal separator; text that is no number and a null QVariant both
    // give 0.
    EXPECT_DOUBLE_EQ(fCDblSafe(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(fCDblSafe(42), 42);
    EXPECT_DOUBLE_EQ(fCDblSafe(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(fCDblSafe(QVariant()), 0);
}
