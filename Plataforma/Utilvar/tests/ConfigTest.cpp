/*
 * Tests the settings helpers against the per-user INI file that QSettings opens for the same
 * names. direto() opens that file, so the tests check that the library and direct readers share
 * sections and keys. The fixture empties the store before each test.
 */
#include <Utilvar/UtilConfig.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Utilvar;

namespace {
// What a direct reader of the settings opens.
QSettings direto()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Ortavo", "Ortavo");
}

class Config : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto s = abreConfig("Ortavo");
        // Tests leave values behind, so each test starts from an empty store.
        s->clear();
    }
};
} // namespace

TEST_F(Config, AbsentKeyReadsTheDefault)
{
    EXPECT_EQ(fLeConfig("Ortavo", "cnn_ok", "config_bd", "False"), "False");
    // An absent key with no default reads as empty text.
    EXPECT_EQ(fLeConfig("Ortavo", "0", "0"), "");
}

TEST_F(Config, WrittenValuesComeBackAndDirectReadersSeeTheSameKeys)
{
    struct Caso
    {
        const char* secao;
        const char* chave;
        const char* valor;
    };
    // These cases use numeric section and key names, a text with slashes, spaces and colons, and
    // non-ASCII text. Each must come back unchanged through both readers.
    const Caso casos[] = {{"config_bd", "cnn_ok", "1"},
                          {"config_bd", "install_bd", "2"},
                          {"0", "0", "7"},
                          {"1", "1", "03/12/2004 14:00:14"},
                          {"1", "2", "0"},
                          {"cfg", "lido", "Olá, mundo"}};
    for (const auto& c : casos)
        fGravaConfig("Ortavo", c.chave, c.secao, c.valor);
    QSettings s = direto();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.secao) + "/" + c.chave);
        EXPECT_EQ(fLeConfig("Ortavo", c.chave, c.secao, "x"), QString::fromUtf8(c.valor));
        s.beginGroup(c.secao);
        EXPECT_EQ(s.value(c.chave).toString(), QString::fromUtf8(c.valor));
        s.endGroup();
    }
    // The store is the INI file of the user's configuration folder.
    EXPECT_TRUE(s.fileName().endsWith("Ortavo/Ortavo.ini")) << s.fileName().toStdString();
    EXPECT_EQ(s.format(), QSettings::IniFormat);
}

TEST_F(Config, DirectWritesAreReadByTheLibrary)
{
    {
        QSettings s = direto();
        s.setValue("cfg/firsttime", "1");
    }
    EXPECT_EQ(fLeConfig("Ortavo", "firsttime", "cfg", "0"), "1");
}

TEST_F(Config, ApplicationsAndSectionsAreSeparate)
{
    fGravaConfig("Ortavo", "k", "a", "1");
    fGravaConfig("Ortavo", "k", "b", "2");
    fGravaConfig("Outro", "k", "a", "3");
    EXPECT_EQ(fLeConfig("Ortavo", "k", "a"), "1");
    EXPECT_EQ(fLeConfig("Ortavo", "k", "b"), "2");
    EXPECT_EQ(fLeConfig("Outro", "k", "a"), "3");
    // The fixture only clears the first application, so this test empties the other store itself.
    abreConfig("Outro")->clear();
}

TEST_F(Config, DeletingAKeyOrAWholeSection)
{
    fGravaConfig("Ortavo", "1", "1", "01/01/2020");
    fGravaConfig("Ortavo", "2", "1", "1");
    fGravaConfig("Ortavo", "0", "0", "6");
    // Here the section comes before the key, unlike in fGravaConfig and fLeConfig: key "2" of
    // section "1" goes, and key "1" stays.
    fApagaConfig("Ortavo", "1", "2");
    EXPECT_EQ(fLeConfig("Ortavo", "2", "1", "0"), "0");
    EXPECT_EQ(fLeConfig("Ortavo", "1", "1"), "01/01/2020");
    // Without a key the whole section goes: direct readers no longer see the group, and other
    // sections are untouched.
    fApagaConfig("Ortavo", "1");
    EXPECT_EQ(fLeConfig("Ortavo", "1", "1", "01/01/1900"), "01/01/1900");
    EXPECT_EQ(fLeConfig("Ortavo", "0", "0"), "6");
    EXPECT_FALSE(direto().childGroups().contains("1"));
}

TEST_F(Config, ValuesWrittenByOtherProgramsReadAsText)
{
    const QString arquivo = direto().fileName();
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An unquoted comma makes QSettings read a list, yet the library must give back "a,b" as
    // written.
    f.write("[config_bd]\ninstall_bd=1\n\n[1]\n2=1\nnota=a,b\n");
    f.close();
    EXPECT_EQ(fLeConfig("Ortavo", "install_bd", "config_bd", "0"), "1");
    EXPECT_EQ(fLeConfig("Ortavo", "2", "1", "0"), "1");
    EXPECT_EQ(fLeConfig("Ortavo", "nota", "1"), "a,b");
}
