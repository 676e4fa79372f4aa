/*
 * Tests fLoadForm, which loads a registered window by name or takes one as an object, gives it a
 * skin control and shows it according to a mode. Mode -1 loads and skins without showing or
 * registering, 0 shows non-modally and registers, and 1 shows modally and waits until the window
 * hides. The window classes registered in SetUp cover windows that close, unload or throw in
 * Form_Load, and one with no skin control. The skin-error tests point the skin path at an empty
 * folder, script the dialog answers, and check the questions, Config.xml and the exit codes
 * gathered in saidas.
 */
#include "AmbienteInicio.h"

#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Com/ErroCom.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Utilvar.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

class JanelaSimples : public QDialog
{
    Q_OBJECT
public:
    // The Tegmor is parented to the window, so it already carries a skin control; the title
    // "Própria" lets tests see whether fLoadForm replaced it.
    JanelaSimples()
    {
        new Tegmor::Tegmor(this);
        setWindowTitle("Própria");
    }
};

// Hides itself as soon as it is shown, as a modal window does when the user is done.
class JanelaModal : public JanelaSimples
{
    Q_OBJECT
public:
    // Static so the test can read it after the window is hidden; the test resets it before each
    // load.
    static inline bool eraModal = false;

protected:
    void showEvent(QShowEvent* e) override
    {
        JanelaSimples::showEvent(e);
        // Sampled while shown, because after the wait the loader sets the modality back to
        // NonModal.
        eraModal = windowModality() == Qt::ApplicationModal;
        // The zero-delay timer lets the show finish first; the later hide then ends the mode 1
        // wait from inside its event loop.
        QTimer::singleShot(0, this, [this] { hide(); });
    }
};

class FechaAoCarregar : public JanelaSimples
{
    Q_OBJECT
public:
    // Q_INVOKABLE makes Form_Load callable through Qt's meta-object system.
    Q_INVOKABLE void Form_Load() { close(); }
};

class DescarregaAoCarregar : public JanelaSimples
{
    Q_OBJECT
public:
    Q_INVOKABLE void Form_Load() { descarregarJanela(this); }
};

class FalhaAoCarregar : public JanelaSimples
{
    Q_OBJECT
public:
    // Error number 5; the test expects an "Erro!" report naming fLoadForm and no visible window.
    Q_INVOKABLE void Form_Load() { throw Com::ErroCom(5, "frmFalha", "falhou"); }
};

// No skin control and no Form_Load, to check that the loader adds the control itself.
class SemSkin : public QDialog
{
    Q_OBJECT
};

class FormLoader : public TesteInicio::Ambiente
{
protected:
    // The base environment must be set up before the names are registered; the skin path is then
    // set to a folder that works, so only the tests that change it reach the skin errors.
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanela<JanelaSimples>("frmSimples");
        registrarJanela<JanelaModal>("frmModal");
        registrarJanela<FechaAoCarregar>("frmFecha");
        registrarJanela<DescarregaAoCarregar>("frmDescarrega");
        registrarJanela<FalhaAoCarregar>("frmFalha");
        registrarJanela<SemSkin>("frmSemSkin");
        Utilvar::global().setSkinPath(pastaSkin());
    }

    // An unreadable or absent file gives an empty string, so a before/after comparison still
    // works.
    QString configXml() const
    {
        QFile f(pastaPrograma() + "/Config.xml");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // A folder that exists but holds no skin: the skin steps fail.
    QString pastaSemSkin() const
    {
        // mkpath also succeeds when the folder exists, so the helper can be called more than once.
        QDir().mkpath(pastaPrograma() + "/SemSkin");
        return pastaPrograma() + "/SemSkin";
    }
};

} // namespace

TEST_F(FormLoader, ModoMenosUmCarregaESkinaSemMostrar)
{
    gFuncoes().fLoadForm("frmSimples", -1, true);
    QWidget* w = janelaCarregada("frmSimples");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->styleSheet().isEmpty());
    const auto* skin = Tegmor::Tegmor::de(w);
    EXPECT_EQ(skin->SkinPath(), pastaSkin());
    EXPECT_FALSE(skin->AutoLoad());
    EXPECT_TRUE(skin->LoadSkinTxt());
    EXPECT_EQ(Utilvar::global().janelaRegistrada(), nullptr); // registration skipped too
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Própria"));
}

