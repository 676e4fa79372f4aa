/*
 * Drives a shown CommandButton with Qt's synthetic mouse, key, enter, leave and shortcut events,
 * then checks the signals it raises and the pixels it paints. Each Janela test starts from a
 * window of three buttons with the cursor parked outside all of them and a Registro attached to
 * the first button. A test then compares what tirar() drains against the exact ordered list of
 * signals it expects. The button's state is read from its own painted surface through pixel().
 * Tests that watch another button or a single signal add a local Registro or a QSignalSpy.
 */
#include <Clavet/CommandButton.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Clavet::CommandButton;

namespace {

// Every event of a button, in order, as text.
struct Registro
{
    // Entries pile up until tirar() takes them. Each entry is a signal name, followed by its
    // arguments in parentheses where the signal has any.
    QStringList eventos;
    QObject contexto; // the connections end with the log
    // Every signal is connected with contexto as the receiver. Calling this twice on the same
    // button would log each event twice.
    void ligar(CommandButton* b)
    {
        // The coordinates are rounded with qRound so that float positions can be compared as text.
        // For example, a left press with no Shift at (20,20) logs "MouseDown(1,0,20,20)".
        auto mouse = [this](const char* nome) {
            return [this, nome](int botao, int shift, float x, float y) {
                eventos << QStringLiteral("%1(%2,%3,%4,%5)")
                               .arg(QLatin1String(nome))
                               .arg(botao)
                               .arg(shift)
                               .arg(qRound(x))
                               .arg(qRound(y));
            };
        };
        auto simples = [this](const char* nome) {
            return [this, nome] { eventos << QLatin1String(nome); };
        };
        auto tecla = [this](const char* nome) {
            return [this, nome](int codigo, int shift) {
                eventos
                    << QStringLiteral("%1(%2,%3)").arg(QLatin1String(nome)).arg(codigo).arg(shift);
            };
        };
        QObject::connect(b, &CommandButton::MouseDown, &contexto, mouse("MouseDown"));
        QObject::connect(b, &CommandButton::MouseUp, &contexto, mouse("MouseUp"));
        // Only the button argument is logged, so the coordinates of a move, which vary with the
        // path, never change the expected lists.
        QObject::connect(b, &CommandButton::MouseMove, &contexto,
                         [this](int botao, int, float, float) {
                             eventos << QStringLiteral("MouseMove(%1)").arg(botao);
                         });
        QObject::connect(b, &CommandButton::Click, &contexto, simples("Click"));
        QObject::connect(b, &CommandButton::MouseIn, &contexto, simples("MouseIn"));
        QObject::connect(b, &CommandButton::MouseOver, &contexto, simples("MouseOver"));
        QObject::connect(b, &CommandButton::MouseOut, &contexto, simples("MouseOut"));
        QObject::connect(b, &CommandButton::LostFocus, &contexto, simples("LostFocus"));
        QObject::connect(b, &CommandButton::KeyDown, &contexto, tecla("KeyDown"));
        QObject::connect(b, &CommandButton::KeyUp, &contexto, tecla("KeyUp"));
        // The single argument is logged as a number, so Space gives "KeyPress(32)".
        QObject::connect(b, &CommandButton::KeyPress, &contexto, [this](int ascii) {
            eventos << QStringLiteral("KeyPress(%1)").arg(ascii);
        });
    }
    // std::exchange hands back the log and leaves it empty, so each check sees only the events
    // raised since the previous call.
    QStringList tirar() { return std::exchange(eventos, {}); }
};

// A window with three buttons in a row, shown and active.
class Janela : public ::testing::Test
{
protected:
    // The buttons are 79x51 at x = 10, 110 and 210, with 21 px between them. The window must be
    // exposed and active before focus and hover events reach the buttons. The parking point
    // (300,90) lies below and to the right of the third button, which ends at x 288 and y 60.
    void SetUp() override
    {
        janela.resize(320, 100);
        for (int i = 0; i < 3; ++i) {
            auto* b = new CommandButton(&janela);
            b->setObjectName(QStringLiteral("cmd%1").arg(i + 1));
            b->setGeometry(10 + 100 * i, 10, 79, 51);
            botoes[i] = b;
        }
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        // Start with the cursor away from every button.
        QTest::mouseMove(&janela, QPoint(300, 90));
        // Only the first button is logged. It is connected after the parking move, so that move
        // leaves nothing in the log.
        registro.ligar(botoes[0]);
    }

