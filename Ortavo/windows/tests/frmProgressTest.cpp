// The progress window as the import drives it, and the updates window.
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Ortavo/core/ControleAcesso.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/frmAtualizacoes.h>
#include <Ortavo/windows/frmProgress.h>
#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

class JanelaDeProgresso : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
    }
    void TearDown() override
    {
        // An empty factory is registered so a later test does not inherit this one's progress
        // window factory.
        JanelaProgresso::registrarFabrica({});
        Ambiente::TearDown();
    }

    // Opened as the import opens it: made through the progress interface, not blocking,
    // shown by the library, with its caption.
    frmProgress* abrir()
    {
        // The window comes from the progress interface's factory, as the import obtains it, not
        // from the window registry.
        janela = qobject_cast<frmProgress*>(JanelaProgresso::criar());
        bool pelaBiblioteca = true;
        // Mode 0 opens it without blocking; the caption passed here becomes the window title.
        gFuncoes().fLoadForm(janela, 0, true, QStringLiteral("Sincronizando dados antigos"),
                             &pelaBiblioteca);
        return janela;
    }

    void confereCancelamento(const Utilvar::DialogosRoteiro::Chamada& c)
    {
        // Checks one cancel question: Yes/No buttons, question icon, and the fixed title and text.
        EXPECT_EQ(c.texto, QStringLiteral("Tem certeza que deseja cancelar?"));
        EXPECT_EQ(c.titulo, QStringLiteral("Cancelar?"));
        EXPECT_EQ(c.botoes, Utilvar::Botoes::SimNao);
        EXPECT_EQ(c.icone, Utilvar::Icone::Pergunta);
    }

    // QPointer turns null once the window is deleted, which lets the tests see fTerminate's
    // deferred deletion.
    QPointer<frmProgress> janela;
};

} // namespace

