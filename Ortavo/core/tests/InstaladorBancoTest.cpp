/*
 * Tests the database installer: the SQL script splitter, and the install tool run as a separate
 * process on a temporary program folder. The fixture copies the project's schema.sql, curso.sql
 * and instalador.ini into that folder's banco/ directory. It clears the program configuration
 * before and after each test, and closes the global connection when a test ends. Tests check that
 * a run creates the schema, seeded exercises, game row and hashed administrator. They also check
 * that a second run keeps the file, that the folder can come from `ORTAVO_PASTA`, and that any
 * failure leaves no database, no stray file and no installation mark.
 */
#include <Ortavo/core/Exercicio.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Ortavo/core/SenhaHash.h>
#include <Ortavo/core/Usuario.h>

#include <Conexil/Conexao.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Conexil/StringConexao.h>
#include <Testes/TestSupport.h>
#include <Utilvar/UtilConfig.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Ortavo;

// Splits only on semicolons outside quotes and comments. Line comments and block comments are
// dropped. `"b;c"` and `'d''água; ok'` stay whole, with the doubled quote kept. The blank
// statement before the last one yields nothing, and a final statement with no semicolon is still
// returned.
TEST(DivisaoDeScript, SeparaNosPontoEVirgulaForaDeAspasEComentarios)
{
    const QString script = QStringLiteral(
        "-- comentário; com ponto e vírgula\n"
        "CREATE TABLE t (a TEXT, \"b;c\" TEXT);\n"
        "INSERT INTO t VALUES ('x;y', 'd''água; ok'); /* bloco; */ INSERT INTO t VALUES ('z');\n"
        "  ;\n"
        "INSERT INTO t VALUES ('sem ponto final')");
    EXPECT_EQ(InstaladorBanco::dividirScript(script),
              (QStringList{QStringLiteral("CREATE TABLE t (a TEXT, \"b;c\" TEXT)"),
                           QStringLiteral("INSERT INTO t VALUES ('x;y', 'd''água; ok')"),
                           QStringLiteral("INSERT INTO t VALUES ('z')"),
                           QStringLiteral("INSERT INTO t VALUES ('sem ponto final')")}));
}

namespace {

// An empty array when the file cannot be opened, so a missing file compares as empty content.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder holding the project's database scripts and installer settings.
class Instalacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        QDir(programa.path()).mkpath(QStringLiteral("banco"));
        for (const char* nome : {"schema.sql", "curso.sql", "instalador.ini"})
            ASSERT_TRUE(QFile::copy(Teste::pastaFontes() + QStringLiteral("/banco/") + nome,
                                    banco(QString::fromLatin1(nome))));
        // Clears any `install_bd` left by an earlier test, which would change what the tool does.
        Utilvar::abreConfig(kTituloPrograma)->clear();
    }

    void TearDown() override
    {
        // The library's pointer is dropped before the shared connection it points at is closed.
        Utilvar::global().setConexao(nullptr);
        Conexil::conexaoGlobal().fFechar();
        Utilvar::abreConfig(kTituloPrograma)->clear();
    }

    QString banco(const QString& nome) const
    {
        return programa.filePath(QStringLiteral("banco/") + nome);
    }
    QString arquivoBanco() const { return banco(QStringLiteral("Ortavo.ozw")); }

    // Runs the install tool; its output goes to the test's log.
    int rodarFerramenta(const QStringList& args, const QString& pastaAmbiente = QString())
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!pastaAmbiente.isEmpty())
            env.insert(QStringLiteral("ORTAVO_PASTA"), pastaAmbiente);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORTAVO_INSTALAR), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        saida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Opens the installed file as the global connection and hands it to the library, so
    // `Exercicio` and `Usuario` query it.
    void abrir()
    {
        Conexil::Conexao& global = Conexil::conexaoGlobal();
        global.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivoBanco());
        global.fAbrir();
        Utilvar::global().setConexao(&global.Cnn());
    }
    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    // Files in banco/ other than the three copied inputs, meaning whatever an install left behind.
    QStringList sobrasNaPastaBanco() const
    {
        QStringList r = QDir(programa.filePath(QStringLiteral("banco"))).entryList(QDir::Files);
        r.removeAll(QStringLiteral("schema.sql"));
        r.removeAll(QStringLiteral("curso.sql"));
        r.removeAll(QStringLiteral("instalador.ini"));
        return r;
    }

    const QString kTituloPrograma = QStringLiteral("Ortavo");
    QTemporaryDir programa;
    QString saida;
};

} // namespace

