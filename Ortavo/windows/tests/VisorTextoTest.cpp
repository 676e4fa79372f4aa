/*
 * Checks the VisorTexto widget in its two modes: the viewer and the typing box. It renders the
 * widget with grab() and counts pixel colours, sends key, input-method, drop and context-menu
 * events while a QSignalSpy watches KeyPress, and queries the accessibility interfaces Qt builds
 * for it. Each test builds its own widget, sets the text with setTexto and moves the typed
 * boundary with setDigitados. It then checks what is drawn, scrolled, emitted or reported. Only
 * the helpers contar and enviarTecla are shared between tests.
 */
#include <Ortavo/windows/VisorTexto.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using Ortavo::VisorTexto;

namespace {

// Counts the pixels of one colour family: strongly red or strongly blue.
struct Cores
{
    // Pixels with red above 180 and green and blue below 90. The viewer's tests expect this colour
    // for the part not yet typed.
    int vermelhos = 0;
    // Pixels with blue above 180 and red and green below 90. The viewer's tests expect this colour
    // for the typed part.
    int azuis = 0;
    // Pixels with all three channels below 90. The typing box's text is detected this way, since
    // it draws neither red nor blue.
    int escuros = 0;
};

// A null area means the whole image. The bounds are inclusive, because right() and bottom() are
// the last column and row, so QRect(0, 0, 10, 10) visits exactly 100 pixels.
Cores contar(const QImage& imagem, QRect area = QRect())
{
    if (area.isNull())
        area = imagem.rect();
    Cores c;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = imagem.pixelColor(x, y);
            // The tests are checked in order and exclude each other. A pixel of 200, 50, 50 counts
            // only as red, and one with 120 in any channel counts as nothing, so anti-aliased
            // edges and a light background are left out of all three counts.
            if (p.red() > 180 && p.green() < 90 && p.blue() < 90)
                ++c.vermelhos;
            else if (p.blue() > 180 && p.red() < 90 && p.green() < 90)
                ++c.azuis;
            else if (p.red() < 90 && p.green() < 90 && p.blue() < 90)
                ++c.escuros;
        }
    return c;
}

// Delivers the key press synchronously with sendEvent, so the widget gets it without focus or a
// shown window. The text argument is what the widget sees as the typed characters.
void enviarTecla(QWidget* w, int tecla, const QString& texto,
                 Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, tecla, mod, texto);
    QApplication::sendEvent(w, &e);
}

TEST(VisorTexto, ViewerShowsTypedPartBlueAndTheRestRed)
{
    VisorTexto v(VisorTexto::Modo::Visualizador);
    v.resize(400, 120);
    v.setTexto(QStringLiteral("asdfg asdfg gfdsa gfdsa"));
    const Cores antes = contar(v.grab().toImage());
    EXPECT_GT(antes.vermelhos, 50);
    EXPECT_EQ(antes.azuis, 0);

    // 11 characters cover exactly "asdfg asdfg" (5 + 1 + 5), leaving " gfdsa gfdsa" red, so both
    // colours must be present.
    v.setDigitados(11);
    const Cores meio = contar(v.grab().toImage());
    EXPECT_GT(meio.azuis, 30);
    EXPECT_GT(meio.vermelhos, 30);

    // With the boundary at the full length no red pixel may remain.
    v.setDigitados(int(v.texto().size()));
    const Cores fim = contar(v.grab().toImage());
    EXPECT_EQ(fim.vermelhos, 0);
    EXPECT_GT(fim.azuis, 50);
}

TEST(VisorTexto, TypingBoxShowsOnlyTheTypedPart)
{
    VisorTexto v(VisorTexto::Modo::Digitacao);
    v.resize(400, 80);
    v.setTexto(QStringLiteral("linha um\nlinha dois"));
    // With nothing typed the typing box draws no dark pixels, because it shows only the typed
    // part, not the whole text.
    EXPECT_EQ(contar(v.grab().toImage()).escuros, 0);
    // 11 reaches across the line break: "linha um" is 8 characters, the newline is the 9th and
    // "li" makes 11.
    v.setDigitados(11);
    EXPECT_EQ(v.textoDigitado(), QStringLiteral("linha um\nli"));
    EXPECT_GT(contar(v.grab().toImage()).escuros, 20);
    EXPECT_EQ(contar(v.grab().toImage()).vermelhos, 0);
}

