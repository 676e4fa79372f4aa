// The editor control: colouring while typing, puts, persistence, events.
#include <Cromel/ConversorRTF.h>
#include <Cromel/ctlCromel.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Cromel::ConversorRTF;
using Cromel::ctlCromel;

// Colour (or "-") and weight of the character at a position.
std::string formatoEm(const ctlCromel& c, int pos)
{
    QTextCursor cur(c.rtbCodeMain()->document());
    cur.setPosition(pos + 1);
    const QTextCharFormat f = cur.charFormat();
    const QString cor = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                    : QStringLiteral("-");
    return (cor + (f.fontWeight() >= QFont::Bold ? QStringLiteral(" b") : QStringLiteral(" n")))
        .toStdString();
}

struct Editor : ::testing::Test
{
    Editor()
    {
        c.resize(300, 200);
        c.show();
        c.rtbCodeMain()->setFocus();
    }
    void digitar(const char* t) { QTest::keyClicks(c.rtbCodeMain(), QString::fromUtf8(t)); }
    ctlCromel c;
};

TEST_F(Editor, NovoControleVazioEPadroes)
{
    EXPECT_EQ(c.Text(), QString());
    EXPECT_EQ(c.ReservedWords(), ConversorRTF::ReservedWordsPadrao);
    EXPECT_EQ(c.FunctionsConst(), ConversorRTF::FunctionsConstPadrao);
    EXPECT_EQ(c.ReservedWords_Color(), 0xC80000u);
    EXPECT_EQ(c.Comment_Text_Color(), 0x9600u);
    EXPECT_EQ(c.Font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(c.Error(), nullptr);
    EXPECT_EQ(c.Variables(), nullptr);
    EXPECT_GT(c.RightMargin(), 0);
}

TEST_F(Editor, DigitarDimXColoreERecaseia)
{
    digitar("dim x");
    EXPECT_EQ(c.Text(), QStringLiteral("Dim x"));
    EXPECT_EQ(formatoEm(c, 0), "#0000c8 b");
    EXPECT_EQ(formatoEm(c, 2), "#0000c8 b");
    EXPECT_EQ(formatoEm(c, 4), "- n");
    EXPECT_EQ(c.SelStart(), 5);
    EXPECT_EQ(c.SelLength(), 0);
}

TEST_F(Editor, ComentarioECitacaoAoDigitar)
{
    digitar("msgbox \"a'b\" ' fim");
    EXPECT_EQ(c.Text(), QStringLiteral("MsgBox \"a'b\" ' fim"));
    EXPECT_EQ(formatoEm(c, 0), "#800040 n");
    EXPECT_EQ(formatoEm(c, 9), "#008080 n");
    EXPECT_EQ(formatoEm(c, 16), "#009600 n");
}

TEST_F(Editor, CaretNoMeioDaLinhaFicaOndeEstava)
{
    digitar("dim x");
    c.setSelStart(1);
    digitar("i");
    EXPECT_EQ(c.Text(), QStringLiteral("Diim x"));
    EXPECT_EQ(c.SelStart(), 2);
    EXPECT_EQ(formatoEm(c, 0), "- n");
    QTest::keyClick(c.rtbCodeMain(), Qt::Key_Backspace);
    EXPECT_EQ(c.Text(), QStringLiteral("Dim x"));
    EXPECT_EQ(formatoEm(c, 0), "#0000c8 b");
    EXPECT_EQ(c.SelStart(), 1);
}

TEST_F(Editor, DesfazerLevaOTeclaEASuaCor)
{
    digitar("di");
    digitar("m");
    EXPECT_EQ(c.Text(), QStringLiteral("Dim"));
    c.rtbCodeMain()->undo();
    // One undo takes back the keystroke with its re-casing; no step of colour alone.
    EXPECT_EQ(c.Text(), QStringLiteral("di"));
    c.rtbCodeMain()->redo();
    EXPECT_EQ(c.Text(), QStringLiteral("Dim"));
    EXPECT_EQ(formatoEm(c, 0), "#0000c8 b");
}

TEST_F(Editor, SoAsLinhasEditadasSaoRecoloridas)
{
    c.setText(QStringLiteral("foo\r\n"));
    c.setSelStart(4);
    digitar("x");
    c.setReservedWords(QStringLiteral(" foo bar "));
    digitar(" bar");
    EXPECT_EQ(formatoEm(c, 0), "- n"); // line 0 not edited: not recoloured yet
    EXPECT_EQ(formatoEm(c, 6), "#0000c8 b");
    c.Refresh();
    EXPECT_EQ(formatoEm(c, 0), "#0000c8 b");
}

TEST_F(Editor, CorNovaSoNoRefreshOuNoText)
{
    c.setReservedWords_Color(0x0000FF);
    digitar("if");
    EXPECT_EQ(formatoEm(c, 0), "#0000c8 b"); // the colours of the last Refresh
    c.Refresh();
    EXPECT_EQ(formatoEm(c, 0), "#ff0000 b");
    c.setReservedWords_Color(0x00FF00);
    c.setText(QStringLiteral("if"));
    EXPECT_EQ(formatoEm(c, 0), "#00ff00 b");
}

TEST_F(Editor, TextRecoloreTextRtfNao)
{
    c.setText(QStringLiteral("dim a\nrem b"));
    EXPECT_EQ(c.Text(), QStringLiteral("Dim a\r\nrem b"));
    EXPECT_EQ(formatoEm(c, 6), "#009600 n");
    c.setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Courier;}}dim \\b x\\b0\\par y}"));
    EXPECT_EQ(c.Text(), QStringLiteral("dim x\r\ny"));
    EXPECT_EQ(formatoEm(c, 0), "- n");
    EXPECT_EQ(formatoEm(c, 4), "- b");
}

