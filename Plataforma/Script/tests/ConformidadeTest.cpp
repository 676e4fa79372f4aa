// The language case by case: a program, an expression evaluated after it, and the value
// (type and text) or the error number expected.
#include "Apoio.h"

#include <Script/MotorScript.h>

#include <Com/ErroCom.h>

#include <gtest/gtest.h>

namespace {

// One conformance case. Leaving erro out of the brace list makes it 0, which means a value is
// expected instead of an error.
struct Caso
{
    // Runs before the expression on the same engine, so its variables, Subs and Functions are
    // visible to the expression. The value cases with no program rely on an empty text running
    // without error.
    const char* programa;  // run first (may be empty)
    // Evaluating an empty text raises 1023, as the compile-error cases show. So a case with no
    // expression passes only when the program itself raises the expected error.
    const char* expressao; // then evaluated
    // Compared exactly with Teste::descrever's text, so numbers use a comma as the decimal
    // separator and booleans read Verdadeiro or Falso.
    const char* esperado;  // "Type:text", "Empty", "Null", "Array(...)"; ignored when erro
    // Checked against ErroCom::numero whichever step raised it; 0 means neither step may raise.
    int erro = 0;          // error number expected from either step
};

// Lets gtest print a case as its program and expression. It is found by argument-dependent lookup
// because it sits in the same namespace as Caso. Newlines in the program are printed as they are.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.programa << " => " << c.expressao;
}

// Empty fixture: each case builds its own MotorScript, so no variable or procedure carries over
// from one case to the next.
class Conformidade : public ::testing::TestWithParam<Caso>
{
};

// A case passes in one of two ways: neither step throws and the described value equals esperado,
// or an ErroCom arrives whose number equals erro. A program that throws skips the expression
// entirely.
TEST_P(Conformidade, DaOValorOuOErroDaLinguagem)
{
    const Caso& c = GetParam();
    Script::MotorScript motor;
    try {
        // Read as UTF-8 because some programs and expected texts hold non-ASCII letters, as in
        // comentário, ação and €.
        motor.ExecuteStatement(QString::fromUtf8(c.programa));
        const QString r = Teste::descrever(motor.EvalValor(QString::fromUtf8(c.expressao)));
        // Reaching here means neither step threw, so an expected error is a failure; the value
        // obtained is printed to show what came instead.
        if (c.erro)
            FAIL() << "expected error " << c.erro << ", got " << r.toStdString();
        EXPECT_EQ(r.toStdString(), c.esperado);
    } catch (const Com::ErroCom& e) {
        if (!c.erro)
            FAIL() << "unexpected error " << e.numero << " " << e.descricao.toStdString();
        // The description is streamed with the check so that a mismatch shows which error actually
        // came.
        EXPECT_EQ(e.numero, c.erro) << e.descricao.toStdString();
    }
}

const Caso precedencia[] = {
    {"", "2^3^2", "Double:64"},
    {"", "-3^2", "Double:9"},
    {"", "2^-1", "Double:0,5"},
    {"", "5\\2", "Integer:2"},
    {"", "&hffff", "Integer:-1"},
    {"", "&H10000", "Long:65536"},
    {"", "&HFFFFFFFF", "Long:-1"},
    {"", "&O17", "Integer:15"},
    {"", "1 + 2 * 3", "Integer:7"},
    {"", "(1 + 2) * 3", "Integer:9"},
    {"", "10 - 2 - 3", "Integer:5"},
    {"", "7 Mod 3 * 2", "Integer:1"},
    {"", "2 * 3 \\ 4", "Integer:1"},
    {"", "7 \\ 2 Mod 2", "Integer:1"},
    {"", "1 + 2 & 3", "String:33"},
    {"", "Not 1 = 2", "Boolean:Verdadeiro"},
    {"", "True Or False And False", "Boolean:Verdadeiro"},
    {"", "1 < 2 = True", "Boolean:Verdadeiro"},
    {"", "5 Xor 3", "Integer:6"},
    {"", "6 And 3", "Integer:2"},
    {"", "Not 0", "Integer:-1"},
    {"", "True Eqv False", "Boolean:Falso"},
    {"", "False Imp True", "Boolean:Verdadeiro"},
    {"", "7 / 2", "Double:3,5"},
    {"", "-7 \\ 2", "Integer:-3"},
    {"", "-7 Mod 3", "Integer:-1"},
    {"", "7.5 \\ 2", "Long:4"},
    {"", "32767 + 1", "Long:32768"},
    {"", "2147483647 + 1", "Double:2147483648"},
    {"", "-32768 - 1", "Long:-32769"},
    {"", "1.5 + 1", "Double:2,5"},
    {"", "1E3", "Double:1000"},
    {"", ".5 * 2", "Double:1"},
    {"", "#25/12/2004# + 1", "Date:26/12/2004"},
    {"", "#26/12/2004# - #25/12/2004#", "Double:1"},
    {"", "\"a\" & \"b\" = \"ab\"", "Boolean:Verdadeiro"},
};
// The prefix names these cases in gtest output, for example
// Precedencia/Conformidade.DaOValorOuOErroDaLinguagem/0, with the index counting from the first
// entry.
INSTANTIATE_TEST_SUITE_P(Precedencia, Conformidade, ::testing::ValuesIn(precedencia));

