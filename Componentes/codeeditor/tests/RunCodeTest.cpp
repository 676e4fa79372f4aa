// Running the editor's code and listing its top-level variables.
#include <Cromel/Variables.h>
#include <Cromel/ctlCromel.h>

#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <QObject>

#include <gtest/gtest.h>

namespace {

using Cromel::ctlCromel;

struct Caso
{
    const char* codigo;
    const char* lista; // Convert2Line joined with "|"
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.codigo;
}

class Variaveis : public ::testing::TestWithParam<Caso>
{
};

TEST_P(Variaveis, ListaAsDeclaradasNoTopo)
{
    ctlCromel c;
    c.setText(QString::fromUtf8(GetParam().codigo));
    c.RunCode();
    ASSERT_NE(c.Variables(), nullptr);
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")).toStdString(), GetParam().lista);
}

const Caso casos[] = {
    {"Dim a, b\na = 1\nb = \"x\"", "a = 1|b = x"},
    {"Dim a,b\na = 1.5\nb = True", "a = 1,5|b = Verdadeiro"},
    {"Public c\nc = 2", "c = 2"},
    {"dim d\nDIM e", "d = |e = "},
    {"Dim arr(3)", "arr(3) IsArray"},
    {"Dim v\nv = Array(1, 2)", "v IsArray"},
    {"Dim n\nn = Null", "n = "},
    // A procedure declared Public is skipped to its end; one without Public is not.
    {"Public Sub Test()\nDim z\nz = 1\nEnd Sub\nDim w", "w = "},
    {"Public Function F()\nDim z\nEnd Function\nDim w\nw = 3", "w = 3"},
    {"Sub Test()\nDim z\nEnd Sub\nDim w", "z = |w = "},
    // Indented lines never match; a second blank only makes an empty piece, skipped.
    {"  Dim q\nq = 1", ""},
    {"Dim  q\nq = 1", "q = 1"},
    {"", ""},
    {"x = 1", ""},
};
INSTANTIATE_TEST_SUITE_P(Tabela, Variaveis, ::testing::ValuesIn(casos));

TEST(RunCode, ExemploDaListaComCrLf)
{
    ctlCromel c;
    c.setText(QStringLiteral("Dim a, b\r\na = 1\r\nb = \"x\""));
    QObject* codigo = c.RunCode();
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(c.Variables()->Count(), 2);
    EXPECT_EQ(c.Variables()->Convert2Line(), QStringLiteral("a = 1\r\nb = x"));
    EXPECT_EQ(c.Variables()->Item(2)->Name, QStringLiteral("b"));
    EXPECT_EQ(c.Error()->property("Number").toInt(), 0);
}

TEST(RunCode, ObjetoDoHostVisivelEListadoComoObjeto)
{
    ctlCromel c;
    QObject host;
    host.setObjectName(QStringLiteral("anfitriao"));
    c.AddObject(QStringLiteral("Host"), &host);
    c.setText(QStringLiteral("Dim o, nome\nSet o = Host\nnome = o.objectName"));
    c.RunCode();
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")),
              QStringLiteral("o IsObject|nome = anfitriao"));
    EXPECT_EQ(c.Variables()->Item(1)->Value.value<QObject*>(), &host);
}

TEST(RunCode, ScriptQueFalhaDeixaListaVaziaEErro)
{
    ctlCromel c;
    c.setText(QStringLiteral("Dim a\nx = 1 +"));
    EXPECT_THROW(c.RunCode(), Com::ErroCom);
    EXPECT_EQ(c.Variables()->Count(), 0);
    EXPECT_EQ(c.Error()->property("Number").toInt(), 1023);
    EXPECT_EQ(c.Error()->property("Line").toInt(), 2);

    c.setText(QStringLiteral("Dim a\na = 1 / 0"));
    EXPECT_THROW(c.RunCode(), Com::ErroCom);
    EXPECT_EQ(c.Error()->property("Number").toInt(), 11);
}