// setDigitados clamps to the range 0 to the text length: 10 on "abc" gives 3 and -1 gives 0. A new
// text puts the boundary back to 0 even when it has the same length as the old one.
TEST(VisorTexto, BoundaryStaysInsideTheText)
{
    VisorTexto v(VisorTexto::Modo::Visualizador);
    v.setTexto(QStringLiteral("abc"));
    v.setDigitados(10);
    EXPECT_EQ(v.digitados(), 3);
    v.setDigitados(-1);
    EXPECT_EQ(v.digitados(), 0);
    v.setDigitados(2);
    v.setTexto(QStringLiteral("xyz"));
    EXPECT_EQ(v.digitados(), 0);
}

TEST(VisorTexto, LongTextScrollsToFollowTheBoundary)
{
    VisorTexto v(VisorTexto::Modo::Visualizador);
    v.resize(300, 80);
    QStringList linhas;
    for (int i = 0; i < 50; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    v.setTexto(linhas.join(QLatin1Char('\n')));
    EXPECT_EQ(v.verticalScrollBar()->value(), 0);
    // Moves the boundary one character at a time, as typing does. With 50 lines in an 80-pixel
    // widget the range must be nonzero, and the view must end at its bottom.
    for (int i = 1; i <= v.texto().size(); ++i)
        v.setDigitados(i);
    EXPECT_EQ(v.verticalScrollBar()->value(), v.verticalScrollBar()->maximum());
    EXPECT_GT(v.verticalScrollBar()->maximum(), 0);
}

TEST(VisorTexto, TypingBoxScrollsNoFurtherThanTheTypedPart)
{
    VisorTexto v(VisorTexto::Modo::Digitacao);
    v.resize(300, 80);
    // Shown, so isVisible on the scroll bar reflects whether the bar is actually displayed.
    v.show();
    QStringList linhas;
    for (int i = 0; i < 50; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    v.setTexto(linhas.join(QLatin1Char('\n')));
    EXPECT_EQ(v.verticalScrollBar()->maximum(), 0); // nothing typed, nothing to scroll to
    EXPECT_FALSE(v.verticalScrollBar()->isVisible());

    // indexOf gives the offset of "linha 10", so typing up to it leaves the caret at the start of
    // that line.
    const int ateLinha10 = int(v.texto().indexOf(QStringLiteral("linha 10")));
    for (int i = 1; i <= ateLinha10; ++i)
        v.setDigitados(i);
    const int maximo = v.verticalScrollBar()->maximum();
    EXPECT_GT(maximo, 0);
    EXPECT_EQ(v.verticalScrollBar()->value(), maximo); // the caret's line is in view
    for (int i = ateLinha10 + 1; i <= v.texto().size(); ++i)
        v.setDigitados(i);
    // Typing the rest grows the scroll range, because the box's content is only the typed part,
    // and the caret's line stays in view.
    EXPECT_GT(v.verticalScrollBar()->maximum(), maximo);
    EXPECT_EQ(v.verticalScrollBar()->value(), v.verticalScrollBar()->maximum());
}

TEST(VisorTexto, KeysWithTextAreKeystrokesOthersAreNot)
{
    // One key per case: the key code, the text Qt attaches and the modifiers, with the string
    // KeyPress must carry.
    const struct
    {
        const char* caso;
        int tecla;
        const char* texto;
        Qt::KeyboardModifiers mod;
        const char* digitado; // null: no keystroke
    } casos[] = {
        {"letter", Qt::Key_A, "a", Qt::NoModifier, "a"},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, nullptr},
        {"capital", Qt::Key_A, "A", Qt::ShiftModifier, "A"},
        {"arrow", Qt::Key_Left, "", Qt::NoModifier, nullptr},
        {"dead key alone", Qt::Key_Dead_Acute, "", Qt::NoModifier, nullptr},
        {"Esc is the window's", Qt::Key_Escape, "\x1b", Qt::NoModifier, nullptr},
        {"composed by the layout", Qt::Key_Eacute, "é", Qt::NoModifier, "é"},
        {"Enter with text", Qt::Key_Return, "\r", Qt::NoModifier, "\r"},
        {"Enter as X11 gives it", Qt::Key_Return, "", Qt::NoModifier, "\r"},
        {"keypad Enter", Qt::Key_Enter, "", Qt::KeypadModifier, "\r"},
        {"Shift+Enter", Qt::Key_Return, "", Qt::ShiftModifier, "\r"},
        {"Alt+Enter", Qt::Key_Return, "", Qt::AltModifier, nullptr},
        {"Alt+letter", Qt::Key_X, "x", Qt::AltModifier, nullptr},
        {"Ctrl+letter", Qt::Key_B, "\x02", Qt::ControlModifier, nullptr},
        {"Meta+letter", Qt::Key_A, "a", Qt::MetaModifier, nullptr},
        {"AltGr as Ctrl+Alt", Qt::Key_Q, "/", Qt::ControlModifier | Qt::AltModifier, "/"},
        {"AltGr on X11", Qt::Key_Question, "?", Qt::GroupSwitchModifier, "?"},
        {"keypad digit", Qt::Key_1, "1", Qt::KeypadModifier, "1"},
    };
    // A fresh widget and spy per case, so one case's emission is never counted in another. Per the
    // table, text alone or with Shift is emitted as is, and Return or keypad Enter is emitted as
    // "\r" even with empty text or Shift, but not with Alt. Alt, Ctrl or Meta alone suppress the
    // key, while Ctrl and Alt together, as AltGr arrives on some platforms, pass the text through.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VisorTexto v(VisorTexto::Modo::Digitacao);
        v.setTexto(QStringLiteral("abc"));
        // The spy records each KeyPress emission with its arguments; argument 0 is the keystroke
        // as a string.
        QSignalSpy spy(&v, &VisorTexto::KeyPress);
        enviarTecla(&v, c.tecla, QString::fromUtf8(c.texto), c.mod);
        if (!c.digitado) {
            EXPECT_EQ(spy.count(), 0);
        } else {
            // ASSERT rather than EXPECT, because at(0) is read next and needs the one recorded
            // emission.
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromUtf8(c.digitado));
        }
    }
}