// A text beside a number is read as a number, so "1" + 1 gives Double 2. Yet + between two texts
// joins them, and "a" + 1 raises 13. CInt and CLng round halves to even: 2.5 gives 2, 3.5 gives 4
// and "12,5" gives 12. Two literal texts compare as text, so "10" > "9" is false. A variable
// holding "10" against the literal 9 compares as numbers. Two variables holding "5" and 5 are
// unequal, with the text the greater. Text comparison is case-sensitive.
const Caso coercoes[] = {
    {"", "\"1\" + 1", "Double:2"},
    {"", "\"1\" & 1", "String:11"},
    {"", "\"a\" + \"b\"", "String:ab"},
    {"", "\"a\" + 1", "", 13},
    {"", "\"1,5\" * 2", "Double:3"},
    {"", "Empty + 1", "Integer:1"},
    {"", "Empty & \"x\"", "String:x"},
    {"", "Empty + \"x\"", "String:x"},
    {"", "True + True", "Integer:-2"},
    {"", "CStr(True)", "String:Verdadeiro"},
    {"", "CStr(1.5)", "String:1,5"},
    {"", "CInt(2.5)", "Integer:2"},
    {"", "CInt(3.5)", "Integer:4"},
    {"", "CInt(32768)", "", 6},
    {"", "CByte(256)", "", 6},
    {"", "CLng(\"12,5\")", "Long:12"},
    {"", "CDbl(\"1,5\")", "Double:1,5"},
    {"", "CBool(\"x\")", "", 13},
    {"", "CBool(\"Verdadeiro\")", "Boolean:Verdadeiro"},
    {"", "CBool(2)", "Boolean:Verdadeiro"},
    {"", "CCur(1.23456)", "Currency:1,2346"},
    {"", "CSng(1.5)", "Single:1,5"},
    {"", "CDate(\"25/12/2004\")", "Date:25/12/2004"},
    {"", "CDate(\"x\")", "", 13},
    {"", "CInt(\"abc\")", "", 13},
    {"", "\"10\" > \"9\"", "Boolean:Falso"},
    {"", "10 > 9", "Boolean:Verdadeiro"},
    {"x = \"10\"", "x > 9", "Boolean:Verdadeiro"},
    {"x = \"5\"", "x = 5", "Boolean:Verdadeiro"},
    {"x = \"5\" : y = 5", "x = y", "Boolean:Falso"},
    {"x = \"5\" : y = 5", "x > y", "Boolean:Verdadeiro"},
    {"", "Empty = 0", "Boolean:Verdadeiro"},
    {"", "Empty = \"\"", "Boolean:Verdadeiro"},
    {"", "\"abc\" < \"abd\"", "Boolean:Verdadeiro"},
    {"", "\"A\" = \"a\"", "Boolean:Falso"},
};
INSTANTIATE_TEST_SUITE_P(Coercoes, Conformidade, ::testing::ValuesIn(coercoes));

// Null spreads through arithmetic, comparisons, Not, unary minus and Len. & treats Null as an
// empty text unless both sides are Null. And and Or are three-valued: Null And False is False and
// Null Or True is True, because the other side settles the result, while Null And True stays Null.
// Converting Null with CStr or CInt raises 94, and If Null takes the Else branch. Is needs objects
// on both sides, so 1 Is Nothing raises 424.
const Caso nulos[] = {
    {"", "Null + 1", "Null"},
    {"", "Null = Null", "Null"},
    {"", "Null <> 1", "Null"},
    {"", "Null & \"a\"", "String:a"},
    {"", "Null & Null", "Null"},
    {"", "IsNull(Null > 1)", "Boolean:Verdadeiro"},
    {"", "Null And False", "Boolean:Falso"},
    {"", "Null Or True", "Boolean:Verdadeiro"},
    {"", "Null And True", "Null"},
    {"", "Not Null", "Null"},
    {"", "-Null", "Null"},
    {"", "Len(Null)", "Null"},
    {"", "CStr(Null)", "", 94},
    {"", "CInt(Null)", "", 94},
    {"If Null Then r = 1 Else r = 2", "r", "Integer:2"},
    {"", "Nothing Is Nothing", "Boolean:Verdadeiro"},
    {"", "1 Is Nothing", "", 424},
};
INSTANTIATE_TEST_SUITE_P(Nulos, Conformidade, ::testing::ValuesIn(nulos));

