// Speed of the text box's expression evaluator on short, long and deeply nested expressions.
#include <Lintra/regras/EvalFunc.h>

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

// Eighteen fixed expressions, among them malformed ones such as "()", "2*", "(2" and "5/(2-2)", so
// each iteration also runs the evaluator's failure paths alongside the valid ones.
QStringList tabelaCurta()
{
    return {QStringLiteral("1+2"),     QStringLiteral("2*(3+4)"), QStringLiteral("10/4"),
            QStringLiteral("1/3*3"),   QStringLiteral("(1/3)*3"), QStringLiteral("2^3^2"),
            QStringLiteral("-2^2"),    QStringLiteral("8-3-2"),   QStringLiteral("2*-3"),
            QStringLiteral("5-(2-3)"), QStringLiteral("2(3)"),    QStringLiteral("( 1 + 2 ) * 3"),
            QStringLiteral("()"),      QStringLiteral("2*"),      QStringLiteral("2a"),
            QStringLiteral("(2"),      QStringLiteral("+2"),      QStringLiteral("5/(2-2)")};
}

// "1.25+2.5*3-..." with `partes` numbers: one group close to the 100-slot limit.
QString somaLonga(int partes)
{
    QString s = QStringLiteral("1.25");
    // The operator cycles with i: i = 1 adds "+2.5", i = 2 "-0.75", i = 3 "*3", so partes = 4
    // gives "1.25+2.5-0.75*3" and the expression holds exactly partes numbers.
    for (int i = 1; i < partes; ++i)
        s += (i % 3 == 0   ? QStringLiteral("*3")
              : i % 3 == 1 ? QStringLiteral("+2.5")
                           : QStringLiteral("-0.75"));
    return s;
}

// "((((1+1)*2+1)*2+1)...": each group is reduced and written back in turn.
QString aninhada(int niveis)
{
    QString s = QStringLiteral("1");
    // Each level wraps the whole previous text: niveis = 2 gives "((1+1)/2+1)/2", so the nesting
    // depth equals niveis.
    for (int i = 0; i < niveis; ++i)
        s = '(' + s + QStringLiteral("+1)/2");
    return s;
}

void BM_TabelaCurta(benchmark::State& state)
{
    const QStringList tabela = tabelaCurta();
    for (auto _ : state)
        for (const QString& e : tabela)
            benchmark::DoNotOptimize(Lintra::Evaluate(e));
    // Counted per expression, not per pass over the table, so the reported rate is expressions per
    // second.
    state.SetItemsProcessed(state.iterations() * tabela.size());
}
BENCHMARK(BM_TabelaCurta);

void BM_SomaLonga(benchmark::State& state)
{
    const QString e = somaLonga(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Lintra::Evaluate(e));
}
// Lengths 10, 25 and 50 numbers, to show how the cost grows with the length of one flat group.
BENCHMARK(BM_SomaLonga)->Arg(10)->Arg(25)->Arg(50);

void BM_Aninhada(benchmark::State& state)
{
    const QString e = aninhada(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Lintra::Evaluate(e));
}
BENCHMARK(BM_Aninhada)->Arg(5)->Arg(20)->Arg(60);

} // namespace

BENCHMARK_MAIN();
