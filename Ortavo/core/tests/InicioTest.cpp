/*
 * Tests the program's startup, `gFuncoes().fMain()`, and its shutdown, `fFinaliza`, against fake
 * windows and a scripted dialog queue. Each test seeds the program configuration (`firsttime`,
 * `install_bd`, `cnn_ok`) and the saved connection list, then queues dialog answers in the order
 * startup asks for them. After running, it checks what was recorded: the fake windows' record, the
 * persisted connections, the dialog calls and the exit codes collected in `saidas`. Tests that
 * loop over cases reset the record and the state, and unload every loaded window, because the same
 * fixture is shared. The last test pins the exact order of the shutdown steps.
 */
#include "AmbienteInicio.h"
#include "BancoRegistros.h"

#include <Com/ErroCom.h>
#include <Conexil/Conexao.h>
#include <Conexil/Conexoes.h>
#include <Conexil/StringConexao.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Update.h>
#include <Ortavo/core/Usuario.h>
#include <Utilvar/Utilvar.h>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Ortavo;
using TesteInicio::registro;
using Utilvar::Resposta;

namespace {

// Fixture for every test here; it starts each test with the fake windows registered and the
// first-run tips already marked as seen.
class Inicio : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasFalsas();
        // With `firsttime` at "1` no tips are shown (see the first test), so only tests that
        // change it see the tips window.
        Utilvar::fGravaConfig(kTitulo, "firsttime", "cfg", "1");
    }

    // Stores the installation type that startup reads. Types 1, 3 and 7 build the default local
    // connection with no questions, while 0 and 2 ask the user.
    void instalacao(int tipo)
    {
        Utilvar::fGravaConfig(kTitulo, "install_bd", "config_bd", QString::number(tipo));
    }

    // Names as persisted, read through a fresh list rather than any in-memory copy, so only what
    // was really saved counts.
    static QStringList nomesSalvos()
    {
        QStringList r;
        for (const auto& c : Conexil::Conexoes())
            r << c.Nome;
        return r;
    }
    // First column of each row handed to the login combo, so it can be compared with the saved
    // list.
    static QStringList nomesNoCombo()
    {
        QStringList r;
        for (const auto& linha : registro().linhasCombo)
            r << linha.value(0).toString();
        return r;
    }

    // Answers of a complete connection creation: name, notice, file chooser, success.
    void roteiroNovaConexao(const QString& nome, const QString& arquivo)
    {
        // Answers are consumed in queue order. This matches the dialogs startup opens: name entry,
        // the "next screen" notice, file chooser, success notice.
        dialogos->responderEntrada(nome);
        dialogos->responderMensagem(Resposta::Ok);
        dialogos->responderArquivo(arquivo);
        dialogos->responderMensagem(Resposta::Ok);
    }
};

} // namespace

// An absent value or "0" shows the tips once; "1" or "2" shows none. In every case `firsttime`
// ends as "1", so the tips never show twice.
TEST_F(Inicio, PrimeiraVezMostraAsDicasUmaVez)
{
    struct Caso
    {
        const char* valor; // nullptr: absent
        int mostradas;
    };
    for (const Caso c : {Caso{nullptr, 1}, Caso{"0", 1}, Caso{"1", 0}, Caso{"2", 0}}) {
        // Clear the record and the state so the previous case's counts and windows do not leak in.
        registro() = TesteInicio::Registro{};
        reiniciarEstado();
        if (c.valor)
            Utilvar::fGravaConfig(kTitulo, "firsttime", "cfg", c.valor);
        else
            Utilvar::fApagaConfig(kTitulo, "cfg", "firsttime");
        instalacao(1);
        gFuncoes().fMain();
        EXPECT_EQ(registro().dicasMostradas, c.mostradas) << (c.valor ? c.valor : "absent");
        EXPECT_EQ(Utilvar::fLeConfig(kTitulo, "firsttime", "cfg"), QStringLiteral("1"));
        // Windows are unloaded and pending deletions run, so the next case's startup finds no
        // window already loaded.
        for (QWidget* w : janelasCarregadas())
            descarregarJanela(w);
        processarExclusoes();
    }
}

