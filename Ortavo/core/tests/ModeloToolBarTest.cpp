/*
 * Tests ModeloToolBar, the model behind a six-action toolbar. A fixed table gives each action its
 * caption and picture, and hidden actions close up so the visible ones stay packed from position
 * 0. A browse/edit mode decides which buttons are enabled. Clicking a position raises
 * AntesExecutar, which can cancel everything. It then raises the action's own signal, which can
 * cancel only the host work and messages, and finally AcaoExecutada. The fixture hooks the three
 * host callbacks and the scripted dialogs, so one log shows signals and host calls in their true
 * order.
 */
#include <Ortavo/core/ModeloToolBar.h>

#include <Utilvar/DialogosRoteiro.h>

#include <QStringList>

#include <gtest/gtest.h>

using Ortavo::ModeloToolBar;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

// Records every event and every call to the host in one list, so order is checked as a whole.
class ToolBarGravador : public ::testing::Test
{
protected:
    // A fresh scripted dialog service for each test, removed again in TearDown.
    void SetUp() override
    {
        dialogos = &DialogosRoteiro::instalarNovo();
        // Host callbacks that log themselves: clear the form, lock or unlock it with the flag
        // shown, and run a search SQL that returns resultadoPesquisa.
        modelo.setAnfitriao(
            {[this] { log << QStringLiteral("limpar"); },
             [this](bool t) { log << QStringLiteral("travar(%1)").arg(t ? "true" : "false"); },
             [this](const QString& sql) {
                 log << QStringLiteral("pesquisar(%1)").arg(sql);
                 return resultadoPesquisa;
             }});
        // Makes a handler for one action's signal that logs its name and cancels only when
        // cancelar equals cancelarEm; for example, cancelar = 2 cancels just Excluir.
        const auto evento = [this](const char* nome, int cancelarEm) {
            return [this, nome, cancelarEm](bool* Cancel) {
                log << QString::fromLatin1(nome);
                if (cancelar == cancelarEm)
                    *Cancel = true;
            };
        };
        QObject::connect(&modelo, &ModeloToolBar::AntesExecutar, [this](int a, bool* Cancel) {
            log << QStringLiteral("AntesExecutar(%1)").arg(a);
            if (cancelarAntes)
                *Cancel = true;
        });
        QObject::connect(&modelo, &ModeloToolBar::Novo, evento("Novo", 0));
        QObject::connect(&modelo, &ModeloToolBar::Editar, evento("Editar", 1));
        QObject::connect(&modelo, &ModeloToolBar::Excluir, evento("Excluir", 2));
        QObject::connect(&modelo, &ModeloToolBar::Cancelar, evento("Cancelar", 3));
        QObject::connect(&modelo, &ModeloToolBar::Gravar, evento("Gravar", 4));
        // Logs the search text it was handed, then replaces it with busca, which the model then
        // passes to the host search.
        QObject::connect(&modelo, &ModeloToolBar::Procurar, [this](bool* Cancel, QString* pBusca) {
            log << QStringLiteral("Procurar(%1)").arg(*pBusca);
            *pBusca = busca;
            if (cancelar == 5)
                *Cancel = true;
        });
        QObject::connect(&modelo, &ModeloToolBar::ProcurarRetorno, [this](const QString& id) {
            log << QStringLiteral("ProcurarRetorno(%1)").arg(id);
        });
        QObject::connect(&modelo, &ModeloToolBar::AcaoExecutada,
                         [this](int a) { log << QStringLiteral("AcaoExecutada(%1)").arg(a); });
    }

    void TearDown() override { Utilvar::Dialogos::instalar(nullptr); }

    // Clicks whichever position currently shows the action, since positions shift when buttons are
    // hidden.
    void clicarAcao(int acao)
    {
        for (int n = 0; n < ModeloToolBar::kPosicoes; ++n)
            if (modelo.acaoNa(n) == acao) {
                modelo.clicar(n);
                return;
            }
        FAIL() << "no button for action " << acao;
    }

    ModeloToolBar modelo;
    DialogosRoteiro* dialogos = nullptr;
    QStringList log;
    bool cancelarAntes = false;
    int cancelar = -1;
    QString busca;
    QString resultadoPesquisa;
};