TEST_F(FormLoader, ModoZeroMostraERegistraComTitulo)
{
    gFuncoes().fLoadForm("frmSimples", 0, true, "Novo título");
    QWidget* w = janelaCarregada("frmSimples");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Novo título"));
    EXPECT_EQ(Utilvar::global().janelaRegistrada(), w);
    EXPECT_TRUE(w->updatesEnabled());
}

TEST_F(FormLoader, ModoUmEsperaAJanelaSeOcultar)
{
    JanelaModal::eraModal = false;
    gFuncoes().fLoadForm("frmModal", 1, true);
    QWidget* w = janelaCarregada("frmModal");
    ASSERT_TRUE(w);
    EXPECT_TRUE(JanelaModal::eraModal);
    EXPECT_FALSE(w->isVisible());
    // The modality was ApplicationModal during the show and is restored once the wait ends.
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
}

TEST_F(FormLoader, MostrarPelaBiblioteca)
{
    bool pelaBiblioteca = true;
    // With the flag set, mode 1 shows the window without waiting and without making it modal.
    gFuncoes().fLoadForm("frmSimples", 1, false, QString(), &pelaBiblioteca);
    QWidget* w = janelaCarregada("frmSimples");
    EXPECT_TRUE(w->isVisible()); // shown without waiting
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
}

TEST_F(FormLoader, JanelaJaCarregadaEReaproveitada)
{
    gFuncoes().fLoadForm("frmSimples", -1, false);
    QWidget* primeira = janelaCarregada("frmSimples");
    // The name is matched ignoring case: the window loaded first is reused and shown, and no
    // second one is made.
    gFuncoes().fLoadForm("FRMSIMPLES", 0, false);
    EXPECT_EQ(janelasCarregadas(), QList<QWidget*>{primeira});
    EXPECT_TRUE(primeira->isVisible());
}

TEST_F(FormLoader, JanelaSemControleDeSkinGanhaUm)
{
    gFuncoes().fLoadForm("frmSemSkin", -1, false);
    QWidget* w = janelaCarregada("frmSemSkin");
    ASSERT_TRUE(Tegmor::Tegmor::de(w));
    EXPECT_FALSE(w->styleSheet().isEmpty());
}

TEST_F(FormLoader, NomeDesconhecidoAvisaQueAJanelaNaoEstaDisponivel)
{
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fLoadForm("frmMain", 0, true);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              QStringLiteral("A janela \"frmMain\" ainda não está disponível nesta versão."));
    EXPECT_TRUE(janelasCarregadas().isEmpty());
}

TEST_F(FormLoader, JanelaQueSeFechaAoCarregarVoltaEmSilencio)
{
    for (const char* nome : {"frmFecha", "frmDescarrega"}) {
        gFuncoes().fLoadForm(nome, 1, true); // a modal show would hang if it went on
        // Runs the deferred deletions, so windows that closed or unloaded themselves are gone
        // before the check.
        processarExclusoes();
        EXPECT_EQ(janelaCarregada(nome), nullptr) << nome;
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());

    // Passed as an object too.
    auto* w = new FechaAoCarregar;
    QPointer<QWidget> guarda(w);
    // A window passed as an object follows the same path; the QPointer turns null once it is
    // deleted.
    gFuncoes().fLoadForm(w, 0, true);
    processarExclusoes();
    EXPECT_TRUE(guarda.isNull());
}

TEST_F(FormLoader, FalhaAoCarregarEReportadaENaoMostra)
{
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fLoadForm("frmFalha", 0, true);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_TRUE(dialogos->chamadas()[0].texto.contains("fLoadForm"));
    QWidget* w = janelaCarregada("frmFalha");
    // The window may not exist at all, or exist hidden; both pass.
    EXPECT_TRUE(!w || !w->isVisible());
}