// With a local install, the splash shows its two messages in order and the login opens once,
// modally.
TEST_F(Inicio, SequenciaDoSplashEComboAntesDoLogin)
{
    instalacao(1);
    gFuncoes().fMain();
    EXPECT_EQ(registro().mensagensSplash, (QStringList{"Verificando atualização...", "Login..."}));
    EXPECT_EQ(registro().mostrarColuna, QStringList{"0"});
    EXPECT_EQ(registro().loginsMostrados, 1);
    EXPECT_TRUE(registro().loginModal);
    QWidget* splash = janelaCarregada("frmSplash");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->styleSheet().isEmpty()); // opened through the loader, with the skin
    // A login that went through: the library gets the live connection and the program goes on.
    EXPECT_EQ(Utilvar::global().Conexao(), &Conexil::conexaoGlobal().Cnn());
    // An empty `saidas` means startup asked for no process exit.
    EXPECT_TRUE(saidas.isEmpty());
}

// For each local type, the default connection points at banco/Ortavo.ozw in the program folder.
// Type 3 gets a stale string first, to show it is replaced. "Criar Nova" follows it both in
// storage and in the combo, and no dialog appears.
TEST_F(Inicio, TiposLocaisCriamOuRecolocamAConexaoPadrao)
{
    for (const int tipo : {1, 3, 7}) {
        registro() = TesteInicio::Registro{};
        reiniciarEstado();
        // Without this, the previous case's `cnn_ok` would make startup skip creating the
        // connection.
        Utilvar::fApagaConfig(kTitulo, "config_bd", "cnn_ok");
        {
            // The block scope ends this list object before startup builds its own from storage.
            Conexil::Conexoes l; // a stale default string is reset
            l.Clear();
            if (tipo == 3)
                l.fAdd(Conexil::Conexao::NomePadrao(), "Provider=SQLite;Data Source=/velho.ozw");
            l.fSalvar();
        }
        instalacao(tipo);
        gFuncoes().fMain();

        EXPECT_TRUE(dialogos->chamadas().isEmpty()) << tipo;
        EXPECT_TRUE(gConfiguracao().CNN_OK()) << tipo;
        Conexil::Conexoes salvas;
        ASSERT_TRUE(salvas.fExiste(Conexil::Conexao::NomePadrao())) << tipo;
        EXPECT_EQ(salvas.Item(Conexil::Conexao::NomePadrao()).StringConexao,
                  "Provider=SQLite;Data Source=" + pastaPrograma() + "/banco/Ortavo.ozw");
        EXPECT_EQ(nomesSalvos(), (QStringList{Conexil::Conexao::NomePadrao(), "Criar Nova"}));
        EXPECT_EQ(nomesNoCombo(), nomesSalvos());
        EXPECT_EQ(registro().indicesCombo, QList<int>{1});
        for (QWidget* w : janelasCarregadas())
            descarregarJanela(w);
        processarExclusoes();
    }
}

// Answering Sim to the type 0 question and completing the creation script leaves "Escola" saved.
// Rewriting the list for the combo does not drop it.
TEST_F(Inicio, TipoZeroSimComConexaoGuardaENaoPerdeAoSalvarALista)
{
    instalacao(0);
    dialogos->responderMensagem(Resposta::Sim);
    roteiroNovaConexao("Escola", pastaPrograma() + "/escola.ozw");
    gFuncoes().fMain();

    // The question must be the first dialog, before the scripted creation answers.
    const auto& pergunta = dialogos->chamadas().first();
    EXPECT_EQ(pergunta.texto,
              QStringLiteral("O banco de dados do Ortavo não foi instalado. É nescessário que se "
                             "informe a conexão para que o ortavo funcione.\nDeseja informa a "
                             "conexão agora?"));
    EXPECT_EQ(pergunta.titulo, QStringLiteral("Conexão?"));
    EXPECT_EQ(pergunta.botoes, Utilvar::Botoes::SimNao);
    EXPECT_EQ(pergunta.icone, Utilvar::Icone::Pergunta);
    EXPECT_TRUE(gConfiguracao().CNN_OK());
    EXPECT_EQ(nomesSalvos(), (QStringList{"Escola", "Criar Nova"}));
    EXPECT_EQ(nomesNoCombo(), (QStringList{"Escola", "Criar Nova"}));
    EXPECT_EQ(registro().loginsMostrados, 1);
    EXPECT_TRUE(saidas.isEmpty());
}

