// Reading RTF into a document and writing it back.
#include <Cromel/ConversorRTF.h>
#include <Cromel/EscritorRTF.h>
#include <Cromel/LeitorRTF.h>

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace Cromel;

// Each fragment as "text|#rrggbb or -|b or n|size|family", paragraphs as "¶".
QStringList descrever(const QTextDocument& doc)
{
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b != doc.begin())
            r << QStringLiteral("¶");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            const QStringList fam = c.fontFamilies().toStringList();
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(f.text(),
                          c.hasProperty(QTextFormat::ForegroundBrush)
                              ? c.foreground().color().name()
                              : QStringLiteral("-"),
                          c.fontWeight() >= QFont::Bold ? QStringLiteral("b") : QStringLiteral("n"))
                     .arg(c.fontPointSize())
                     .arg(fam.isEmpty() ? QString() : fam.first());
        }
    }
    return r;
}

void carregar(QTextDocument& doc, const QString& rtf)
{
    QTextCursor c(&doc);
    LeitorRTF::inserir(c, LeitorRTF::ler(rtf));
}

TEST(LeitorRTF, LeOQueAColoracaoEscreve)
{
    QTextDocument doc;
    carregar(doc, ConversorRTF().ConvertToRTF(QStringLiteral("Dim x ' c\r\ny = \"{a}\\\"")));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Dim x ' c\ny = \"{a}\\\""));
    const QStringList esperado = {
        QStringLiteral("Dim|#0000c8|b|9|Courier"), QStringLiteral(" x |-|n|9|Courier"),
        QStringLiteral("' c|#009600|n|9|Courier"), QStringLiteral("¶"),
        QStringLiteral("y = |-|n|9|Courier"),      QStringLiteral("\"{a}\\\"|#008080|n|9|Courier"),
    };
    EXPECT_EQ(descrever(doc).join(u";").toStdString(), esperado.join(u";").toStdString());
}

TEST(LeitorRTF, LeORtfDeOutrosEditores)
{
    // Destinations to skip, \'hh in the code page, \uN with its fallback, \tab, \line, \plain.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fmodern Courier New;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\title nada}}\\viewkind4\\uc1\\pard"
        "\\f1\\fs20 a\\'e7\\'e3o \\u8364?\\u-3993?\\tab b\\line c\\par\r\n"
        "\\cf1\\b x\\b0\\plain y\\par\r\n}");
    QTextDocument doc;
    carregar(doc, rtf);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ação €\uf067\tb\nc\nxy\n"));
    const QStringList d = descrever(doc);
    ASSERT_GE(d.size(), 4);
    EXPECT_EQ(d[0], QStringLiteral("ação €\uf067\tb|-|n|10|Courier New"));
    EXPECT_TRUE(d.contains(QStringLiteral("x|#ff0000|b|10|Courier New")))
        << d.join(u';').toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("y|-|n|12|Courier New"))) << d.join(u';').toStdString();
}

TEST(LeitorRTF, TextoQueNaoERtfEntraComoTexto)
{
    QTextDocument doc;
    carregar(doc, QStringLiteral("a\r\nb{\\c}"));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\nb{\\c}"));
    EXPECT_TRUE(LeitorRTF::ler(QString()).isEmpty());
}

TEST(EscritorRTF, IdaEVoltaGuardaTextoEFormatos)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat azul;
    azul.setForeground(QColor(0, 0, 200));
    azul.setFontWeight(QFont::Bold);
    azul.setFontPointSize(9);
    azul.setFontFamilies({QStringLiteral("Courier")});
    QTextCharFormat outro;
    outro.setFontPointSize(14);
    outro.setFontFamilies({QStringLiteral("DejaVu Sans")});
    outro.setForeground(QColor(10, 20, 30));
    c.insertText(QStringLiteral("Dim"), azul);
    c.insertText(QStringLiteral(" ação € 中 {x} \\y\tz"), outro);
    c.insertBlock();
    c.insertBlock();
    c.insertText(QStringLiteral("fim"), azul);

    const QString rtf = EscritorRTF::escrever(doc);
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg1252")));
    EXPECT_TRUE(rtf.contains(QLatin1String("a\\'e7\\'e3o \\'80 \\u20013? \\{x\\} \\\\y\\tab z")))
        << rtf.toStdString();
    QTextDocument volta;
    carregar(volta, rtf);
    EXPECT_EQ(volta.toPlainText(), doc.toPlainText());
    EXPECT_EQ(descrever(volta).join(u";").toStdString(), descrever(doc).join(u";").toStdString());
    EXPECT_EQ(EscritorRTF::escrever(volta), rtf);
}

TEST(EscritorRTF, EscreveSoOTrechoPedido)
{
    QTextDocument doc;
    carregar(doc, ConversorRTF().ConvertToRTF(QStringLiteral("Dim x\r\nIf y")));
    // "x\nIf": from inside the first line to inside the second.
    QTextDocument parte;
    carregar(parte, EscritorRTF::escrever(doc, 4, 8));
    EXPECT_EQ(parte.toPlainText(), QStringLiteral("x\nIf"));
    EXPECT_EQ(descrever(parte).last(), QStringLiteral("If|#0000c8|b|9|Courier"));
}

} // namespace