// 1 / 0 raises 11 but 0 / 0 raises 6, so the dividend decides the number. Under Option Explicit a
// name used without Dim raises 500, yet ReDim declares a name in the scope where it runs. So q
// created by ReDim inside s is unknown outside s, while a global g is reused. Dim a(2) fixes the
// array: ReDim then raises 10 and assigning to a raises 501, as assigning to a Const does. Endless
// or mutual recursion raises 28. vbObjectError + 7 exceeds the int range as an unsigned literal,
// so the int cast gives a negative expected number.
const Caso errosDeExecucao[] = {
    {"", "1 / 0", "", 11},
    {"", "0 / 0", "", 6},
    {"", "1 \\ 0", "", 11},
    {"", "1 Mod 0", "", 11},
    {"", "Sqr(-1)", "", 5},
    {"", "(-8) ^ 0.5", "", 5},
    {"", "10 ^ 400", "", 6},
    {"Dim a(2)", "a(3)", "", 9},
    {"Dim a(2)", "a(-1)", "", 9},
    {"Dim a(2)", "a(1, 1)", "", 9},
    {"Dim a()", "UBound(a)", "", 9},
    {"", "UBound(1)", "", 13},
    {"", "Foo(1)", "", 13},
    {"Foo 1", "", "", 13},
    {"Option Explicit\nx = 1", "x", "", 500},
    {"Option Explicit\nDim x\nx = 1", "x", "Integer:1"},
    {"Option Explicit\nSub s\n y = 2\nEnd Sub\ns", "", "", 500},
    {"Option Explicit\nReDim q(2)\nq(2) = 7", "q(2)", "Integer:7"},
    {"Option Explicit\nReDim Preserve q(1)\nq(1) = 3", "UBound(q) & q(1)", "String:13"},
    {"Option Explicit\nSub s\n ReDim q(3)\n q(3) = 1\n t = q(3)\nEnd Sub\ns", "", "", 500},
    {"Option Explicit\nFunction f\n ReDim q(3)\n q(3) = 4\n f = q(3) + UBound(q)\nEnd "
     "Function",
     "f()", "Long:7"},
    {"Option Explicit\nDim g\nSub s\n ReDim g(2)\n g(2) = 5\nEnd Sub\ns", "g(2)", "Integer:5"},
    {"Option Explicit\nDim x\nSub s\n ReDim q(1)\nEnd Sub\ns\nx = q", "", "", 500},
    {"Const K = 1\nK = 2", "K", "", 501},
    {"Dim a(2)\nReDim a(5)", "", "", 10},
    {"Dim a(2)\na = 1", "", "", 501},
    {"x = 5\nSet y = x", "", "", 424},
    {"Sub s(a)\nEnd Sub\ns 1, 2", "", "", 450},
    {"Function f\n f = f2\nEnd Function\nFunction f2\n f2 = f\nEnd Function", "f", "", 28},
    {"", "Left(\"abc\", -1)", "", 5},
    {"", "Mid(\"abc\", 0)", "", 5},
    {"", "Asc(\"\")", "", 5},
    {"", "Chr(256)", "", 5},
    {"", "Space(100000000)", "", 7},
    {"x = Space(4000000)\nx = x & x & x & x & x", "", "", 7},
    {"ReDim a(100000, 100000)", "", "", 7},
    {"", "Array(1, 2)(5)", "", 9},
    {"Err.Raise 1000", "", "", 1000},
    {"Err.Raise vbObjectError + 7, \"Teste\", \"Falhou\"", "", "", int(0x80040007u)},
};
INSTANTIATE_TEST_SUITE_P(ErrosDeExecucao, Conformidade, ::testing::ValuesIn(errosDeExecucao));

// Each case expects its number from the program or expression text alone. x = 1 followed by Option
// Explicit raises 1042, so Option Explicit is accepted only before other statements. Class, With,
// New and On Error GoTo raise 445. Calling a Sub with two arguments in parentheses raises 1044,
// while the procedure cases accept inc (a) with one argument. An empty expression, or one holding
// only a comment, raises 1023.
const Caso errosDeCompilacao[] = {
    {"x = 1 +", "", "", 1023},
    {"x = (1", "", "", 1006},
    {"If x Then\nx = 1", "", "", 1014},
    {"If x\nEnd If", "", "", 1017},
    {"For i = 1\nNext", "", "", 1013},
    {"For i = 1 To 2\n", "", "", 1020},
    {"Do\n", "", "", 1019},
    {"While True\n", "", "", 1018},
    {"Loop", "", "", 1038},
    {"x = \"abc", "", "", 1033},
    {"x = 1 2", "", "", 1025},
    {"Exit Do", "", "", 1039},
    {"Sub s\nExit Function\nEnd Sub", "", "", 1039},
    {"Sub s(a, b)\nEnd Sub\ns(1, 2)", "", "", 1044},
    {"Sub s\nDim a\nDim a\nEnd Sub", "", "", 1041},
    {"Sub s\nEnd Sub\nFunction s\nEnd Function", "", "", 1041},
    {"Dim a(n)", "", "", 1026},
    {"Const K = x", "", "", 1045},
    {"x = 1\nOption Explicit", "", "", 1042},
    {"x = 1 ? 2", "", "", 1032},
    {"Select Case 1\nCase 1\n", "", "", 1014},
    {"Class C\nEnd Class", "", "", 445},
    {"With x\nEnd With", "", "", 445},
    {"Set x = New RegExp", "", "", 445},
    {"On Error GoTo Trata", "", "", 445},
    {"", "", "", 1023},
    {"", "a b", "", 1025},
    {"", "'", "", 1023},
};
INSTANTIATE_TEST_SUITE_P(ErrosDeCompilacao, Conformidade, ::testing::ValuesIn(errosDeCompilacao));