// Type 2 asks with the network-install wording; the second answer closes the finishing notice.
TEST_F(Inicio, TipoDoisPerguntaComOTextoDaRede)
{
    instalacao(2);
    dialogos->responderMensagem(Resposta::Nao);
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fMain();
    EXPECT_TRUE(dialogos->chamadas().first().texto.startsWith(
        "O banco de dados do Ortavo foi instalado via rede e a conexão não está configurada."));
}

// Three ways of declining the connection: refuse, cancel the name, or cancel the file. Each ends
// with a "Finalizar" information notice, exit code 0, no login and `cnn_ok` still false.
TEST_F(Inicio, TipoZeroSemConexaoFinaliza)
{
    struct Caso
    {
        const char* nome;
        std::function<void(Utilvar::DialogosRoteiro&)> respostas;
        QStringList mensagens;
    };
    const QString fim = QStringLiteral("O Ortavo será finalizado.");
    const QString pergunta0 = QStringLiteral(
        "O banco de dados do Ortavo não foi instalado. É nescessário que se informe a conexão para "
        "que o ortavo funcione.\nDeseja informa a conexão agora?");
    // Each case lists the message texts expected in order, ending with the closing notice `fim`.
    const Caso casos[] = {
        {"não", [](auto& d) { d.responderMensagem(Resposta::Nao); }, {pergunta0, fim}},
        {"nome cancelado",
         [](auto& d) {
             d.responderMensagem(Resposta::Sim);
             d.responderEntrada(std::nullopt);
             d.responderMensagem(Resposta::Ok);
         },
         {pergunta0, "O nome da conexão é Obrigatório.", fim}},
        {"arquivo cancelado",
         [](auto& d) {
             d.responderMensagem(Resposta::Sim);
             d.responderEntrada(QStringLiteral("Escola"));
             d.responderMensagem(Resposta::Ok);
             d.responderArquivo(QString());
             d.responderMensagem(Resposta::Ok);
         },
         {pergunta0, "Na próxima tela deverá ser configurada a conexão.",
          "A conexão não pode estar vazia.", fim}},
    };
    for (const auto& c : casos) {
        registro() = TesteInicio::Registro{};
        reiniciarEstado();
        saidas.clear();
        // A fresh dialog script per case, so answers left over from an earlier case are never
        // consumed.
        dialogos = &Utilvar::DialogosRoteiro::instalarNovo();
        instalacao(0);
        c.respostas(*dialogos);
        // Queued after the case's own answers, since the closing notice is always the last
        // message.
        dialogos->responderMensagem(Resposta::Ok); // the closing notice
        gFuncoes().fMain();
        EXPECT_EQ(dialogos->textosMensagens(), c.mensagens) << c.nome;
        const auto& ultima = dialogos->chamadas().last();
        EXPECT_EQ(ultima.titulo, QStringLiteral("Finalizar")) << c.nome;
        EXPECT_EQ(ultima.icone, Utilvar::Icone::Informacao) << c.nome;
        EXPECT_EQ(saidas, QList<int>{0}) << c.nome;
        EXPECT_EQ(registro().loginsMostrados, 0) << c.nome;
        EXPECT_FALSE(gConfiguracao().CNN_OK()) << c.nome;
        liberarConfiguracao();
        processarExclusoes();
    }
}

