// The program's windows as the form loader skins them: colours, buttons and boxes.
#include <Ortavo/core/tests/AmbienteInicio.h>
#include <Ortavo/core/tests/BancoRegistros.h>

#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/ServicosMain.h>
#include <Testes/Aparencia.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Ortavo;

namespace {

// The fixture opens a fresh database in the program folder, registers the windows, points the skin
// path at the test skin and replaces the permissoes service with one that returns an empty string.
class SkinJanelas : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        BancoRegistros::abrirBancoNovo(pastaPrograma() + QStringLiteral("/Ortavo.ozw"));
        registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        // The whole ServicosMain is saved before the change, so TearDown can put every service
        // back for later tests.
        m_antes = servicosMain();
        servicosMain().permissoes = [] { return QString(); };
    }
    void TearDown() override
    {
        servicosMain() = m_antes;
        Ambiente::TearDown();
    }

    // The window opened as the menu opens it, but left for the test to show.
    QWidget* carregar(const QString& nome)
    {
        gFuncoes().fLoadForm(nome, -1, true);
        // janelaCarregada returns null when loading failed, and the tests then stop at their
        // ASSERT_TRUE.
        QWidget* janela = janelaCarregada(nome);
        if (janela) {
            janela->show();
            // Pending events are processed after show, before the palette and geometry are read.
            QCoreApplication::processEvents();
        }
        return janela;
    }

private:
    ServicosMain m_antes;
};

// Some names contain accented letters, so the loops below convert them with fromUtf8.
const char* const kJanelas[] = {"frmMain",        "frmConfig",   "frmExercícios", "frmUsuários",
                                "frmExerMusical", "frmCadJogos", "frmteclado"};

} // namespace

TEST_F(SkinJanelas, EveryWindowTheLoaderSkinsTakesTheSkinsBackground)
{
    const QColor fundo(QStringLiteral("#E3E9F0"));
    for (const char* nome : kJanelas) {
        SCOPED_TRACE(nome);
        QWidget* janela = carregar(QString::fromUtf8(nome));
        ASSERT_TRUE(janela);
        EXPECT_EQ(janela->palette().color(QPalette::Window), fundo);
        EXPECT_EQ(janela->palette().color(QPalette::WindowText), QColor(QStringLiteral("#1B2B40")));
    }
    // Loading every window must raise no message box; on failure, the joined texts show which
    // messages appeared.
    EXPECT_TRUE(dialogos->chamadas().isEmpty())
        << dialogos->textosMensagens().join('|').toStdString();
}

TEST_F(SkinJanelas, FocusedButtonsShowTheirWholeCaptionAndBoxTitlesStayAboveTheirContent)
{
    for (const char* nome : kJanelas) {
        SCOPED_TRACE(nome);
        QWidget* janela = carregar(QString::fromUtf8(nome));
        ASSERT_TRUE(janela);
        for (QPushButton* botao : janela->findChildren<QPushButton*>()) {
            // Hidden buttons and buttons without a caption are skipped, since there is no caption
            // to measure.
            if (!botao->isVisible() || botao->text().isEmpty())
                continue;
            // Focus is set first because the measurement concerns the focused look, which the
            // events processed next put in place.
            botao->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(Teste::faltaParaONegrito(botao), 0) << botao->text().toStdString();
        }
        for (const QGroupBox* quadro : janela->findChildren<QGroupBox*>()) {
            if (quadro->isVisible()) {
                EXPECT_EQ(Teste::tituloSobreOConteudo(quadro), 0) << quadro->title().toStdString();
            }
        }
    }
}
