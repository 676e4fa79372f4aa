// Download throughput: 1 GiB served from memory on 127.0.0.1 into a RAM folder, Trazid against
// curl side by side (each Trazid run is followed by a curl run of the same file).
#include <Trazid/Download.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr long long tamanho = 1LL << 30;

double cpuDaThread()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// User plus system CPU seconds of this process or of its waited-for children.
double cpuDe(int quem)
{
    rusage r{};
    ::getrusage(quem, &r);
    const auto s = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    return s(r.ru_utime) + s(r.ru_stime);
}

// A blocking HTTP/1.1 server in its own thread, so it never competes with the Qt event loop.
class ServidorArquivo
{
public:
    ServidorArquivo()
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in end{};
        end.sin_family = AF_INET;
        end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_escuta, reinterpret_cast<sockaddr*>(&end), sizeof end);
        ::listen(m_escuta, 8);
        socklen_t n = sizeof end;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&end), &n);
        m_porta = ntohs(end.sin_port);
        m_bloco.resize(1 << 20);
        for (size_t i = 0; i < m_bloco.size(); ++i)
            m_bloco[i] = char(i * 31 + 7);
        m_thread = std::thread([this] { aceitar(); });
    }
    ~ServidorArquivo()
    {
        m_fim = true;
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        m_thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/grande.bin").arg(m_porta); }
    // CPU seconds the server has spent serving, to take out of the process's own.
    double cpu() const { return m_cpu.load(); }

private:
    void aceitar()
    {
        while (!m_fim) {
            const int c = ::accept(m_escuta, nullptr, nullptr);
            if (c < 0)
                return;
            const double antes = cpuDaThread();
            servir(c);
            ::close(c);
            m_cpu.store(m_cpu.load() + cpuDaThread() - antes);
        }
    }
    void servir(int c)
    {
        std::string pedido;
        char buf[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            pedido.append(buf, size_t(n));
        }
        const std::string cab = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(tamanho) +
                                "\r\nConnection: close\r\n\r\n";
        if (::send(c, cab.data(), cab.size(), MSG_NOSIGNAL) < 0)
            return;
        for (long long enviado = 0; enviado < tamanho;) {
            const size_t parte = size_t(std::min<long long>(tamanho - enviado, m_bloco.size()));
            const ssize_t n = ::send(c, m_bloco.data(), parte, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            enviado += n;
        }
        ::shutdown(c, SHUT_WR);
        while (::recv(c, buf, sizeof buf, 0) > 0) {
        }
    }

    int m_escuta = -1;
    int m_porta = 0;
    std::vector<char> m_bloco;
    std::atomic<bool> m_fim{false};
    std::atomic<double> m_cpu{0};
    std::thread m_thread;
};

double segundos(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Curl's time for the same file, or 0 when curl is not installed or failed; cpu gets its CPU
// seconds.
double tempoCurl(const QString& url, const QString& destino, double& cpu)
{
    const double cpuAntes = cpuDe(RUSAGE_CHILDREN);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        return 0;
    QFile::remove(destino);
    const auto inicio = std::chrono::steady_clock::now();
    QProcess p;
    p.start(curl, {QStringLiteral("-s"), QStringLiteral("-o"), destino, url});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return 0;
    const double t = segundos(inicio);
    cpu = cpuDe(RUSAGE_CHILDREN) - cpuAntes;
    return QFileInfo(destino).size() == tamanho ? t : 0;
}

// A folder in memory, so the disk does not decide the figure.
QString pastaEmMemoria()
{
    for (const QString& p : {QStringLiteral("/dev/shm"), qEnvironmentVariable("XDG_RUNTIME_DIR")})
        if (!p.isEmpty() && QFileInfo(p).isDir() && QFileInfo(p).isWritable())
            return p;
    return QDir::tempPath();
}

template <typename Baixar> void medir(benchmark::State& state, Baixar baixar)
{
    ServidorArquivo servidor;
    QTemporaryDir pasta(pastaEmMemoria() + QStringLiteral("/bench_trazid_XXXXXX"));
    const QString destino = pasta.filePath(QStringLiteral("grande.bin"));
    const QString destinoCurl = pasta.filePath(QStringLiteral("curl.bin"));
    Trazid::Download download;
    download.setInteractive(false);
    double totalTrazid = 0;
    double totalCurl = 0;
    std::vector<double> razoes; // curl time / Trazid time of each side-by-side pair
    double melhorTrazid = 0;    // fastest run of each: the least disturbed by a busy machine
    double melhorCurl = 0;
    double cpuTrazid = 0; // without the server thread's share
    double cpuCurl = 0;
    for (auto _ : state) {
        QFile::remove(destino);
        const double cpuAntes = cpuDe(RUSAGE_SELF) - servidor.cpu();
        const auto inicio = std::chrono::steady_clock::now();
        const bool ok = baixar(download, servidor.url(), destino);
        const double t = segundos(inicio);
        cpuTrazid += cpuDe(RUSAGE_SELF) - servidor.cpu() - cpuAntes;
        if (!ok || QFileInfo(destino).size() != tamanho) {
            state.SkipWithError("download failed");
            break;
        }
        state.SetIterationTime(t);
        totalTrazid += t;
        melhorTrazid = melhorTrazid > 0 ? std::min(melhorTrazid, t) : t;
        state.PauseTiming();
        double cpu = 0;
        const double tc = tempoCurl(servidor.url(), destinoCurl, cpu);
        totalCurl += tc;
        cpuCurl += cpu;
        if (tc > 0)
            melhorCurl = melhorCurl > 0 ? std::min(melhorCurl, tc) : tc;
        if (tc > 0)
            razoes.push_back(tc / t);
        QFile::remove(destinoCurl);
        state.ResumeTiming();
    }
    const double mb = double(tamanho) / (1024.0 * 1024.0) * double(state.iterations());
    state.SetBytesProcessed(int64_t(tamanho) * int64_t(state.iterations()));
    if (totalTrazid > 0)
        state.counters["trazid_MiB/s"] = mb / totalTrazid;
    if (totalCurl > 0) {
        state.counters["curl_MiB/s"] = mb / totalCurl;
        // Above 1 Trazid is faster than curl, below it is slower.
        state.counters["ratio_vs_curl"] = totalCurl / totalTrazid;
        state.counters["ratio_best"] = melhorCurl / melhorTrazid;
    }
    // CPU per transfer holds still on a busy machine, where wall times do not.
    const double n = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["trazid_cpu_s"] = cpuTrazid / n;
    if (cpuCurl > 0) {
        state.counters["curl_cpu_s"] = cpuCurl / n;
        state.counters["cpu_ratio_vs_curl"] = cpuCurl / cpuTrazid;
    }
    if (razoes.size() >= 2) {
        // Spread of the pairs' ratios around their median, in percent: under 10 the figure holds.
        std::sort(razoes.begin(), razoes.end());
        const double mediana = razoes[razoes.size() / 2];
        state.counters["ratio_median"] = mediana;
        state.counters["spread_pct"] = (razoes.back() - razoes.front()) / mediana * 100.0;
    }
}

// Pairs per mode; BENCH_TRAZID_PARES overrides it on a busy machine.
int pares()
{
    const int n = qEnvironmentVariableIntValue("BENCH_TRAZID_PARES");
    return n > 0 ? n : 8;
}

void BM_DownloadFile(benchmark::State& state)
{
    medir(state, [](Trazid::Download& d, const QString& url, const QString& destino) {
        return d.f_DownloadFile(destino, url);
    });
}
BENCHMARK(BM_DownloadFile)->Iterations(pares())->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SilentDownload(benchmark::State& state)
{
    medir(state, [](Trazid::Download& d, const QString& url, const QString& destino) {
        return d.f_SilentDownload(url, destino);
    });
}
BENCHMARK(BM_SilentDownload)->Iterations(pares())->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