// "Criar Nova" is appended when missing and never duplicated. An existing one keeps its place,
// even between other names.
TEST_F(Inicio, CriarNovaNuncaDuplicadaEPrimeiraLinhaSelecionada)
{
    struct Caso
    {
        QStringList salvas;
        QStringList esperado;
    };
    const Caso casos[] = {
        {{}, {"Criar Nova"}},
        {{"Criar Nova"}, {"Criar Nova"}},
        {{"Escola", "Criar Nova", "Casa"}, {"Escola", "Criar Nova", "Casa"}},
    };
    for (const auto& c : casos) {
        registro() = TesteInicio::Registro{};
        reiniciarEstado();
        // With `cnn_ok` at "1`, startup skips the connection questions and goes straight to
        // filling the combo; the check after the loop relies on this.
        Utilvar::fGravaConfig(kTitulo, "cnn_ok", "config_bd", "1");
        Conexil::Conexoes l;
        l.Clear();
        for (const QString& nome : c.salvas)
            l.fAdd(nome, nome == "Criar Nova" ? QString() : "Provider=SQLite;Data Source=/x.ozw");
        l.fSalvar();

        gFuncoes().fMain();

        EXPECT_EQ(nomesSalvos(), c.esperado);
        EXPECT_EQ(nomesNoCombo(), c.esperado);
        EXPECT_EQ(registro().linhasCombo.value(0).size(), 2); // name and connection string
        EXPECT_EQ(registro().indicesCombo, QList<int>{1});
        for (QWidget* w : janelasCarregadas())
            descarregarJanela(w);
        processarExclusoes();
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

// A database made by an earlier version is brought up to the current schema once the login
// has opened it.
TEST_F(Inicio, BancoDeVersaoAnteriorGanhaOIndiceDepoisDoLogin)
{
    instalacao(1);
    const QString banco = pastaPrograma() + "/anterior.ozw";
    // Builds a current database and then drops the index, so the file looks like one from before
    // the index. It is closed so that only the login reopens it.
    BancoRegistros::abrirBancoNovo(banco);
    // `sqlite_master` holds one row per named index, so the count is 1 when present and 0 when
    // absent.
    const auto indices = [] {
        return Conexil::conexaoGlobal()
            .Cnn()
            .fExecuta("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'idxExercicioTexto'")
            .Valor("n")
            .toInt();
    };
    Conexil::conexaoGlobal().Cnn().fExecuta("DROP INDEX idxExercicioTexto");
    Conexil::conexaoGlobal().fFechar();
    // Stands in for a user logging in: it opens the older file as the global connection and hides
    // the dialog, so startup continues.
    registro().aoMostrarLogin = [banco](QDialog* login) {
        Conexil::Conexao& conexao = Conexil::conexaoGlobal();
        conexao.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, banco);
        conexao.fAbrir();
        login->hide();
    };
    gFuncoes().fMain();
    ASSERT_TRUE(Conexil::conexaoGlobal().Cnn().estaAberta());
    EXPECT_EQ(indices(), 1);
}

// The login hook sets `gFinalizando` as a cancel would. The full `Main` entry point then ends with
// exit code 0, no library connection and, after the deferred deletions, no loaded window.
TEST_F(Inicio, LoginCanceladoNaoOfereceImportacaoETerminaComZero)
{
    instalacao(1);
    registro().aoMostrarLogin = [](QDialog* login) {
        login->hide();
        gFinalizando = true;
    };
    Main({});
    EXPECT_EQ(Utilvar::global().Conexao(), nullptr);
    EXPECT_EQ(saidas, QList<int>{0});
    processarExclusoes();
    EXPECT_TRUE(janelasCarregadas().isEmpty());
}

// Hiding both the login and the splash leaves nothing visible after login, and the program ends
// with 0.
TEST_F(Inicio, SemJanelaAbertaDepoisDoLoginOProgramaTermina)
{
    instalacao(1);
    registro().aoMostrarLogin = [](QDialog* login) {
        login->hide();
        if (QWidget* splash = janelaCarregada("frmSplash"))
            splash->hide();
    };
    Main({});
    EXPECT_EQ(saidas, QList<int>{0});
}

// Only the splash and tips windows are registered, so startup fails later on. The failure is shown
// in a single "Erro!" dialog, and the process exits with 1.
TEST_F(Inicio, FalhaNoInicioReportaETerminaComErro)
{
    limparRegistroJanelas();
    registrarJanela<TesteInicio::SplashFalso>("frmSplash");
    registrarJanela<TesteInicio::DicasFalso>("frmFirstTime");
    instalacao(1);
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fMain();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas()[0].texto.startsWith(
        "Não será possível inicializar o Ortavo\nLinha : 0"));
    EXPECT_EQ(saidas, QList<int>{1});
}

