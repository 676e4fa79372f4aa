// One password check at the iteration count new hashes use: Qt's PBKDF2 (the anchor, which
// the hashes were first made with) beside ours. Every login and every imported user pays it.
#include <Ortavo/core/SenhaHash.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>

#include <benchmark/benchmark.h>

namespace {

const QByteArray kSal = QByteArray::fromHex("f00dbabe0123456789abcdef55aa33cc");

void BM_DigestorQt(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QPasswordDigestor::deriveKeyPbkdf2(
            QCryptographicHash::Sha256, QByteArrayLiteral("segredo"), kSal,
            Ortavo::SenhaHash::kIteracoes, 32));
}

void BM_SenhaConfere(benchmark::State& state)
{
    const QString armazenada = Ortavo::SenhaHash::gerar(QStringLiteral("segredo"));
    for (auto _ : state)
        benchmark::DoNotOptimize(Ortavo::SenhaHash::confere(QStringLiteral("segredo"), armazenada));
}

} // namespace

BENCHMARK(BM_DigestorQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SenhaConfere)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
