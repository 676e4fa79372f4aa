// The colouring's RTF, byte for byte.
#include <Cromel/ConversorRTF.h>

#include <gtest/gtest.h>

namespace {

using Cromel::ConversorRTF;

// The header for the default settings: Courier at fs18 (9 points), and a colour table whose empty
// first entry is cf0, followed by normal (cf1), reserved (cf2), function (cf3), comment (cf4) and
// quoted (cf5).
const QString cabecalhoPadrao = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue200;\\red128\\green0\\blue64;"
    "\\red0\\green150\\blue0;\\red0\\green128\\blue128;}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs18 ");

QString corpo(const QString& texto)
{
    const QString rtf = ConversorRTF().ConvertToRTF(texto);
    EXPECT_TRUE(rtf.startsWith(cabecalhoPadrao));
    EXPECT_TRUE(rtf.endsWith(QLatin1String("\r\n}")));
    // Cuts off the header and the three closing characters, CR, LF and "}".
    return rtf.mid(cabecalhoPadrao.size(), rtf.size() - cabecalhoPadrao.size() - 3);
}

TEST(ConversorRTF, CabecalhoPadraoExato)
{
    EXPECT_EQ(ConversorRTF().BuildRTFHeader(), cabecalhoPadrao);
}

TEST(ConversorRTF, CabecalhoSegueFonteECores)
{
    struct Caso
    {
        double pontos;
        const char* fs;
    };
    // Twice the size, halves to even.
    for (const Caso& c : {Caso{10, "\\fs20 "}, Caso{10.5, "\\fs21 "}, Caso{11.25, "\\fs22 "},
                          Caso{9.75, "\\fs20 "}, Caso{9.25, "\\fs18 "}}) {
        ConversorRTF conv;
        conv.setTamanhoFonte(c.pontos);
        conv.setNomeFonte(QStringLiteral("Arial"));
        const QString h = conv.BuildRTFHeader();
        EXPECT_TRUE(h.endsWith(QLatin1String(c.fs))) << c.pontos << " " << h.toStdString();
        EXPECT_TRUE(h.contains(QLatin1String("\\fcharset0 Arial;}}"))) << h.toStdString();
    }
    ConversorRTF conv;
    conv.setCor(ConversorRTF::Citacao, 0x123456);
    // 0x123456 gives red 0x56 (86), green 0x34 (52) and blue 0x12 (18), the last table entry
    // because quoted text is cf5.
    EXPECT_TRUE(conv.BuildRTFHeader().contains(QLatin1String(";\\red86\\green52\\blue18;}")));
}

TEST(ConversorRTF, ColorToRTF)
{
    // OLE order: the low byte is red and the high byte is blue, so 0xC80000 gives blue 200.
    EXPECT_EQ(ConversorRTF::ColorToRTF(0xC80000), QStringLiteral(";\\red0\\green0\\blue200"));
    EXPECT_EQ(ConversorRTF::ColorToRTF(0x9600), QStringLiteral(";\\red0\\green150\\blue0"));
    EXPECT_EQ(ConversorRTF::ColorToRTF(0xFFFFFF), QStringLiteral(";\\red255\\green255\\blue255"));
    // The masks keep bit 24 and drop the system-colour bit.
    EXPECT_EQ(ConversorRTF::ColorToRTF(0x01000000),
              QStringLiteral(";\\red16777216\\green65536\\blue256"));
    EXPECT_EQ(ConversorRTF::ColorToRTF(0x80000005), QStringLiteral(";\\red5\\green0\\blue0"));
}

struct Caso
{
    const char* texto;
    const char* rtf; // between the header and the closing CR LF "}"
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.texto;
}

class Conversao : public ::testing::TestWithParam<Caso>
{
};

TEST_P(Conversao, ConverteExatamente)
{
    EXPECT_EQ(corpo(QString::fromUtf8(GetParam().texto)).toStdString(), GetParam().rtf);
}