// The login name is backed by a plain `QDialog`. The report names the window and the
// `NaoCriaObjeto` error number, and the combo is never filled.
TEST_F(Inicio, JanelaDeLoginSemAListaDeConexoesFalhaOInicio)
{
    // A window registered under the login's name that cannot take the connections.
    registrarJanela<QDialog>("frmLogin");
    instalacao(1);
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fMain();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    const QString relato = dialogos->chamadas()[0].texto;
    EXPECT_TRUE(relato.contains("A janela frmLogin não está disponível.")) << relato.toStdString();
    EXPECT_TRUE(relato.contains(QString("Número: %1").arg(Com::Erros::NaoCriaObjeto)))
        << relato.toStdString();
    EXPECT_TRUE(registro().mostrarColuna.isEmpty());
    EXPECT_EQ(saidas, QList<int>{1});
}

// One shutdown marks finalizing, closes the connection, clears the library's pointer, deletes
// `gUpdate` and relaunches nothing. After the deferred deletions, the window and `gFuncoes()` are
// gone and the exit code is 0.
TEST_F(Inicio, FinalizaDescarregaLiberaETerminaUmaVez)
{
    registrarJanela<QDialog>("frmX");
    gFuncoes().fLoadForm("frmX", 0, false);
    // `QPointer` turns null when its object is destroyed, which is how the deletions are observed
    // below.
    QPointer<QWidget> janela = janelaCarregada("frmX");
    QPointer<Funcoes> servicos = &gFuncoes();
    // Opening for writing creates an empty file, which SQLite opens as an empty database.
    QFile(pastaPrograma() + "/teste.ozw").open(QIODevice::WriteOnly); // an empty database
    Conexil::conexaoGlobal().StringConexao =
        "Provider=SQLite;Data Source=" + pastaPrograma() + "/teste.ozw";
    Conexil::conexaoGlobal().fAbrir();
    Utilvar::global().setConexao(&Conexil::conexaoGlobal().Cnn());
    ASSERT_NE(gUpdate(), nullptr);

    fFinaliza(false);
    EXPECT_TRUE(gFinalizando);
    EXPECT_FALSE(Conexil::conexaoGlobal().Cnn().estaAberta());
    EXPECT_EQ(Utilvar::global().Conexao(), nullptr);
    EXPECT_EQ(gUpdate(), nullptr);
    EXPECT_TRUE(execucoes.isEmpty());
    processarExclusoes();
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(servicos.isNull());
    EXPECT_EQ(saidas, QList<int>{0});

    // A second call, even one asking for the update relaunch, adds no exit code and starts
    // nothing.
    fFinaliza(true); // the process already ended: nothing more happens
    EXPECT_EQ(saidas, QList<int>{0});
    EXPECT_TRUE(execucoes.isEmpty());
}

// When the program file sits beside the program, `fFinaliza(true)` starts it once with `-update`
// as its only argument, then exits with 0.
TEST_F(Inicio, ReinicioComUpdateEmListaDeArgumentos)
{
    // The program file beside the program, as an installer leaves it.
    const QString programa =
        pastaPrograma() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QFile arquivo(programa);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Made executable for its owner, like an installed program.
    arquivo.setPermissions(arquivo.permissions() | QFileDevice::ExeOwner);
    arquivo.close();
    fFinaliza(true);
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_EQ(execucoes[0][0], programa);
    EXPECT_EQ(execucoes[0].mid(1), QStringList{"-update"});
    EXPECT_EQ(saidas, QList<int>{0});
}

