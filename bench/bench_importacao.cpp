// The import of the older release's database through its own road (scripted file choice,
// the real progress window): exercises, songs and users at one size and at twice that size.
// The time must grow with the rows, not faster. The anchor: the same import into a database
// without the index on the exercises' text, as databases were made before it.
#include <Ortavo/windows/frmProgress.h>

#include <Conexil/Conexao.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/StringConexao.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Ortavo/core/Update.h>
#include <Utilvar/DialogosRoteiro.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString sqlite(const QString& arquivo)
{
    return Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
}

void criarVazio(const QString& arquivo)
{
    QFile::remove(arquivo);
    QFile(arquivo).open(QIODevice::WriteOnly);
}

// The older release's tables in an SQLite file, read through the same road as Jet.
void criarAntigo(const QString& arquivo, int exercicios, int musicas, int usuarios)
{
    criarVazio(arquivo);
    Conexil::ConexaoBD v;
    v.fAbrir(sqlite(arquivo));
    v.fExecuta(QStringLiteral("CREATE TABLE tblExercícios (Nro INTEGER, Texto TEXT, Módulo TEXT, "
                              "Descrição TEXT, QdeErros INTEGER, TempoMax TEXT, Pontos REAL)"));
    v.fExecuta(QStringLiteral("CREATE TABLE tblMusicas (Musica TEXT, Nome TEXT, Autor TEXT)"));
    v.fExecuta(QStringLiteral("CREATE TABLE tblUsuários (Nome TEXT, Senha TEXT, "
                              "NotaModIniciante REAL, Administrador INTEGER, ModIniciante "
                              "INTEGER)"));
    v.fIniciaTransacao();
    for (int i = 1; i <= exercicios; ++i)
        v.fExecuta(QStringLiteral("INSERT INTO tblExercícios VALUES (?, ?, 'Iniciante', ?, 3, "
                                  "'00:05:00', 2.5)"),
                   {i, QStringLiteral("exercício %1 asdf jklç").arg(i),
                    QStringLiteral("descrição %1").arg(i)});
    for (int i = 1; i <= musicas; ++i)
        v.fExecuta(QStringLiteral("INSERT INTO tblMusicas VALUES (?, ?, 'Tradicional')"),
                   {QStringLiteral("dó ré mi %1").arg(i), QStringLiteral("canção %1").arg(i)});
    for (int i = 1; i <= usuarios; ++i)
        v.fExecuta(QStringLiteral("INSERT INTO tblUsuários VALUES (?, ?, 7.5, 0, ?)"),
                   {QStringLiteral("aluno%1").arg(i), QStringLiteral("senha%1").arg(i),
                    1 + i % exercicios});
    v.fConfirmaTransacao();
    v.fFechar();
}

// A fresh application database from the project's schema, as the application's connection.
void abrirBancoNovo(const QString& arquivo)
{
    criarVazio(arquivo);
    Conexil::Conexao& global = Conexil::conexaoGlobal();
    global.fFechar();
    global.StringConexao = sqlite(arquivo);
    global.fAbrir();
    Utilvar::global().setConexao(&global.Cnn());
    QFile schema(QStringLiteral(ORTAVO_FONTES "/banco/schema.sql"));
    schema.open(QIODevice::ReadOnly);
    for (const QString& sql :
         Ortavo::InstaladorBanco::dividirScript(QString::fromUtf8(schema.readAll())))
        global.Cnn().fExecuta(sql);
}

int contar(const QString& tabela)
{
    return Conexil::conexaoGlobal()
        .Cnn()
        .fExecuta(QStringLiteral("SELECT COUNT(*) AS n FROM ") + tabela)
        .Valor(QStringLiteral("n"))
        .toInt();
}

void BM_Importacao(benchmark::State& state)
{
    const int exercicios = int(state.range(0));
    const int musicas = int(state.range(1));
    const int usuarios = int(state.range(2));
    const bool indice = state.range(3) != 0;
    QTemporaryDir pasta;
    const QString antigo = pasta.filePath(QStringLiteral("Duzurirereda.mdb"));
    criarAntigo(antigo, exercicios, musicas, usuarios);

    for (auto _ : state) {
        state.PauseTiming();
        abrirBancoNovo(pasta.filePath(QStringLiteral("Ortavo.ozw")));
        if (!indice)
            Conexil::conexaoGlobal().Cnn().fExecuta(
                QStringLiteral("DROP INDEX IF EXISTS idxExercicioTexto"));
        Utilvar::DialogosRoteiro& dialogos = Utilvar::DialogosRoteiro::instalarNovo();
        dialogos.responderArquivo(antigo);
        dialogos.responderMensagem(Utilvar::Resposta::Ok); // "Sincronização Concluída"
        state.ResumeTiming();

        Ortavo::Update().fAtualizaBanco();

        state.PauseTiming();
        if (contar(QStringLiteral("tblExercicios")) != exercicios + musicas ||
            contar(QStringLiteral("tblUsuarios")) != usuarios)
            state.SkipWithError("the import did not bring every row");
        Utilvar::global().setConexao(nullptr);
        Conexil::conexaoGlobal().fFechar();
        // The closed progress window goes, as the program's event loop would let it, before
        // the next run asks for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (exercicios + musicas + usuarios));
    Utilvar::Dialogos::instalar(nullptr);
}

} // namespace

// 1x and 2x, with and without the index; users cost a password hash each, so the runs
// without them show the lookups alone.
BENCHMARK(BM_Importacao)
    ->ArgNames({"exercicios", "musicas", "usuarios", "indice"})
    ->Args({5000, 500, 1000, 1})
    ->Args({10000, 1000, 2000, 1})
    ->Args({5000, 500, 0, 0})
    ->Args({10000, 1000, 0, 0})
    ->Args({5000, 500, 0, 1})
    ->Args({10000, 1000, 0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The import writes its answer to the settings and loads the skin beside the program:
    // both in a folder of the run's own, never the user's.
    QTemporaryDir ambiente;
    qputenv("XDG_CONFIG_HOME", ambiente.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", ambiente.path().toUtf8());
    qputenv("ORTAVO_PASTA", ambiente.path().toUtf8());
    const QString skin = ambiente.filePath(QStringLiteral("Skins/Default"));
    QDir().mkpath(skin);
    const QDir origem(QStringLiteral(ORTAVO_FONTES "/Skins/Default"));
    for (const QString& nome : origem.entryList(QDir::Files))
        QFile::copy(origem.filePath(nome), skin + QLatin1Char('/') + nome);

    QApplication app(argc, argv);
    Utilvar::DialogosRoteiro::setFalhaInesperada([](const QString& descricao) {
        std::fprintf(stderr, "unexpected dialog: %s\n", qPrintable(descricao));
    });
    Ortavo::JanelaProgresso::registrar<Ortavo::frmProgress>();
    Ortavo::gFuncoes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Ortavo::liberarFuncoes();
    return 0;
}
