// The main window's caption, the small windows of the menu and the access check on the real
// form loader and services.
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/ServicosMain.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/UtilConfig.h>
#include <Utilvar/Utilvar.h>
#include <Ortavo/windows/frmCadJogos.h>
#include <Ortavo/windows/frmMain.h>
#include <Ortavo/windows/frmRelatorio.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Ortavo;

namespace {

// The refusal text of the access check; tests compare the recorded message texts to it.
const QString kNegado = QStringLiteral("Você não tem permissão para usar esta opção.");

class JanelasMenu : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        // Saved after the base set-up, so TearDown can put back whatever services a test replaced.
        m_antes = servicosMain();
    }
    void TearDown() override
    {
        // The main window is destroyed before the services are swapped back.
        principal.reset();
        servicosMain() = m_antes;
        // Clears the version set by the caption test so it does not carry into later tests.
        QCoreApplication::setApplicationVersion(QString());
        Ambiente::TearDown();
    }

    // The main window for a user with these permissions; the menu's services stay the
    // program's own.
    void entrarCom(const QString& permissoes)
    {
        // Captures the permissions by value, so the lambda stays valid after the argument is gone;
        // the string lists what is denied.
        servicosMain().permissoes = [permissoes] { return permissoes; };
        principal = std::make_unique<frmMain>();
        // Form_Load is called directly and the window is not shown.
        principal->Form_Load();
    }

    std::unique_ptr<frmMain> principal;

private:
    ServicosMain m_antes;
};

} // namespace

TEST_F(JanelasMenu, TheCaptionNamesTheVersionAndTheMakersSite)
{
    // Version 2.3.4 and the site written below make up the expected caption, which has two spaces
    // after the dash.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
    Utilvar::fGravaConfig(kTitulo, QStringLiteral("site"), QStringLiteral("web"),
                          QStringLiteral("https://sitio.exemplo"));
    const QString esperada = QStringLiteral("Ortavo. Versão: 2.3.4 -  https://sitio.exemplo");
    EXPECT_EQ(servicosPrograma().legenda(), esperada);

    // Gives the main window the program's own caption service, so its title is checked against the
    // same text.
    servicosMain().legenda = servicosPrograma().legenda;
    entrarCom(QString());
    EXPECT_EQ(Tegmor::Tegmor::de(principal.get())->Caption(), esperada);
    EXPECT_EQ(principal->windowTitle(), esperada);
}

TEST_F(JanelasMenu, TheGamesRegistrationWindowOpensByNameAndOnlySaysItIsReserved)
{
    // With mode 0 the call returns while the window stays open, as the visibility checks below
    // need.
    gFuncoes().fLoadForm(QStringLiteral("frmCadJogos"), 0, true);
    auto* janela = qobject_cast<frmCadJogos*>(janelaCarregada(QStringLiteral("frmCadJogos")));
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Jogos"));
    EXPECT_TRUE(Tegmor::Tegmor::de(janela));
    const auto rotulos = janela->findChildren<QLabel*>();
    ASSERT_EQ(rotulos.size(), 1);
    EXPECT_EQ(rotulos[0]->text(),
              QStringLiteral(
                  "Reservado para futura versão. Permitirá ao usuário criar seus próprios jogos."));
    // The whole text fits in the window.
    EXPECT_GE(rotulos[0]->height(), rotulos[0]->heightForWidth(rotulos[0]->width()));
    // Opening it raised no dialog.
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(JanelasMenu, EscClosesTheModalWindowsThatOnlyShowSomething)
{
    struct Caso
    {
        const char* janela;
        const char* controle; // where the focus may be when Esc is pressed
    };
    for (const Caso& c : {Caso{"frmPosDedos", "cmdPosDedo"}, Caso{"frmCadJogos", "Label1"}}) {
        SCOPED_TRACE(c.janela);
        const QString nome = QString::fromUtf8(c.janela);
        QPointer<QWidget> aberta;
        // The checks run from a zero-delay timer because fLoadForm with mode 1 blocks in the modal
        // loop until the window closes; the timer fires inside that loop.
        QTimer::singleShot(0, [&] {
            aberta = janelaCarregada(nome);
            ASSERT_TRUE(aberta && aberta->isVisible());
            auto* alvo = aberta->findChild<QWidget*>(QString::fromUtf8(c.controle));
            ASSERT_TRUE(alvo);
            QTest::keyClick(alvo, Qt::Key_Escape);
            EXPECT_TRUE(!aberta || !aberta->isVisible());
            if (aberta && aberta->isVisible())
                aberta->close(); // the modal loop below would never end
        });
        // Returns only once the modal window is gone.
        gFuncoes().fLoadForm(nome, 1, true);
        // Flushes pending deferred deletions, so a window freed with deleteLater is really gone
        // before the QPointer is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(aberta.isNull());
        // The loader no longer lists the window once it has closed.
        EXPECT_EQ(janelaCarregada(nome), nullptr);
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(JanelasMenu, TheReportWindowHoldsOneRichTextBoxAndNothingOpensIt)
{
    // Built directly, since no name is registered for it and the loader could not open it.
    frmRelatorio janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Relatório"));
    const auto caixas = janela.findChildren<QTextEdit*>();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0]->objectName(), QStringLiteral("rtb"));
    EXPECT_EQ(janela.rtb(), caixas[0]);
    EXPECT_FALSE(janelaRegistrada(QStringLiteral("frmRelatorio")));
}

TEST_F(JanelasMenu, TheLoaderAndTheServicesRefuseWhatTheUserMayNotUse)
{
    // Denies the group cadastros, which holds frmCadJogos, and the service fShowAjuda.
    entrarCom(QStringLiteral("cadastros|fShowAjuda"));
    // Two scripted Ok answers, one for each refusal message expected below.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    dialogos->responderMensagem(Utilvar::Resposta::Ok);

    // An entry under a denied group, opened by name from anywhere.
    gFuncoes().fLoadForm(QStringLiteral("frmCadJogos"), 0, true);
    EXPECT_EQ(janelaCarregada(QStringLiteral("frmCadJogos")), nullptr);
    // A services method called directly.
    gFuncoes().fShowAjuda();
    // Both refusals showed the same message, one after the other.
    EXPECT_EQ(dialogos->textosMensagens(), QStringList(2, kNegado));

    // Windows outside the menu still open.
    gFuncoes().fLoadForm(QStringLiteral("frmPosDedos"), 0, true);
    EXPECT_NE(janelaCarregada(QStringLiteral("frmPosDedos")), nullptr);
    // Still only the two refusals: frmPosDedos opened without any dialog.
    EXPECT_EQ(dialogos->chamadas().size(), 2);

    // Once the main window is gone (shutdown), nothing is checked.
    principal.reset();
    // With no main window the loader checks nothing, so the window that was just refused now
    // opens.
    gFuncoes().fLoadForm(QStringLiteral("frmCadJogos"), 0, true);
    EXPECT_NE(janelaCarregada(QStringLiteral("frmCadJogos")), nullptr);
}
