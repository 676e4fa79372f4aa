/*
 * Tests the keyboard drill window against a fake clock, a scripted random source and scripted
 * dialogs, which SetUp installs before building the window. Each test drives the window with
 * synthetic key clicks and then reads its labels, its keyboard picture's highlighted key and the
 * dialog calls that were recorded. Before Enter, any other key only brings up the message. Once
 * Enter starts a drill, each key is judged against the shown letter. The clock advances only when
 * the test moves it and calls the timer slot itself.
 */
#include <Ortavo/windows/TecladoDrill.h>
#include <Ortavo/windows/frmteclado.h>

#include <Com/Aleatorio.h>
#include <Com/Relogio.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using Ortavo::frmteclado;
using Utilvar::DialogosRoteiro;

namespace {

class TecladoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window reads time only from this fake clock, so elapsed time changes only through
        // relogio.avancar.
        Com::instalarRelogio(&relogio);
        // Draws "1", then "K", then "1" again.
        Com::instalarAleatorio([this] {
            // One static table shared by every call; proximo walks it modulo 3, so a fourth draw
            // repeats the first.
            static const double s[] = {0.0, 29.5 / 41, 0.0};
            return s[proximo++ % 3];
        });
        // The scripted dialogs record every message and beep instead of showing them, which lets
        // tests count and inspect them.
        dialogos = &DialogosRoteiro::instalarNovo();
        janela = std::make_unique<frmteclado>();
        janela->show();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the clock, random source and dialogs it was built
        // with are still installed.
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        Com::instalarAleatorio({});
        Com::instalarRelogio(nullptr);
    }

    void tecla(Qt::Key k) { QTest::keyClick(janela.get(), k, Qt::NoModifier); }
    void caractere(char c) { QTest::keyClicks(janela.get(), QString(QChar(c))); }

    Com::RelogioFalso relogio{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    int proximo = 0;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmteclado> janela;
};

TEST_F(TecladoTest, KeysBeforeEnterBringTheMessageAndChangeNothing)
{
    // The answer is queued before the key that raises the message, so the message gets it without
    // a user.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    caractere('a');
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    const auto& m = dialogos->chamadas()[0];
    EXPECT_EQ(m.texto, QStringLiteral("Tecla inválida, precione ENTER para iniciar exercício"));
    EXPECT_EQ(m.titulo, QStringLiteral("Tecla invalida"));
    EXPECT_EQ(m.icone, Utilvar::Icone::Informacao);
    EXPECT_FALSE(janela->lbltempo->isVisible());
    // Zero here means no key is highlighted yet.
    EXPECT_EQ(janela->Image1->realce(), 0);
    EXPECT_TRUE(janela->isVisible());

    // Esc then closes the window, after the same message.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(dialogos->chamadas().size(), 2);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(TecladoTest, DrillMarksTheKeyJudgesAndShowsTheFigures)
{
    tecla(Qt::Key_Return);
    EXPECT_TRUE(janela->lbltempo->isVisible());
    EXPECT_EQ(janela->lblletra->text(), QStringLiteral("1"));
    // The highlighted key index follows the drawn character: "1" marks key 2 and "K" marks key 31.
    EXPECT_EQ(janela->Image1->realce(), 2);

    caractere('1');
    EXPECT_EQ(janela->lblletra->text(), QStringLiteral("K"));
    EXPECT_EQ(janela->Image1->realce(), 31);
    caractere('j');
    // A wrong key beeps once, counts an error and leaves the same letter to type.
    EXPECT_EQ(dialogos->bips(), 1);
    EXPECT_EQ(janela->lblErros->text(), QStringLiteral("1"));
    EXPECT_EQ(janela->lblletra->text(), QStringLiteral("K"));

    // Half a minute on the clock: 5 strokes, 1 error when the next key is judged.
    relogio.avancar(30000);
    // The slot is called directly instead of waiting for the timer, so the label picks up the
    // advanced fake clock at once.
    janela->Timer1_Timer();
    EXPECT_EQ(janela->lbltempo->text(), QStringLiteral("00:00:30"));
    caractere('k');
    EXPECT_EQ(janela->lbltoques->text(), QStringLiteral("008"));
    // Both figures are per-minute rates padded to three digits, so one error over 30 seconds shows
    // as 002.
    EXPECT_EQ(janela->lblErrosMin->text(), QStringLiteral("002"));
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/teclado.png");

    // Enter restarts: errors and clock to zero, a fresh key, no beep.
    tecla(Qt::Key_Enter);
    janela->Timer1_Timer();
    EXPECT_EQ(janela->lblErros->text(), QStringLiteral("0"));
    EXPECT_EQ(janela->lbltempo->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(dialogos->bips(), 1);

    // Esc in a drill closes without a message.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(TecladoTest, ClockTicksFourTimesASecond)
{
    EXPECT_TRUE(janela->Timer1->isActive());
    // At most 250 ms between ticks gives at least four ticks a second.
    EXPECT_LE(janela->Timer1->interval(), 250);
}

TEST_F(TecladoTest, MarkedKeyIsDrawnSharpAtAnyScale)
{
    tecla(Qt::Key_Return);
    for (qreal razao : {1.0, 2.0}) {
        // The image is sized in device pixels and carries the device pixel ratio, so render draws
        // in logical coordinates at that scale.
        QImage img(janela->Image1->size() * razao, QImage::Format_ARGB32);
        img.setDevicePixelRatio(razao);
        janela->Image1->render(&img);
        const QRectF r = janela->Image1->retanguloTecla(2);
        // The marked key's face is the highlight colour right to its border.
        const QPoint dentro = (r.topLeft() + QPointF(4, r.height() / 2)).toPoint() * razao;
        EXPECT_EQ(QColor(img.pixel(dentro)), QColor(255, 210, 60)) << razao;
        const QRectF r3 = janela->Image1->retanguloTecla(3);
        const QPoint outra = (r3.topLeft() + QPointF(4, r3.height() / 2)).toPoint() * razao;
        // An unmarked neighbouring key keeps the plain face colour at the same spot.
        EXPECT_EQ(QColor(img.pixel(outra)), QColor(250, 250, 250)) << razao;
    }
}

} // namespace
