/*
 * Tests the main window and its menu dispatch with every service replaced by recorders. Window
 * opens and service calls go into lists, permissions come from a field of the fixture, and dialogs
 * are answered from a script. SetUp installs the fakes; TearDown destroys the window first, then
 * restores the saved services and removes the script. abrir builds the window, points the menu at
 * a temporary skin folder and runs Form_Load. DespachoMenu is also checked alone against the menu
 * model from fCriaMenu, while the other tests drive buttons, menu clicks, tree clicks, activation
 * and closing.
 */
#include <Ortavo/core/ControleAcesso.h>
#include <Ortavo/windows/DespachoMenu.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/windows/MyMenu.h>
#include <Ortavo/windows/ServicosMain.h>
#include <Ortavo/windows/frmMain.h>

#include "DentroDoBotao.h"

#include <Interface/Anuvel.h>
#include <Clavet/CommandButton.h>
#include <Utilvar/DialogosRoteiro.h>
#include <Com/ErroCom.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilJanelas.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using Ortavo::DespachoMenu;
using Ortavo::frmMain;
using Ortavo::MenuItem;
using Acao = DespachoMenu::Acao;
using Utilvar::DialogosRoteiro;

namespace {

const QString kNegado = QStringLiteral("Você não tem permissão para usar esta opção.");

// A bare menu item with only the key and the kind set.
MenuItem item(const QString& key, int tipo)
{
    MenuItem m;
    m.key = key;
    m.TypeMenu = tipo;
    return m;
}

// The main window with its services recorded instead of run.
class MainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_antes = Ortavo::servicosMain();
        auto& s = Ortavo::servicosMain();
        // Records names instead of opening anything, so tests can compare the order of requests.
        s.abrirJanela = [this](const QString& n) { abertas << n; };
        // With falhaServico set it throws a Com::ErroCom instead of recording, to test how
        // failures are reported.
        s.chamarServico = [this](const QString& n) {
            if (falhaServico)
                throw Com::ErroCom(Com::vbObjectError + 9, "Funcoes", "falhou");
            servicos << n;
        };
        // Read at each call, so changing permissoes in the middle of a test changes what is
        // allowed.
        s.permissoes = [this] { return permissoes; };
        s.legenda = [] { return QStringLiteral("Ortavo. Versão: 1.0.0 -  http://exemplo"); };
        s.finalizar = [this] { ++finalizacoes; };
        // A new scripted dialog set; tests queue its answers before acting.
        roteiro = &DialogosRoteiro::instalarNovo();
    }
    void TearDown() override
    {
        // The window goes first, while the recording lambdas that point at this fixture are still
        // installed.
        janela.reset();
        Ortavo::servicosMain() = m_antes;
        // Removes the script so later tests do not get its answers.
        Utilvar::Dialogos::instalar(nullptr);
    }

    frmMain& abrir()
    {
        janela = std::make_unique<frmMain>();
        janela->menu()->setPastaSkin(skin.path());
        janela->Form_Load();
        return *janela;
    }

    void clicar(const char* botao)
    {
        // If the button is missing, the ASSERT leaves only this helper and the test goes on.
        auto* b = janela->botao(QString::fromLatin1(botao));
        ASSERT_NE(b, nullptr) << botao;
        // Clicks the centre, so press and release both land inside the button.
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    QTemporaryDir skin;
    QString permissoes;
    QStringList abertas, servicos;
    int finalizacoes = 0;
    bool falhaServico = false;
    DialogosRoteiro* roteiro = nullptr;
    std::unique_ptr<frmMain> janela;

private:
    Ortavo::ServicosMain m_antes;
};

} // namespace