TEST_F(Editor, TextoVazioNaoEConvertido)
{
    c.setText(QString());
    EXPECT_TRUE(c.rtbCodeMain()->document()->isEmpty());
    EXPECT_EQ(c.TextRTF(), Cromel::ctlCromel().TextRTF());
}

TEST_F(Editor, SelRtfESelText)
{
    c.setText(QStringLiteral("Dim x\r\nIf y"));
    c.setSelStart(4);
    c.setSelLength(4);
    EXPECT_EQ(c.SelText(), QStringLiteral("x\r\nIf"));
    const QString rtf = c.SelRTF();
    c.setSelStart(c.Text().size());
    c.setSelRTF(rtf);
    EXPECT_EQ(c.Text(), QStringLiteral("Dim x\r\nIf yx\r\nIf"));
    c.setSelStart(0);
    c.setSelLength(3);
    c.setSelText(QStringLiteral("Public"));
    EXPECT_EQ(c.Text().left(8), QStringLiteral("Public x"));
}

TEST_F(Editor, PassagensDiretas)
{
    c.setRightMargin(1000.6);
    EXPECT_EQ(c.RightMargin(), 1001);
    EXPECT_EQ(c.rtbCodeMain()->lineWrapMode(), QPlainTextEdit::NoWrap);
    c.setRightMargin(0);
    EXPECT_EQ(c.rtbCodeMain()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    c.setLocked(true);
    EXPECT_TRUE(c.rtbCodeMain()->isReadOnly());
    c.putEnabled(false);
    EXPECT_FALSE(c.rtbCodeMain()->isEnabled());
    c.setBackColor(0x0000FF);
    EXPECT_EQ(c.rtbCodeMain()->palette().color(QPalette::Base), QColor(255, 0, 0));
    c.setText(QStringLiteral("ab"));
    c.setSelStart(0);
    c.setSelLength(2);
    c.setSelFontSize(14);
    EXPECT_EQ(c.SelFontSize(), 14);
    c.setSelFontName(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(c.SelFontName(), QStringLiteral("DejaVu Sans"));
    c.resize(123, 45);
    EXPECT_EQ(c.rtbCodeMain()->geometry(), QRect(0, 0, 123, 45));
}

TEST_F(Editor, SacoDePropriedadesIdaEVolta)
{
    Com::PropertyBag vazio;
    ctlCromel novo;
    novo.InitProperties();
    novo.WriteProperties(vazio);
    // Only the RTF of the empty box, which is not the empty default, as the box gave it.
    EXPECT_EQ(vazio.chaves(), QStringList{QStringLiteral("TextRTF")});

    c.setText(QStringLiteral("dim x\r\n' nota"));
    // Changed after the last recolouring: the saved RTF stays as it was shown.
    c.setReservedWords(QStringLiteral(" x "));
    c.setComment_Text_Color(0x0000FF);
    c.setLocked(true);
    c.setBackColor(0xEEEEEE);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSizeF(11);
    c.putFont(f);
    Com::PropertyBag saco;
    c.WriteProperties(saco);

    ctlCromel lido;
    lido.ReadProperties(saco);
    EXPECT_EQ(lido.TextRTF(), c.TextRTF());
    EXPECT_EQ(lido.Text(), QStringLiteral("Dim x\r\n' nota"));
    EXPECT_EQ(lido.ReservedWords(), QStringLiteral(" x "));
    EXPECT_EQ(lido.Comment_Text_Color(), 0x0000FFu);
    EXPECT_EQ(lido.ReservedWords_Color(), 0xC80000u);
    EXPECT_TRUE(lido.Locked());
    EXPECT_EQ(lido.BackColor(), 0xEEEEEEu);
    EXPECT_EQ(lido.Font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(lido.FunctionsConst(), ConversorRTF::FunctionsConstPadrao);
    EXPECT_EQ(formatoEm(lido, 0), "#0000c8 b");
}

TEST_F(Editor, EventosDoTexto)
{
    QSignalSpy clique(&c, &ctlCromel::Click);
    QSignalSpy duplo(&c, &ctlCromel::DblClick);
    QSignalSpy selecao(&c, &ctlCromel::SelChange);
    c.setText(QStringLiteral("abc"));
    QTest::mouseClick(c.rtbCodeMain()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(c.rtbCodeMain()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_GE(clique.count(), 1);
    EXPECT_EQ(duplo.count(), 1);
    selecao.clear();
    c.setSelStart(2);
    EXPECT_EQ(selecao.count(), 1);
    digitar("x");
    EXPECT_EQ(selecao.count(), 2);
}

} // namespace
