/*
 * Tests the settings object, which keeps Config.xml beside the program and its other properties in
 * the user's settings. Each test gets its own temporary program folder through ORTAVO_PASTA,
 * cleared settings under the program title, and an installed skin folder that does not exist;
 * TearDown releases the application-wide configuration. Config.xml rows are written and read back
 * with Conexil::Registros, so the tests check both what Configuracao returns and what it leaves on
 * disk. They cover skin folder fallback, the update path, single-row saves, a failed save,
 * settings conversion and error numbers.
 */
#include <Ortavo/core/Configuracao.h>

#include <Com/ErroCom.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Conexil/Registros.h>
#include <Utilvar/UtilConfig.h>
#include <Utilvar/UtilValores.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Ortavo;

namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // A missing or unreadable file reads as empty bytes, so a comparison fails instead of
    // throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    // An ASSERT here only leaves this helper; the test itself keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A program folder of its own, fresh settings and no installed skin folder.
class ConfiguracaoTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("ORTAVO_PASTA", programa.path().toUtf8());
        Utilvar::abreConfig(kTitulo)->clear();
        Utilvar::global().setSkinPath(QString());
        Configuracao::definirPastaSkinInstalada(programa.filePath("nao-instalada"));
    }
    void TearDown() override
    {
        liberarConfiguracao();
        Configuracao::definirPastaSkinInstalada(QString());
        qunsetenv("ORTAVO_PASTA");
    }

    QString arquivo() const { return programa.filePath("Config.xml"); }
    QString pasta(const QString& nome) const
    {
        // mkpath creates every missing parent and succeeds when the folder already exists.
        QDir(programa.path()).mkpath(nome);
        return programa.filePath(nome);
    }
    // "Config.xml" holding one row with these two columns.
    void gravaConfig(const QString& skin, const QString& update)
    {
        Conexil::Registros r;
        // Starting from the empty schema gives the rowset its columns before AddNew adds the
        // single row.
        grava(arquivo(), Configuracao::arquivoVazio());
        r.fAbrirArquivo(arquivo());
        r.AddNew();
        r.setValor("SkinPath", skin);
        r.setValor("UpdateFile", update);
        r.Update();
        ASSERT_TRUE(r.fSalvarArquivo(arquivo()));
    }
    Conexil::Registros lido() const
    {
        Conexil::Registros r;
        r.fAbrirArquivo(arquivo());
        return r;
    }

    QTemporaryDir programa;
};

} // namespace

TEST_F(ConfiguracaoTeste, EmptyFileIsTheSixteenLineSchema)
{
    const QByteArray vazio = Configuracao::arquivoVazio();
    const QList<QByteArray> linhas = vazio.split('\n');
    // Sixteen CRLF-terminated lines split on '\n' leave a seventeenth, empty piece after the last
    // newline.
    ASSERT_EQ(linhas.size(), 17);
    EXPECT_TRUE(linhas.last().isEmpty());
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    EXPECT_EQ(linhas[0], "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r");
    EXPECT_EQ(linhas[6],
              "        <s:AttributeType name='SkinPath' rs:number='1' rs:nullable='true' "
              "rs:write='true'>\r");
    EXPECT_EQ(linhas[7], linhas[10]);
    EXPECT_EQ(linhas[8], linhas[11]);
    EXPECT_EQ(linhas[15], "</xml>\r");
}

TEST_F(ConfiguracaoTeste, NoFileAtStartWithTheInstalledSkinFolder)
{
    const QString instalada = pasta("Fabrilo/Ortavo/Skins/Default");
    Configuracao::definirPastaSkinInstalada(instalada);
    // Constructing the object alone writes the empty schema file.
    Configuracao c;
    EXPECT_EQ(conteudo(arquivo()), Configuracao::arquivoVazio());
    EXPECT_FALSE(c.fCarregar());
    EXPECT_EQ(c.SkinPath(), instalada);
    EXPECT_EQ(Utilvar::global().SkinPath(), instalada);
    // Because the installed skin folder exists, loading only uses it and adds nothing to the file.
    EXPECT_EQ(conteudo(arquivo()), Configuracao::arquivoVazio()) << "nothing is saved";
}

TEST_F(ConfiguracaoTeste, NoFileAtStartWithoutTheInstalledSkinSavesTheProgramsOwn)
{
    // The installed folder from SetUp does not exist, so the program's own Skins/Default is chosen
    // and saved as a row.
    const QString propria = pasta("Skins/Default");
    Configuracao c;
    EXPECT_FALSE(c.fCarregar());
    EXPECT_EQ(c.SkinPath(), propria);
    EXPECT_EQ(Utilvar::global().SkinPath(), propria);
    auto r = lido();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("SkinPath").toString(), propria);
    EXPECT_TRUE(Utilvar::fNz(r.Valor("UpdateFile")).toString().isEmpty());
}

