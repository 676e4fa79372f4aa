// Hostile input: random token soup and deep nesting must end in a clean error, never a crash.
#include "Apoio.h"

#include <Script/MotorScript.h>

#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <gtest/gtest.h>

#include <random>

namespace {

// Runs one chunk of code and turns an engine error into a false return, storing its number through
// `numero` when that pointer is non-null. An exception of any other type is not caught here, so it
// ends the test as a failure.
bool executa(Script::MotorScript& m, const QString& codigo, int* numero = nullptr)
{
    try {
        m.ExecuteStatement(codigo);
        return true;
    } catch (const Com::ErroCom& e) {
        if (numero)
            *numero = e.numero;
        return false;
    }
}

TEST(Fuzz, SequenciasAleatoriasDeTokensNuncaDerrubam)
{
    // The vocabulary mixes keywords, short names, numbers at the edges of their ranges, string and
    // date literals, operators, lone quotes, comment starters and line continuations, so random
    // picks produce unfinished strings and half-built blocks. The newline is listed three times so
    // that statement breaks are drawn three times as often as any other token.
    static const char* const vocabulario[] = {
        "Dim",        "ReDim", "Preserve", "Erase",  "Const",  "Sub",   "Function",
        "End",        "If",    "Then",     "Else",   "ElseIf", "For",   "Each",
        "In",         "To",    "Step",     "Next",   "Do",     "Loop",  "While",
        "Until",      "Wend",  "Select",   "Case",   "Is",     "Exit",  "Call",
        "Set",        "On",    "Error",    "Resume", "GoTo",   "0",     "Option",
        "Explicit",   "ByVal", "ByRef",    "Not",    "And",    "Or",    "Xor",
        "Eqv",        "Imp",   "Mod",      "True",   "False",  "Empty", "Null",
        "Nothing",    "a",     "b",        "c",      "f",      "s",     "x",
        "Len",        "Mid",   "UBound",   "Array",  "Split",  "Join",  "CInt",
        "Err",        "Raise", "Number",   "1",      "2",      "-1",    "32767",
        "2147483647", "1.5",   "1E308",    "&HFFFF", "\"t\"",  "\"\"",  "#25/12/2004#",
        "(",          ")",     ",",        ".",      "=",      "<",     ">",
        "<=",         "<>",    "+",        "-",      "*",      "/",     "\\",
        "^",          "&",     ":",        "\n",     "\n",     "\n",    "_",
        "'",          "Rem",   "[x]",      "#",      "\"",
    };
    constexpr int nVocabulario = int(std::size(vocabulario));

    // The engine's time-out runs on this test clock, so programs that loop forever end in an
    // error. Installing null at the end removes the clock again.
    Teste::RelogioQueAnda relogio;
    Com::instalarRelogio(&relogio);
    // A fixed seed means each run builds the same 4000 programs, so a failure can be reproduced.
    std::mt19937 gerador(20041225);
    std::uniform_int_distribution<int> token(0, nVocabulario - 1);
    // Each program has 1 to 60 tokens, and each token is followed by a space.
    std::uniform_int_distribution<int> tamanho(1, 60);

    Script::MotorScript m;
    // A 30 ms bound turns a random endless loop into an error instead of a hung run.
    m.setTimeout(30);
    int executados = 0;
    for (int i = 0; i < 4000; ++i) {
        // Resetting every 50 programs drops the variables and procedures left by earlier programs.
        // Between resets, consecutive programs still see each other's state.
        if (i % 50 == 0)
            m.Reset();
        QString codigo;
        const int n = tamanho(gerador);
        for (int k = 0; k < n; ++k) {
            codigo += QString::fromUtf8(vocabulario[token(gerador)]);
            codigo += ' ';
        }
        // Errors are expected and ignored. Only programs that ran to the end are counted.
        if (executa(m, codigo))
            ++executados;
    }
    // Some programs are valid and ran; the engine still works afterwards.
    EXPECT_GT(executados, 0);
    // After a reset, a plain expression still evaluates, so no earlier program left the engine
    // unusable.
    m.Reset();
    EXPECT_EQ(m.Eval("1 + 1").toInt(), 2);
    Com::instalarRelogio(nullptr);
}

TEST(Fuzz, ProgramasValidosAleatoriosDaoResultadoOuErroLimpo)
{
    // Statements built from a small grammar so that most of them compile and run.
    static const char* const instrucoes[] = {
        "a = a + 1",
        "b = b & \"x\"",
        "c = a * b",
        "ReDim Preserve v(a Mod 5)",
        "v(0) = a",
        "If a > 3 Then a = 0 Else a = a + 2",
        "s = Mid(b, 2, 3)",
        "x = UBound(v)",
        "Call f(a)",
        "a = f(a)",
        "Erase v",
        "On Error Resume Next",
        "On Error GoTo 0",
        "For i = 1 To 3 : a = a + i : Next",
        "Do While a < 10 : a = a + 1 : Loop",
        "Select Case a : Case 1, 2 : b = \"\" : Case Else : c = Null : End Select",
        "x = CInt(b)",
        "x = 1 / (a - a)",
        "Set o = Nothing",
        "x = o.Propriedade",
        "v = Split(b, \"x\")",
        "x = Join(v, \",\")",
        "a = -a ^ 2",
    };
    // The fixed seed makes the 500 programs the same on every run.
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int> escolha(0, int(std::size(instrucoes)) - 1);
    Teste::RelogioQueAnda relogio;
    Com::instalarRelogio(&relogio);
    Script::MotorScript m;
    m.setTimeout(30);
    for (int i = 0; i < 500; ++i) {
        m.Reset();
        // Each program starts from a reset with a function f and a three-slot array v, so the
        // picked statements that call f or index v have something to work on.
        QString codigo = QStringLiteral("Function f(n)\n f = n + 1\n n = 0\nEnd Function\n"
                                        "ReDim v(2)\n");
        // Twelve statements are picked with repetition. Some of them can raise errors, such as 1 /
        // (a - a), and that is allowed.
        for (int k = 0; k < 12; ++k)
            codigo += QString::fromUtf8(instrucoes[escolha(gerador)]) + '\n';
        // The outcome is ignored. Only an exception other than an engine error, or a crash, would
        // end the test.
        executa(m, codigo);
    }
    m.Reset();
    EXPECT_EQ(m.Eval("2 * 3").toInt(), 6);
    Com::instalarRelogio(nullptr);
}

TEST(Fuzz, AninhamentoProfundoDaSemPilha)
{
    Script::MotorScript m;
    // Each construct is nested 20000 deep.
    const int n = 20000;
    struct Caso
    {
        QString codigo;
        const char* nome;
    };
    const Caso casos[] = {
        {QStringLiteral("x = ") + QString(n, '(') + '1' + QString(n, ')'), "parentheses"},
        {QStringLiteral("x = ") + QStringLiteral("1 + ").repeated(n) + '1', "operator chain"},
        {QStringLiteral("x = ") + QString(n, '-') + '1', "unary chain"},
        {QStringLiteral("x = ") + QStringLiteral("Not ").repeated(n) + '1', "Not chain"},
        {QStringLiteral("x = a") + QStringLiteral(".b").repeated(n), "member chain"},
        {QStringLiteral("x = f") + QStringLiteral("(1)").repeated(n), "call chain"},
        {QStringLiteral("If 1 Then\n").repeated(n) + QStringLiteral("End If\n").repeated(n),
         "nested If"},
        {QStringLiteral("Do\n").repeated(n) + QStringLiteral("Loop\n").repeated(n), "nested Do"},
    };
    for (const Caso& c : casos) {
        int numero = 0;
        // Every shape must be refused with an engine error. It must neither run nor crash, and the
        // name tags the failing case.
        EXPECT_FALSE(executa(m, c.codigo, &numero)) << c.nome;
        // All eight shapes must report the same number, 28.
        EXPECT_EQ(numero, 28) << c.nome;
    }
    // Moderate nesting is fine.
    EXPECT_TRUE(executa(m, QStringLiteral("x = ") + QString(50, '(') + '7' + QString(50, ')')));
    EXPECT_EQ(m.Eval("x").toInt(), 7);
}

// Arrays nested far deeper than the machine stack could follow by recursion are freed
// however the last holder lets go of them.
TEST(Fuzz, MatrizesAninhadasSemFimSaoLiberadasSemDerrubar)
{
    // Each pass wraps a in a one-element array, so the loop builds a 200000-level chain.
    const QString aninhar = QStringLiteral("a = Empty\nFor i = 1 To 200000\n a = Array(a)\nNext\n");
    // Each entry drops the last hold on the chain a different way. The ways are: overwriting it,
    // copying it and then overwriting both holders, erasing a fixed array that holds it, resizing
    // a dynamic array without Preserve, Set to Nothing, or leaving it for Reset.
    const char* const soltar[] = {
        "a = Empty",
        "b = a\na = Empty\nb = 1",
        "Dim v(0)\nv(0) = a\na = Empty\nErase v",
        "ReDim w(0)\nw(0) = a\na = Empty\nReDim w(5)",
        "Set a = Nothing",
        "", // still held at Reset
    };
    // This is the tracked memory in use before any engine exists, and every later check compares
    // against it.
    const std::int64_t antes = Script::Memoria::emUso();
    Script::MotorScript m;
    // With no time limit, the 200000 passes always finish.
    m.setTimeout(Script::MotorScript::semLimite);
    for (const char* s : soltar) {
        m.ExecuteStatement(aninhar + QString::fromUtf8(s));
        m.Reset();
        // After each way of letting go plus a reset, tracked memory is back to the baseline.
        EXPECT_EQ(Script::Memoria::emUso(), antes) << s;
    }
    // And when the engine itself goes with the nest in a variable.
    {
        // This engine is destroyed at the end of the block while still holding the chain in a
        // variable.
        Script::MotorScript outro;
        outro.setTimeout(Script::MotorScript::semLimite);
        outro.ExecuteStatement(aninhar);
        // The chain is still intact at least four levels down right before the engine goes.
        EXPECT_TRUE(outro.Eval("IsArray(a(0)(0)(0))").toBool());
    }
    EXPECT_EQ(Script::Memoria::emUso(), antes);
}

} // namespace