TEST(DespachoMenu, DecidesByKindAndPermission)
{
    struct Caso
    {
        const char* key;
        int tipo;
        const char* permissoes;
        Acao acao;
    };
    // A denied group also denies its entries (frmUsuários under cadastros), and window keys
    // missing from the menu still open. Service keys must match the services table exactly, so
    // fshowajuda and fMain give Nada, as do groups and the unknown kind 7.
    const Caso casos[] = {
        {"frmteclado", MenuItem::Janela, "", Acao::AbrirJanela},
        {"frmCadJogos", MenuItem::Janela, "frmConfig", Acao::AbrirJanela},
        {"frmConfig", MenuItem::Janela, "frmConfig|frmUsuários", Acao::Negado},
        {"frmUsuários", MenuItem::Janela, "cadastros|", Acao::Negado},
        {"frmJanelaFutura", MenuItem::Janela, "", Acao::AbrirJanela}, // the loader says "not yet"
        {"fShowAjuda", MenuItem::Servico, "", Acao::ChamarServico},
        {"f_ShowAbout", MenuItem::Servico, "x||", Acao::ChamarServico},
        {"fSincozw10", MenuItem::Servico, "administracao", Acao::Negado},
        {"limpeza", MenuItem::Servico, "", Acao::Nada},
        {"fMain", MenuItem::Servico, "", Acao::Nada}, // not in the services table
        {"fshowajuda", MenuItem::Servico, "", Acao::Nada},
        {"cadastros", MenuItem::Grupo, "", Acao::Nada},
        {"frmteclado", 7, "", Acao::Nada},
    };
    // The menu model the program builds; the dispatch looks up keys and their groups in it.
    const auto menu = Ortavo::Funcoes::fCriaMenu();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.permissoes);
        const auto d = DespachoMenu::item(item(QString::fromUtf8(c.key), c.tipo), *menu,
                                          QString::fromUtf8(c.permissoes));
        EXPECT_EQ(int(d.acao), int(c.acao));
        // For Nada the name is not compared.
        if (c.acao != Acao::Nada) {
            EXPECT_EQ(d.nome, QString::fromUtf8(c.key));
        }
    }
}

TEST_F(MainTest, TheTreeShowsTheMenuLessWhatTheUserMayNotUse)
{
    struct Caso
    {
        const char* permissoes;
        QStringList fora;
    };
    // Each case lists the keys expected to be missing from the tree; a denied group takes all its
    // entries with it.
    const Caso casos[] = {
        {"", {}},
        {"x||", {}},
        {"frmConfig|frmUsuários", {"frmConfig", "frmUsuários"}},
        {"cadastros",
         {"cadastros", "frmExercícios", "frmExerMusical", "frmCadJogos", "frmUsuários"}},
        // A group and then one of its entries: the second removal finds nothing and is skipped.
        {"cadastros|frmUsuários|frmteclado",
         {"cadastros", "frmExercícios", "frmExerMusical", "frmCadJogos", "frmUsuários",
          "frmteclado"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.permissoes);
        permissoes = QString::fromUtf8(c.permissoes);
        abrir();
        QStringList esperadas;
        // Expected keys are the model's keys, in model order, minus the removed ones.
        const auto modelo = Ortavo::Funcoes::fCriaMenu();
        for (const auto& m : *modelo) {
            if (!c.fora.contains(m.key))
                esperadas << m.key;
        }
        EXPECT_EQ(janela->menu()->Nodes().chaves(), esperadas);
    }
}

TEST_F(MainTest, LoadSetsTheCaptionAndPlacesTheMenu)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Ortavo. Versão: 1.0.0 -  http://exemplo"));
    // Fixed placement after Form_Load: the menu starts 12 pixels wide at (5, 45), and its open
    // width is 4000.
    EXPECT_EQ(janela->size(), QSize(672, 547));
    EXPECT_EQ(janela->menu()->geometry(), QRect(5, 45, 12, 494));
    EXPECT_EQ(janela->menu()->MENU_WIDTH_OPEN(), 4000);
    // The banner stays hidden until the first activation.
    EXPECT_FALSE(janela->banner()->isVisible());
}