// Arguments go by reference unless the parameter is ByVal or the argument is an expression: inc
// (a) and inc a + 0 pass a copy, while Call inc(a) passes a itself. An element passed by reference
// pins its array, so ReDim, ReDim Preserve and Erase of that array inside the call raise 10.
// Reassigning the variable leaves the element write with no visible effect, and copying the array
// into b gives b elements that do not see the write. A Const passed by reference stays unchanged.
// Recursion 500 deep succeeds, while endless recursion raises 28.
const Caso procedimentos[] = {
    {"Sub inc(x)\n x = x + 1\nEnd Sub\na = 1\ninc a", "a", "Integer:2"},
    {"Sub inc(ByVal x)\n x = x + 1\nEnd Sub\na = 1\ninc a", "a", "Integer:1"},
    {"Sub inc(ByRef x)\n x = x + 1\nEnd Sub\na = 1\ninc (a)", "a", "Integer:1"},
    {"Sub inc(x)\n x = x + 1\nEnd Sub\na = 1\nCall inc(a)", "a", "Integer:2"},
    {"Sub inc(x)\n x = x + 1\nEnd Sub\na = 1\ninc a + 0", "a", "Integer:1"},
    // Array elements go by reference too, except in parentheses or to ByVal.
    {"Sub inc(n)\n n = n + 1\nEnd Sub\nDim a(2)\na(1) = 5\ninc a(1)", "a(1)", "Integer:6"},
    {"Sub inc(n)\n n = n + 1\nEnd Sub\nDim a(2)\na(1) = 5\ninc (a(1))", "a(1)", "Integer:5"},
    {"Sub inc(ByVal n)\n n = n + 1\nEnd Sub\nDim a(2)\na(1) = 5\ninc a(1)", "a(1)", "Integer:5"},
    {"Sub inc(n)\n n = n + 1\nEnd Sub\nDim a(2)\na(1) = 5\nCall inc(a(1))", "a(1)", "Integer:6"},
    {"Function f(n)\n n = n * 2 : f = n\nEnd Function\nDim a(1)\na(0) = 4\nx = f(a(0))", "x & a(0)",
     "String:88"},
    {"Sub inc(n)\n n = n + 1\nEnd Sub\nReDim a(1, 1)\na(1, 0) = 1\ninc a(1, 0)", "a(1, 0)",
     "Integer:2"},
    {"Dim r\nSub inc(n)\n n = n + 1\nEnd Sub\nSub s\n Dim l(1)\n l(1) = 1\n inc l(1)\n r = "
     "l(1)\nEnd Sub\ns",
     "r", "Integer:2"},
    // The element is the variable: writes through either name are seen by the other.
    {"Sub s(n)\n a(1) = 10\n n = n + 1\nEnd Sub\nDim a(2)\ns a(1)", "a(1)", "Integer:11"},
    {"Dim x\nSub s(n)\n n = 3\n x = a(1)\nEnd Sub\nDim a(2)\ns a(1)", "x & a(1)", "String:33"},
    {"Sub dobra(x)\n x = x * 2\nEnd Sub\nSub passa(y)\n dobra y\nEnd Sub\nDim a(1)\na(0) = "
     "3\npassa a(0)",
     "a(0)", "Integer:6"},
    {"Sub inc(n)\n n = n + 1\nEnd Sub\nDim a(2)\nb = a\ninc a(1)", "IsEmpty(b(1)) & a(1)",
     "String:Verdadeiro1"},
    // Resizing or dropping the array during the call: refused, or the write goes nowhere.
    {"Sub s(n)\n ReDim a(5)\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)", "", "", 10},
    {"Sub s(n)\n ReDim Preserve a(500)\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)", "", "", 10},
    {"Sub s(n)\n Erase a\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)", "", "", 10},
    {"Sub s(n)\n a = 0\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)", "a", "Integer:0"},
    {"Dim b\nSub s(n)\n b = a\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)", "a(1) & IsEmpty(b(1))",
     "String:1Verdadeiro"},
    {"Sub s(n)\n On Error Resume Next\n ReDim a(5)\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)",
     "UBound(a) & a(1)", "String:21"},
    {"Sub s(n)\n n = 1\nEnd Sub\nReDim a(2)\ns a(1)\nReDim a(4)", "UBound(a)", "Long:4"},
    {"Sub s(n)\nEnd Sub\nDim a(2)\ns a(3)", "", "", 9},
    {"Sub dobra(x)\n x = x * 2\nEnd Sub\nSub passa(y)\n dobra y\nEnd Sub\na = 3\npassa a", "a",
     "Integer:6"},
    {"Sub troca(a, b)\n t = a : a = b : b = t\nEnd Sub\nx = 1 : y = 2\ntroca x, y", "x & y",
     "String:21"},
    {"Sub muda(x)\n x = 9\nEnd Sub\nConst K = 1\nmuda K", "K", "Integer:1"},
    {"Function sq(x)\n sq = x * x\nEnd Function", "sq(4)", "Integer:16"},
    {"Function f(x)\n f = 1\n If x > 0 Then Exit Function\n f = 2\nEnd Function", "f(1) & f(0)",
     "String:12"},
    {"Function fat(n)\n If n <= 1 Then\n  fat = 1\n Else\n  fat = n * fat(n - 1)\n End If\nEnd "
     "Function",
     "fat(10)", "Long:3628800"},
    {"Function nada()\nEnd Function", "IsEmpty(nada())", "Boolean:Verdadeiro"},
    {"Function f\n f = 5\n f = f + 1\nEnd Function", "f", "Integer:6"},
    {"Sub s\n local = 5\nEnd Sub\ns", "IsEmpty(local)", "Boolean:Verdadeiro"},
    {"g = 1\nSub s\n g = 5\nEnd Sub\ns", "g", "Integer:5"},
    {"Dim g\nSub s\n Dim g\n g = 5\nEnd Sub\ns", "IsEmpty(g)", "Boolean:Verdadeiro"},
    {"Function f(a, b)\n f = a - b\nEnd Function", "f(10, 3)", "Integer:7"},
    {"Function f(a)\n f = a\nEnd Function", "f()", "", 450},
    {"Sub s\n Exit Sub\n x = 1\nEnd Sub\ns", "IsEmpty(x)", "Boolean:Verdadeiro"},
    {"Function conta(n)\n If n = 0 Then conta = 0 Else conta = 1 + conta(n - 1)\nEnd Function",
     "conta(500)", "Integer:500"},
    {"Function infinita(n)\n infinita = infinita(n + 1)\nEnd Function", "infinita(0)", "", 28},
    {"Public Function p()\n p = 3\nEnd Function\nPrivate Sub q\nEnd Sub", "p()", "Integer:3"},
};
INSTANTIATE_TEST_SUITE_P(Procedimentos, Conformidade, ::testing::ValuesIn(procedimentos));

