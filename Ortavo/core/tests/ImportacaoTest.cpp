/*
 * Tests the import of an older release's data through Update: fAtualizaBanco asks for a file,
 * reads the old exercises, songs and users inside one transaction while stepping a progress
 * window, and stores a result under kTitulo/"0". The tests read 6 after a finished run, 7 after a
 * failed run or a declined offer, and nothing after a cancel. Each test opens a new current
 * database, writes the old tables into an SQLite file, registers a progress window class that
 * counts its calls in static counters, and queues the dialog answers. tudo snapshots three tables
 * so a rollback shows as an unchanged snapshot; table tests cover the time and module converters.
 */
#include "AmbienteInicio.h"
#include "BancoRegistros.h"

#include <Com/ErroCom.h>
#include <Conexil/ConexaoBD.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/JanelaProgresso.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Update.h>
#include <Ortavo/core/Usuario.h>
#include <Trazid/tests/ServidorTeste.h>
#include <Utilvar/UtilConfig.h>

#include <QDialog>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

// Stand-in of the progress window: the import reaches it only through the core's interface.
class ProgressoFalso : public QDialog, public JanelaProgresso
{
    Q_OBJECT

public:
    // Starts at -1 so a window whose total was never set can be told apart from one set to 0.
    int Total = -1;
    bool cancelado = false;
    bool Cancelar() const override { return cancelado; }
    void setTotal(qint32 total) override { Total = total; }
    void fPutMsg(const QString& texto) override { mensagens() << texto; }
    // Each call is one step: it records whether the window was modal and the total at that moment.
    // When the step count reaches cancelarNoPasso, Cancelar starts returning true; with the
    // default 0 no step matches, because the count is at least 1 here.
    void fProgress() override
    {
        ++passos();
        modal() = isModal() || windowModality() == Qt::ApplicationModal;
        totalVisto() = Total;
        if (cancelarNoPasso() == passos())
            cancelado = true;
    }
    void fTerminate() override { ++terminos(); }

    // Function-local statics outlive each window the import creates and deletes, so the test can
    // read them afterwards; zerar resets them per test.
    static QStringList& mensagens()
    {
        static QStringList m;
        return m;
    }
    static int& passos()
    {
        static int n;
        return n;
    }
    static int& terminos()
    {
        static int n;
        return n;
    }
    static int& cancelarNoPasso()
    {
        static int n;
        return n;
    }
    static bool& modal()
    {
        static bool b;
        return b;
    }
    static int& totalVisto()
    {
        static int n;
        return n;
    }
    static void zerar()
    {
        mensagens().clear();
        passos() = terminos() = cancelarNoPasso() = totalVisto() = 0;
        modal() = false;
    }
};