TEST_F(MainTest, TheButtonsOpenTheirWindowsAndServices)
{
    abrir();
    // Shown so the mouse clicks reach the buttons.
    janela->show();
    for (const char* b : {"cmdExDigitacao", "cmdExTeclado", "cmdExMusical", "cmdPosDedo",
                          "cmdUsuario", "cmdConfig", "cmdAjuda", "cmdSobre"})
        clicar(b);
    // Buttons use the menu keys: six open windows and the last two call services, in click order.
    EXPECT_EQ(abertas, (QStringList{"frmDuzurirereda", "frmteclado", "frmPianoVirtual",
                                    "frmPosDedos", "frmUsuários", "frmConfig"}));
    EXPECT_EQ(servicos, (QStringList{"fShowAjuda", "f_ShowAbout"}));
    const QStringList legendas = {"Digitação", "Teclado", "Musical", "Pos. Dedos",
                                  "Usuários",  "Config.", "Ajuda",   "Sobre"};
    int i = 0;
    for (const char* b : {"cmdExDigitacao", "cmdExTeclado", "cmdExMusical", "cmdPosDedo",
                          "cmdUsuario", "cmdConfig", "cmdAjuda", "cmdSobre"})
        EXPECT_EQ(janela->botao(b)->Caption(), legendas[i++]);
}

TEST_F(MainTest, EachButtonHoldsItsPictureAboveItsCaptionClearOfTheFrame)
{
    abrir();
    const auto botoes = janela->findChildren<Clavet::CommandButton*>();
    // Eight command buttons in all, each checked with a 4-pixel margin.
    ASSERT_EQ(botoes.size(), 8);
    for (const Clavet::CommandButton* b : botoes)
        EXPECT_TRUE(figuraSobreLegendaDentro(b, 4));
}

TEST_F(MainTest, TheButtonsRefuseWhatTheUserMayNotUse)
{
    permissoes = QStringLiteral("frmConfig|cadastros|exercicio|f_ShowAbout");
    abrir();
    janela->show();
    // Six Ok answers for the six buttons expected to be refused.
    for (int i = 0; i < 6; ++i)
        roteiro->responderMensagem(Utilvar::Resposta::Ok);
    for (const char* b : {"cmdExDigitacao", "cmdExTeclado", "cmdExMusical", "cmdPosDedo",
                          "cmdUsuario", "cmdConfig", "cmdAjuda", "cmdSobre"})
        clicar(b);
    // The finger positions are in no menu entry; help is allowed.
    EXPECT_EQ(abertas, QStringList{"frmPosDedos"});
    EXPECT_EQ(servicos, QStringList{"fShowAjuda"});
    // frmConfig, the cadastros and exercicio groups and f_ShowAbout deny six of the eight buttons,
    // each with the same message.
    EXPECT_EQ(roteiro->textosMensagens(), QStringList(6, kNegado));
}

TEST_F(MainTest, TheLoaderAsksTheSameQuestionWhileTheMainWindowLives)
{
    permissoes = QStringLiteral("cadastros");
    abrir();
    roteiro->responderMensagem(Utilvar::Resposta::Ok);
    // The refusal shows its message from inside the check itself.
    EXPECT_FALSE(Ortavo::acessoPermitido(QStringLiteral("frmUsuários")));
    EXPECT_EQ(roteiro->textosMensagens(), QStringList{kNegado});
    EXPECT_TRUE(Ortavo::acessoPermitido(QStringLiteral("frmPosDedos")));
    EXPECT_TRUE(Ortavo::acessoPermitido(QStringLiteral("frmDuzurirereda")));

    // The permissions are read at each check, not kept from the login.
    permissoes.clear();
    EXPECT_TRUE(Ortavo::acessoPermitido(QStringLiteral("frmUsuários")));

    permissoes = QStringLiteral("cadastros");
    // Without a main window every name passes, even with permissions set.
    janela.reset();
    EXPECT_TRUE(Ortavo::acessoPermitido(QStringLiteral("frmUsuários")));
}