// After a For loop the counter is one Step past the last pass. 10 To 1 Step -2 runs at 10, 8, 6, 4
// and 2, five passes, and leaves i at 0. 1 To 0 runs no pass but still sets i to 1. Step 0.25 from
// 0 to 1 runs five passes, ending exactly at 1. Exit For leaves only its own loop. Exit Do inside
// While...Wend leaves the enclosing Do. For Each yields the elements as they were when it began,
// so writing a(1) = 9 mid-loop still gives 1 then 2. Keywords and names ignore case.
const Caso fluxo[] = {
    {"For i = 1 To 10\n s = s + i\nNext", "s", "Integer:55"},
    {"For i = 10 To 1 Step -2\n n = n + 1\nNext", "n & \",\" & i", "String:5,0"},
    {"For i = 1 To 0\n n = 1\nNext", "IsEmpty(n) And i = 1", "Boolean:Verdadeiro"},
    {"For i = 0 To 1 Step 0.25\n n = n + 1\nNext", "n", "Integer:5"},
    {"For i = 1 To 100\n If i * i > 50 Then Exit For\nNext", "i", "Integer:8"},
    {"Do While n < 5\n n = n + 1\nLoop", "n", "Integer:5"},
    {"Do Until n = 3\n n = n + 1\nLoop", "n", "Integer:3"},
    {"Do\n n = n + 1\nLoop While n < 0", "n", "Integer:1"},
    {"Do\n n = n + 1\nLoop Until n >= 4", "n", "Integer:4"},
    {"Do\n n = n + 1\n If n = 5 Then Exit Do\nLoop", "n", "Integer:5"},
    {"While n < 3\n n = n + 1\nWend", "n", "Integer:3"},
    {"Do\n For i = 1 To 3\n  If i = 2 Then Exit For\n Next\n n = n + 1\n If n = 2 Then Exit "
     "Do\nLoop",
     "n & i", "String:22"},
    {"Do\n While True\n  Exit Do\n Wend\nLoop\nr = 1", "r", "Integer:1"},
    {"For Each x In Array(1, 2, 3)\n s = s + x\nNext", "s", "Integer:6"},
    {"For Each x In Array(1, 2, 3)\n If x = 2 Then Exit For\nNext", "x", "Integer:2"},
    {"For Each x In 5\nNext", "", "", 451},
    {"a = Array(1, 2)\nFor Each x In a\n a(1) = 9\n s = s & x\nNext", "s", "String:12"},
    {"If 1 > 2 Then r = 1 Else r = 2", "r", "Integer:2"},
    {"If 1 < 2 Then r = 1 : q = 2 Else r = 3", "r & q", "String:12"},
    {"x = 5\nIf x < 3 Then\n r = \"a\"\nElseIf x < 6 Then\n r = \"b\"\nElse\n r = \"c\"\nEnd If",
     "r", "String:b"},
    {"Select Case 3\nCase 1, 2\n r = \"a\"\nCase 3, 4\n r = \"b\"\nCase Else\n r = \"c\"\nEnd "
     "Select",
     "r", "String:b"},
    {"Select Case 7\nCase 1 To 5\n r = 1\nCase Is > 6\n r = 2\nEnd Select", "r", "Integer:2"},
    {"Select Case \"x\"\nCase \"a\"\n r = 1\nCase Else\n r = 2\nEnd Select", "r", "Integer:2"},
    {"Select Case 9\nCase 1\n r = 1\nEnd Select", "IsEmpty(r)", "Boolean:Verdadeiro"},
    {"x = \"5\"\nSelect Case x\nCase 5\n r = 1\nCase Else\n r = 2\nEnd Select", "r", "Integer:1"},
    {"x = 1 : y = 2 : z = x + y", "z", "Integer:3"},
    {"x = 1 + _\n    2", "x", "Integer:3"},
    {"Rem comentário\nx = 1 ' outro\nx = x + 1 : Rem mais", "x", "Integer:2"},
    {"DIM X\nx = 1\nIF X = 1 THEN y = \"ok\"", "Y", "String:ok"},
    {"Let x = 4", "x", "Integer:4"},
};
INSTANTIATE_TEST_SUITE_P(Fluxo, Conformidade, ::testing::ValuesIn(fluxo));