TEST_F(Instalacao, CriaOBancoComEsquemaCursoEAdministrador)
{
    ASSERT_EQ(rodarFerramenta({programa.path()}), 0) << saida.toStdString();
    ASSERT_TRUE(QFile::exists(arquivoBanco()));
    // The database is the only new file, so no temporary file survives a successful run.
    EXPECT_EQ(sobrasNaPastaBanco(), QStringList{QStringLiteral("Ortavo.ozw")});
    EXPECT_EQ(Utilvar::fLeConfig(kTituloPrograma, "install_bd", "config_bd"), QStringLiteral("1"));
    abrir();

    // the tables and their columns, in order, with their storage kinds
    const struct
    {
        QString tabela;
        QStringList colunas;
    } esperadas[] = {
        {"tblUsuarios",
         {"ID:INTEGER", "Nome_Completo:TEXT", "Administrador:INTEGER", "Nome:TEXT", "Nota:REAL",
          "Senha:TEXT", "Permissoes:TEXT"}},
        {"tblExercicios",
         {"ID:INTEGER", "Descricao:TEXT", "Modulo:INTEGER", "Exercicio:TEXT", "QdeErros:INTEGER",
          "TempoMax:INTEGER", "Pontos:REAL", "Criador:TEXT", "Bloqueado:INTEGER", "Site:TEXT",
          "Tipo:INTEGER", "PosicaoDedo:INTEGER"}},
        {"tblUsuarioExercicio", {"ID_Usuario:INTEGER", "ID_Exercicio:INTEGER"}},
        {"tblJogoCadastro",
         {"ID:INTEGER", "Nome:TEXT", "Descricao:TEXT", "Parametros:TEXT", "CallForm:TEXT"}},
        {"tblJogoUsuario",
         {"ID:INTEGER", "ID_Usuario:INTEGER", "ID_Jogo:INTEGER", "Pontos:INTEGER", "Nivel:INTEGER",
          "Manter:INTEGER"}},
    };
    for (const auto& e : esperadas) {
        QStringList colunas;
        for (Conexil::Registros r =
                 cnn().fExecuta("SELECT name, type FROM pragma_table_info(?)", {e.tabela});
             !r.Eof(); r.MoveNext())
            colunas << r.Valor("name").toString() + ':' + r.Valor("type").toString();
        EXPECT_EQ(colunas, e.colunas) << e.tabela.toStdString();
    }
    // the history keeps the six written columns; further ones have defaults
    QStringList historico;
    // The six named columns must exist. Any other column must be the key, have a default or allow
    // null, so rows written with only the six still insert.
    for (Conexil::Registros r = cnn().fExecuta("SELECT name, \"notnull\", dflt_value, pk FROM "
                                               "pragma_table_info('tblHistoricoExercicio')");
         !r.Eof(); r.MoveNext()) {
        const QString nome = r.Valor("name").toString();
        historico << nome;
        if (!QStringList{"ID_Usuario", "ID_Exercicio", "Erros", "Tempo", "Pontos", "Aprovado"}
                 .contains(nome)) {
            EXPECT_TRUE(r.Valor("pk").toInt() == 1 || r.Valor("dflt_value").isValid() ||
                        r.Valor("notnull").toInt() == 0)
                << nome.toStdString();
        }
    }
    for (const char* c : {"ID_Usuario", "ID_Exercicio", "Erros", "Tempo", "Pontos", "Aprovado"})
        EXPECT_TRUE(historico.contains(QString::fromLatin1(c))) << c;
    EXPECT_EQ(cnn().fExecuta("SELECT Versao FROM tblVersaoEsquema").Valor("Versao").toInt(), 1);

    // every seeded exercise loads through the record, with sensible limits
    QSet<int> modulos, posicoes;
    int digitacao = 0, musicas = 0;
    // Song exercises may use only these characters.
    const QString teclasPiano = QStringLiteral("AQSWDFEGRHTJKYLUZXICOVPBN1M2,.3;45 ");
    for (Conexil::Registros r = cnn().fExecuta("SELECT ID FROM tblExercicios ORDER BY ID");
         !r.Eof(); r.MoveNext()) {
        Exercicio e;
        const int id = r.Valor("ID").toInt();
        ASSERT_TRUE(e.fCarregar(id)) << id;
        EXPECT_FALSE(e.Descricao.isEmpty()) << id;
        EXPECT_FALSE(e.Texto.isEmpty()) << id;
        // Every seeded exercise starts blocked, whether typing or song.
        EXPECT_TRUE(e.Bloqueado) << id;
        if (e.TipoIDX() == e_Digitacao) {
            ++digitacao;
            modulos << e.ModuloIDX();
            posicoes << e.PosicaoDedoIDX();
            EXPECT_GT(e.QdeErros, 0) << id;
            EXPECT_GT(e.TempoMax, 0) << id;
            EXPECT_GT(e.Pontos, 0) << id;
        } else {
            ASSERT_EQ(e.TipoIDX(), e_Musical) << id;
            ++musicas;
            for (const QChar c : e.Texto)
                EXPECT_TRUE(teclasPiano.contains(c))
                    << "song " << id << " key " << QString(c).toStdString();
        }
    }
    // At least 40 typing and 8 song exercises, covering modules 0 to 3 and finger positions 0 to
    // 5.
    EXPECT_GE(digitacao, 40);
    EXPECT_GE(musicas, 8);
    EXPECT_EQ(modulos, (QSet<int>{0, 1, 2, 3}));
    EXPECT_EQ(posicoes, (QSet<int>{0, 1, 2, 3, 4, 5}));

    // the games register row of the falling-letters game
    Conexil::Registros jogo = cnn().fExecuta("SELECT * FROM tblJogoCadastro");
    ASSERT_EQ(jogo.RecordCount(), 1);
    EXPECT_EQ(jogo.Valor("CallForm").toString(), QStringLiteral("frmFallingLetters"));
    EXPECT_FALSE(jogo.Valor("Parametros").toString().isEmpty());

    // the first administrator logs in with the configured password, stored hashed
    EXPECT_EQ(cnn().fExecuta("SELECT COUNT(*) AS n FROM tblUsuarios").Valor("n").toInt(), 1);
    const QString armazenada =
        cnn().fExecuta("SELECT Senha FROM tblUsuarios").Valor("Senha").toString();
    // The stored value is not the plain password but a recognized hash.
    EXPECT_NE(armazenada, QStringLiteral("qiv"));
    EXPECT_TRUE(SenhaHash::ehHash(armazenada));
    Usuario admin;
    ASSERT_TRUE(admin.fValida(QStringLiteral("fabrilo"), QStringLiteral("qiv")));
    EXPECT_TRUE(admin.Administrador);
    // The password check is case-sensitive: "QIV" fails where "qiv" passes.
    EXPECT_FALSE(Usuario().fValida(QStringLiteral("fabrilo"), QStringLiteral("QIV")));

    // his current exercise of each type is the first of that type
    for (int tipo : {0, 1}) {
        ASSERT_TRUE(admin.fCarregarExercicio(tipo)) << tipo;
        EXPECT_EQ(admin.Exercicio().ID,
                  cnn()
                      .fExecuta("SELECT MIN(ID) AS m FROM tblExercicios WHERE Tipo = ?", {tipo})
                      .Valor("m")
                      .toInt());
    }
    EXPECT_EQ(admin.UsuarioExercicios().Count(), 2);
}