class Importacao : public TesteInicio::Ambiente
{
protected:
    // Order matters: the environment first, then the window classes, then the counters reset and
    // the stored result cleared so importacao reads "<vazio>", and only then the fresh current
    // database and the old file.
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasFalsas();
        JanelaProgresso::registrar<ProgressoFalso>();
        ProgressoFalso::zerar();
        Utilvar::fApagaConfig(kTitulo, "0");
        BancoRegistros::abrirBancoNovo(pastaPrograma() + "/Ortavo.ozw");
        antigo = pastaPrograma() + "/Duzurirereda.mdb";
        criarAntigo();
        gFuncoes();
    }
    // Clears the factory so later tests do not get this window class, and drops the Utilvar
    // connection before the global one is closed.
    void TearDown() override
    {
        JanelaProgresso::registrarFabrica({});
        Utilvar::global().setConexao(nullptr);
        Conexil::conexaoGlobal().fFechar();
        Ambiente::TearDown();
    }

    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    // The older release's tables, in an SQLite file read through the same road as Jet.
    void criarAntigo()
    {
        // Writing an empty file first makes SQLite start a new database, so each call begins with
        // no tables even when the file already exists.
        Teste::escreverArquivo(antigo, QByteArray());
        Conexil::ConexaoBD v;
        v.fAbrir("Provider=SQLite;Data Source=" + antigo);
        v.fExecuta("CREATE TABLE tblExercícios (Nro INTEGER, Texto TEXT, Módulo TEXT, "
                   "Descrição TEXT, QdeErros INTEGER, TempoMax TEXT, Pontos REAL)");
        v.fExecuta("CREATE TABLE tblMusicas (Musica TEXT, Nome TEXT, Autor TEXT)");
        v.fExecuta("CREATE TABLE tblUsuários (Nome TEXT, Senha TEXT, NotaModIniciante REAL, "
                   "Administrador INTEGER, ModIniciante INTEGER)");
        v.fFechar();
    }
    // Each statement opens and closes its own connection, so no connection to the old file stays
    // open while the import reads it.
    void noAntigo(const QString& sql, const QVariantList& valores = {})
    {
        Conexil::ConexaoBD v;
        v.fAbrir("Provider=SQLite;Data Source=" + antigo);
        v.fExecuta(sql, valores);
        v.fFechar();
    }
    void exercicioAntigo(int nro, const QString& texto, const QString& modulo,
                         const QString& tempo = "00:05:00")
    {
        // QdeErros 3 and Pontos 2.5 are fixed and the description is "desc " plus the text; later
        // checks rely on these values.
        noAntigo("INSERT INTO tblExercícios VALUES (?, ?, ?, ?, 3, ?, 2.5)",
                 {nro, texto, modulo, "desc " + texto, tempo});
    }
    void usuarioAntigo(const QString& nome, const QVariant& senha, int inicial, bool admin = false)
    {
        // Columns are Nome, Senha, a fixed Nota of 7.5, Administrador, then the number of the old
        // start exercise.
        noAntigo("INSERT INTO tblUsuários VALUES (?, ?, 7.5, ?, ?)", {nome, senha, admin, inicial});
    }
    // A typical old database: two exercises, one song, two users.
    void antigoTipico()
    {
        exercicioAntigo(1, "asdf jklç", "Iniciante", "01:30:00");
        exercicioAntigo(2, "d'água", "AVANÇADO");
        noAntigo("INSERT INTO tblMusicas VALUES ('dó ré mi', 'Escala', 'Tradicional')");
        usuarioAntigo("ana", "segredo1", 1, true);
        usuarioAntigo("bia", "segredo2", 2);
        usuarioAntigo("sem inicial", "x", 99); // no old exercise 99: not read at all
    }

    // The "<vazio>" default tells an absent entry apart from a stored 6 or 7.
    static QString importacao() { return Utilvar::fLeConfig(kTitulo, "0", "0", "<vazio>"); }
    static int contar(const QString& tabela) { return BancoRegistrosContar(tabela); }
    static int BancoRegistrosContar(const QString& tabela)
    {
        return cnn().fExecuta("SELECT COUNT(*) AS n FROM " + tabela).Valor("n").toInt();
    }
    // Every row of the three tables, its fields joined with "|" and ordered by the first column,
    // so equal lists mean no row was added, removed or changed.
    static QStringList tudo()
    {
        QStringList r;
        for (const char* t : {"tblExercicios", "tblUsuarios", "tblUsuarioExercicio"}) {
            Conexil::Registros rs = cnn().fExecuta(QString("SELECT * FROM %1 ORDER BY 1").arg(t));
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList campos;
                for (const QVariant& v : rs.valoresLinha())
                    campos << v.toString();
                r << campos.join('|');
            }
        }
        return r;
    }
    // Answers the file chooser, then that many message boxes with OK.
    void importar(const QString& arquivo, int mensagens = 0)
    {
        // The answers are queued before the call because the dialogs take them in order; mensagens
        // counts the message boxes expected.
        dialogos->responderArquivo(arquivo);
        for (int i = 0; i < mensagens; ++i)
            dialogos->responderMensagem(Resposta::Ok);
        Update u;
        u.fAtualizaBanco();
    }

    QString antigo;
};

TEST(ConverteTempo, Tabela)
{
    // Hours times 60 plus minutes: "01:30:00" gives 60 + 30 = 90. A four-field value still gives 2
    // × 60 + 0 = 120, so only the first two fields count; fewer than three fields, an empty value
    // or non-numbers throw ErroCom.
    EXPECT_EQ(Update::fConverteTempo("01:30:00"), 90);
    EXPECT_EQ(Update::fConverteTempo("00:05:00"), 5);
    EXPECT_EQ(Update::fConverteTempo("00:05:59"), 5) << "seconds are dropped";
    EXPECT_EQ(Update::fConverteTempo("2:00:00:00"), 120);
    EXPECT_THROW(Update::fConverteTempo("5:00"), Com::ErroCom);
    EXPECT_THROW(Update::fConverteTempo(""), Com::ErroCom);
    EXPECT_THROW(Update::fConverteTempo("a:b:c"), Com::ErroCom);
}

