// Keystrokes through the typing window's key path (offscreen) on exercises of different
// lengths, without and with the repaint after every key: the time per key must not grow with
// the exercise.
#include <Ortavo/windows/frmDuzurirereda.h>

#include <Conexil/Conexao.h>
#include <Conexil/ConexaoBD.h>
#include <Utilvar/DialogosRoteiro.h>
#include <Ortavo/core/InstaladorBanco.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Conexil/StringConexao.h>
#include <Ortavo/core/Usuario.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One paragraph of words: the worst case for a text laid out by paragraphs.
QString textoLongo(int tamanho)
{
    static const QStringList palavras = {QStringLiteral("casa"),    QStringLiteral("você"),
                                         QStringLiteral("teclado"), QStringLiteral("ação"),
                                         QStringLiteral("Brasil"),  QStringLiteral("exercício"),
                                         QStringLiteral("fé"),      QStringLiteral("digitar")};
    QString t;
    // Words are appended until the length reaches tamanho, then cut: tamanho = 6 builds "casa você
    // " and keeps "casa v". No line break is ever added, so the text stays one paragraph.
    for (int i = 0; t.size() < tamanho; ++i)
        t += palavras[i % palavras.size()] + QLatin1Char(' ');
    t.truncate(tamanho);
    return t;
}

// A database with one learner whose current exercise has the given length.
class Banco
{
public:
    explicit Banco(int tamanho)
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("Ortavo.ozw"));
        // An empty file is created first so the SQLite connection opens a file that already
        // exists.
        QFile(arquivo).open(QIODevice::WriteOnly);
        Conexil::Conexao& global = Conexil::conexaoGlobal();
        global.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
        global.fAbrir();
        Utilvar::global().setConexao(&global.Cnn());
        Conexil::ConexaoBD& cnn = global.Cnn();
        QFile schema(QStringLiteral(ORTAVO_FONTES "/banco/schema.sql"));
        schema.open(QIODevice::ReadOnly);
        for (const QString& sql :
             Ortavo::InstaladorBanco::dividirScript(QString::fromUtf8(schema.readAll())))
            cnn.fExecuta(sql);
        // The long text is bound as a parameter rather than spliced into the SQL.
        cnn.fExecuta(
            QStringLiteral(
                "INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, QdeErros, TempoMax, "
                "Pontos, "
                "Criador, Bloqueado, Site, Tipo, PosicaoDedo) VALUES ('longo', 0, ?, 10, 1000, 1, "
                "'', 0, '', 0, 0)"),
            {textoLongo(tamanho)});
        cnn.fExecuta(QStringLiteral("INSERT INTO tblUsuarios (Nome_Completo, Administrador, "
                                    "Nome, Nota, Senha, Permissoes) VALUES ('a', 0, 'a', 0, "
                                    "'x', '')"));
        // Links the only user to the only exercise; both are the first rows of freshly created
        // tables.
        cnn.fExecuta(QStringLiteral("INSERT INTO tblUsuarioExercicio VALUES (1, 1)"));
        Ortavo::gUsuario().fCarregar(1);
    }
    ~Banco()
    {
        // Teardown runs in the reverse order of setup: the user goes before the global connection
        // is cleared and closed.
        Ortavo::liberarUsuario();
        Utilvar::global().setConexao(nullptr);
        Conexil::conexaoGlobal().fFechar();
    }

private:
    // Declared as a member, so the folder exists before the constructor body uses it and is
    // removed only after the destructor body has closed the database.
    QTemporaryDir m_pasta;
};

void BM_TeclaNaJanela(benchmark::State& state)
{
    const int tamanho = int(state.range(0));
    Banco banco(tamanho);
    // Scripted dialogs stand in for real ones, so no dialog the window may open can block the run.
    Utilvar::DialogosRoteiro::instalarNovo();
    Ortavo::frmDuzurirereda janela;
    janela.show();
    auto* iniciar = janela.findChild<QPushButton*>(QStringLiteral("cmdIniciar"));
    QWidget* caixa = janela.findChild<QWidget*>(QStringLiteral("TxtDigitado"));
    iniciar->click();
    // Lets the start click take effect, so the session and its text exist before they are read.
    QApplication::processEvents();
    const QString texto = janela.sessao().texto();

    for (auto _ : state) {
        // The character to send is taken from the session's own position, so every key typed is
        // the expected one.
        const int i = janela.sessao().posicao() - 1;
        if (i >= texto.size() - 1) {
            // Stop short of the last character, so only the key path is measured.
            state.PauseTiming();
            iniciar->click();
            QApplication::processEvents();
            state.ResumeTiming();
            continue;
        }
        // Only the text is carried, with Key_unknown as the key code, so the path under test works
        // from the typed character.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(texto.at(i)));
        QApplication::sendEvent(caixa, &e);
        // The second argument chooses whether the repaint is included in the time.
        if (state.range(1))
            QApplication::processEvents(); // the repaint of what the key changed
    }
    state.SetItemsProcessed(state.iterations());
    Utilvar::Dialogos::instalar(nullptr);
}

} // namespace

// The product gives six runs; the fixed 10,000 keys means the 1,000-character exercise restarts
// about ten times, while the longer ones never reach the end.
BENCHMARK(BM_TeclaNaJanela)
    ->ArgNames({"caracteres", "pintura"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
