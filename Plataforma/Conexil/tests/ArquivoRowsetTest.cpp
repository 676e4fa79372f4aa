/*
 * Checks the rowset XML file round trip through Registros. The tests compare the exact bytes
 * written for files with no rows, one row, escaped text, a re-read 8-bit file and column names
 * that are not XML names. They also check that rows read back by column name and that bad input or
 * a failed save raises. The fixed schema header and the helpers vazio and comDados give the
 * expected bytes. ler and gravar move raw bytes to and from a fresh temporary folder for each
 * test.
 */
#include <Conexil/ArquivoRowset.h>
#include <Com/ErroCom.h>
#include <Conexil/Registros.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Conexil;

namespace {

// The schema of a two-column text file, with CRLF line ends. The writer must reproduce every byte
// of it.
const char* const Cabecalho =
    "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
    "    xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
    "    xmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
    "    xmlns:z='#RowsetSchema'>\r\n"
    "<s:Schema id='RowsetSchema'>\r\n"
    "    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n"
    "        <s:AttributeType name='SkinPath' rs:number='1' rs:nullable='true' rs:write='true'>\r\n"
    "            <s:datatype dt:type='string' dt:maxLength='4294967295' rs:precision='0' "
    "rs:long='true' rs:maybenull='false'/>\r\n"
    "        </s:AttributeType>\r\n"
    "        <s:AttributeType name='UpdateFile' rs:number='2' rs:nullable='true' "
    "rs:write='true'>\r\n"
    "            <s:datatype dt:type='string' dt:maxLength='4294967295' rs:precision='0' "
    "rs:long='true' rs:maybenull='false'/>\r\n"
    "        </s:AttributeType>\r\n"
    "        <s:extends type='rs:rowbase'/>\r\n"
    "    </s:ElementType>\r\n"
    "</s:Schema>\r\n";

// A file with no rows has no rs:data element at all, only the header and the closing tag.
QByteArray vazio()
{
    return QByteArray(Cabecalho) + "</xml>\r\n";
}

QByteArray comDados(const QByteArray& linhas)
{
    return QByteArray(Cabecalho) + "<rs:data>\r\n" + linhas + "</rs:data>\r\n</xml>\r\n";
}

// Returns empty bytes when the file can't be opened, so a missing file fails the comparison
// instead of throwing.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from the helper; the calling test goes on.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ArquivoRowsetTeste : public ::testing::Test
{
protected:
    // The fixture is built again for each test, so every test gets its own empty folder.
    QString caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
    QTemporaryDir pasta;
};

} // namespace

TEST_F(ArquivoRowsetTeste, EmptyConfigurationFileIsWrittenByteForByte)
{
    const QByteArray esperado = vazio();
    // Guards the fixture itself: 15 header lines plus the closing tag give 16 CRLFs.
    ASSERT_EQ(esperado.count("\r\n"), 16);
    // An open set with columns but no rows; saving it must give exactly the header-only file.
    Registros r(QStringList{"SkinPath", "UpdateFile"});
    r.fSalvarArquivo(caminho("Config.xml"));
    EXPECT_EQ(ler(caminho("Config.xml")), esperado);

    Registros lido;
    lido.fAbrirArquivo(caminho("Config.xml"));
    EXPECT_EQ(lido.nomesColunas(), (QStringList{"SkinPath", "UpdateFile"}));
    EXPECT_EQ(lido.RecordCount(), 0);
    EXPECT_TRUE(lido.Eof());
}

TEST_F(ArquivoRowsetTeste, OneRowWithANullColumn)
{
    gravar(caminho("Config.xml"), vazio());
    Registros r;
    r.fAbrirArquivo(caminho("Config.xml"));
    // The new row is all Null and only SkinPath is set, so the written row carries a single
    // attribute: a Null column is left out instead of being written empty.
    r.AddNew();
    r.setValor("SkinPath", "/opt/Fabrilo/Ortavo/Skins/Default");
    r.Update();
    r.fSalvarArquivo(caminho("Config.xml"));
    r.Close();
    EXPECT_EQ(ler(caminho("Config.xml")),
              comDados("\t<z:row SkinPath='/opt/Fabrilo/Ortavo/Skins/Default'/>\r\n"));

    Registros lido;
    lido.fAbrirArquivo(caminho("Config.xml"));
    ASSERT_EQ(lido.RecordCount(), 1);
    EXPECT_EQ(lido.Valor("skinpath").toString(), "/opt/Fabrilo/Ortavo/Skins/Default");
    EXPECT_FALSE(lido.Valor("UpdateFile").isValid()) << "absent attribute reads as Null";
    EXPECT_TRUE(lido.Valor("UpdateFile").isNull());
}