TEST(ModuloAntigo, Tabela)
{
    // Letter case is ignored; a name outside the three levels, such as "Numérico", maps to
    // e_Iniciante, and only an empty name throws.
    EXPECT_EQ(Update::moduloAntigo("avançado"), e_Avancado);
    EXPECT_EQ(Update::moduloAntigo("AVANÇADO"), e_Avancado);
    EXPECT_EQ(Update::moduloAntigo("Intermediário"), e_Intermediario);
    EXPECT_EQ(Update::moduloAntigo("iniciante"), e_Iniciante);
    EXPECT_EQ(Update::moduloAntigo("Numérico"), e_Iniciante);
    EXPECT_THROW(Update::moduloAntigo(""), Com::ErroCom);
}

TEST_F(Importacao, ImportaTudoNumaTransacaoEGuarda6)
{
    // An existing song whose text equals an old exercise: overwritten, its type Digitação.
    cnn().fExecuta("INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, QdeErros, TempoMax, "
                   "Pontos, Criador, Bloqueado, Site, Tipo, PosicaoDedo) VALUES "
                   "('velha', 1, 'd''água', 9, 9, 9, 'Equipe', 1, 'site', 1, 4)");
    antigoTipico();

    // One OK answer, for the completion message.
    importar(antigo, 1);

    EXPECT_EQ(dialogos->textosMensagens(), QStringList{"Sincronização Concluída"});
    EXPECT_EQ(importacao(), "6");
    // The total counts every old row: 2 exercises + 1 song + 3 users = 6. Only 5 steps are taken
    // because the user whose start exercise does not exist is never read.
    EXPECT_EQ(ProgressoFalso::totalVisto(), 2 + 1 + 3);
    EXPECT_EQ(ProgressoFalso::passos(), 2 + 1 + 2) << "one step per row read";
    EXPECT_EQ(ProgressoFalso::terminos(), 1);
    EXPECT_TRUE(ProgressoFalso::modal());
    EXPECT_EQ(ProgressoFalso::mensagens(),
              (QStringList{"Sincronizando Exercícios ...", "Sincronizando Músicas...",
                           "Sincronizando Usuários..."}));

    // Three rows: the existing song overwritten by old exercise 2, old exercise 1, and the song.
    EXPECT_EQ(contar("tblExercicios"), 3);
    Conexil::Registros agua =
        cnn().fExecuta("SELECT * FROM tblExercicios WHERE Exercicio = ?", {"d'água"});
    // The overwritten row takes the old exercise's values: type 0, the module from "AVANÇADO", 5
    // minutes from "00:05:00" and the old description.
    EXPECT_EQ(agua.Valor("Tipo").toInt(), 0);
    EXPECT_EQ(agua.Valor("Modulo").toInt(), 2);
    EXPECT_EQ(agua.Valor("TempoMax").toInt(), 5);
    EXPECT_EQ(agua.Valor("Descricao").toString(), "desc d'água");
    Conexil::Registros primeiro =
        cnn().fExecuta("SELECT * FROM tblExercicios WHERE Exercicio = ?", {"asdf jklç"});
    EXPECT_EQ(primeiro.Valor("TempoMax").toInt(), 90);
    EXPECT_FLOAT_EQ(primeiro.Valor("Pontos").toFloat(), 2.5f);
    // A new row starts from a cleared record, not from the last exercise found.
    EXPECT_NE(primeiro.Valor("Site").toString(), "site");
    // An old song maps Musica to Exercicio, Autor to Criador and Nome to Descricao.
    Conexil::Registros musica = cnn().fExecuta("SELECT * FROM tblExercicios WHERE Tipo = 1");
    EXPECT_EQ(musica.Valor("Exercicio").toString(), "dó ré mi");
    EXPECT_EQ(musica.Valor("Criador").toString(), "Tradicional");
    EXPECT_EQ(musica.Valor("Descricao").toString(), "Escala");

    Usuario ana;
    ASSERT_TRUE(ana.fValida("ana", "segredo1")) << "the old password logs in";
    EXPECT_NE(ana.Senha, "segredo1") << "and is stored hashed";
    EXPECT_TRUE(ana.Administrador);
    EXPECT_DOUBLE_EQ(ana.Nota, 7.5);
    // One link, to the exercise the old start number pointed at.
    EXPECT_EQ(ana.UsuarioExercicios().Count(), 1);
    Usuario semInicial;
    // Start exercise 99 has no old row, so that user is not created.
    EXPECT_FALSE(semInicial.fCarregar2("Nome = ?", {"sem inicial"}));
}