// ReDim Preserve may change only the last dimension: resizing m(2, 3) to m(3, 3) raises 9, while
// resizing to m(2, 5) keeps m(1, 2). Erase leaves a ReDim array undimensioned, so UBound raises 9,
// but only empties a Dim array, which keeps its bounds. Assigning an array copies it on write, so
// b(0) = 9 leaves a(0) at 1. Array() has UBound -1. Split with a count leaves the remainder whole
// in the last item; descrever joins items with commas, so the item b,c reads as String:b,c. A
// count of 0 gives no items.
const Caso matrizes[] = {
    {"Dim a(2)\na(0) = 1 : a(2) = 3", "UBound(a) & a(0) & a(2)", "String:213"},
    {"Dim a(2)", "IsEmpty(a(1))", "Boolean:Verdadeiro"},
    {"ReDim a(5)", "UBound(a)", "Long:5"},
    {"ReDim a(2)\na(1) = \"x\"\nReDim Preserve a(4)", "a(1) & UBound(a)", "String:x4"},
    {"ReDim a(2)\na(1) = \"x\"\nReDim a(4)", "IsEmpty(a(1))", "Boolean:Verdadeiro"},
    {"ReDim m(2, 3)\nReDim Preserve m(3, 3)", "", "", 9},
    {"ReDim m(2, 3)\nm(1, 2) = 5\nReDim Preserve m(2, 5)", "m(1, 2) & UBound(m, 2)", "String:55"},
    {"Dim m(2, 3)\nm(1, 2) = 5", "m(1, 2) + UBound(m, 1) + UBound(m, 2)", "Long:10"},
    {"Dim m(2, 3)", "UBound(m, 3)", "", 9},
    {"ReDim a(3)\nErase a", "UBound(a)", "", 9},
    {"Dim a(3)\na(1) = 5\nErase a", "UBound(a) & IsEmpty(a(1))", "String:3Verdadeiro"},
    {"a = Array(1, 2, 3)\nb = a\nb(0) = 9", "a(0) & b(0)", "String:19"},
    {"Dim a(1)\nb = a\nReDim b(4)", "UBound(b)", "Long:4"},
    {"a = Array()", "UBound(a)", "Long:-1"},
    {"a = Array(Array(1, 2), Array(3, 4))", "a(1)(0)", "Integer:3"},
    {"Sub enche(v)\n v(0) = 7\nEnd Sub\nDim a(1)\nenche a", "a(0)", "Integer:7"},
    {"", "Join(Split(\"a,b,c\", \",\"), \"-\")", "String:a-b-c"},
    {"", "UBound(Split(\"\"))", "Long:-1"},
    {"", "Split(\"a b  c\")", "Array(String:a,String:b,String:,String:c)"},
    {"", "Split(\"a,b,c\", \",\", 2)", "Array(String:a,String:b,c)"},
    {"", "Split(\"a--b--c\", \"--\", 1)", "Array(String:a--b--c)"},
    {"", "Split(\"a;B;b\", \"B\", -1, 1)", "Array(String:a;,String:;,String:)"},
    {"", "Split(\"abc\", \"\")", "Array(String:abc)"},
    {"", "Split(\"a,b\", \",\", 0)", "Array()"},
    {"", "Filter(Array(\"um\", \"dois\", \"tres\"), \"o\")", "Array(String:dois)"},
    {"", "Filter(Array(\"um\", \"dOis\", \"tres\"), \"o\", False, 1)",
     "Array(String:um,String:tres)"},
    {"", "IsArray(Array())", "Boolean:Verdadeiro"},
    {"", "LBound(Array(1))", "Long:0"},
};
INSTANTIATE_TEST_SUITE_P(Matrizes, Conformidade, ::testing::ValuesIn(matrizes));

// Under On Error Resume Next a failing statement is skipped and Err keeps its number. In the loop,
// the pass with i = 2 divides by zero, yet n still counts all three passes. An error in a Sub with
// no handler of its own ends that Sub at once, and execution resumes after the call under the
// caller's handler. So depois stays Empty, volta is set and Err.Number is 11. Err.Raise 6 with no
// description takes the engine's own text, and On Error GoTo 0 makes errors raise again.
const Caso emErro[] = {
    {"On Error Resume Next\nx = 1 / 0\nn = Err.Number\ny = 2", "n & \",\" & y", "String:11,2"},
    {"On Error Resume Next\nx = 1 / 0\nErr.Clear", "Err.Number", "Long:0"},
    {"On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\ny = 1 / 0", "", "", 11},
    {"On Error Resume Next\nErr.Raise 1000, \"fonte\", \"minha\"", "Err.Description & Err.Source",
     "String:minhafonte"},
    {"On Error Resume Next\nErr.Raise 6", "Err.Description", "String:Estouro"},
    {"Dim depois\nSub s\n x = 1 / 0\n depois = 1\nEnd Sub\nOn Error Resume Next\ns\nvolta = 1",
     "IsEmpty(depois) & volta & Err.Number", "String:Verdadeiro111"},
    {"Dim depois\nSub s\n On Error Resume Next\n x = 1 / 0\n depois = Err.Number\nEnd Sub\ns",
     "depois", "Long:11"},
    {"On Error Resume Next\nFor i = 1 To 3\n x = 1 / (i - 2)\n n = n + 1\nNext", "n", "Integer:3"},
    {"On Error Resume Next\nx = CInt(\"a\")", "Err.Number & Err.Description",
     "String:13Tipos incompatíveis"},
    {"Err.Number = 5", "Err.Number", "Long:5"},
};
INSTANTIATE_TEST_SUITE_P(OnError, Conformidade, ::testing::ValuesIn(emErro));

