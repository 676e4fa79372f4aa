// Speed of the script engine on a few standard micro-programs, in statements per second.
#include <Script/MotorScript.h>

#include <benchmark/benchmark.h>

namespace {

// Runs `programa` (which defines Sub Rodar) once per iteration; `passos` is roughly the
// statements one run executes, reported as items per second.
void rodar(benchmark::State& estado, const char* programa, std::int64_t passos)
{
    // The engine is built once per benchmark, so parsing the program and defining its subs stay
    // outside the timed loop.
    Script::MotorScript motor;
    // With no time limit, a long run of Rodar is measured to its end; the fuzz target, by
    // contrast, sets 200.
    motor.setTimeout(Script::MotorScript::semLimite);
    // This first statement only defines Sub Rodar (and any helpers), so each timed iteration pays
    // just for running it.
    motor.ExecuteStatement(QString::fromUtf8(programa));
    for (auto _ : estado)
        motor.ExecuteStatement(QStringLiteral("Rodar"));
    // Items are iterations times passos: for example, 10 iterations of BM_LacoAritmetico report
    // 1,000,000 items.
    estado.SetItemsProcessed(estado.iterations() * passos);
}

void BM_LacoAritmetico(benchmark::State& estado)
{
    rodar(estado, "Sub Rodar\n s = 0\n For i = 1 To 100000\n  s = s + i * 2 Mod 7\n Next\nEnd Sub",
          100000);
}
BENCHMARK(BM_LacoAritmetico)->Unit(benchmark::kMillisecond);

void BM_LacoComCondicao(benchmark::State& estado)
{
    // 300000 counts three steps for each of the 100000 passes: the While test, the increment and
    // the If.
    rodar(estado,
          "Sub Rodar\n n = 0 : i = 0\n Do While i < 100000\n  i = i + 1\n"
          "  If i Mod 3 = 0 Then n = n + 1 Else n = n - 1\n Loop\nEnd Sub",
          300000);
}
BENCHMARK(BM_LacoComCondicao)->Unit(benchmark::kMillisecond);

void BM_MontagemDeTexto(benchmark::State& estado)
{
    // The text grows on every pass, so later concatenations copy more than earlier ones; passos
    // counts only the 20000 passes.
    rodar(estado,
          "Sub Rodar\n s = \"\"\n For i = 1 To 20000\n  s = s & \"linha \" & i & vbCrLf\n Next\n"
          " n = Len(s)\nEnd Sub",
          20000);
}
BENCHMARK(BM_MontagemDeTexto)->Unit(benchmark::kMillisecond);

void BM_FuncoesDeTexto(benchmark::State& estado)
{
    // i Mod 5 + 1 runs from 1 to 5, so a 3-character Mid always fits in the 10-letter text; there
    // are two statements per pass.
    rodar(estado,
          "Sub Rodar\n For i = 1 To 20000\n  t = UCase(Mid(\"abcdefghij\", i Mod 5 + 1, 3))\n"
          "  p = InStr(t, \"E\")\n Next\nEnd Sub",
          40000);
}
BENCHMARK(BM_FuncoesDeTexto)->Unit(benchmark::kMillisecond);

void BM_ChamadasDeFuncao(benchmark::State& estado)
{
    // Fib(20) makes 21891 calls (C(n) = C(n-1) + C(n-2) + 1, with C(0) = C(1) = 1), and each call
    // counts as two steps: the If and one assignment.
    rodar(estado,
          "Function Fib(n)\n If n < 2 Then\n  Fib = n\n Else\n  Fib = Fib(n - 1) + Fib(n - 2)\n"
          " End If\nEnd Function\nSub Rodar\n x = Fib(20)\nEnd Sub",
          21891 * 2);
}
BENCHMARK(BM_ChamadasDeFuncao)->Unit(benchmark::kMillisecond);

void BM_ArgumentoPorReferencia(benchmark::State& estado)
{
    // Each of the 50000 passes counts two steps: the call to Inc and the addition inside it.
    rodar(estado,
          "Sub Inc(v)\n v = v + 1\nEnd Sub\nSub Rodar\n x = 0\n For i = 1 To 50000\n  Inc x\n"
          " Next\nEnd Sub",
          100000);
}
BENCHMARK(BM_ArgumentoPorReferencia)->Unit(benchmark::kMillisecond);

void BM_Matrizes(benchmark::State& estado)
{
    // 10000 fills, then 5000 pairs at four steps each (the If and up to three assignments), then
    // 10000 additions in For Each.
    rodar(estado,
          "Sub Rodar\n ReDim a(9999)\n For i = 0 To 9999\n  a(i) = 9999 - i\n Next\n"
          " For i = 0 To 9998 Step 2\n  If a(i) > a(i + 1) Then t = a(i) : a(i) = a(i + 1) : "
          "a(i + 1) = t\n Next\n s = 0\n For Each v In a\n  s = s + v\n Next\nEnd Sub",
          10000 + 5000 * 4 + 10000);
}
BENCHMARK(BM_Matrizes)->Unit(benchmark::kMillisecond);

void BM_Crivo(benchmark::State& estado)
{
    rodar(estado,
          "Sub Rodar\n Const N = 20000\n ReDim c(N)\n For i = 2 To N\n  If Not c(i) Then\n"
          "   For j = i * i To N Step i\n    c(j) = True\n   Next\n  End If\n Next\nEnd Sub",
          70000);
}
BENCHMARK(BM_Crivo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
