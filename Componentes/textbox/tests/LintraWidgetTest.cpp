/*
 * Exercises the Lintra text control as a Qt widget through GoogleTest and QTest. It covers
 * construction defaults, minimum height, late-bound properties and methods, the switch between the
 * single-line and multi-line inner boxes, and how Enabled and Font follow QWidget calls and the
 * parent. It also covers key and mouse events, formatting on focus changes, input limits,
 * property-bag persistence and rendered pixels. Tests that need focus or typed keys build a Janela
 * so the control sits between two line edits in an active window. Keys go straight to the inner
 * box from caixaAtiva(), and the control's signals are gathered into counters or string lists and
 * compared with exact expected sequences.
 */
#include <Lintra/Lintra.h>
#include <Lintra/LintraCore.h>

#include <Com/ErroCom.h>
#include <Testes/TestSupport.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using Controle = Lintra::Lintra;

namespace {

// Builds a QString from a UTF-8 literal, used for row labels and texts with accented characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A window with a field before and after the control, shown and active.
struct Janela
{
    // Owns the three fields below, so it is declared first: members initialise in declaration
    // order, and each field's initialiser passes &w as parent. The fields are destroyed with it.
    QWidget w;
    // Siblings take focus in creation order, so the chain runs antes, caixa, depois, and leaving
    // caixa forward lands on depois.
    QLineEdit* antes = new QLineEdit(&w);
    Controle* caixa = new Controle(&w);
    QLineEdit* depois = new QLineEdit(&w);

    Janela()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(antes);
        l->addWidget(caixa);
        l->addWidget(depois);
        w.show();
        w.activateWindow();
        // Without an active window, setFocus and simulated keys would not reach the control, and
        // every focus check would fail.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        caixa->setFocus();
    }
    // The active inner box changes with MultiLine, so it is fetched on each call rather than
    // stored.
    QWidget* box() const { return caixa->caixaAtiva(); }
};

} // namespace

TEST(LintraWidget, NewControlLooksLikeAPlainBox)
{
    Controle l;
    // The control holds both inner editors at all times; only one is visible and active.
    auto* main = l.findChild<QLineEdit*>("txtMain");
    auto* multi = l.findChild<QPlainTextEdit*>("txtMulti");
    ASSERT_TRUE(main && multi);
    EXPECT_EQ(l.caixaAtiva(), main);
    EXPECT_FALSE(main->isHidden());
    EXPECT_TRUE(multi->isHidden());
    EXPECT_TRUE(main->hasFrame());
    EXPECT_TRUE(main->styleSheet().isEmpty());
    EXPECT_EQ(main->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(main->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(l.MaxLength(), 50);
    EXPECT_EQ(l.DecimalPoint(), ",");
    EXPECT_EQ(l.Version(), "1.0.44");
    EXPECT_EQ(l.property("Version").toString(), "1.0.44");
}

// 285 twips at 15 twips per pixel is 19 pixels, the floor checked below.
TEST(LintraWidget, NeverLowerThan285Twips)
{
    QWidget pai;
    Controle l(&pai);
    pai.show();
    // 200 / 15 in integer arithmetic asks for 13 pixels, under the 19-pixel floor, so the control
    // grows to 19.
    l.resize(100, 200 / 15);
    EXPECT_EQ(l.height(), 19);
    EXPECT_EQ(l.caixaAtiva()->geometry(), QRect(0, 0, 100, 19));
    l.resize(140, 40);
    // Above the floor the requested size is kept, and the inner box fills the control from its
    // origin.
    EXPECT_EQ(l.caixaAtiva()->geometry(), QRect(0, 0, 140, 40));
}

// Reaches the control only through the meta-object, by property and method name, as a host without
// the C++ header would.
TEST(LintraWidget, LateBindingByName)
{
    Controle l;
    EXPECT_TRUE(l.setProperty("Format", QVariant::fromValue(Lintra::Lntr_Format_Currency)));
    EXPECT_TRUE(l.setProperty("Text", "1234,5"));
    // Under the Currency format, "1234,5" reads back with symbol, thousands dot and two decimals,
    // while GetValue still returns the plain number.
    EXPECT_EQ(l.property("Text").toString(), "R$ 1.234,50");
    double valor = 0;
    ASSERT_TRUE(QMetaObject::invokeMethod(&l, "GetValue", Q_RETURN_ARG(double, valor)));
    EXPECT_DOUBLE_EQ(valor, 1234.5);
    QString chaves;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&l, "CAMPO_NUMERICO_POSITIVO", Q_RETURN_ARG(QString, chaves)));
    EXPECT_EQ(chaves, "1234567890.,");
}