TEST_F(ConfiguracaoTeste, StoredSkinFolderIsUsedAndADeletedOneFallsBack)
{
    const QString azul = pasta("Skins/Azul");
    gravaConfig(azul, "");
    {
        Configuracao c;
        EXPECT_TRUE(c.fCarregar());
        EXPECT_EQ(c.SkinPath(), azul);
        EXPECT_EQ(Utilvar::global().SkinPath(), azul);
    }
    // Once the stored folder is gone, loading uses the installed folder but leaves the file alone.
    // After the installed folder is removed too, the program's own folder is used and written into
    // the file.
    QDir(azul).removeRecursively();
    const QString instalada = pasta("instalada");
    Configuracao::definirPastaSkinInstalada(instalada);
    Configuracao c;
    EXPECT_TRUE(c.fCarregar());
    EXPECT_EQ(c.SkinPath(), instalada);
    EXPECT_EQ(lido().Valor("SkinPath").toString(), azul) << "the installed folder is not saved";

    QDir(instalada).removeRecursively();
    pasta("Skins/Default");
    Configuracao d;
    EXPECT_TRUE(d.fCarregar());
    EXPECT_EQ(lido().Valor("SkinPath").toString(), programa.filePath("Skins/Default"));
}

TEST_F(ConfiguracaoTeste, UpdateFileNamingAMissingFileReadsAsUpdateExeBesideTheProgram)
{
    pasta("Skins/Default");
    // A stored update path naming a missing file is replaced with update.exe beside the program.
    gravaConfig(programa.filePath("Skins/Default"), "/nao/existe/instalador.exe");
    Configuracao c;
    EXPECT_TRUE(c.fCarregar());
    EXPECT_EQ(c.UpdateFile(), programa.filePath("update.exe"));

    const QString baixado = programa.filePath("baixado.exe");
    // The two bytes only make the file exist, so setUpdateFile keeps this path.
    grava(baixado, "MZ");
    c.setUpdateFile(baixado);
    EXPECT_EQ(c.UpdateFile(), baixado);
    // Saving never keeps the installer path.
    EXPECT_TRUE(c.fGravar());
    auto r = lido();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_TRUE(Utilvar::fNz(r.Valor("UpdateFile")).toString().isEmpty());
    EXPECT_EQ(r.Valor("SkinPath").toString(), programa.filePath("Skins/Default"));
}

TEST_F(ConfiguracaoTeste, GravarAlwaysLeavesExactlyOneRow)
{
    const QString a = pasta("a"), b = pasta("b");
    Configuracao c;
    c.setSkinPath(a);
    EXPECT_TRUE(c.fGravar());
    c.setSkinPath(b);
    EXPECT_TRUE(c.fGravar());
    auto r = lido();
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Valor("SkinPath").toString(), b);
    // Only Config.xml is left in the folder, so saving leaves no temporary or backup file behind.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files), QStringList{"Config.xml"});
}

TEST_F(ConfiguracaoTeste, AFailedSaveLeavesThePreviousFileWhole)
{
    const QString a = pasta("a");
    Configuracao c;
    c.setSkinPath(a);
    ASSERT_TRUE(c.fGravar());
    const QByteArray antes = conteudo(arquivo());

    // Files may not grow past the old one: the new row cannot be written.
    Configuracao::definirPastaSkinInstalada("/" + QString(4000, 'x'));
    c.setSkinPath(QString());
    // SIGXFSZ is ignored, so writing past the limit returns an error instead of killing the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limite = original;
    limite.rlim_cur = rlim_t(antes.size() + 64);
    setrlimit(RLIMIT_FSIZE, &limite);
    bool gravou = true;
    try {
        gravou = c.fGravar();
    } catch (const Com::ErroCom&) {
        gravou = false;
    }
    // The limit and signal are restored before the checks, so later file writes in the process are
    // not cut short.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(gravou);
    EXPECT_EQ(conteudo(arquivo()).size(), antes.size());
    EXPECT_EQ(conteudo(arquivo()), antes);
    // After the failure the folder holds only Config.xml, with its earlier bytes intact.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files), QStringList{"Config.xml"});
}

TEST_F(ConfiguracaoTeste, CnnOkAbsentReadsFalseAndStoredTextsConvert)
{
    Configuracao c;
    EXPECT_FALSE(c.CNN_OK());
    struct Caso
    {
        const char* guardado;
        bool esperado;
    };
    // "1", "True", "true" and "-1" read as true, while "0" and "False" read as false; any other
    // text raises ErroCom.
    for (const Caso& caso : {Caso{"1", true}, Caso{"True", true}, Caso{"true", true},
                             Caso{"-1", true}, Caso{"0", false}, Caso{"False", false}}) {
        Utilvar::fGravaConfig("Ortavo", "cnn_ok", "config_bd", caso.guardado);
        EXPECT_EQ(c.CNN_OK(), caso.esperado) << caso.guardado;
    }
    Utilvar::fGravaConfig("Ortavo", "cnn_ok", "config_bd", "talvez");
    EXPECT_THROW(c.CNN_OK(), Com::ErroCom);

    c.setCNN_OK(true);
    // Reading the INI directly shows the property stores the text "1" or "0".
    QSettings direto(QSettings::IniFormat, QSettings::UserScope, "Ortavo", "Ortavo");
    EXPECT_EQ(direto.value("config_bd/cnn_ok").toString(), "1");
    c.setCNN_OK(false);
    // sync reloads the file, so the second read sees the value written after this object was
    // created.
    direto.sync();
    EXPECT_EQ(direto.value("config_bd/cnn_ok").toString(), "0");
    EXPECT_FALSE(c.CNN_OK());
}