TEST_F(Importacao, ImportarDuasVezesNaoAcrescentaExerciciosNemUsuarios)
{
    antigoTipico();
    importar(antigo, 1);
    const int exercicios = contar("tblExercicios"), usuarios = contar("tblUsuarios");
    importar(antigo, 1);
    EXPECT_EQ(contar("tblExercicios"), exercicios);
    EXPECT_EQ(contar("tblUsuarios"), usuarios);
    // A second run changes no counts of exercises or users, but adds the start link again.
    Usuario ana;
    ASSERT_TRUE(ana.fCarregar2("Nome = ?", {"ana"}));
    // An existing user gains the start link again (the record shows a repeated link once).
    EXPECT_EQ(cnn()
                  .fExecuta("SELECT COUNT(*) AS n FROM tblUsuarioExercicio WHERE ID_Usuario = ?",
                            {ana.ID})
                  .Valor("n")
                  .toInt(),
              2);
}

// The login finds a name in any letter case, accented letters too: the import finds an old user
// the same way, so an old "ANA" updates the current "ana" instead of opening a second account
// that her old password would enter.
TEST_F(Importacao, NomeEmOutraCaixaEAContaQueJaExiste)
{
    const struct
    {
        QString atual;
        QString antigo;
        bool mesmaConta;
    } casos[] = {
        {"ana", "ANA", true},
        {"joão", "JOÃO", true},
        {"Zoë Ñandú", "zoë ñANDÚ", true},
        {"joao", "JOÃO", false}, // without the accent it is another name for the login too
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antigo.toStdString());
        Utilvar::fApagaConfig(kTitulo, "0");
        // A new database file per case, so no case sees another's rows.
        BancoRegistros::abrirBancoNovo(pastaPrograma() + QString("/atual%1.ozw").arg(++n));
        cnn().fExecuta("INSERT INTO tblExercicios (Exercicio, Tipo) VALUES ('fgh', 0)");
        cnn().fExecuta("INSERT INTO tblUsuarios (Nome, Nome_Completo, Senha) VALUES (?, ?, ?)",
                       {c.atual, c.atual, "atual"});
        const int idAtual = cnn().UltimoIDInserido();
        // The existing user already has one link, to exercise 1 ("fgh").
        cnn().fExecuta("INSERT INTO tblUsuarioExercicio VALUES (?, 1)", {idAtual});
        criarAntigo();
        exercicioAntigo(1, "asdf jklç", "Iniciante");
        usuarioAntigo(c.antigo, "velha", 1, true);

        importar(antigo, 1);

        ASSERT_EQ(importacao(), "6");
        EXPECT_EQ(contar("tblUsuarios"), c.mesmaConta ? 1 : 2);
        Usuario entra;
        // The old name and password log in either way; only when the names match ignoring case is
        // it the existing account.
        ASSERT_TRUE(entra.fValida(c.antigo, "velha"));
        EXPECT_EQ(entra.ID == idAtual, c.mesmaConta);
        EXPECT_TRUE(entra.Administrador);
        // The account found takes the old password; another account keeps its own.
        EXPECT_EQ(Usuario().fValida(c.atual, "atual"), !c.mesmaConta);
        if (c.mesmaConta) {
            EXPECT_EQ(entra.UsuarioExercicios().Count(), 2) << "its link and the old start";
        }
    }
}