    // Reads the button's painted image in button-local coordinates; no screen grab is involved.
    static QColor pixel(CommandButton* b, int x, int y) { return b->superficie().pixelColor(x, y); }
    // The face is judged pressed by a single colour at (10,1), the row just under the top edge.
    static bool pressionado(CommandButton* b) { return pixel(b, 10, 1) == QColor(209, 204, 192); }

    // Sends the event synchronously, with the text and autorepeat flag chosen by the caller.
    void teclaCrua(QWidget* alvo, QEvent::Type tipo, int tecla, const QString& texto, bool repetida)
    {
        QKeyEvent e(tipo, tecla, Qt::NoModifier, texto, repetida);
        QApplication::sendEvent(alvo, &e);
    }

    // Members are destroyed in reverse order of declaration, so janela, declared after, goes
    // first.
    Registro registro; // outlives the window, whose buttons may still raise events
    QWidget janela;
    // The buttons are children of janela, which owns and deletes them.
    CommandButton* botoes[3] = {};
};

} // namespace

// Entering raises MouseIn, MouseOver and MouseMove(0) in that order. Moves inside raise only
// MouseMove, and moving onto another button raises MouseOut.
TEST_F(Janela, HoverInMovesAndOut)
{
    CommandButton* b = botoes[0];
    QTest::mouseMove(b, QPoint(20, 20));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseIn", "MouseOver", "MouseMove(0)"}));
    EXPECT_TRUE(b->emHover());
    EXPECT_EQ(pixel(b, 5, 1), QColor(255, 240, 207)); // hover border
    QTest::mouseMove(b, QPoint(30, 25));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseMove(0)"}));
    QTest::mouseMove(botoes[1], QPoint(20, 20));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseOut"}));
    EXPECT_FALSE(b->emHover());
    ASSERT_TRUE(b->hasFocus()); // the window gave the first button the focus
    // With the hover over, the border at (5,1) shows the focus colour, because b still holds the
    // focus.
    EXPECT_EQ(pixel(b, 5, 1), QColor(206, 231, 251));
    // A new stay raises MouseIn again.
    QTest::mouseMove(b, QPoint(20, 20));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseIn", "MouseOver", "MouseMove(0)"}));
}

TEST_F(Janela, HoverEndsWhenTheCursorLeavesTheWindow)
{
    CommandButton* b = botoes[0];
    QTest::mouseMove(b, QPoint(20, 20));
    registro.tirar();
    QSignalSpy fora(b, &CommandButton::MouseOut);
    // The cursor goes far outside the window. MouseOut may arrive later, so the check accepts a
    // signal already counted or waits up to 2 s for one.
    QCursor::setPos(janela.mapToGlobal(QPoint(2000, 2000)));
    EXPECT_TRUE(fora.count() == 1 || fora.wait(2000));
    EXPECT_FALSE(b->emHover());
}

// Enter and Leave events are sent straight to b, without moving the real cursor.
TEST_F(Janela, HoverComesWithTheEnterEventAndGoesWithTheLeaveEvent)
{
    CommandButton* b = botoes[0];
    const auto entrar = [&](QPointF onde) {
        QEnterEvent e(onde, onde, b->mapToGlobal(onde));
        QApplication::sendEvent(b, &e);
    };
    const auto sair = [&] {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(b, &e);
    };
    entrar(QPointF(20, 20));
    EXPECT_TRUE(b->emHover());
    EXPECT_EQ(pixel(b, 5, 1), QColor(255, 240, 207)); // hover border
    EXPECT_EQ(registro.tirar(), QStringList({"MouseIn", "MouseOver"}));
    sair();
    EXPECT_FALSE(b->emHover());
    EXPECT_EQ(registro.tirar(), QStringList({"MouseOut"}));
    // A second Leave with no stay in progress raises nothing.
    sair();
    EXPECT_TRUE(registro.tirar().isEmpty()); // no stay, nothing to end

    // The cut-off corner is no part of the button.
    entrar(QPointF(0, 0));
    EXPECT_FALSE(b->emHover());
    EXPECT_TRUE(registro.tirar().isEmpty());

    // Disabling ends a stay at once; a disabled button is never hovered.
    entrar(QPointF(20, 20));
    registro.tirar();
    b->setEnabled(false);
    EXPECT_FALSE(b->emHover());
    // b has the focus here, so disabling it also logs LostFocus. Only membership is checked
    // because the order of the two is not asserted.
    EXPECT_TRUE(registro.tirar().contains("MouseOut")); // beside the LostFocus
    entrar(QPointF(20, 20));
    EXPECT_FALSE(b->emHover());
    EXPECT_TRUE(registro.tirar().isEmpty());
}