TEST(VisorTexto, InputMethodTextIsAKeystroke)
{
    VisorTexto v(VisorTexto::Modo::Digitacao);
    // The widget must opt in to input methods, otherwise Qt sends it no preedit or commit events
    // at all.
    EXPECT_TRUE(v.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(v.inputMethodQuery(Qt::ImEnabled).toBool());
    QSignalSpy spy(&v, &VisorTexto::KeyPress);

    // A preedit string, such as a dead key waiting for its letter, is not yet a keystroke.
    QInputMethodEvent preedicao(QStringLiteral("´"), {});
    QApplication::sendEvent(&v, &preedicao);
    EXPECT_EQ(spy.count(), 0);

    // Only the commit string counts, and it is emitted once as a whole.
    QInputMethodEvent confirmacao;
    confirmacao.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&v, &confirmacao);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("é"));
}

TEST(VisorTexto, PasteDropAndContextMenuAreRefused)
{
    VisorTexto v(VisorTexto::Modo::Digitacao);
    v.setTexto(QStringLiteral("abc"));
    QSignalSpy spy(&v, &VisorTexto::KeyPress);
    QApplication::clipboard()->setText(QStringLiteral("abc"));

    // Neither common paste shortcut, Ctrl+V or Shift+Insert, may turn clipboard text into
    // keystrokes.
    enviarTecla(&v, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    enviarTecla(&v, Qt::Key_Insert, QString(), Qt::ShiftModifier);
    EXPECT_EQ(spy.count(), 0);

    EXPECT_FALSE(v.acceptDrops());
    EXPECT_FALSE(v.viewport()->acceptDrops());
    QMimeData dados;
    dados.setText(QStringLiteral("abc"));
    // The drop is sent directly to the viewport, so it arrives even though drops are off, and it
    // must still be left unaccepted.
    QDropEvent solta(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v.viewport(), &solta);
    EXPECT_FALSE(solta.isAccepted());

    EXPECT_EQ(v.contextMenuPolicy(), Qt::NoContextMenu);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(v.viewport(), &menu);
    EXPECT_EQ(spy.count(), 0);
    // The boundary is still 0, so none of these routes typed anything.
    EXPECT_EQ(v.digitados(), 0);
}

TEST(VisorTexto, ViewerTakesNoKeys)
{
    VisorTexto v(VisorTexto::Modo::Visualizador);
    // NoFocus keeps the viewer out of the Tab order. A key sent to it directly is still ignored.
    EXPECT_EQ(v.focusPolicy(), Qt::NoFocus);
    QSignalSpy spy(&v, &VisorTexto::KeyPress);
    enviarTecla(&v, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(VisorTexto, ScreenReadersSeeRoleAndText)
{
    VisorTexto visor(VisorTexto::Modo::Visualizador);
    VisorTexto caixa(VisorTexto::Modo::Digitacao);
    visor.setAccessibleName(QStringLiteral("Texto do exercício"));
    visor.setTexto(QStringLiteral("casa"));
    caixa.setTexto(QStringLiteral("casa"));
    // Two characters of "casa" are typed. The typing box reports only them as its value, while the
    // viewer reports the whole text.
    caixa.setDigitados(2);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&visor);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::StaticText);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Texto do exercício"));
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("casa"));
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&caixa);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::EditableText);
    EXPECT_EQ(b->text(QAccessible::Value), QStringLiteral("ca"));
}

