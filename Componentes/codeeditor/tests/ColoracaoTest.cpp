// The whole-text colouring (Refresh, Text put) shows exactly what the coloured RTF shows when it
// is read into a document, and the box then behaves as before: typing, undo, TextRTF, painting.
#include <Cromel/ConversorRTF.h>
#include <Cromel/EscritorRTF.h>
#include <Cromel/LeitorRTF.h>
#include <Cromel/ctlCromel.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace {

using Cromel::ConversorRTF;
using Cromel::ctlCromel;

// Every run of characters with one appearance: "text|colour or -|b or n|size|family".
std::string aparencia(const QTextDocument& doc)
{
    // Builds one string per document: a pilcrow for each paragraph break and a bracketed
    // "colour|weight|size|family" key wherever the appearance changes, so two documents compare
    // equal only if they show the same text with the same look.
    QString r;
    QString anterior;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Every block after the first is preceded by a pilcrow, so a lost or extra line break
        // changes the string.
        if (b != doc.begin())
            r += QStringLiteral("¶");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            const QStringList fam = c.fontFamilies().toStringList();
            // A run with no foreground brush of its own gets "-" rather than a colour name, so an
            // inherited colour is told apart from an explicit black; weight only counts as bold or
            // not.
            const QString formato =
                QStringLiteral("%1|%2|%3|%4")
                    .arg(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name()
                                                                     : QStringLiteral("-"),
                         c.fontWeight() >= QFont::Bold ? QStringLiteral("b") : QStringLiteral("n"))
                    .arg(c.fontPointSize())
                    .arg(fam.isEmpty() ? QString() : fam.first());
            // anterior is not reset between blocks, so a format that carries on past a line break
            // is written once, not again at the start of the next line.
            if (formato != anterior)
                r += QStringLiteral("[") + formato + QStringLiteral("]");
            anterior = formato;
            r += f.text();
        }
    }
    return r.toStdString();
}

// The document the coloured RTF gives when it is read, as setting TextRTF would show it.
struct PelaRtf
{
    PelaRtf(const ctlCromel& c, const QString& texto)
    {
        // The reference document gets the box's default font, so runs that name no size or family
        // fall back to the same font in both.
        doc.setDefaultFont(c.rtbCodeMain()->document()->defaultFont());
        QTextCursor cur(&doc);
        // Parses the control's coloured RTF with LeitorRTF::ler and inserts the result at the
        // start of the empty document.
        Cromel::LeitorRTF::inserir(cur, Cromel::LeitorRTF::ler(c.conversor().ConvertToRTF(texto)));
    }
    QTextDocument doc;
};

void esperarIgualARtf(ctlCromel& c, const QString& texto)
{
    // setText colours the whole text. ASSERT stops before the TextRTF check when the shown
    // document already differs, and prints the input so the failing text can be seen.
    c.setText(texto);
    const PelaRtf ref(c, texto);
    ASSERT_EQ(aparencia(*c.rtbCodeMain()->document()), aparencia(ref.doc))
        << ::testing::PrintToString(texto.toStdString());
    // Writing the reference document back with EscritorRTF must give the same string as the
    // control's TextRTF.
    EXPECT_EQ(c.TextRTF(), Cromel::EscritorRTF::escrever(ref.doc));
}

struct Caso
{
    const char* texto;
    // A null list leaves the control's own list in place, so only cases that name one call the
    // setters.
    const char* reservadas = nullptr; // the host's list, when not the default
    const char* funcoes = nullptr;
};

// Lets gtest print a case as its input text.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.texto;
}

class IgualARtf : public ::testing::TestWithParam<Caso>
{
};

TEST_P(IgualARtf, MostraOQueARtfMostra)
{
    ctlCromel c;
    if (GetParam().reservadas)
        c.setReservedWords(QString::fromUtf8(GetParam().reservadas));
    if (GetParam().funcoes)
        c.setFunctionsConst(QString::fromUtf8(GetParam().funcoes));
    esperarIgualARtf(c, QString::fromUtf8(GetParam().texto));
}