TEST_F(ConfiguracaoTeste, InstalacaoBdIsTheInstallersNumber)
{
    Configuracao c;
    // With nothing stored the value is e_NaoInstalado. A stored "2" reads as e_Rede, and a number
    // outside the named values (7) reads back as stored.
    EXPECT_EQ(c.Instalacao_BD(), Configuracao::e_NaoInstalado);
    Utilvar::fGravaConfig("Ortavo", "install_bd", "config_bd", "2");
    EXPECT_EQ(c.Instalacao_BD(), Configuracao::e_Rede);
    c.setInstalacao_BD(7);
    EXPECT_EQ(Utilvar::fLeConfig("Ortavo", "install_bd", "config_bd"), "7");
    EXPECT_EQ(c.Instalacao_BD(), 7);
}

TEST_F(ConfiguracaoTeste, PathsAreBesideTheProgram)
{
    Configuracao c;
    // The expected path uses the running binary's file name, with no .exe added.
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(c.EXEPath(), programa.filePath(exe));
    EXPECT_FALSE(c.EXEPath().endsWith(".exe"));
    EXPECT_EQ(c.DDLPath(), programa.filePath("ddl.xml"));
    EXPECT_EQ(c.CFG_FILE(), programa.filePath("Config.xml"));
    // The same value is reachable through the Qt property system.
    EXPECT_EQ(c.property("CFG_FILE").toString(), c.CFG_FILE());
}

TEST_F(ConfiguracaoTeste, SkinPathWriteReachesTheFunctionLibrary)
{
    const QString azul = pasta("azul");
    Configuracao c;
    QSignalSpy spy(&Utilvar::global(), &Utilvar::ObjetoGlobal::ChangeSkinPath);
    c.setSkinPath(azul);
    // Setting the same folder a second time emits no ChangeSkinPath, so the spy sees exactly one
    // signal.
    c.setSkinPath(azul);
    EXPECT_EQ(c.SkinPath(), azul);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), azul);
}

TEST_F(ConfiguracaoTeste, CopyTakesOnlyTheSkinFolder)
{
    const QString azul = pasta("azul");
    Configuracao c;
    c.setSkinPath(azul);
    c.BannerPath1 = "banner1.gif";
    grava(programa.filePath("x.exe"), "MZ");
    c.setUpdateFile(programa.filePath("x.exe"));
    // The copy takes only the skin folder. Its banner is empty and its update path falls back to
    // update.exe, because the installer path was not copied.
    const auto copia = c.fCopy();
    EXPECT_EQ(copia->SkinPath(), azul);
    EXPECT_TRUE(copia->BannerPath1.isEmpty());
    EXPECT_EQ(copia->UpdateFile(), programa.filePath("update.exe"));
}

TEST_F(ConfiguracaoTeste, ADamagedFileOrAnUnknownColumnRaises)
{
    grava(arquivo(), "<xml>isto não é um rowset");
    Configuracao danificado;
    EXPECT_THROW(danificado.fCarregar(), Com::ErroCom);

    QByteArray comCor = Configuracao::arquivoVazio();
    // A third column, Cor, is added to the schema, followed by one data row. Loading must raise
    // error 438 naming Cor, because no property has that name.
    comCor.replace("        <s:extends",
                   "        <s:AttributeType name='Cor' rs:number='3' rs:nullable='true' "
                   "rs:write='true'>\r\n"
                   "            <s:datatype dt:type='string' dt:maxLength='255'/>\r\n"
                   "        </s:AttributeType>\r\n"
                   "        <s:extends");
    comCor.replace("</xml>",
                   "<rs:data>\r\n<z:row SkinPath='/tmp' Cor='azul'/>\r\n</rs:data>\r\n</xml>");
    grava(arquivo(), comCor);
    Configuracao c;
    try {
        c.fCarregar();
        FAIL() << "a column that names no property must raise";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 438);
        EXPECT_TRUE(e.descricao.contains("Cor"));
    }
}

TEST_F(ConfiguracaoTeste, TheApplicationWideObjectIsCreatedOnFirstUse)
{
    Configuracao& a = gConfiguracao();
    // Each call returns the same object, and creating it writes the file. After
    // liberarConfiguracao the next call builds a new object, which writes the file again.
    EXPECT_EQ(&a, &gConfiguracao());
    EXPECT_TRUE(QFile::exists(arquivo()));
    liberarConfiguracao();
    QFile::remove(arquivo());
    gConfiguracao();
    EXPECT_TRUE(QFile::exists(arquivo())) << "a fresh object writes the empty file again";
}