TEST_F(Instalacao, SegundaExecucaoMantemOBancoExistente)
{
    ASSERT_EQ(rodarFerramenta({programa.path()}), 0) << saida.toStdString();
    abrir();
    // Changing a row makes an unchanged file after the second run show the database was not
    // recreated.
    cnn().fExecuta("UPDATE tblUsuarios SET Nota = 321");
    Conexil::conexaoGlobal().fFechar();
    const QByteArray antes = conteudo(arquivoBanco());

    // a user who chose another connection keeps it
    Utilvar::fGravaConfig(kTituloPrograma, "install_bd", "config_bd", "2");
    ASSERT_EQ(rodarFerramenta({programa.path()}), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("mantido")));
    EXPECT_EQ(conteudo(arquivoBanco()), antes);
    EXPECT_EQ(Utilvar::fLeConfig(kTituloPrograma, "install_bd", "config_bd"), QStringLiteral("2"));
}

// With no argument, the tool takes the program folder from `ORTAVO_PASTA`.
TEST_F(Instalacao, PastaPeloAmbienteQuandoNaoHaArgumento)
{
    ASSERT_EQ(rodarFerramenta({}, programa.path()), 0) << saida.toStdString();
    EXPECT_TRUE(QFile::exists(arquivoBanco()));
}