// The cases cover a comment after code, Rem as a whole word versus remark, quotes left open across
// lines, RTF braces and backslashes, tabs, accented and dotted capital letters, each kind of line
// break, and host lists with extra blanks and backslashes.
const Caso casos[] = {
    {"dim x, y ' nota \"q\"\r\nmsgbox(\"it's\") rem x\r\nREM\r\nremark = rem(1)"},
    {"If(x) Then instrrev \"a\" & b Else End If"},
    {"s = \"aberta\r\n\"x\" y\"z\r\n\"Rem\" 'a'b\r\n'\"c\""},
    {"a{b}\\c \\{ \\\\ } { \\dim dim\\"},
    {"x\t=\tDim\t'c\r\n\tRem\tc"},
    {"ação = çdim Dim é İf if"},
    {"a\rb\nc\r\n\n\r\r\n", nullptr, nullptr},
    {"\r\n", nullptr, nullptr},
    {"  Dim   x  ", nullptr, nullptr},
    {"a = b + c", " a  b ", " c "},
    {"foo FOO fOo bar a\\b A\\B", " Foo foo BAR a\\\\b ", " bar "},
    {"don't x''y \"\" \"'\" ''", nullptr, nullptr},
    {"#@!~|<>?:;.%*-+[]/&", nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Tabela, IgualARtf, ::testing::ValuesIn(casos));

TEST(Coloracao, TextosAoAcasoMostramOQueARtfMostra)
{
    // Pieces that meet every branch of the conversion, in any order.
    const QStringList pecas = {
        QStringLiteral("Dim"),  QStringLiteral("dim"),  QStringLiteral("MsgBox"),
        QStringLiteral("rem"),  QStringLiteral("Remx"), QStringLiteral("x"),
        QStringLiteral("ação"), QStringLiteral(" "),    QStringLiteral("  "),
        QStringLiteral("'"),    QStringLiteral("\""),   QStringLiteral("("),
        QStringLiteral("="),    QStringLiteral("{"),    QStringLiteral("}"),
        QStringLiteral("\\"),   QStringLiteral("\t"),   QStringLiteral("\r\n"),
        QStringLiteral("\n"),   QStringLiteral("\r"),   QStringLiteral(","),
        QStringLiteral("If"),   QStringLiteral("Len"),  QStringLiteral("1"),
        QString(QChar(0)),
    };
    // A fixed seed gives the same 300 texts on every run, so a failure can be reproduced.
    std::mt19937 acaso(2026);
    ctlCromel c;
    for (int i = 0; i < 300; ++i) {
        QString texto;
        // Each text joins between 1 and 24 pieces.
        const int n = 1 + int(acaso() % 24);
        for (int j = 0; j < n; ++j)
            texto += pecas[qsizetype(acaso() % pecas.size())];
        esperarIgualARtf(c, texto);
        // An ASSERT inside the helper only leaves the helper, so the loop checks for a fatal
        // failure itself and stops at the first mismatch.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(Coloracao, FonteENomesQueSoARtfLevaIgual)
{
    // A font name the RTF header cannot carry plainly, and colours out of the byte range.
    for (const char* nome : {"DejaVu Sans Mono", "Fonte;Estranha", "A{b}"}) {
        ctlCromel c;
        QFont f(QString::fromUtf8(nome));
        f.setPointSizeF(10.5);
        c.putFont(f);
        // Bit 24 of this colour lies outside the byte range; the high bit of the comment colour is
        // dropped by ColorToRTF, leaving red 5.
        c.setReservedWords_Color(0x01FF0000);
        c.setComment_Text_Color(0x80000005);
        esperarIgualARtf(c, QStringLiteral("Dim x ' c\r\n\"q\" Len"));
    }
}

TEST(Coloracao, MaisDe32768LinhasComoARtfMostra)
{
    // One comment line followed by 32768 lines of "Dim x" gives 32769 lines in all.
    QString texto = QStringLiteral("' a");
    for (int i = 0; i < 32768; ++i)
        texto += QStringLiteral("\nDim x");
    ctlCromel c;
    c.setText(texto);
    const PelaRtf ref(c, texto);
    // Above 32768 lines the RTF carries no paragraph marks, so the box shows one block and no
    // reserved-word colouring.
    EXPECT_EQ(c.rtbCodeMain()->document()->blockCount(), 1);
    EXPECT_EQ(c.TextRTF(), Cromel::EscritorRTF::escrever(ref.doc));
}

// Pixels close to a colour in the painted box.
int pixelsDaCor(const QImage& img, QColor cor)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Counts a pixel when its red, green and blue differences add up to under 40, which
            // lets anti-aliased glyph edges count.
            if (qAbs(p.red() - cor.red()) + qAbs(p.green() - cor.green()) +
                    qAbs(p.blue() - cor.blue()) <
                40)
                ++n;
        }
    return n;
}

struct Pintura : ::testing::Test
{
    Pintura()
    {
        // A large monospaced font in a shown widget of fixed size makes each coloured word cover
        // enough pixels to count.
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSizeF(14);
        c.putFont(f);
        c.resize(500, 200);
        c.show();
    }
    QImage pintar() { return c.grab().toImage(); }
    ctlCromel c;
};

TEST_F(Pintura, CoresAparecemNaCaixaDepoisDoRefresh)
{
    c.setText(QStringLiteral("Dim xxx ' nota\r\nMsgBox \"texto\""));
    QImage img = pintar();
    // These are the default colours of the RTF colour table: blue 200 for reserved words, green
    // 150 for comments, 128,0,64 for functions, 0,128,128 for quoted text.
    EXPECT_GT(pixelsDaCor(img, QColor(0, 0, 200)), 5);   // reserved word
    EXPECT_GT(pixelsDaCor(img, QColor(0, 150, 0)), 5);   // comment
    EXPECT_GT(pixelsDaCor(img, QColor(128, 0, 64)), 5);  // function
    EXPECT_GT(pixelsDaCor(img, QColor(0, 128, 128)), 5); // quoted text

    // New colours show after the next Refresh, in place of the old ones.
    c.setReservedWords_Color(0x0000FF);
    // The colour's low byte is red, so 0x0000FF paints red 255; it only appears once Refresh
    // recolours the text.
    c.Refresh();
    img = pintar();
    EXPECT_GT(pixelsDaCor(img, QColor(255, 0, 0)), 5);
    EXPECT_EQ(pixelsDaCor(img, QColor(0, 0, 200)), 0);
}

TEST_F(Pintura, TextoSemCorFicaPreto)
{
    c.setText(QStringLiteral("xxxx yyyy"));
    const QImage img = pintar();
    // The normal colour defaults to black, and plain identifiers must take none of the syntax
    // colours.
    EXPECT_GT(pixelsDaCor(img, QColor(0, 0, 0)), 5);
    EXPECT_EQ(pixelsDaCor(img, QColor(0, 0, 200)), 0);
    EXPECT_EQ(pixelsDaCor(img, QColor(0, 150, 0)), 0);
}

TEST(Coloracao, DigitarDepoisDoRefreshRecoloreSoALinhaEDesfaz)
{
    ctlCromel c;
    c.resize(300, 200);
    c.show();
    c.rtbCodeMain()->setFocus();
    const QString texto = QStringLiteral("Dim a ' um\r\nx = \"b\"\r\nLen c");
    c.setText(texto);
    // The whole colouring leaves nothing to undo.
    EXPECT_FALSE(c.rtbCodeMain()->document()->isUndoAvailable());
    const std::string antes = aparencia(*c.rtbCodeMain()->document());

    // Positions count a line break as one character: "Dim a ' um" (10) plus its break (1) plus "x
    // = \"b\"" (7) gives 18. Five typed characters then give 23.
    c.setSelStart(18); // the end of the second line
    QTest::keyClicks(c.rtbCodeMain(), QStringLiteral(" then"));
    // The typed "then" is shown as "Then", the spelling in the reserved-word list.
    EXPECT_EQ(c.Text(), QStringLiteral("Dim a ' um\r\nx = \"b\" Then\r\nLen c"));
    EXPECT_EQ(c.SelStart(), 23);
    const PelaRtf depois(c, c.Text());
    EXPECT_EQ(aparencia(*c.rtbCodeMain()->document()), aparencia(depois.doc));

    // Each keystroke is one undo step with its colours; back to the state of the Refresh.
    for (int i = 0; i < 5 && c.rtbCodeMain()->document()->isUndoAvailable(); ++i)
        c.rtbCodeMain()->undo();
    EXPECT_EQ(c.Text(), texto);
    EXPECT_EQ(aparencia(*c.rtbCodeMain()->document()), antes);
    EXPECT_FALSE(c.rtbCodeMain()->document()->isUndoAvailable());
}

TEST(Coloracao, RefreshGuardaCaretESelecao)
{
    ctlCromel c;
    c.setText(QStringLiteral("dim x\r\nif y"));
    // The break counts as one: start 2 with length 5 covers "m x", the break and "I"; Text gives
    // the break as CR LF, and setText has already spelled "if" as "If".
    c.setSelStart(2);
    c.setSelLength(5);
    c.Refresh();
    EXPECT_EQ(c.SelStart(), 2);
    EXPECT_EQ(c.SelLength(), 5);
    EXPECT_EQ(c.SelText(), QStringLiteral("m x\r\nI"));
}

} // namespace