const Caso casos[] = {
    {"Dim x", "\\cf2\\b1 Dim\\b0\\cf0  x"},
    {"dim x", "\\cf2\\b1 Dim\\b0\\cf0  x"},
    {"DIM x", "\\cf2\\b1 Dim\\b0\\cf0  x"},
    {"msgbox", "\\cf3 MsgBox\\cf0 "},
    {"instrrev", "\\cf3 InstrRev\\cf0 "},
    {"If(x)", "\\cf2\\b1 If\\b0\\cf0 (x)"},
    {"a = b", "a \\cf3 \\cf0 = b"},
    {"Dim a, b", "\\cf2\\b1 Dim\\b0\\cf0  a, b"},
    {"Dim a,b", "\\cf2\\b1 Dim\\b0\\cf0  a,b"},
    {"x = \"a'b\"", "x \\cf3 \\cf0 = \\cf5 \"a'b\"\\cf0 "},
    {"' c \"q\"", "\\cf4 ' c \"q\"\\cf0"},
    {"'comment", "\\cf4 'comment\\cf0"},
    {"x 'c", "x \\cf4 'c\\cf0"},
    {"x'c", "x\\cf4 'c\\cf0"},
    {"Rem c", "\\cf4 Rem c\\cf0"},
    {"rem c", "\\cf4 rem c\\cf0"},
    {"Remark c", "Remark c"},
    {"\"Rem\"", "\\cf5 \"Rem\"\\cf0 "},
    {"s = \"ab", "s \\cf3 \\cf0 = \\cf5 \"ab\\cf0"},
    {"s = \"ab\r\nDim x", "s \\cf3 \\cf0 = \\cf5 \"ab\\cf0\r\n\\par \\cf2\\b1 Dim\\b0\\cf0  x"},
    {"a{b}\\c", "a\\{b\\}\\\\c"},
    // A lone separator meets the empty word of the default function list.
    {"{", "\\cf3 \\cf0 \\{"},
    {"a\rb", "a\r\n\\par b"},
    {"a\nb", "a\r\n\\par b"},
    {"a\r\nb", "a\r\n\\par b"},
    {"a\n\rb", "a\r\n\\par \r\n\\par b"},
    {"", ""},
    {"x  y", "x  y"},
    {"If x Then MsgBox(\"oi\") Else End", "\\cf2\\b1 If\\b0\\cf0  x \\cf2\\b1 Then\\b0\\cf0  \\cf3 "
                                          "MsgBox\\cf0 (\\cf5 \"oi\"\\cf0 \\cf3 \\cf0 ) "
                                          "\\cf2\\b1 Else\\b0\\cf0  \\cf2\\b1 End\\b0\\cf0 "},
    {"a(1) = 2", "a(1) \\cf3 \\cf0 = 2"},
    {"x\t= 1", "x\t\\cf3 \\cf0 = 1"},
    {"\"it's\" 'no", "\\cf5 \"it's\"\\cf0  \\cf4 'no\\cf0"},
    {"ação = 1", "ação \\cf3 \\cf0 = 1"},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Conversao, ::testing::ValuesIn(casos));

TEST(ConversorRTF, ListasDefinidasPeloHost)
{
    ConversorRTF conv;
    // Only words with a blank on each side count; the spelling is the list's first match.
    conv.setReservedWords(QStringLiteral("Foo bar BAR "));
    conv.setFunctionsConst(QStringLiteral(" Zed "));
    const QString h = conv.BuildRTFHeader();
    const auto corpoDe = [&](const char* t) {
        const QString r = conv.ConvertToRTF(QString::fromUtf8(t));
        return r.mid(h.size(), r.size() - h.size() - 3).toStdString();
    };
    // "Foo" starts the list with no blank before it, so "foo" stays plain. "bar" takes its first
    // match's spelling, and "zed" becomes "Zed".
    EXPECT_EQ(corpoDe("foo bar zed a = b"), "foo \\cf2\\b1 bar\\b0\\cf0  \\cf3 Zed\\cf0  a = b");
}

TEST(ConversorRTF, MaisDe32768LinhasViramUmaSoLinha)
{
    QString texto = QStringLiteral("' a");
    for (int i = 0; i < 32768; ++i)
        texto += QStringLiteral("\nDim x");
    const QString r = corpo(texto);
    EXPECT_FALSE(r.contains(QLatin1String("\\par")));
    // With no paragraph marks the first line's comment colour never closes, so every following
    // "Dim x" stays comment-coloured up to the final "\\cf0", with lines split by plain CR LF.
    EXPECT_TRUE(r.startsWith(QLatin1String("\\cf4 ' a\r\nDim x\r\n")));
    EXPECT_FALSE(r.contains(QLatin1String("\\cf2")));
    EXPECT_TRUE(r.endsWith(QLatin1String("Dim x\\cf0")));

    // Dropping the last "\nDim x" leaves 32768 lines, so there are 32767 paragraph marks.
    texto.chop(6); // 32768 lines: still one paragraph per line
    const QString normal = corpo(texto);
    EXPECT_EQ(normal.count(QLatin1String("\\par ")), 32767);
}

} // namespace