// Positions count from 1, and Mid starting past the end gives an empty text. A compare argument of
// 1 makes InStr, Replace, StrComp, Split and Filter ignore case. Asc of € gives 128 while AscW
// gives 8364, and ChrW(8364) equals Chr(128). Hex of an Integer -1 gives FFFF, and of a Long -1
// gives FFFFFFFF. In the final cases s = s & s & s on abab gives twelve characters. A Function
// that changes s during s = s & g does not alter the left operand, which was already read as ab.
const Caso textos[] = {
    {"", "Left(\"abcdef\", 2) & Right(\"abcdef\", 2) & Mid(\"abcdef\", 3, 2)", "String:abefcd"},
    {"", "Mid(\"abc\", 2)", "String:bc"},
    {"", "Mid(\"abc\", 10)", "String:"},
    {"", "InStr(\"abcabc\", \"c\")", "Long:3"},
    {"", "InStr(4, \"abcabc\", \"c\")", "Long:6"},
    {"", "InStr(1, \"ABC\", \"b\", 1)", "Long:2"},
    {"", "InStr(\"abc\", \"z\")", "Long:0"},
    {"", "InStrRev(\"abcabc\", \"b\")", "Long:5"},
    {"", "Replace(\"a.b.c\", \".\", \"-\")", "String:a-b-c"},
    {"", "Replace(\"aAa\", \"a\", \"x\", 1, -1, 1)", "String:xxx"},
    {"", "Replace(\"abcabc\", \"b\", \"\", 1, 1)", "String:acabc"},
    {"", "UCase(\"ação\") & LCase(\"ÉX\")", "String:AÇÃOéx"},
    {"", "\"[\" & Trim(\"  a  \") & \"][\" & LTrim(\" a \") & \"][\" & RTrim(\" a \") & \"]\"",
     "String:[a][a ][ a]"},
    {"", "Len(\"abc\") + Len(12345)", "Long:8"},
    {"", "StrReverse(\"abc\")", "String:cba"},
    {"", "String(3, \"xy\") & Space(2) & String(2, 65)", "String:xxx  AA"},
    {"", "Asc(\"A\") & Chr(66) & AscW(\"€\") & Asc(\"€\")", "String:65B8364128"},
    {"", "ChrW(8364) = Chr(128)", "Boolean:Verdadeiro"},
    {"", "Hex(255) & \" \" & Hex(-1) & \" \" & Oct(8)", "String:FF FFFF 10"},
    {"", "Hex(CLng(-1))", "String:FFFFFFFF"},
    {"", "StrComp(\"a\", \"b\") & StrComp(\"b\", \"a\") & StrComp(\"A\", \"a\", 1)", "String:-110"},
    {"", "\"Diz \"\"oi\"\"\"", "String:Diz \"oi\""},
    {"", "Len(vbCrLf) & Asc(vbTab)", "String:29"},
    {"s = \"\"\nFor i = 1 To 40\n s = s & Chr(65 + i Mod 26)\nNext", "Len(s) & Left(s, 3)",
     "String:40BCD"},
    {"s = \"ab\"\ns = s & s\ns = s & s & s", "s", "String:abababababab"},
    {"s = \"x\"\ns = s & Null", "s", "String:x"},
    {"Function f()\n t = t & \"a\"\n t = t & \"b\"\n f = t\nEnd Function", "f()", "String:ab"},
    {"s = \"ab\"\nFunction g\n s = \"z\"\n g = \"c\"\nEnd Function\ns = s & g", "s", "String:abc"},
};
INSTANTIATE_TEST_SUITE_P(Textos, Conformidade, ::testing::ValuesIn(textos));

// Round halves to even (2.5 to 2, 3.5 to 4). Int goes down and Fix goes toward zero, so -2.5 gives
// -3 and -2. Abs(-32768) leaves the Integer range and becomes Long. DateSerial carries over: month
// 13 of 2004 is January 2005, and day 0 of March is 29 February 2004. DateAdd "m" from 31 January
// clamps to 29 February. DateDiff counts the boundaries crossed, so 31/12/2004 to 01/01/2005
// counts one month and one year. CreateObject and GetObject raise 429, and Execute and GetRef
// raise 445.
const Caso numerosEDatas[] = {
    {"", "Round(2.5) & \" \" & Round(3.5) & \" \" & Round(3.14159, 2)", "String:2 4 3,14"},
    {"", "Int(-2.5) & \" \" & Fix(-2.5) & \" \" & Int(2.7)", "String:-3 -2 2"},
    {"", "Abs(-3) & Sgn(-2) & Sgn(0) & Abs(-32768)", "String:3-1032768"},
    {"", "TypeName(Abs(-32768))", "String:Long"},
    {"", "Sqr(16) + Exp(0) + Log(1)", "Double:5"},
    {"", "FormatNumber(1234.567)", "String:1.234,57"},
    {"", "FormatNumber(-0.5, 0)", "String:-1"},
    {"", "FormatNumber(0.5, 2, 0)", "String:,50"},
    {"", "FormatNumber(-1234.5, 1, -1, -1, 0)", "String:(1234,5)"},
    {"", "FormatCurrency(1234.5)", "String:R$ 1.234,50"},
    {"", "FormatPercent(0.256)", "String:25,60%"},
    {"", "DateSerial(2004, 12, 25)", "Date:25/12/2004"},
    {"", "DateSerial(2004, 13, 1)", "Date:01/01/2005"},
    {"", "DateSerial(2004, 3, 0)", "Date:29/02/2004"},
    {"", "TimeSerial(10, 30, 0)", "Date:10:30:00"},
    {"", "Year(#25/12/2004#) & Month(#25/12/2004#) & Day(#25/12/2004#)", "String:20041225"},
    {"", "Weekday(#25/12/2004#) & Weekday(#25/12/2004#, vbMonday)", "String:76"},
    {"",
     "Hour(#25/12/2004 10:20:30#) & Minute(#25/12/2004 10:20:30#) & Second(#25/12/2004 10:20:30#)",
     "String:102030"},
    {"", "DateAdd(\"m\", 1, #31/01/2004#)", "Date:29/02/2004"},
    {"", "DateAdd(\"d\", -1, #01/03/2004#)", "Date:29/02/2004"},
    {"", "DateAdd(\"h\", 25, #25/12/2004#)", "Date:26/12/2004 01:00:00"},
    {"", "DateAdd(\"x\", 1, #25/12/2004#)", "", 5},
    {"", "DateDiff(\"d\", #01/01/2004#, #01/03/2004#)", "Long:60"},
    {"", "DateDiff(\"m\", #31/12/2004#, #01/01/2005#)", "Long:1"},
    {"", "DateDiff(\"yyyy\", #31/12/2004#, #01/01/2005#)", "Long:1"},
    {"", "DatePart(\"q\", #25/12/2004#) & DatePart(\"y\", #01/02/2004#)", "String:432"},
    {"", "MonthName(3) & \" \" & MonthName(3, True)", "String:março mar"},
    {"", "WeekdayName(1) & \" \" & WeekdayName(1, True, vbMonday)", "String:domingo seg"},
    {"", "FormatDateTime(#25/12/2004 10:20:30#, vbLongDate)",
     "String:sábado, 25 de dezembro de 2004"},
    {"", "FormatDateTime(#25/12/2004 10:20:30#, vbShortTime)", "String:10:20"},
    {"", "DateValue(\"25/12/2004 10:00\")", "Date:25/12/2004"},
    {"", "IsDate(\"31/02/2004\") & IsDate(\"29/02/2004\")", "String:FalsoVerdadeiro"},
    {"", "IsNumeric(\"1,5\") & IsNumeric(\"x\") & IsNumeric(Empty)",
     "String:VerdadeiroFalsoVerdadeiro"},
    {"",
     "TypeName(1) & TypeName(100000) & TypeName(1.5) & TypeName(\"\") & TypeName(Empty) & "
     "TypeName(Null) & TypeName(Nothing) & TypeName(Array())",
     "String:IntegerLongDoubleStringEmptyNullNothingVariant()"},
    {"", "VarType(1) & VarType(\"a\") & VarType(Array())", "String:288204"},
    {"", "IsObject(Err) & IsEmpty(x) & IsObject(Nothing)", "String:VerdadeiroVerdadeiroVerdadeiro"},
    {"", "ScriptEngine", "String:VBScript"},
    {"", "CreateObject(\"Scripting.FileSystemObject\")", "", 429},
    {"", "GetObject(\"winmgmts:\")", "", 429},
    {"", "Execute(\"x = 1\")", "", 445},
    {"", "GetRef(\"f\")", "", 445},
};
INSTANTIATE_TEST_SUITE_P(NumerosEDatas, Conformidade, ::testing::ValuesIn(numerosEDatas));