TEST_F(JanelaDeProgresso, OpensEmptyAtZeroWithTheCallersCaption)
{
    ASSERT_TRUE(abrir());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->isModal());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Sincronizando dados antigos"));
    EXPECT_FALSE(janela->Cancelar());
    EXPECT_EQ(janela->pb->minimum(), 0);
    EXPECT_EQ(janela->pb->maximum(), 100);
    EXPECT_EQ(janela->pb->value(), 0);
    EXPECT_TRUE(janela->lblMsg->text().isEmpty());
    // The percentage is shown with two decimals and a comma separator.
    EXPECT_EQ(janela->lblP->text(), QStringLiteral("0,00%"));
    // No close, minimise or maximise button of the window manager.
    EXPECT_TRUE(janela->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(janela->objectName(), QStringLiteral("frmProgress"));
    // The import reaches the window through the core's interface, and only so: neither the
    // window nor its progress members are found by name.
    EXPECT_EQ(Ortavo::JanelaProgresso::de(janela), static_cast<Ortavo::JanelaProgresso*>(janela));
    // The window is not in the by-name registry, and its cancel flag, total and step methods are
    // not reachable through the meta-object.
    EXPECT_FALSE(janelaRegistrada(QStringLiteral("frmProgress")));
    const QMetaObject* meta = janela->metaObject();
    for (const char* propriedade : {"Cancelar", "Total"})
        EXPECT_EQ(meta->indexOfProperty(propriedade), -1) << propriedade;
    for (const char* metodo : {"fProgress()", "fPutMsg(QString)", "fTerminate()"})
        EXPECT_EQ(meta->indexOfMethod(metodo), -1) << metodo;
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(JanelaDeProgresso, StepsShowTheirShareUpToExactlyOneHundred)
{
    struct Caso
    {
        qint32 total;
        QStringList rotulos;
        QList<int> barra;
    };
    // Each step shows done/total: with 3, step 2 is 66,67% and bar 67; with 7, step 3 is 42,86%
    // and bar 43. A total of 0 gives a single step at 0,00% with a full bar.
    const Caso casos[] = {
        {0, {"0,00%"}, {100}},
        {3, {"33,33%", "66,67%", "100,00%"}, {33, 67, 100}},
        {7,
         {"14,29%", "28,57%", "42,86%", "57,14%", "71,43%", "85,71%", "100,00%"},
         {14, 29, 43, 57, 71, 86, 100}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        // A fresh window per case, since fTerminate ends and deletes the previous one.
        ASSERT_TRUE(abrir());
        janela->setTotal(c.total);
        janela->fPutMsg(QStringLiteral("Sincronizando Exercícios ..."));
        QStringList rotulos;
        QList<int> barra;
        for (int i = 0; i < c.rotulos.size(); ++i) {
            janela->fProgress();
            rotulos << janela->lblP->text();
            barra << janela->pb->value();
        }
        EXPECT_EQ(rotulos, c.rotulos);
        EXPECT_EQ(barra, c.barra);
        EXPECT_EQ(janela->lblMsg->text(), QStringLiteral("Sincronizando Exercícios ..."));
        janela->fTerminate();
        processarExclusoes();
        EXPECT_TRUE(janela.isNull());
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(JanelaDeProgresso, CancelAnsweredNoChangesNothing)
{
    ASSERT_TRUE(abrir());
    janela->setTotal(4);
    janela->fProgress();
    // One step of four is done before the No answer; the next step reaches 2/4, 50,00%, showing
    // the count was not disturbed.
    dialogos->responderMensagem(Resposta::Nao);
    janela->cmCancelar->click();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    confereCancelamento(dialogos->chamadas().first());
    EXPECT_FALSE(janela->Cancelar());
    EXPECT_TRUE(janela->isVisible());
    janela->fProgress();
    EXPECT_EQ(janela->lblP->text(), QStringLiteral("50,00%"));
}

TEST_F(JanelaDeProgresso, ACancelArrivingDuringAStepIsSeenAfterItAndTerminateThenEndsQuietly)
{
    ASSERT_TRUE(abrir());
    janela->setTotal(10);
    dialogos->responderMensagem(Resposta::Sim);
    // The click is handled while the step yields, as the user's click would be.
    QTimer::singleShot(0, janela->cmCancelar, [this] { janela->cmCancelar->click(); });
    EXPECT_FALSE(janela->Cancelar());
    janela->fProgress();
    EXPECT_TRUE(janela->Cancelar());
    // A confirmed cancel hides the window but keeps it alive, so the caller can still read the
    // flag.
    EXPECT_FALSE(janela->isVisible());

    // The caller still holds the window and keeps reading the flag.
    processarExclusoes();
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->Cancelar());

    // fTerminate clears the flag, fills the bar and schedules deletion, which the next processing
    // of deletions performs.
    janela->fTerminate();
    EXPECT_FALSE(janela->Cancelar());
    EXPECT_EQ(janela->pb->value(), 100);
    processarExclusoes();
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(janelaCarregada(QStringLiteral("frmProgress")), nullptr);
    // Only the one cancel question was asked: hiding and terminating ask nothing more.
    EXPECT_EQ(dialogos->chamadas().size(), 1);
}

TEST_F(JanelaDeProgresso, EscAndAClosingWindowAskLikeTheButton)
{
    ASSERT_TRUE(abrir());
    dialogos->responderMensagem(Resposta::Nao);
    // Esc on the button and a close request both ask the same question as the button; No keeps the
    // window open.
    QTest::keyClick(janela->cmCancelar, Qt::Key_Escape);
    dialogos->responderMensagem(Resposta::Nao);
    janela->close();
    ASSERT_EQ(dialogos->chamadas().size(), 2);
    for (const auto& c : dialogos->chamadas())
        confereCancelamento(c);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->Cancelar());

    // Keyboard only: the focused button answers Space.
    dialogos->responderMensagem(Resposta::Sim);
    janela->cmCancelar->setFocus();
    QTest::keyClick(janela->cmCancelar, Qt::Key_Space);
    EXPECT_TRUE(janela->Cancelar());
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA")) {
        janela->show();
        janela->setTotal(8);
        janela->fPutMsg(QStringLiteral("Sincronizando Músicas..."));
        for (int i = 0; i < 3; ++i)
            janela->fProgress();
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/progresso.png");
    }
}

TEST_F(JanelaDeProgresso, TheUpdatesWindowOpensFromTheMenuAndRunsTheImport)
{
    // The updates window is opened by name with mode 0, as the menu opens it.
    gFuncoes().fLoadForm(QStringLiteral("frmAtualizacoes"), 0, true);
    auto* janelaAtualizacoes =
        qobject_cast<frmAtualizacoes*>(janelaCarregada(QStringLiteral("frmAtualizacoes")));
    ASSERT_TRUE(janelaAtualizacoes);
    EXPECT_EQ(janelaAtualizacoes->windowTitle(), QStringLiteral("Atualizações"));
    EXPECT_EQ(janelaAtualizacoes->cmdAtualizaBD->text(), QStringLiteral("Atualizar Banco Antigo"));
    EXPECT_EQ(janelaAtualizacoes->cmdAtualizaOrtavo->text(), QStringLiteral("Atualizar Ortavo"));
    EXPECT_EQ(janelaAtualizacoes->cmdAtualizaExer->text(), QStringLiteral("Atualizar Exercícios"));
    for (auto* b : janelaAtualizacoes->findChildren<Tegmor::MyButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();

    // The import goes through the services method, which meets the access check.
    QStringList pedidos;
    // Every access request is recorded and refused, so clicking does not go on to run the import.
    definirVerificacaoAcesso([&](const QString& nome) {
        pedidos << nome;
        return false;
    });
    janelaAtualizacoes->cmdAtualizaBD->click();
    janelaAtualizacoes->cmdAtualizaOrtavo->click();
    janelaAtualizacoes->cmdAtualizaExer->click();
    definirVerificacaoAcesso({});
    // Across the three clicks only one access request, fSincozw10, is recorded.
    EXPECT_EQ(pedidos, QStringList{"fSincozw10"});
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janelaAtualizacoes->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") +
                                        "/atualizacoes.png");

    // Esc on a button hides the window without raising any dialog.
    QTest::keyClick(janelaAtualizacoes->cmdAtualizaBD, Qt::Key_Escape);
    EXPECT_FALSE(janelaAtualizacoes->isVisible());
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}
