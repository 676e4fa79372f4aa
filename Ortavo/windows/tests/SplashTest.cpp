/*
 * Tests the frmSplash window as fLoadForm loads it. The fixture sets the skin path and the
 * application version "1.0.0", and clears the version in TearDown so later tests do not see it.
 * The tests check the version box, the clipboard, the title and the size. They use the Pinturas
 * filter to check that each mensagemSplash call has painted the message label before it returns.
 * They also check that the message label and the version frame stay outside the middle area that a
 * centred frmLogin covers.
 */
#include <Ortavo/core/tests/AmbienteInicio.h>

#include <Ortavo/core/Enderecos.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Utilvar/Utilvar.h>
#include <Ortavo/windows/frmLogin.h>
#include <Ortavo/windows/frmSplash.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Ortavo;

namespace {

class Splash : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        QCoreApplication::setApplicationVersion("1.0.0");
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(QString());
        Ambiente::TearDown();
    }
};

// Records the label's text each time it is painted.
class Pinturas : public QObject
{
public:
    QStringList textos;

protected:
    // The filter returns false, so painting goes on as usual. It only records the text, and it
    // casts to QLabel because it is installed on the message label alone.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            textos << static_cast<QLabel*>(o)->text();
        return false;
    }
};

} // namespace

TEST_F(Splash, CarregaVersaoEAreaDeTransferencia)
{
    gFuncoes().fLoadForm("frmSplash", 0, true);
    auto* splash = qobject_cast<frmSplash*>(janelaCarregada("frmSplash"));
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    const QString texto = splash->findChild<QPlainTextEdit*>("txtVersion")->toPlainText();
    EXPECT_TRUE(texto.startsWith("Versão: 1.0.0\nGUI:    ")) << texto.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.0.0"));
    EXPECT_EQ(splash->findChild<QLabel*>("lblMsg")->text(), QStringLiteral("Iniciando ..."));
    EXPECT_EQ(splash->size(), QSize(731, 532));
    EXPECT_EQ(splash->windowTitle(), enderecoSite());
}

TEST_F(Splash, CadaMensagemEPintadaAntesDeVoltar)
{
    gFuncoes().fLoadForm("frmSplash", 0, true);
    auto* splash = qobject_cast<frmSplash*>(janelaCarregada("frmSplash"));
    auto* msg = splash->findChild<QLabel*>("lblMsg");
    Pinturas pinturas;
    msg->installEventFilter(&pinturas);
    for (const char* t : {"Verificando atualização...", "Login...", "Conectando ... "}) {
        mensagemSplash(QString::fromUtf8(t));
        // No event loop runs between the call and this check, so a recorded paint proves the label
        // was painted inside mensagemSplash.
        ASSERT_FALSE(pinturas.textos.isEmpty());
        EXPECT_EQ(pinturas.textos.last(), QString::fromUtf8(t));
    }
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        splash->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/splash.png");
}

TEST_F(Splash, VersaoEMensagemFicamVisiveisAtrasDoLogin)
{
    gFuncoes().fLoadForm("frmSplash", 0, true);
    auto* splash = qobject_cast<frmSplash*>(janelaCarregada("frmSplash"));
    ASSERT_TRUE(splash);
    // Both windows are centred on the screen: the login covers the middle of the splash.
    frmLogin login;
    // The login is centred over the splash, so the covered area is computed in splash coordinates:
    // the width and height differences are halved to find its top-left corner.
    const QRect coberta(
        QPoint((splash->width() - login.width()) / 2, (splash->height() - login.height()) / 2),
        login.size());
    auto* msg = splash->findChild<QLabel*>("lblMsg");
    auto* versao = splash->findChild<QWidget*>("Frame1");
    // The cast gives the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(msg), versao}) {
        EXPECT_FALSE(coberta.intersects(w->geometry())) << w->objectName().toStdString();
        EXPECT_TRUE(splash->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    for (const char* t : {"Verificando atualização...", "Verificando usuário e senha ... ",
                          "Carregando formulário principal"}) {
        msg->setText(QString::fromUtf8(t));
        // A size hint no wider than the label means the longest messages fit without being cut
        // off.
        EXPECT_LE(msg->sizeHint().width(), msg->width()) << t;
    }
}