// Numbers are written out in full unless that takes more than 15 digits (7 for a Single),
// counting the zeros right after the point; CStr, & and the value itself agree.
const Caso numerosComoTexto[] = {
    {"r = CSng(\"0,01\") + 0.01", "CStr(r)", "String:1,99999997764826E-02"},
    {"r = CSng(\"0,01\") + 0.01", "r & \"\"", "String:1,99999997764826E-02"},
    {"", "CStr(1 / 3)", "String:0,333333333333333"},
    {"", "CStr(1 / 30)", "String:3,33333333333333E-02"},
    {"", "-1 / 30 & \"\"", "String:-3,33333333333333E-02"},
    {"", "1 / 30", "Double:3,33333333333333E-02"},
    {"", "CStr(0.0001234)", "String:0,0001234"},
    {"", "CStr(0.01) & \" \" & CStr(-0.01)", "String:0,01 -0,01"},
    {"", "CStr(1E-15) & \" \" & CStr(1.5E-15)", "String:0,000000000000001 1,5E-15"},
    {"", "CStr(999999999999999) & \" \" & CStr(1E15)", "String:999999999999999 1E+15"},
    {"", "CStr(CSng(1 / 3)) & \" \" & CStr(CSng(1 / 30))", "String:0,3333333 3,333334E-02"},
    {"", "CSng(0.01) & \" \" & CSng(-0.0001234) & \" \" & CSng(0.00001234)",
     "String:0,01 -0,0001234 1,234E-05"},
    {"", "CSng(1234567) & \" \" & CSng(12345678)", "String:1234567 1,234568E+07"},
    {"", "CSng(-1 / 30)", "Single:-3,333334E-02"},
};
// Worked: 1/30 is 0,0333…, which written in full needs the zero after the point plus 15
// significant digits, so it turns into 3,33333333333333E-02. 1/3 fits as 0,333333333333333. A
// Single keeps 0,3333333 but writes 1/30 as 3,333334E-02.
INSTANTIATE_TEST_SUITE_P(NumerosComoTexto, Conformidade, ::testing::ValuesIn(numerosComoTexto));

// Year-first texts read as dates in every locale; day-first stays the locale's order.
const Caso datasAnoPrimeiro[] = {
    {"", "CDate(\"2004-12-25\")", "Date:25/12/2004"},
    {"", "CDate(\"2004/12/25\")", "Date:25/12/2004"},
    {"", "CDate(\"2004-1-5 10:30\")", "Date:05/01/2004 10:30:00"},
    {"", "IsDate(\"2004-12-25\") & IsDate(\"2004/12/25\")", "String:VerdadeiroVerdadeiro"},
    {"", "IsDate(\"2004-02-30\") & IsDate(\"2004-12/25\")", "String:FalsoFalso"},
    {"", "Year(\"2004/12/25\") & Month(\"2004/12/25\") & Day(\"2004/12/25\")", "String:20041225"},
    {"", "DateValue(\"2004-12-25 10:00\")", "Date:25/12/2004"},
    {"", "CDate(\"2004-13-01\")", "", 13},
    {"", "CDate(\"12/25/2004\")", "", 13},
};
// 12/25/2004 raises 13 because day-first reading makes 25 the month. 2004-12/25 mixes separators
// and is not a date, and 2004-02-30 names no real day.
INSTANTIATE_TEST_SUITE_P(DatasAnoPrimeiro, Conformidade, ::testing::ValuesIn(datasAnoPrimeiro));

} // namespace