TEST(ModeloToolBarPosicoes, HiddenButtonsCloseUpInTableOrder)
{
    struct Caso
    {
        std::vector<int> ocultos;
        std::vector<int> acoes; // by position; the rest are -1
    };
    // For example, hiding actions 1 and 2 leaves 0, 3, 4, 5 in positions 0 to 3 and -1 in
    // positions 4 and 5.
    const std::vector<Caso> casos{
        {{}, {0, 1, 2, 3, 4, 5}}, {{0}, {1, 2, 3, 4, 5}}, {{1, 2}, {0, 3, 4, 5}},
        {{3}, {0, 1, 2, 4, 5}},   {{0, 1, 2, 5}, {3, 4}}, {{0, 1, 2, 3, 4, 5}, {}},
    };
    for (const Caso& c : casos) {
        ModeloToolBar m;
        for (int a : c.ocultos)
            m.setVer(a, false);
        for (int n = 0; n < ModeloToolBar::kPosicoes; ++n) {
            const int esperado = n < int(c.acoes.size()) ? c.acoes[size_t(n)] : -1;
            EXPECT_EQ(m.acaoNa(n), esperado) << "position " << n;
            if (esperado >= 0) {
                EXPECT_EQ(m.legendaNa(n),
                          QString::fromUtf8(ModeloToolBar::tabela()[size_t(esperado)].legenda));
            }
        }
        EXPECT_EQ(m.quantidade(), int(c.acoes.size()));
    }
}

TEST(ModeloToolBarPosicoes, CaptionsAndPicturesFollowTheTable)
{
    const QStringList legendas{"Novo", "Editar", "Excluir", "Cancelar", "Gravar", "Procurar"};
    // Picture names follow the table's own spelling, including the upper-case GRAVAR.
    const QStringList recursos{"novo", "editar", "excluir", "cancelar", "GRAVAR", "procurar"};
    const std::vector<int> acoes{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ModeloToolBar::tabela()[size_t(i)].acao, acoes[size_t(i)]);
        EXPECT_EQ(QString::fromUtf8(ModeloToolBar::tabela()[size_t(i)].legenda), legendas[i]);
        EXPECT_EQ(QString::fromUtf8(ModeloToolBar::tabela()[size_t(i)].recurso), recursos[i]);
    }
}

TEST(ModeloToolBarModos, BrowsingAndEditingEnableOppositeButtons)
{
    ModeloToolBar m;
    // With Excluir hidden, enablement must follow the action at each position, not the position
    // number.
    m.setVer(ModeloToolBar::AcExcluir, false);
    for (bool editando : {false, true, false}) {
        m.fCfgToolbar(editando);
        for (int n = 0; n < m.quantidade(); ++n) {
            const int a = m.acaoNa(n);
            const bool deEdicao = a == ModeloToolBar::AcCancelar || a == ModeloToolBar::AcGravar;
            // While browsing, every button except Cancelar and Gravar is on; while editing, only
            // those two are.
            EXPECT_EQ(m.habilitado(n), deEdicao == editando) << "action " << a;
        }
        // Only five buttons remain, and an empty position is never enabled.
        EXPECT_FALSE(m.habilitado(5)); // no button there
    }
}

TEST(ModeloToolBarModos, RebuildingKeepsTheMode)
{
    ModeloToolBar m;
    m.fCfgToolbar(true);
    m.setVer(ModeloToolBar::AcProcurar, false);
    // Hiding Procurar rebuilds the bar, yet the earlier edit mode still holds: position 3 is
    // Cancelar and position 0 is Novo.
    EXPECT_TRUE(m.habilitado(3));  // Cancelar
    EXPECT_FALSE(m.habilitado(0)); // Novo
}

TEST_F(ToolBarGravador, ModeCallsLockTheHostWhileBrowsing)
{
    modelo.fCfgToolbar(true);
    modelo.fCfgToolbar(false);
    // Editing unlocks the host and browsing locks it, one call per mode change.
    EXPECT_EQ(log, (QStringList{"travar(false)", "travar(true)"}));
}

TEST_F(ToolBarGravador, FailingLockIsIgnored)
{
    // A host whose lock throws and whose other two callbacks are empty.
    modelo.setAnfitriao({{}, [](bool) { throw std::runtime_error("x"); }, {}});
    EXPECT_NO_THROW(modelo.fCfgToolbar(true));
    // The mode still changes although the lock call threw.
    EXPECT_TRUE(modelo.editando());
}