// After the release, the next move raises MouseOver again but no MouseIn, since the cursor never
// left. The move made with the button held logs MouseMove(1), and Click comes right after MouseUp.
TEST_F(Janela, DragThenMoveRaisesMouseOverButNotMouseIn)
{
    CommandButton* b = botoes[0];
    QTest::mouseMove(b, QPoint(20, 20));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(b, QPoint(25, 22)); // with the left button held
    EXPECT_TRUE(pressionado(b));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(25, 22));
    QTest::mouseMove(b, QPoint(30, 24));
    EXPECT_EQ(
        registro.tirar(),
        QStringList({"MouseIn", "MouseOver", "MouseMove(0)", "MouseDown(1,0,20,20)", "MouseMove(1)",
                     "MouseUp(1,0,25,22)", "Click", "MouseOver", "MouseMove(0)"}));
}

// A right press with Shift logs button 2 and shift 1, and ultimoBotao() reports 2.
TEST_F(Janela, RightPressShowsNoPressedFaceAndRaisesNoClick)
{
    CommandButton* b = botoes[0];
    QTest::mousePress(b, Qt::RightButton, Qt::ShiftModifier, QPoint(15, 16));
    EXPECT_FALSE(pressionado(b));
    EXPECT_EQ(b->ultimoBotao(), 2);
    QTest::mouseRelease(b, Qt::RightButton, Qt::ShiftModifier, QPoint(15, 16));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseDown(2,1,15,16)", "MouseUp(2,1,15,16)"}));

    // Space after a right press clicks but shows no pressed face; the next Space does.
    b->setFocus();
    registro.tirar();
    // The Space that follows a right press still clicks but shows no pressed face; from the second
    // Space onwards the face shows as pressed.
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_FALSE(pressionado(b));
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_EQ(registro.tirar(),
              QStringList({"KeyDown(32,0)", "KeyPress(32)", "Click", "KeyUp(32,0)"}));
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_TRUE(pressionado(b));
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_FALSE(pressionado(b));
}

TEST_F(Janela, KeysBetweenPressAndReleaseCancelTheClick)
{
    CommandButton* b = botoes[0];
    b->setFocus();
    struct Caso
    {
        std::vector<std::pair<bool, Qt::Key>> passos; // press?, key
        int cliques;
    };
    // Only a press and release of the same Space, Return or Enter key, with no other key pressed
    // between them, gives one Click. Space followed by A, Space released as Return, and A alone
    // all give none.
    const Caso casos[] = {
        {{{true, Qt::Key_Space}, {false, Qt::Key_Space}}, 1},
        {{{true, Qt::Key_Return}, {false, Qt::Key_Return}}, 1},
        {{{true, Qt::Key_Enter}, {false, Qt::Key_Enter}}, 1},
        {{{true, Qt::Key_Space}, {true, Qt::Key_A}, {false, Qt::Key_Space}}, 0},
        {{{true, Qt::Key_Space}, {false, Qt::Key_Return}}, 0},
        {{{true, Qt::Key_A}, {false, Qt::Key_A}}, 0},
    };
    for (const Caso& c : casos) {
        QSignalSpy cliques(b, &CommandButton::Click);
        for (const auto& [pressiona, tecla] : c.passos)
            pressiona ? QTest::keyPress(b, tecla) : QTest::keyRelease(b, tecla);
        // The number of steps is printed so that a failing case can be told apart from the others.
        EXPECT_EQ(cliques.count(), c.cliques) << c.passos.size();
        QTest::keyRelease(b, Qt::Key_A); // leave no key as the last one down
    }
}