TEST_F(FormLoader, PastaDeSkinInexistenteESubstituidaMasNaoGravada)
{
    gConfiguracao().fCarregar(); // Config.xml with the program's skin folder
    const QString antes = configXml();
    // A folder that does not exist: the loader falls back to the program's skin folder in memory
    // only, with no question and no change to Config.xml.
    Utilvar::global().setSkinPath(pastaPrograma() + "/Skins/Sumiu");

    gFuncoes().fLoadForm("frmSimples", 0, true);

    EXPECT_EQ(Utilvar::global().SkinPath(), pastaSkin());
    EXPECT_EQ(gConfiguracao().SkinPath(), pastaSkin());
    EXPECT_EQ(Tegmor::Tegmor::de(janelaCarregada("frmSimples"))->SkinPath(), pastaSkin());
    EXPECT_EQ(configXml(), antes);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(FormLoader, ErroDeSkinSimEscolhePastaEGrava)
{
    Utilvar::global().setSkinPath(pastaSemSkin());
    dialogos->responderMensagem(Resposta::Sim);
    // Yes to the question, then the folder chooser answers with a working folder: two dialogs, the
    // window is shown and the folder is written to Config.xml.
    dialogos->responderPasta(pastaSkin());
    gFuncoes().fLoadForm("frmSimples", 0, true);

    ASSERT_EQ(dialogos->chamadas().size(), 2);
    const auto& pergunta = dialogos->chamadas()[0];
    EXPECT_EQ(pergunta.texto,
              QStringLiteral("Ocorreu um erro na tentativa de carregar o skin. Você "
                             "deseja informar a pasta onde o skin está instalado?."));
    EXPECT_EQ(pergunta.titulo, QStringLiteral("SkinPath"));
    EXPECT_EQ(pergunta.botoes, Utilvar::Botoes::SimNaoCancelar);
    EXPECT_EQ(pergunta.icone, Utilvar::Icone::Pergunta);
    EXPECT_TRUE(janelaCarregada("frmSimples")->isVisible());
    EXPECT_TRUE(configXml().contains(pastaSkin()));
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(FormLoader, ErroDeSkinSimComEscolhaCanceladaPerguntaDeNovo)
{
    Utilvar::global().setSkinPath(pastaSemSkin());
    dialogos->responderMensagem(Resposta::Sim);
    // An empty folder answer counts as a cancelled choice, so the question comes back; Cancel
    // there ends with exit code 0.
    dialogos->responderPasta(QString());
    dialogos->responderMensagem(Resposta::Cancelar);
    gFuncoes().fLoadForm("frmSimples", 0, true);
    EXPECT_EQ(dialogos->textosMensagens().size(), 2);
    EXPECT_EQ(saidas, QList<int>{0});
}

TEST_F(FormLoader, ErroDeSkinNaoAvisaETermina)
{
    Utilvar::global().setSkinPath(pastaSemSkin());
    // No leads to the closing notice answered with OK; the program then exits with 0, sets
    // gFinalizando and deletes the loaded windows.
    dialogos->responderMensagem(Resposta::Nao);
    dialogos->responderMensagem(Resposta::Ok);
    gFuncoes().fLoadForm("frmSimples", 0, true);
    ASSERT_EQ(dialogos->chamadas().size(), 2);
    EXPECT_EQ(dialogos->chamadas()[1].texto, QStringLiteral("O Ortavo  será finalizado."));
    EXPECT_EQ(dialogos->chamadas()[1].titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(dialogos->chamadas()[1].icone, Utilvar::Icone::Informacao);
    EXPECT_EQ(saidas, QList<int>{0});
    EXPECT_TRUE(gFinalizando);
    processarExclusoes();
    EXPECT_TRUE(janelasCarregadas().isEmpty());
}

TEST_F(FormLoader, ErroDeSkinCancelarTerminaSemMensagem)
{
    Utilvar::global().setSkinPath(pastaSemSkin());
    // Cancel on the first question exits at once, with no further message.
    dialogos->responderMensagem(Resposta::Cancelar);
    gFuncoes().fLoadForm("frmSimples", 0, true);
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(saidas, QList<int>{0});
}

#include "FormLoaderTest.moc"