// Every setting is made before the switch, so the asserts show the multi-line box takes them over,
// and switching back restores them to the single-line box.
TEST(LintraWidget, MultiLineSwitchKeepsTextAndSettings)
{
    QWidget pai;
    Controle l(&pai);
    l.resize(200, 60);
    pai.show();
    const QFont fonte(QStringLiteral("DejaVu Serif"), 13, QFont::Bold);
    l.setFormat(Lintra::Lntr_Format_Float_Numbers);
    l.setText("1234,5");
    // The colour values hold red in the low byte: 0x0000FF gives red and 0x00FFFF gives red plus
    // green, that is yellow.
    l.setForeColor(0x0000FF); // red
    l.setBackColor(0x00FFFF); // yellow
    l.setLocked(true);
    l.setFont(fonte);
    l.setPasswordChar("*");
    l.setMaxLength(12);
    // Alignament 1 shows up below as right alignment on the single-line box.
    l.setAlignament(1);
    l.setAppearance(Lintra::e_Flat);
    l.setEnabled(false);

    l.setMultiLine(true);
    auto* multi = qobject_cast<QPlainTextEdit*>(l.caixaAtiva());
    ASSERT_TRUE(multi);
    EXPECT_TRUE(multi->isVisible());
    EXPECT_FALSE(l.findChild<QLineEdit*>("txtMain")->isVisible());
    EXPECT_EQ(multi->geometry(), QRect(0, 0, 200, 60));
    // Float_Numbers formats without a currency symbol, so the moved text is "1.234,50".
    EXPECT_EQ(multi->toPlainText(), "1.234,50");
    EXPECT_TRUE(multi->isReadOnly());
    EXPECT_FALSE(multi->isEnabled());
    EXPECT_EQ(multi->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(multi->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(multi->font().family(), fonte.family());
    // The Flat appearance shows on the multi-line box as a plain box frame.
    EXPECT_EQ(multi->frameShape(), QFrame::Box);
    EXPECT_EQ(l.PasswordChar(), "*");
    EXPECT_EQ(l.MaxLength(), 12);
    EXPECT_EQ(l.Alignament(), 1);
    EXPECT_EQ(l.Appearance(), Lintra::e_Flat);

    l.setMultiLine(false);
    auto* main = qobject_cast<QLineEdit*>(l.caixaAtiva());
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->text(), "1.234,50");
    EXPECT_TRUE(main->isReadOnly());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(main->echoMode(), QLineEdit::Password);
    EXPECT_EQ(main->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(main->font().family(), fonte.family());
    EXPECT_TRUE(main->font().bold());
    EXPECT_EQ(main->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(l.isEnabled()); // Enabled is the control's own state, which the boxes inherit
}

// The control is created on the heap with a parent so that parent-driven changes reach it like any
// child widget.
TEST(LintraWidget, EnabledFollowsQWidgetAndTheParent)
{
    QWidget pai;
    auto* l = new Controle(&pai);
    QStringList nomes;
    QObject::connect(l, &Controle::propriedadeAlterada, [&](const QString& n) { nomes << n; });
    // Each change is also told to the container.
    const auto emPasso = [&](bool esperado) {
        EXPECT_EQ(l->Enabled(), esperado);
        EXPECT_EQ(l->nucleo().Enabled(), esperado);
        EXPECT_EQ(l->isEnabled(), esperado);
        EXPECT_EQ(l->caixaAtiva()->isEnabled(), esperado);
        EXPECT_TRUE(nomes.contains("Enabled"));
        nomes.clear();
    };

    pai.setEnabled(false);
    // Disabling the parent produces exactly one Enabled notification, not one per inner box or per
    // event.
    EXPECT_EQ(nomes, QStringList{"Enabled"}); // once
    emPasso(false);
    pai.setEnabled(true);
    emPasso(true);

    // Through a QWidget pointer, a connection to QWidget's slot and the property by name.
    QWidget* comoWidget = l;
    comoWidget->setEnabled(false);
    emPasso(false);
    QCheckBox chave;
    chave.setChecked(false);
    QObject::connect(&chave, &QCheckBox::toggled, l, &QWidget::setEnabled);
    chave.setChecked(true);
    emPasso(true);
    ASSERT_TRUE(l->setProperty("Enabled", false));
    emPasso(false);

    // The other box takes the state over and gives it back: nothing stays disabled.
    l->setMultiLine(true);
    // The box that becomes active inherits the disabled state, and enabling the control afterwards
    // reaches it.
    emPasso(false);
    comoWidget->setEnabled(true);
    emPasso(true);
    l->setMultiLine(false);
    emPasso(true);
}

TEST(LintraWidget, EnabledAndFontFromTheBagReachTheWidget)
{
    Controle a;
    const QFont fonte(QStringLiteral("DejaVu Serif"), 15, QFont::Bold);
    // The static_cast selects QWidget's own setFont and setEnabled, bypassing any same-named
    // member the control declares, so the test checks that plain widget calls are captured into
    // the bag.
    static_cast<QWidget&>(a).setFont(fonte);
    static_cast<QWidget&>(a).setEnabled(false);
    Com::PropertyBag bag;
    a.WriteProperties(bag);

    QWidget pai;
    auto* b = new Controle(&pai);
    b->ReadProperties(bag);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->font().family(), fonte.family());
    // Font() is the control's stored property and font() is QWidget's, and both carry the font
    // read from the bag.
    EXPECT_EQ(b->Font().pointSize(), 15);
    // A widget call undoes what was read, and the core sees it.
    b->setEnabled(true);
    EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(b->caixaAtiva()->isEnabled());
    // The container's font no longer reaches a control that has its own.
    pai.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    EXPECT_EQ(b->Font().family(), fonte.family());
}

TEST(LintraWidget, FontFollowsQWidgetAndTheParent)
{
    QWidget pai;
    auto* l = new Controle(&pai);
    QStringList nomes;
    QObject::connect(l, &Controle::propriedadeAlterada, [&](const QString& n) { nomes << n; });

    // A control without a font of its own follows its container, and that is no setting.
    const QFont doPai(QStringLiteral("DejaVu Sans Mono"), 11);
    pai.setFont(doPai);
    EXPECT_EQ(l->Font().family(), doPai.family());
    EXPECT_EQ(l->caixaAtiva()->font().family(), doPai.family());
    Com::PropertyBag semFonte;
    l->WriteProperties(semFonte);
    // An inherited font is not written, so a control restored from this bag would keep following
    // its container.
    EXPECT_FALSE(semFonte.contem(QStringLiteral("Font")));

    const QFont propria(QStringLiteral("DejaVu Serif"), 14, QFont::Bold);
    QWidget* comoWidget = l;
    comoWidget->setFont(propria);
    // Once set through QWidget, the property getter and the widget font agree.
    EXPECT_EQ(l->Font(), l->font());
    EXPECT_EQ(l->Font().family(), propria.family());
    EXPECT_EQ(l->nucleo().Font().pointSize(), 14);
    EXPECT_EQ(l->caixaAtiva()->font().family(), propria.family());
    EXPECT_TRUE(nomes.contains("Font"));
    l->setMultiLine(true);
    EXPECT_EQ(l->caixaAtiva()->font().family(), propria.family());
    Com::PropertyBag comFonte;
    l->WriteProperties(comFonte);
    EXPECT_EQ(comFonte.ReadProperty(QStringLiteral("Font")).value<QFont>().family(),
              propria.family());
}

TEST(LintraWidget, EnterMovesToTheNextField)
{
    Janela j;
    ASSERT_EQ(QApplication::focusWidget(), j.box());
    QTest::keyClicks(j.box(), "ab");
    QTest::keyClick(j.box(), Qt::Key_Return);
    // Enter with no EnterPress handler moves focus on, and the typed text stays.
    EXPECT_EQ(QApplication::focusWidget(), j.depois);
    EXPECT_EQ(j.caixa->Text(), "ab");
}

TEST(LintraWidget, EnterStaysWhenTheHostSaysSoOrWithCtrl)
{
    Janela j;
    int enterPress = 0;
    // Clearing the flag through the pointer tells the control to keep focus after Enter.
    QObject::connect(j.caixa, &Controle::EnterPress, [&](bool* bSendTab) {
        ++enterPress;
        *bSendTab = false;
    });
    QTest::keyClick(j.box(), Qt::Key_Return);
    EXPECT_EQ(enterPress, 1);
    EXPECT_EQ(QApplication::focusWidget(), j.box());
    // Ctrl+Enter neither raises EnterPress nor moves focus.
    QTest::keyClick(j.box(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(enterPress, 1);
    EXPECT_EQ(QApplication::focusWidget(), j.box());
}

TEST(LintraWidget, EnterNeverReachesTheMultiLineBox)
{
    Janela j;
    j.caixa->setMultiLine(true);
    j.caixa->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), j.box());
    int keyPress = 0;
    QObject::connect(j.caixa, &Controle::KeyPress, [&](int*) { ++keyPress; });
    QTest::keyClicks(j.box(), "ab");
    QTest::keyClick(j.box(), Qt::Key_Return);
    // Only "a" and "b" count; Return raises no KeyPress and adds no newline, yet focus still moves
    // on.
    EXPECT_EQ(keyPress, 2);
    EXPECT_EQ(j.caixa->Text(), "ab");
    EXPECT_EQ(QApplication::focusWidget(), j.depois);
}

TEST(LintraWidget, FocusShowsRawTextAndLeavingMasksIt)
{
    Janela j;
    j.caixa->setFormat(Lintra::Lntr_Format_Currency);
    int changes = 0;
    QObject::connect(j.caixa, &Controle::Change, [&] { ++changes; });
    // Each of the six typed characters raises one Change.
    QTest::keyClicks(j.box(), "1234.5"); // Numeric is off: "." is typed as is
    EXPECT_EQ(changes, 6);
    QTest::keyClick(j.box(), Qt::Key_Backspace);
    QTest::keyClick(j.box(), Qt::Key_Backspace);
    QTest::keyClicks(j.box(), ",5");
    // While focused the box shows the raw text, with the comma typed by hand.
    EXPECT_EQ(j.caixa->Text(), "1234,5");
    j.depois->setFocus();
    EXPECT_EQ(j.caixa->Text(), "R$ 1.234,50");
    j.caixa->setFocus();
    EXPECT_EQ(j.caixa->Text(), "1234,5");
    auto* main = qobject_cast<QLineEdit*>(j.box());
    EXPECT_EQ(main->selectedText(), "1234,5");
    // 6 typed characters, 2 backspaces and 2 more characters give 10; the raw-to-masked swaps on
    // leaving and returning add nothing.
    EXPECT_EQ(changes, 10); // the swaps raise none
}

TEST(LintraWidget, StateRegistrationIsCheckedAsTyped)
{
    const struct
    {
        const char* digitado;
        const char* uf;
        bool valido;
    } casos[] = {
        {"P-01100424.3/002", "SP", true}, // São Paulo rural producer
        {"p-01100524.0/002", "SP", true},
        {"P-01100424.4/002", "SP", false},
        {"P645098352111", "SP", false}, // a producer number has 0 after the P
        {"110.042.490.114", "SP", true},
        {"110.042.490.115", "SP", false},
        {"99.999.99-3", "RJ", true},
        {"P99.999.99-3", "RJ", true}, // other states read the digits only
        {"P-01100424.3/002", "RJ", false},
    };
    // A fresh window per case keeps earlier text and format from carrying into the next case.
    for (const auto& c : casos) {
        Janela j;
        j.caixa->setFormat(Lintra::Lntr_Format_IE);
        QTest::keyClicks(j.box(), c.digitado);
        j.depois->setFocus();
        // Leaving the box keeps the typed text as it was, separators included; only ValidaCampo
        // judges it, with the state given.
        EXPECT_EQ(j.caixa->Text(), c.digitado);
        EXPECT_EQ(j.caixa->ValidaCampo({QString::fromLatin1(c.uf)}), c.valido)
            << c.uf << " " << c.digitado;
    }
}

TEST(LintraWidget, TypingOverTheBoundShowsTheBound)
{
    Janela j;
    j.caixa->setNumeric(true);
    j.caixa->setMaxValue(100);
    QStringList eventos;
    // Each Change entry records the text at that moment, so the order of Change and
    // MaxValueOverFlow is checked too.
    QObject::connect(j.caixa, &Controle::Change, [&] { eventos << "Change:" + j.caixa->Text(); });
    QObject::connect(j.caixa, &Controle::MaxValueOverFlow, [&](double m, double* v, bool* c) {
        eventos << QStringLiteral("Max:%1,%2,%3").arg(m).arg(*v).arg(*c);
    });
    QTest::keyClicks(j.box(), "15a0");
    // "a" is refused in a numeric box and raises no Change. 150 passes the bound of 100, so
    // MaxValueOverFlow reports bound 100, value 150 and flag true (printed as 1), and no further
    // Change follows.
    EXPECT_EQ(eventos, (QStringList{"Change:1", "Change:15", "Change:150", "Max:100,150,1"}));
    // After the overflow the text shows the bound.
    EXPECT_EQ(j.caixa->Text(), "100");
}

TEST(LintraWidget, CaseRuleRewritesWhileTypingAndKeepsTheCaret)
{
    Janela j;
    j.caixa->setAllUpperCase(true);
    QTest::keyClicks(j.box(), "ac");
    QTest::keyClick(j.box(), Qt::Key_Left);
    QTest::keyClicks(j.box(), "b'");
    // The Left key puts the caret between "A" and "C", so "b" and the apostrophe go there: "b"
    // becomes "B" and the apostrophe is stored as a backtick.
    EXPECT_EQ(j.caixa->Text(), "AB`C");
    // The caret stays after the two inserted characters, at 3, not at the end.
    EXPECT_EQ(j.caixa->SelStart(), 3);
}

TEST(LintraWidget, NumericBoxRefusesClipboardKeysAndTypesTheSeparator)
{
    Janela j;
    j.caixa->setNumeric(true);
    QGuiApplication::clipboard()->setText("999");
    QTest::keyClicks(j.box(), "12");
    QTest::keyClick(j.box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(j.box(), Qt::Key_Period);
    QTest::keyClicks(j.box(), "5.6");
    QTest::keyClick(j.box(), Qt::Key_Home);
    QTest::keyClick(j.box(), Qt::Key_Minus);
    // Ctrl+V inserts nothing; Period types the comma separator; the second "." is refused because
    // a separator already exists; Home then Minus puts the sign in front: "12" + "," + "5" + "6"
    // gives "-12,56".
    EXPECT_EQ(j.caixa->Text(), "-12,56");
}

TEST(LintraWidget, MaxLengthLimitsTypingAndPastingOnly)
{
    Janela j;
    j.caixa->setMaxLength(5);
    QTest::keyClicks(j.box(), "abcdefg");
    // Typing stops at five characters: "fg" are dropped.
    EXPECT_EQ(j.caixa->Text(), "abcde");
    QTest::keyClick(j.box(), Qt::Key_Backspace);
    QTest::keyClick(j.box(), Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText("XYZW");
    QTest::keyClick(j.box(), Qt::Key_V, Qt::ControlModifier);
    // After two backspaces "abc" leaves room for two, so only "XY" of the pasted "XYZW" goes in.
    EXPECT_EQ(j.caixa->Text(), "abcXY");
    // A written text is never cut, and the substitution of a key respects the limit too.
    j.caixa->setText("a text far longer than five");
    EXPECT_EQ(j.caixa->Text(), "a text far longer than five");
    QTest::keyClick(j.box(), Qt::Key_Apostrophe);
    EXPECT_EQ(j.caixa->Text(), "a text far longer than five");

    j.caixa->setMultiLine(true);
    j.caixa->setFocus();
    // The multi-line box has its own text, so it is emptied before the same limit is checked
    // there.
    j.caixa->setText("");
    QTest::keyClicks(j.box(), "abcdefg");
    EXPECT_EQ(j.caixa->Text(), "abcde");
    j.caixa->setText("ab");
    QTest::keyClick(j.box(), Qt::Key_End);
    QTest::keyClick(j.box(), Qt::Key_V, Qt::ControlModifier);
    // "ab" plus the first three pasted characters fills the five.
    EXPECT_EQ(j.caixa->Text(), "abXYZ");
}

TEST(LintraWidget, KeyAndMouseEventsReachTheHost)
{
    Janela j;
    QStringList eventos;
    QObject::connect(j.caixa, &Controle::KeyDown, [&](short* k, short* s) {
        eventos << QStringLiteral("Down:%1,%2").arg(*k).arg(*s);
    });
    QObject::connect(j.caixa, &Controle::KeyUp, [&](short* k, short* s) {
        eventos << QStringLiteral("Up:%1,%2").arg(*k).arg(*s);
    });
    QObject::connect(j.caixa, &Controle::KeyPress,
                     [&](int* k) { eventos << QStringLiteral("Press:%1").arg(*k); });
    QObject::connect(j.caixa, &Controle::MouseDown, [&](short* b, short*, float* x, float*) {
        eventos << QStringLiteral("MouseDown:%1,%2").arg(*b).arg(*x);
    });
    QObject::connect(j.caixa, &Controle::Click, [&] { eventos << "Click"; });
    QObject::connect(j.caixa, &Controle::DblClick, [&] { eventos << "DblClick"; });
    // Shift+A reports key 65 with Shift mask 1 on down and up, and KeyPress reports 65.
    QTest::keyClick(j.box(), 'A', Qt::ShiftModifier);
    QTest::keyClick(j.box(), Qt::Key_F2);
    QTest::mouseClick(j.box(), Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseDClick(j.box(), Qt::LeftButton, {}, QPoint(4, 5));
    eventos.removeAll("Down:16,1"); // the Shift key itself
    eventos.removeAll("Up:16,0");
    // F2 is key 113 with no shift. MouseDown gives button 1 and x = 60, which is the 4-pixel click
    // at 15 twips per pixel.
    EXPECT_EQ(eventos.mid(0, 7), (QStringList{"Down:65,1", "Press:65", "Up:65,1", "Down:113,0",
                                              "Up:113,0", "MouseDown:1,60", "Click"}));
    EXPECT_TRUE(eventos.contains("DblClick"));

    // A symbol's key code is its key's, never one an arrow shares ('(' is 40 in Latin-1).
    eventos.clear();
    // The fourth argument gives the event the '(' text. KeyDown and KeyUp report 57, the code of
    // the key it shares with '9', while KeyPress carries the character code 40.
    QTest::keyClick(j.box(), Qt::Key_ParenLeft, Qt::ShiftModifier, '(');
    eventos.removeAll("Down:16,1");
    eventos.removeAll("Up:16,0");
    EXPECT_EQ(eventos, (QStringList{"Down:57,1", "Press:40", "Up:57,1"}));
    EXPECT_TRUE(j.caixa->Text().endsWith(QLatin1Char('(')));
    j.caixa->setText("A");

    eventos.clear();
    // With events off none of the host signals are raised, but typing still edits the text.
    j.caixa->setRaiseEvents(false);
    QTest::keyClick(j.box(), Qt::Key_End);
    QTest::keyClick(j.box(), 'b');
    QTest::mouseClick(j.box(), Qt::LeftButton, {}, QPoint(4, 5));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(j.caixa->Text(), "Ab");
}

TEST(LintraWidget, PropertyChangesAreNotified)
{
    Controle l;
    QStringList nomes;
    QObject::connect(&l, &Controle::propriedadeAlterada, [&](const QString& n) { nomes << n; });
    l.setText("x");
    l.setMaxValue(3);
    l.setKeys("x");
    // setMaxValue raises no notification; Text and Keys do, in call order.
    EXPECT_EQ(nomes, (QStringList{"Text", "Keys"}));
}

TEST(LintraWidget, BagRoundTripThroughTheWidget)
{
    Controle a;
    a.setFormat(Lintra::Lntr_Format_CPF);
    a.setText("12345678901");
    a.setMultiLine(true);
    a.setForeColor(0x00FF00);
    Com::PropertyBag bag;
    a.WriteProperties(bag);
    Controle b;
    b.ReadProperties(bag);
    // The CPF format masks the eleven digits when read back.
    EXPECT_EQ(b.Text(), "123.456.789-01");
    EXPECT_TRUE(b.MultiLine());
    // The restored MultiLine makes the multi-line box active, and it holds the masked text.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(b.caixaAtiva())->toPlainText(), "123.456.789-01");
    EXPECT_EQ(b.ForeColor(), 0x00FF00u);
}

// Bounds that conflict, a maximum of -5 with negatives refused, are reached through typing without
// any exception escaping into the event loop.
TEST(LintraWidget, ErrorsStayOutOfTheEventLoop)
{
    // A bound the negative check refuses, reached by typing, ends quietly.
    Janela j;
    j.caixa->setNumeric(true);
    j.caixa->setNegativeNumbers(false);
    j.caixa->setMaxValue(-5);
    QTest::keyClicks(j.box(), "12");
    EXPECT_EQ(j.caixa->Text(), "12");
    // The same conflict reached through setText does throw, directly to the caller.
    EXPECT_THROW(j.caixa->setText("-1"), Com::ErroCom);
}

TEST(LintraWidget, GrabsOfSomeFormats)
{
    QWidget janela;
    janela.setWindowTitle("Lintra");
    auto* f = new QFormLayout(&janela);
    // Adds one control per form row, lets the lambda configure it, and returns it so some rows can
    // be grabbed later.
    auto linha = [&](const char* rotulo, auto preparar) {
        auto* l = new Controle(&janela);
        preparar(*l);
        f->addRow(u(rotulo), l);
        return l;
    };
    linha("Nenhum", [](Controle& l) { l.setText(u("Texto livre, ação")); });
    auto* numero = linha("Número", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_Float_Numbers);
        l.setAlignament(1);
        l.setText("1234567,891");
    });
    linha("Moeda", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_Currency);
        l.setAlignament(1);
        l.setText("-1234,5");
    });
    linha("Porcentagem", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_Percent);
        l.setText("0,125");
    });
    linha("Data longa", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_LongDate);
        l.setText("05/03/2004");
    });
    linha("CPF", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_CPF);
        l.setText("123456789");
    });
    linha("CNPJ plano", [](Controle& l) {
        l.setFormat(Lintra::Lntr_Format_CNPJ);
        l.setAppearance(Lintra::e_Flat);
        l.setText("12345678901234");
    });
    linha("Senha", [](Controle& l) {
        l.setPasswordChar("*");
        l.setText("segredo");
    });
    auto* cores = linha("Cores", [](Controle& l) {
        l.setForeColor(0xFFFFFF);
        l.setBackColor(0x800000);
        l.setAlignament(2);
        l.setText("centro");
    });
    auto* desabilitado = linha("Desabilitado", [](Controle& l) {
        l.setText("cinza");
        l.setEnabled(false);
    });
    auto* multi = linha("Várias linhas", [](Controle& l) {
        l.setMultiLine(true);
        l.setText(u("Primeira linha\nsegunda linha, bem mais comprida que a largura da caixa"));
    });
    multi->setMinimumHeight(60);
    // The height of 10 is less than the layout needs, so the window grows to fit.
    janela.resize(360, 10);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QImage imagem = janela.grab().toImage();
    // Eleven rows, each at least the 19-pixel floor, need at least 209 pixels.
    EXPECT_GE(imagem.height(), 11 * 19);

    // Each box in its own grab, in thirds across inside its frame.
    auto grab = [](Controle* l) {
        return l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto terco = [](const QImage& im, int i) {
        // Drops a 3-pixel margin on every side and splits the rest into thirds. For width 300 the
        // inner width is 294, each third is 98 wide, and third 2 starts at x = 199.
        return QRect(3 + i * (im.width() - 6) / 3, 3, (im.width() - 6) / 3, im.height() - 6);
    };
    // Counts pixels whose grey value is above 200, that is light pixels.
    auto claros = [](const QImage& im, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(im.pixel(x, y)) > 200;
        return n;
    };

    // A right-aligned number leaves the left of its box empty.
    const QImage imNumero = grab(numero);
    EXPECT_EQ(Teste::pixelsEscuros(imNumero, terco(imNumero, 0)), 0);
    EXPECT_GT(Teste::pixelsEscuros(imNumero, terco(imNumero, 2)), 20);

    // White text centred on the navy back colour.
    const QImage imCores = grab(cores);
    // x = 6 falls inside the frame but left of the centred text. 0x800000 puts 0x80 in the blue
    // byte, giving navy.
    EXPECT_EQ(imCores.pixelColor(6, imCores.height() / 2), QColor(0, 0, 128));
    // Centred white text leaves the outer thirds with no light pixels.
    EXPECT_EQ(claros(imCores, terco(imCores, 0)), 0);
    EXPECT_GT(claros(imCores, terco(imCores, 1)), 20);
    EXPECT_EQ(claros(imCores, terco(imCores, 2)), 0);

    // A disabled box draws its text, greyed.
    const QImage imDesabilitado = grab(desabilitado);
    const QRect inteira = imDesabilitado.rect().adjusted(3, 3, -3, -3);
    // The greyed text is light enough to leave no dark pixels, yet not every pixel is light, so
    // text was drawn.
    EXPECT_EQ(Teste::pixelsEscuros(imDesabilitado, inteira), 0);
    EXPECT_LT(claros(imDesabilitado, inteira), inteira.width() * inteira.height());

    // Three lines of text reach the lower part of the multi-line box.
    const QImage imMulti = grab(multi);
    const int h = imMulti.height();
    // The long second line wraps, so dark pixels appear in both the top and bottom thirds of the
    // box.
    EXPECT_GT(Teste::pixelsEscuros(imMulti, QRect(3, 3, imMulti.width() - 6, h / 3 - 3)), 20);
    EXPECT_GT(Teste::pixelsEscuros(imMulti, QRect(3, 2 * h / 3, imMulti.width() - 6, h / 3 - 3)),
              20);
}