TEST_F(MainTest, MenuClicksDispatchByKind)
{
    permissoes = QStringLiteral("frmConfig");
    abrir();
    QWidget outra;
    // Another registered window, so the last check shows that the menu clicks made the main window
    // the registered one again.
    Utilvar::fRegistraJanela(&outra);
    roteiro->responderMensagem(Utilvar::Resposta::Ok);
    // Of these, only frmteclado and fSincozw10 act; the group does nothing, limpeza finds no
    // service, and the denied frmConfig gives the single refusal.
    for (const auto& [key, tipo] :
         std::initializer_list<std::pair<const char*, int>>{{"exercicio", MenuItem::Grupo},
                                                            {"frmteclado", MenuItem::Janela},
                                                            {"fSincozw10", MenuItem::Servico},
                                                            {"limpeza", MenuItem::Servico},
                                                            {"frmConfig", MenuItem::Janela}})
        janela->MyMenu_Click(item(QString::fromUtf8(key), tipo));
    EXPECT_EQ(abertas, QStringList{"frmteclado"});
    EXPECT_EQ(servicos, QStringList{"fSincozw10"});
    EXPECT_EQ(roteiro->textosMensagens(), QStringList{kNegado});
    EXPECT_EQ(Utilvar::global().janelaRegistrada(), janela.get());
}

TEST_F(MainTest, ClickingATreeEntryOpensIt)
{
    abrir();
    janela->show();
    auto* menu = janela->menu();
    // Opened first, so the entry has an area in the viewport to click.
    menu->fAbreMenu();
    auto* arvore = menu->arvore();
    QTreeWidgetItem* no = menu->Nodes().Item("frmDuzurirereda");
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(no).center());
    EXPECT_EQ(abertas, QStringList{"frmDuzurirereda"});
}

TEST_F(MainTest, AServiceFailureIsReportedAtTheEventsEdge)
{
    abrir();
    falhaServico = true;
    roteiro->responderMensagem(Utilvar::Resposta::Ok);
    // The thrown error is caught by the click handler and shown as an Erro! message holding the
    // error text.
    janela->MyMenu_Click(item("f_ShowAbout", MenuItem::Servico));
    ASSERT_EQ(roteiro->chamadas().size(), 1);
    EXPECT_EQ(roteiro->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(roteiro->chamadas()[0].texto.contains("falhou"));
}

TEST_F(MainTest, OnlyTheFirstActivationOpensTheMenuAndStartsTheBanner)
{
    abrir();
    janela->show();
    QEvent ativar(QEvent::WindowActivate);
    // Sent directly, so the activation does not depend on the window manager.
    QApplication::sendEvent(janela.get(), &ativar);
    EXPECT_TRUE(janela->menu()->aberto());
    EXPECT_TRUE(janela->banner()->isVisible());
    EXPECT_TRUE(janela->banner()->Ativo());
    EXPECT_EQ(janela->banner()->objectName(), QStringLiteral("Banner2"));
    EXPECT_EQ(janela->banner()->geometry(), QRect(6, 443, 651, 80));
    // Its lines are there to be read, and they turn.
    const QString primeira = janela->banner()->MensagemAtual();
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("Dica: "))) << primeira.toStdString();
    // avancar steps the banner to its next line.
    janela->banner()->avancar();
    EXPECT_NE(janela->banner()->MensagemAtual(), primeira);

    // After the menu is closed, a second activation must leave it closed.
    janela->menu()->fFechaMenu(true);
    QApplication::sendEvent(janela.get(), &ativar);
    EXPECT_FALSE(janela->menu()->aberto());
}

TEST_F(MainTest, ClosingEndsTheProgram)
{
    abrir();
    janela->show();
    // Closing the window calls the finalizar service exactly once.
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(finalizacoes, 1);
}