// What a screen reader reads through the text interface: the content, the boundary as the
// caret, the typed part before it and the colour runs on either side.
TEST(VisorTexto, TextInterfaceGivesTextCaretAndTypedPart)
{
    const struct
    {
        VisorTexto::Modo modo;
        QString conteudo;
        QString corPendente; // the run after the caret; empty when there is none
    } casos[] = {
        {VisorTexto::Modo::Visualizador, QStringLiteral("casa\nbela"),
         QStringLiteral("color:rgb(255,0,0);")},
        {VisorTexto::Modo::Digitacao, QStringLiteral("cas"), QString()},
    };
    // Both modes get the same text and boundary 3. The viewer exposes all of "casa\nbela", while
    // the typing box exposes only "cas".
    for (const auto& caso : casos) {
        SCOPED_TRACE(int(caso.modo));
        VisorTexto v(caso.modo);
        v.setTexto(QStringLiteral("casa\nbela"));
        v.setDigitados(3);

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&v);
        ASSERT_NE(a, nullptr);
        QAccessibleTextInterface* t = a->textInterface();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->characterCount(), caso.conteudo.size());
        EXPECT_EQ(t->text(0, t->characterCount()), caso.conteudo);
        // Offsets out of range are clamped rather than refused, so -4 to 100 yields the whole
        // content.
        EXPECT_EQ(t->text(-4, 100), caso.conteudo);
        EXPECT_EQ(t->cursorPosition(), 3);
        EXPECT_EQ(t->text(0, t->cursorPosition()), QStringLiteral("cas"));
        EXPECT_EQ(t->selectionCount(), 0);

        // Preset to -9 so the call must overwrite both.
        int inicio = -9, fim = -9;
        // Offset 1 lies in the typed run, which starts at 0 and ends before 3.
        const QString digitada = t->attributes(1, &inicio, &fim);
        EXPECT_EQ(inicio, 0);
        EXPECT_EQ(fim, 3);
        EXPECT_TRUE(digitada.startsWith(QStringLiteral("color:rgb("))) << digitada.toStdString();
        if (caso.modo == VisorTexto::Modo::Visualizador) {
            EXPECT_EQ(digitada, QStringLiteral("color:rgb(0,0,255);"));
        }
        // Offset 3 is the first character after the caret. The viewer reports the red run up to
        // the end, while the typing box has no text there and reports an empty style with start
        // -1.
        const QString pendente = t->attributes(3, &inicio, &fim);
        if (caso.corPendente.isEmpty()) {
            EXPECT_TRUE(pendente.isEmpty());
            EXPECT_EQ(inicio, -1);
        } else {
            EXPECT_EQ(pendente, caso.corPendente);
            EXPECT_EQ(inicio, 3);
            EXPECT_EQ(fim, caso.conteudo.size());
        }
    }

    // Readers move by word and by line over the same text.
    VisorTexto v(VisorTexto::Modo::Visualizador);
    v.setTexto(QStringLiteral("uma casa\nbela"));
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(&v)->textInterface();
    int inicio = 0, fim = 0;
    // In "uma casa\nbela", offset 5 is inside "casa", which starts at 4. Offset 10 is the "e" of
    // "bela", on the line that begins at 9.
    EXPECT_EQ(t->textAtOffset(5, QAccessible::WordBoundary, &inicio, &fim), QStringLiteral("casa"));
    EXPECT_EQ(inicio, 4);
    EXPECT_EQ(t->textAtOffset(10, QAccessible::LineBoundary, &inicio, &fim),
              QStringLiteral("bela"));
}