// The administrator's name and password come from instalador.ini, read by
// `ConfiguracaoInstalador::ler`. An in-process install returns `Criado`, and the name is matched
// without regard to case ("MÁRCIA" finds "Márcia"). The default administrator is then absent.
TEST_F(Instalacao, AdministradorVemDaConfiguracaoDoInstalador)
{
    QFile ini(banco(QStringLiteral("instalador.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[administrador]\nnome=Márcia\nsenha=outra senha\n");
    ini.close();
    const ConfiguracaoInstalador cfg = ConfiguracaoInstalador::ler(programa.path());
    EXPECT_EQ(cfg.nomeAdministrador, QStringLiteral("Márcia"));
    EXPECT_EQ(cfg.senhaAdministrador, QStringLiteral("outra senha"));

    ASSERT_EQ(InstaladorBanco(programa.path()).instalar(), InstaladorBanco::Resultado::Criado);
    abrir();
    EXPECT_TRUE(Usuario().fValida(QStringLiteral("MÁRCIA"), QStringLiteral("outra senha")));
    EXPECT_FALSE(Usuario().fValida(QStringLiteral("fabrilo"), QStringLiteral("qiv")));
}

// Each case breaks one input: ini missing, ini without a password, an insert naming a column not
// in the schema, schema missing. Each run exits with 1, prints "Erro" and leaves no database, no
// leftover file and no `install_bd`.
TEST_F(Instalacao, FalhaNaoDeixaBancoNemArquivoTemporario)
{
    const struct
    {
        const char* arquivo;
        QByteArray conteudo; // empty: the file is removed
    } casos[] = {
        {"instalador.ini", {}},
        {"instalador.ini", "[administrador]\nnome=fabrilo\n"},
        {"curso.sql", "INSERT INTO tblExercicios (Coluna) VALUES (1);"},
        {"schema.sql", {}},
    };
    for (const auto& c : casos) {
        const QString caminho = banco(QString::fromLatin1(c.arquivo));
        const QByteArray original = conteudo(caminho);
        QFile::remove(caminho);
        // An empty content leaves the file removed.
        if (!c.conteudo.isEmpty()) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        EXPECT_EQ(rodarFerramenta({programa.path()}), 1) << c.arquivo;
        EXPECT_TRUE(saida.contains(QStringLiteral("Erro"))) << saida.toStdString();
        EXPECT_FALSE(QFile::exists(arquivoBanco())) << c.arquivo;
        EXPECT_EQ(sobrasNaPastaBanco(), QStringList()) << c.arquivo;
        EXPECT_EQ(Utilvar::fLeConfig(kTituloPrograma, "install_bd", "config_bd"), QString());

        // The original bytes are restored so the next case breaks only its own file.
        QFile::remove(caminho);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
}