// An old account saved with an empty password is brought over with its start exercise and
// score, as the rest of the run: an administrator gives it a password afterwards.
TEST_F(Importacao, UsuarioAntigoDeSenhaVaziaEImportadoParaReceberUmaSenha)
{
    antigoTipico();
    // An old user saved with an empty password.
    usuarioAntigo("dora", "", 1);

    importar(antigo, 1);

    ASSERT_EQ(importacao(), "6");
    Usuario dora;
    ASSERT_TRUE(dora.fCarregar2(Usuario::condicaoNome(), {"dora"}));
    EXPECT_EQ(dora.Nota, 7.5);
    EXPECT_EQ(dora.UsuarioExercicios().Count(), 1);
    dora.Senha = "nova";
    ASSERT_TRUE(dora.fGravar(false));
    EXPECT_TRUE(Usuario().fValida("dora", "nova"));
}

TEST_F(Importacao, FalhaNosUsuariosNaoDeixaNadaEGuarda7SemMostrarASenha)
{
    antigoTipico();
    usuarioAntigo("carla", QVariant(), 1); // no password: the import fails on her row
    const QStringList antes = tudo();

    importar(antigo, 1);

    EXPECT_EQ(tudo(), antes) << "the whole run is rolled back";
    EXPECT_EQ(importacao(), "7");
    EXPECT_EQ(ProgressoFalso::terminos(), 1);
    // One report besides the file chooser; no message may show the old passwords.
    ASSERT_EQ(dialogos->chamadas().size(), 2) << "the file chooser and the error report";
    EXPECT_TRUE(dialogos->chamadas()[1].texto.contains("Não foi possível atualizar os dados "
                                                       "antigos."));
    for (const QString& texto : dialogos->textosMensagens())
        EXPECT_FALSE(texto.contains("segredo")) << texto.toStdString();
    // Level 0 means the failed run left no transaction open.
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(Importacao, CancelarNoProgressoNaoDeixaNadaENaoGuarda)
{
    antigoTipico();
    const QStringList antes = tudo();
    ProgressoFalso::cancelarNoPasso() = 3; // after the exercises, inside the songs
    // No message answers are queued, because a cancel shows no message.
    importar(antigo);
    EXPECT_EQ(tudo(), antes);
    // A cancel stores no result, so the offer can come again.
    EXPECT_EQ(importacao(), "<vazio>");
    EXPECT_TRUE(dialogos->chamadas().size() == 1) << "only the file chooser";
    EXPECT_EQ(ProgressoFalso::terminos(), 1);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(Importacao, TabelasVaziasConcluemNaHora)
{
    importar(antigo, 1);
    EXPECT_EQ(importacao(), "6");
    // Empty old tables give a total of 0 and still finish with result 6.
    EXPECT_EQ(ProgressoFalso::totalVisto(), 0);
}

TEST_F(Importacao, ModuloVazioOuTempoCurtoFalham)
{
    // An empty module and a two-field time each make moduloAntigo or fConverteTempo throw on the
    // only row, so the run ends with 7 and no exercise kept.
    for (const auto& [modulo, tempo] : {std::pair<QString, QString>{"", "00:05:00"},
                                        std::pair<QString, QString>{"Iniciante", "5:00"}}) {
        criarAntigo();
        noAntigo("DROP TABLE tblExercícios");
        noAntigo("CREATE TABLE tblExercícios (Nro INTEGER, Texto TEXT, Módulo TEXT, "
                 "Descrição TEXT, QdeErros INTEGER, TempoMax TEXT, Pontos REAL)");
        exercicioAntigo(1, "abc", modulo, tempo);
        importar(antigo, 1);
        EXPECT_EQ(importacao(), "7");
        EXPECT_EQ(contar("tblExercicios"), 0);
        // Cleared so the next case starts with no stored result.
        Utilvar::fApagaConfig(kTitulo, "0");
    }
}

TEST_F(Importacao, ArquivoQueNaoAbreFalhaAntesDaJanelaSemNovoErro)
{
    // A file that is not a database fails before the progress window is made, so fTerminate is
    // never called.
    Teste::escreverArquivo(pastaPrograma() + "/lixo.mdb", "isto não é um banco");
    importar(pastaPrograma() + "/lixo.mdb", 1);
    EXPECT_EQ(importacao(), "7");
    EXPECT_EQ(dialogos->chamadas().size(), 2) << "the chooser and one error report";
    EXPECT_EQ(ProgressoFalso::terminos(), 0);
    for (QWidget* w : janelasCarregadas())
        EXPECT_EQ(JanelaProgresso::de(w), nullptr) << "no progress window was made";
}

// The window is reached only through the progress interface: one under the name alone is not
// found, and the error says so with its number from the table.
TEST_F(Importacao, SemJanelaDeProgressoRelataOErroENaoMudaNada)
{
    antigoTipico();
    const QStringList antes = tudo();
    // Clearing the factory and registering the class only under a name leaves the import without a
    // progress window, which it reports with NaoCriaObjeto.
    JanelaProgresso::registrarFabrica({});
    registrarJanela<ProgressoFalso>(QStringLiteral("frmProgress"));

    importar(antigo, 1);

    ASSERT_EQ(dialogos->chamadas().size(), 2) << "the chooser and one error report";
    const QString relato = dialogos->chamadas()[1].texto;
    EXPECT_TRUE(relato.contains("A janela frmProgress não está disponível."))
        << relato.toStdString();
    EXPECT_TRUE(relato.contains(QString("Número: %1").arg(Com::Erros::NaoCriaObjeto)))
        << relato.toStdString();
    EXPECT_EQ(ProgressoFalso::passos(), 0);
    EXPECT_EQ(importacao(), "7");
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(cnn().NivelTransacao(), 0);
}

TEST_F(Importacao, BancoJetSemAsTabelasFalhaPeloMesmoCaminho)
{
    const QString fixture = QStringLiteral("jet/DateTestDatabase.mdb");
    PULAR_SEM_FIXTURE(fixture);
    const QString jet = Teste::arquivoFixture(fixture);
    const QStringList antes = tudo();
    importar(jet, 1);
    EXPECT_EQ(importacao(), "7");
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(ProgressoFalso::terminos(), 1) << "the Jet file opened; its tables are missing";
}

TEST_F(Importacao, EscolhaCanceladaNaoFazNada)
{
    // An empty answer to the file chooser cancels: only the chooser was shown, and nothing is
    // stored.
    importar(QString());
    EXPECT_EQ(importacao(), "<vazio>");
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto, "Ortavo|Duzurirereda.mdb;*.mdb");
    EXPECT_EQ(dialogos->chamadas()[0].titulo, "Arquivo do ortavo antigo.");
}

// ---- the offer at start ----

TEST_F(Importacao, OfertaRespostas)
{
    // One Update object serves all three calls; the stored result decides whether the offer
    // appears.
    Update u;
    // Cancel: asked again at the next start.
    dialogos->responderMensagem(Resposta::Cancelar);
    u.fAtualizaDadosAntigos();
    EXPECT_EQ(importacao(), "<vazio>");
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, "Atualização do Banco de Dados!");
    EXPECT_EQ(dialogos->chamadas()[0].botoes, Utilvar::Botoes::SimNaoCancelar);
    EXPECT_TRUE(dialogos->chamadas()[0].texto.startsWith("LEIA COM ATENÇÃO\n"));

    // No: told where to find it later, and not asked again.
    dialogos->responderMensagem(Resposta::Nao);
    dialogos->responderMensagem(Resposta::Ok);
    u.fAtualizaDadosAntigos();
    EXPECT_EQ(importacao(), "7");
    EXPECT_TRUE(dialogos->chamadas().last().texto.endsWith("\"Atualizar Banco Antigo\""));
    const int chamadas = dialogos->chamadas().size();
    // After No stored 7, the offer is not shown again.
    u.fAtualizaDadosAntigos();
    EXPECT_EQ(dialogos->chamadas().size(), chamadas);
}

TEST_F(Importacao, OfertaSoParaQuemPodeUsarAImportacao)
{
    // A user whose permissions name the import key, or the group that holds it, is not offered the
    // import.
    gUsuario().Permissoes = "fSincozw10";
    Update u;
    u.fAtualizaDadosAntigos();
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    gUsuario().Permissoes = "administracao"; // the group that holds it
    u.fAtualizaDadosAntigos();
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    gUsuario().Permissoes.clear();
    // With no permissions the offer appears: Yes opens the file chooser, and the empty answer then
    // cancels.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderArquivo(QString());
    u.fAtualizaDadosAntigos();
    EXPECT_EQ(dialogos->chamadas().size(), 2) << "Yes opens the file chooser";
}

} // namespace

#include "ImportacaoTest.moc"