TEST(VisorTexto, TextInterfaceMapsCharactersToTheScreenAndBack)
{
    VisorTexto v(VisorTexto::Modo::Visualizador);
    v.resize(240, 160);
    v.setTexto(QStringLiteral("abc def\nghi"));
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(&v)->textInterface();
    // The widget's rectangle in global coordinates, because characterRect and offsetAtPoint work
    // in screen coordinates.
    const QRect tela(v.mapToGlobal(QPoint(0, 0)), v.size());
    QRect anterior;
    // Offsets 0, 1 and 4 are on "abc def"; 8 and 10 are on "ghi", after the newline at 7. Each
    // rectangle's centre must map back to its own offset.
    for (int i : {0, 1, 4, 8, 10}) {
        SCOPED_TRACE(i);
        const QRect r = t->characterRect(i);
        ASSERT_FALSE(r.isEmpty());
        EXPECT_TRUE(tela.contains(r));
        EXPECT_EQ(t->offsetAtPoint(r.center()), i);
        if (i == 8) { // the next line starts below the first
            EXPECT_GE(r.top(), anterior.bottom());
        }
        anterior = r;
    }
    // Offset 11 equals the text length, past the last character, so it has no rectangle. A point
    // with no character under it gives -1.
    EXPECT_TRUE(t->characterRect(11).isNull());
    EXPECT_EQ(t->offsetAtPoint(tela.bottomRight()), -1);
}

TEST(VisorTexto, CueFlashesTheBackground)
{
    VisorTexto v(VisorTexto::Modo::Digitacao);
    v.resize(200, 60);
    EXPECT_FALSE(v.sinalizando());
    v.sinalizar();
    EXPECT_TRUE(v.sinalizando());
    // Sampled at the viewport's centre right after sinalizar, while the flash tints the background
    // reddish.
    const QColor fundo = v.grab().toImage().pixelColor(v.viewport()->geometry().center());
    EXPECT_GT(fundo.red(), fundo.blue() + 30);
    // The flash is timed by a child QTimer named "sinal". Waiting up to 2 seconds for its timeout
    // shows that the flash ends by itself.
    auto* relogio = v.findChild<QTimer*>(QStringLiteral("sinal"));
    ASSERT_NE(relogio, nullptr);
    QSignalSpy fim(relogio, &QTimer::timeout);
    ASSERT_TRUE(fim.wait(2000));
    EXPECT_FALSE(v.sinalizando());
}

} // namespace