TEST_F(ArquivoRowsetTeste, SpecialCharactersAreEscapedAndReadBack)
{
    struct Caso
    {
        const char* valor;
        const char* escrito;
    };
    // Each case pairs a value with its exact written form. The apostrophe is escaped because
    // attributes are quoted with it. CR, LF and tab become character references, since XML would
    // turn them into spaces when read. Non-ASCII text stays raw UTF-8, outer spaces survive, and
    // an empty text becomes an empty attribute that reads back as a valid empty string.
    const Caso casos[] = {
        {"O'Brien & \"filhos\"", "O&#x27;Brien &amp; &quot;filhos&quot;"},
        {"<a>", "&lt;a&gt;"},
        {"Ação, pão e çedilha", "Ação, pão e çedilha"},
        {"linha1\r\nlinha2\tfim", "linha1&#xd;&#xa;linha2&#x9;fim"},
        {"  espaços  ", "  espaços  "},
        {"", ""},
    };
    for (const Caso& c : casos) {
        // A new set for each case overwrites the same file, so each comparison sees only that
        // case's row.
        Registros r(QStringList{"SkinPath", "UpdateFile"});
        r.AddNew();
        r.setValor("SkinPath", QString::fromUtf8(c.valor));
        r.fSalvarArquivo(caminho("c.xml"));
        EXPECT_EQ(ler(caminho("c.xml")),
                  comDados(QByteArray("\t<z:row SkinPath='") + c.escrito + "'/>\r\n"))
            << c.valor;
        Registros lido;
        lido.fAbrirArquivo(caminho("c.xml"));
        EXPECT_EQ(lido.Valor("SkinPath").toString(), QString::fromUtf8(c.valor));
        EXPECT_TRUE(lido.Valor("SkinPath").isValid()) << "an empty text is not Null";
    }
}

TEST_F(ArquivoRowsetTeste, Windows1252FileIsReadBack)
{
    // "Ação" in the 8-bit code page: not valid UTF-8.
    gravar(caminho("velho.xml"), comDados("\t<z:row SkinPath='C:\\Skins\\A\xe7\xe3o \x80'/>\r\n"));
    Registros r;
    r.fAbrirArquivo(caminho("velho.xml"));
    EXPECT_EQ(r.Valor("SkinPath").toString(), QString::fromUtf8("C:\\Skins\\Ação €"));
    // Saving after the read rewrites the whole file as UTF-8, not in the encoding it was read
    // from.
    r.fSalvarArquivo(caminho("velho.xml"));
    EXPECT_EQ(ler(caminho("velho.xml")),
              comDados("\t<z:row SkinPath='C:\\Skins\\A\xc3\xa7\xc3\xa3o \xe2\x82\xac'/>\r\n"))
        << "rewritten as UTF-8";
}