TEST_F(Janela, DoubleClickRaisesOneClick)
{
    CommandButton* b = botoes[0];
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(20, 20));
    // The double-click adds a second MouseDown and leaves the face pressed until the release. That
    // release raises MouseUp but no second Click.
    QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(pressionado(b));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(registro.tirar(), QStringList({"MouseDown(1,0,20,20)", "MouseUp(1,0,20,20)", "Click",
                                             "MouseDown(1,0,0,0)", "MouseUp(1,0,20,20)"}));
    EXPECT_FALSE(pressionado(b));
}

TEST_F(Janela, ReleaseOutsideRaisesNoClick)
{
    CommandButton* b = botoes[0];
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    // (200,20) lies past the button's 79 px width, and (78,50) is its bottom-right corner; a
    // release at either point gives no Click.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 20));
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(78, 50)); // a cut-off corner
    const QStringList eventos = registro.tirar();
    EXPECT_FALSE(eventos.contains(QStringLiteral("Click"))) << eventos.join(" ").toStdString();
}

TEST_F(Janela, ArrowsMoveTheFocusAndStillRaiseKeyDown)
{
    // codigo is the number KeyDown is expected to carry for the key. Every case starts from the
    // middle button.
    const struct
    {
        Qt::Key tecla;
        int de, para, codigo;
    } casos[] = {{Qt::Key_Right, 1, 2, 39},
                 {Qt::Key_Left, 1, 2, 37},
                 {Qt::Key_Down, 1, 0, 40},
                 {Qt::Key_Up, 1, 0, 38}};
    for (const auto& c : casos) {
        CommandButton* b = botoes[c.de];
        b->setFocus();
        ASSERT_TRUE(b->hasFocus());
        // A fresh log is attached to the source button, because the fixture's registro only
        // watches the first button.
        Registro r;
        r.ligar(b);
        QTest::keyPress(b, c.tecla);
        EXPECT_TRUE(botoes[c.para]->hasFocus()) << c.codigo;
        // LostFocus is logged before KeyDown, so the key is still reported by the source button
        // after the focus has already moved.
        EXPECT_EQ(r.tirar(),
                  QStringList({"LostFocus", QStringLiteral("KeyDown(%1,0)").arg(c.codigo)}));
        // The release goes to the button that now holds the focus.
        QTest::keyRelease(botoes[c.para], c.tecla);
    }
}

TEST_F(Janela, HeldSpaceRaisesOneClick)
{
    CommandButton* b = botoes[0];
    b->setFocus();
    QSignalSpy cliques(b, &CommandButton::Click);
    // One real press, five autorepeated release/press pairs, then a real release. The repeats
    // raise nothing at all: no Click and no extra KeyDown, KeyPress or KeyUp.
    teclaCrua(b, QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), false);
    for (int i = 0; i < 5; ++i) {
        teclaCrua(b, QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), true);
        teclaCrua(b, QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), true);
    }
    EXPECT_EQ(cliques.count(), 0);
    teclaCrua(b, QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), false);
    EXPECT_EQ(cliques.count(), 1);
    EXPECT_EQ(registro.tirar(),
              QStringList({"KeyDown(32,0)", "KeyPress(32)", "Click", "KeyUp(32,0)"}));
}

// Inside the Click handler, a nested mouse click and Space raise no further Click. Once the
// handler has returned, Return clicks again and the count reaches 2.
TEST_F(Janela, ClickIsNotRaisedAgainWhileTheHostHandlesIt)
{
    CommandButton* b = botoes[0];
    b->setFocus();
    int cliques = 0;
    QObject::connect(b, &CommandButton::Click, [&] {
        ++cliques;
        // The host's handler lets more input in before it returns.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(b, Qt::Key_Space);
    });
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(cliques, 1);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(cliques, 2);
}