// The window's destructor calls `fFinaliza` again while shutdown is unloading windows; the exit
// code must still be recorded once.
TEST_F(Inicio, FinalizaChamadoDeNovoDuranteODescarregamentoNaoRepete)
{
    class ChamaFinaliza : public QDialog
    {
    public:
        ~ChamaFinaliza() override { fFinaliza(false); }
    };
    registrarJanela<ChamaFinaliza>("frmPrincipal");
    gFuncoes().fLoadForm("frmPrincipal", 0, false);
    fFinaliza(false);
    processarExclusoes();
    EXPECT_EQ(saidas, QList<int>{0});
}

namespace {

// Each step of the shutdown as it is seen: what is still open or alive at that moment.
QStringList passosFinaliza;

// Snapshot of the connection, the library pointer and `gUpdate`; each flag prints as 1 or 0, as
// the expected steps show.
QString estado()
{
    return QStringLiteral(" cnn=%1 lib=%2 update=%3")
        .arg(Conexil::conexaoGlobal().Cnn().estaAberta())
        .arg(Utilvar::global().Conexao() != nullptr)
        .arg(gUpdate() != nullptr);
}

// Logs its object name and the state at the moment shutdown hides it.
class JanelaObservada : public QDialog
{
protected:
    void hideEvent(QHideEvent* e) override
    {
        QDialog::hideEvent(e);
        passosFinaliza << objectName() + estado();
    }
};

// Records the relaunch arguments instead of starting a process, and reports success.
class LancadorObservado : public Utilvar::Lancador
{
public:
    bool iniciarPrograma(const QString&, const QStringList& argumentos) override
    {
        passosFinaliza << argumentos.join(' ') + estado();
        return true;
    }
};

} // namespace

// Expected order: windows are hidden while everything is still alive, then the connection closes
// before `gUsuario` goes. The library pointer is cleared before `gConfiguracao`, and `gUpdate`
// goes before the relaunch. The exit comes last.
TEST_F(Inicio, FinalizaSegueAOrdemDosPassos)
{
    passosFinaliza.clear();
    registrarJanela<JanelaObservada>("frmA");
    registrarJanela<JanelaObservada>("frmB");
    gFuncoes().fLoadForm("frmA", 0, false);
    gFuncoes().fLoadForm("frmB", 0, false);
    QFile(pastaPrograma() + "/teste.ozw").open(QIODevice::WriteOnly);
    Conexil::conexaoGlobal().StringConexao =
        "Provider=SQLite;Data Source=" + pastaPrograma() + "/teste.ozw";
    Conexil::conexaoGlobal().fAbrir();
    Utilvar::global().setConexao(&Conexil::conexaoGlobal().Cnn());
    QObject::connect(&gUsuario(), &QObject::destroyed,
                     [] { passosFinaliza << "gUsuario" + estado(); });
    QObject::connect(&gConfiguracao(), &QObject::destroyed,
                     [] { passosFinaliza << "gConfiguracao" + estado(); });
    QObject::connect(gUpdate(), &QObject::destroyed, [] { passosFinaliza << "gUpdate"; });
    Utilvar::Lancador::instalar(std::make_unique<LancadorObservado>());
    QFile programa(pastaPrograma() + "/" +
                   QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.setPermissions(programa.permissions() | QFileDevice::ExeOwner);
    programa.close();
    // Records the exit code instead of ending the test process.
    instalarTerminador([](int codigo) { passosFinaliza << QStringLiteral("fim %1").arg(codigo); });

    fFinaliza(true);

    EXPECT_EQ(passosFinaliza, (QStringList{
                                  "frmA cnn=1 lib=1 update=1",
                                  "frmB cnn=1 lib=1 update=1",
                                  "gUsuario cnn=0 lib=1 update=1",
                                  "gConfiguracao cnn=0 lib=0 update=1",
                                  "gUpdate",
                                  "-update cnn=0 lib=0 update=0",
                                  "fim 0",
                              }));
}