TEST(RunCode, EvalQueFalhaGuardaAsAnteriores)
{
    ctlCromel c;
    c.setText(QStringLiteral("Dim a\na = 5\nDim b ' nota"));
    try {
        c.RunCode();
        FAIL() << "expected the Eval of ' to fail";
    } catch (const Com::ErroCom& e) {
        EXPECT_NE(e.numero, 0);
    }
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")), QStringLiteral("a = 5|b = "));
}

TEST(RunCode, VariavelAninhadaFundoDemaisDaErroSemDerrubar)
{
    ctlCromel c;
    c.setText(QStringLiteral("Dim n, a\r\nn = 7\r\nFor i = 1 To 100000\r\n a = Array(a)\r\nNext"));
    try {
        c.RunCode();
        FAIL() << "expected the nested array to be refused";
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 28);
    }
    EXPECT_EQ(c.Error()->property("Number").toInt(), 28);
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")), QStringLiteral("n = 7"));
    // The next run starts afresh.
    c.setText(QStringLiteral("Dim a\r\na = Array(Array(1))"));
    c.RunCode();
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")), QStringLiteral("a IsArray"));
}

TEST(RunCode, MatrizCompartilhadaListadaOuRecusadaComErro7)
{
    // A clock that never moves: the outcome is the memory bound's alone.
    Com::RelogioFalso relogio;
    Com::instalarRelogio(&relogio);
    struct Caso
    {
        int niveis;
        int erro;
        const char* lista;
    };
    const Caso casos[] = {{18, 0, "n = 7|a IsArray"}, {22, 7, "n = 7"}, {30, 7, "n = 7"}};
    for (const Caso& caso : casos) {
        ctlCromel c;
        // `a` shares its two halves at every level.
        c.setText(QStringLiteral("Dim n, a\r\nn = 7\r\nFor i = 1 To %1\r\n a = Array(a, a)\r\nNext")
                      .arg(caso.niveis));
        int erro = 0;
        try {
            c.RunCode();
        } catch (const Com::ErroCom& e) {
            erro = e.numero;
        }
        EXPECT_EQ(erro, caso.erro) << caso.niveis;
        EXPECT_EQ(c.Error()->property("Number").toInt(), caso.erro);
        EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")).toStdString(), caso.lista);
        // The editor runs the next code as ever.
        c.setText(QStringLiteral("Dim b\r\nb = Array(1, 2)(1)"));
        c.RunCode();
        EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")), QStringLiteral("b = 2"));
    }
    Com::instalarRelogio(nullptr);
}

TEST(RunCode, CadaExecucaoComecaDoZero)
{
    ctlCromel c;
    c.setText(QStringLiteral("Dim a\na = 1"));
    c.RunCode();
    c.setText(QStringLiteral("Dim b\nb = IsEmpty(a)"));
    c.RunCode();
    EXPECT_EQ(c.Variables()->Convert2Line(QStringLiteral("|")), QStringLiteral("b = Verdadeiro"));
}

TEST(Variables, ColecaoSemChaves)
{
    Cromel::Variables v;
    EXPECT_EQ(v.Convert2Line(), QString());
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
    EXPECT_FALSE(v.KeyExist(1));
    v.Add(QStringLiteral("a"), 1);
    v.Add(QStringLiteral("b"), QStringLiteral("x"));
    EXPECT_TRUE(v.KeyExist(1));
    EXPECT_TRUE(v.KeyExist(2));
    EXPECT_FALSE(v.KeyExist(3));
    EXPECT_FALSE(v.KeyExist(0));
    EXPECT_FALSE(v.KeyExist(QStringLiteral("a")));
    try {
        v.Item(3);
        FAIL();
    } catch (const Com::ErroCom& e) {
        EXPECT_EQ(e.numero, 9);
    }
    EXPECT_THROW(v.Item(QStringLiteral("a")), Com::ErroCom);
    EXPECT_THROW(v.Remove(0), Com::ErroCom);
    v.Remove(1);
    EXPECT_EQ(v.Item(1)->Name, QStringLiteral("b"));
    int n = 0;
    for (Cromel::Variable* x : v)
        n += x->Name == QStringLiteral("b");
    EXPECT_EQ(n, 1);
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
}

} // namespace