TEST_F(Janela, AccessKeyClicks)
{
    CommandButton* b = botoes[0];
    b->setCaption(QStringLiteral("&Salvar"));
    // The right press sets ultimoBotao() to 2, so the later check shows that the access key resets
    // it to 1.
    QTest::mousePress(b, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(20, 20));
    registro.tirar();
    // "&Salvar" marks S, so the Alt+S shortcut event raises one Click and nothing else.
    QShortcutEvent atalho(QKeySequence(QStringLiteral("Alt+S")), false);
    QApplication::sendEvent(b, &atalho);
    EXPECT_EQ(registro.tirar(), QStringList({"Click"}));
    EXPECT_EQ(b->ultimoBotao(), 1);
}

TEST_F(Janela, FocusAfterALeftPressShowsThePressedFace)
{
    CommandButton* b = botoes[0];
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    botoes[1]->setFocus();
    EXPECT_FALSE(pressionado(b));
    // A left click followed by focus arriving by Tab shows the pressed face. Focusing another
    // button first clears that face.
    b->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(pressionado(b));
    b->setCaption(QStringLiteral("x")); // any normal repaint ends it
    EXPECT_FALSE(pressionado(b));
    EXPECT_EQ(pixel(b, 5, 1), QColor(206, 231, 251)); // the focus border
}

TEST_F(Janela, PictureClicksCountAsButtonClicks)
{
    CommandButton* b = botoes[0];
    QPixmap p(16, 16);
    p.fill(Qt::red);
    b->setPicture(p);
    // Both points come from areaFigura(). dentro is rounded to whole pixels, so the expected
    // MouseDown coordinates are computed from the same two values rather than written as
    // constants.
    const QPoint dentro = b->areaFigura().topLeft().toPoint() + QPoint(5, 6);
    const QPointF origem = b->areaFigura().topLeft();
    QTest::mouseClick(b, Qt::LeftButton, {}, dentro);
    const QStringList eventos = registro.tirar();
    ASSERT_EQ(eventos.size(), 3);
    EXPECT_EQ(eventos.at(0), QStringLiteral("MouseDown(1,0,%1,%2)")
                                 .arg(qRound(dentro.x() - origem.x()))
                                 .arg(qRound(dentro.y() - origem.y())));
    EXPECT_TRUE(eventos.at(1).startsWith(QStringLiteral("MouseUp(1,0,")));
    EXPECT_EQ(eventos.at(2), QStringLiteral("Click"));
}

// After the resize, the surface and mask follow the 120x40 size and the frame's bottom row is at y
// 39. The picture sits at (120-16)/2 + 1.2 = 53.2 across and (40-16)/2 + 0.5 = 12.5 down.
TEST_F(Janela, ResizeMovesBoxRegionAndPicture)
{
    CommandButton* b = botoes[0];
    QPixmap p(16, 16);
    p.fill(Qt::red);
    b->setPicture(p);
    b->resize(120, 40);
    EXPECT_EQ(b->superficie().size(), QSize(120, 40));
    EXPECT_EQ(b->mask(), QRegion(Clavet::ButtonRenderer::regiaoJanela(QSize(120, 40))));
    EXPECT_EQ(pixel(b, 10, 39), QColor(0, 60, 116)); // the frame's bottom row
    EXPECT_NEAR(b->areaFigura().left(), (120 - 16) / 2.0 + 0.5 + 0.7, 1e-4);
    EXPECT_NEAR(b->areaFigura().top(), (40 - 16) / 2.0 + 0.5, 1e-4);
}

// Disabling takes the focus away and changes the top row to the disabled colour. After that,
// presses raise no MouseDown.
TEST_F(Janela, DisablingShowsTheDisabledFace)
{
    CommandButton* b = botoes[0];
    b->setFocus();
    b->setEnabled(false);
    EXPECT_EQ(pixel(b, 10, 0), QColor(201, 199, 186));
    EXPECT_FALSE(b->hasFocus());
    QSignalSpy baixo(b, &CommandButton::MouseDown);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(baixo.count(), 0);
}
