// The built-in synthesiser's output buffer, the time between a piano key and its sound:
// FluidSynth's own default (the anchor) beside the buffer the piano asks for. Measured on a
// synthesiser without a sound card, whose settings are those the card would be opened with.
#include <Midi/SintetizadorFluid.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_SintetizadorBuffer(benchmark::State& state)
{
    QString erro;
    std::unique_ptr<Midi::SintetizadorFluid> s;
    for (auto _ : state) {
        s = Midi::SintetizadorFluid::criar(false, &erro);
        if (!s) {
            state.SkipWithError(qPrintable(erro));
            return;
        }
    }
    const auto usado = s->buffer();
    const auto padrao = s->bufferPadrao();
    state.counters["buffer_ms"] = usado.ms();
    state.counters["periodos"] = usado.periodos;
    state.counters["quadros"] = usado.quadrosPorPeriodo;
    state.counters["padrao_ms"] = padrao.ms();
}

} // namespace

BENCHMARK(BM_SintetizadorBuffer)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