TEST_F(ArquivoRowsetTeste, CommandsFileIsWalkedTwice)
{
    const QByteArray ddl =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\r\n"
        "    xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\r\n"
        "    xmlns:rs='urn:schemas-microsoft-com:rowset'\r\n"
        "    xmlns:z='#RowsetSchema'>\r\n"
        "<s:Schema id='RowsetSchema'>\r\n"
        "    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>\r\n"
        "        <s:AttributeType name='Comando' rs:number='1' rs:write='true'>\r\n"
        "            <s:datatype dt:type='string' dt:maxLength='4294967295' rs:long='true'/>\r\n"
        "        </s:AttributeType>\r\n"
        "        <s:AttributeType name='Ordem' rs:number='2'>\r\n"
        "            <s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' "
        "rs:fixedlength='true'/>\r\n"
        "        </s:AttributeType>\r\n"
        "        <s:extends type='rs:rowbase'/>\r\n"
        "    </s:ElementType>\r\n"
        "</s:Schema>\r\n"
        "<rs:data>\r\n"
        "\t<z:row Comando='ALTER TABLE tblUsuarios ADD COLUMN Email TEXT' Ordem='1'/>\r\n"
        "\t<z:row Comando='UPDATE tblUsuarios SET Email = &#x27;&#x27;' Ordem='2'/>\r\n"
        "</rs:data>\r\n"
        "</xml>\r\n";
    gravar(caminho("ddl.xml"), ddl);
    Registros r;
    r.fAbrirArquivo(caminho("ddl.xml"));
    // Walks to Eof and then calls MoveFirst; the second pass must give the same two commands, in
    // file order, as the first.
    for (int volta = 0; volta < 2; ++volta) {
        QStringList comandos;
        while (!r.Eof()) {
            comandos << r.Valor("Comando").toString();
            r.MoveNext();
        }
        EXPECT_EQ(comandos, (QStringList{"ALTER TABLE tblUsuarios ADD COLUMN Email TEXT",
                                         "UPDATE tblUsuarios SET Email = ''"}));
        r.MoveFirst();
    }
    // A column of dt:type int reads back as a 64-bit integer.
    EXPECT_EQ(r.Valor("Ordem").typeId(), QMetaType::LongLong);
    // A file read in this layout is written back unchanged.
    r.fSalvarArquivo(caminho("copia.xml"));
    // Attributes the writer doesn't use itself (rs:fixedlength, the missing rs:nullable) are
    // written back as they were read.
    EXPECT_EQ(ler(caminho("copia.xml")), ddl);
}

TEST_F(ArquivoRowsetTeste, ColumnNamesThatAreNoXmlNamesSurvive)
{
    // "Nome Completo" is not a valid XML name, so it is written as c0 with the real name in
    // rs:name; "Número" is valid and is written as it stands, in UTF-8.
    Registros r(QStringList{"Nome Completo", "Número"}, {{"Ana Maria", 3}});
    r.fSalvarArquivo(caminho("n.xml"));
    const QByteArray bytes = ler(caminho("n.xml"));
    EXPECT_TRUE(bytes.contains("name='c0' rs:name='Nome Completo'"));
    EXPECT_TRUE(bytes.contains("<z:row c0='Ana Maria' N\xc3\xbamero='3'/>"));
    Registros lido;
    lido.fAbrirArquivo(caminho("n.xml"));
    EXPECT_EQ(lido.nomesColunas(), (QStringList{"Nome Completo", "Número"}));
    EXPECT_EQ(lido.Valor("nome completo").toString(), "Ana Maria");
    EXPECT_EQ(lido.Valor("Número").toInt(), 3);
}

TEST_F(ArquivoRowsetTeste, BadFilesRaiseAndFailedSavesKeepTheOldFile)
{
    Registros r;
    try {
        // A missing file raises with the not-found error number.
        r.fAbrirArquivo(caminho("falta.xml"));
        ADD_FAILURE();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, Com::Erros::ArquivoNaoEncontrado);
    }
    // A truncated document and a well-formed document with no schema both raise.
    gravar(caminho("ruim.xml"), "<xml><s:Schema");
    EXPECT_THROW(r.fAbrirArquivo(caminho("ruim.xml")), Com::ErroCom);
    gravar(caminho("outro.xml"), "<xml/>");
    EXPECT_THROW(r.fAbrirArquivo(caminho("outro.xml")), Com::ErroCom);

    gravar(caminho("Config.xml"), vazio());
    Registros c(QStringList{"SkinPath"});
    c.AddNew();
    // Character 0x01 cannot appear in XML, so the save raises, and the old file must stay byte for
    // byte the same.
    c.setValor("SkinPath", QString("a\x01") + "b");
    EXPECT_THROW(c.fSalvarArquivo(caminho("Config.xml")), Com::ErroCom);
    EXPECT_EQ(ler(caminho("Config.xml")), vazio());
    // A save into a folder that doesn't exist raises too.
    EXPECT_THROW(c.fSalvarArquivo(caminho("sem/pasta/Config.xml")), Com::ErroCom);
}