TEST_F(ToolBarGravador, EventOrderOfEachAction)
{
    struct Caso
    {
        int acao;
        QStringList esperado;
        QStringList mensagens;
    };
    // Novo clears the host before unlocking it. Excluir leaves the lock alone. Excluir and Gravar
    // each show a success message. With busca empty, Procurar logs an empty text and the host
    // search is never called.
    const std::vector<Caso> casos{
        {0, {"AntesExecutar(0)", "Novo", "limpar", "travar(false)", "AcaoExecutada(0)"}, {}},
        {1, {"AntesExecutar(1)", "Editar", "travar(false)", "AcaoExecutada(1)"}, {}},
        {2,
         {"AntesExecutar(2)", "Excluir", "AcaoExecutada(2)"},
         {"Registro Excluído com sucesso."}},
        {3, {"AntesExecutar(3)", "Cancelar", "travar(true)", "AcaoExecutada(3)"}, {}},
        {4,
         {"AntesExecutar(4)", "Gravar", "travar(true)", "AcaoExecutada(4)"},
         {"Registro Gravado com sucesso."}},
        {5, {"AntesExecutar(5)", "Procurar()", "AcaoExecutada(5)"}, {}},
    };
    for (const Caso& c : casos) {
        log.clear();
        dialogos = &DialogosRoteiro::instalarNovo();
        // One Ok answer is queued for each message the action is expected to show.
        for (int i = 0; i < c.mensagens.size(); ++i)
            dialogos->responderMensagem(Resposta::Ok);
        clicarAcao(c.acao);
        EXPECT_EQ(log, c.esperado) << "action " << c.acao;
        EXPECT_EQ(dialogos->textosMensagens(), c.mensagens);
        for (const auto& ch : dialogos->chamadas()) {
            // Every message shown carries the title Ortavo and no icon.
            EXPECT_EQ(ch.titulo, QStringLiteral("Ortavo"));
            EXPECT_EQ(ch.icone, Utilvar::Icone::Nenhum);
        }
    }
}

TEST_F(ToolBarGravador, CancelInTheActionEventSkipsTheRestButNotAcaoExecutada)
{
    for (int acao = 0; acao <= 4; ++acao) {
        log.clear();
        cancelar = acao;
        clicarAcao(acao);
        // Only AntesExecutar, the cancelled event and AcaoExecutada are logged, so the cancel
        // skipped every host call.
        EXPECT_EQ(log.size(), 3) << log.join(',').toStdString();
        EXPECT_EQ(log.last(), QStringLiteral("AcaoExecutada(%1)").arg(acao));
    }
    // No success message was shown: the scripted dialogs fail the test on an unexpected one.
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(ToolBarGravador, CancelBeforeTheActionStopsEverything)
{
    cancelarAntes = true;
    for (int acao = 0; acao <= 5; ++acao) {
        log.clear();
        clicarAcao(acao);
        // Cancelling in AntesExecutar stops even AcaoExecutada.
        EXPECT_EQ(log, QStringList{QStringLiteral("AntesExecutar(%1)").arg(acao)});
    }
}

TEST_F(ToolBarGravador, OwnSearchRoadReturnsOnlyPositiveWholeNumbers)
{
    busca = QStringLiteral("SELECT ID FROM t");
    struct Caso
    {
        QString resultado;
        bool retorna;
    };
    // Only a positive whole-number result raises ProcurarRetorno: 12 passes, while 0, empty, -3
    // and text do not. AcaoExecutada follows in every case.
    for (const Caso& c : std::vector<Caso>{
             {"12", true}, {"0", false}, {"", false}, {"-3", false}, {"abc", false}}) {
        log.clear();
        resultadoPesquisa = c.resultado;
        clicarAcao(ModeloToolBar::AcProcurar);
        QStringList esperado{"AntesExecutar(5)", "Procurar()", "pesquisar(SELECT ID FROM t)"};
        if (c.retorna)
            esperado << QStringLiteral("ProcurarRetorno(%1)").arg(c.resultado);
        esperado << QStringLiteral("AcaoExecutada(5)");
        EXPECT_EQ(log, esperado) << c.resultado.toStdString();
    }
    // A cancelled search event asks for no list.
    log.clear();
    cancelar = 5;
    clicarAcao(ModeloToolBar::AcProcurar);
    EXPECT_EQ(log, (QStringList{"AntesExecutar(5)", "Procurar()", "AcaoExecutada(5)"}));
}

} // namespace
