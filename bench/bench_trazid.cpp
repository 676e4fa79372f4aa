// Download throughput: 1 GiB from a server on 127.0.0.1, Trazid against curl in the same run.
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
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// 1 GiB is both the Content-Length the server sends and the size each download must reach to
// count.
constexpr long long tamanho = 1LL << 30;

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
        // A 1 MiB block is filled once and sent over and over; only the size of the result is
        // checked, never its bytes.
        m_bloco.resize(1 << 20);
        for (size_t i = 0; i < m_bloco.size(); ++i)
            m_bloco[i] = char(i * 31 + 7);
        // The thread starts last, after m_porta and m_bloco are set, because aceitar and servir
        // read them.
        m_thread = std::thread([this] { aceitar(); });
    }
    ~ServidorArquivo()
    {
        // accept fails once the socket is shut down and closed, so the loop returns; m_fim also
        // stops it between connections.
        m_fim = true;
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        m_thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/grande.bin").arg(m_porta); }

private:
    void aceitar()
    {
        // One connection is served at a time, which is enough since the download and curl run one
        // after the other.
        while (!m_fim) {
            const int c = ::accept(m_escuta, nullptr, nullptr);
            if (c < 0)
                return;
            servir(c);
            ::close(c);
        }
    }
    void servir(int c)
    {
        std::string pedido;
        char buf[4096];
        // The request is read only up to the end of its headers and is otherwise ignored: every
        // path gets the same file.
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            pedido.append(buf, size_t(n));
        }
        const std::string cab = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(tamanho) +
                                "\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a client that has gone away into a send error instead of a SIGPIPE
        // that would end the process.
        if (::send(c, cab.data(), cab.size(), MSG_NOSIGNAL) < 0)
            return;
        for (long long enviado = 0; enviado < tamanho;) {
            const size_t parte = size_t(std::min<long long>(tamanho - enviado, m_bloco.size()));
            const ssize_t n = ::send(c, m_bloco.data(), parte, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            // enviado advances by what send actually accepted, so partial sends still add up to
            // exactly tamanho.
            enviado += n;
        }
        ::shutdown(c, SHUT_WR);
        // After the half-close, input is drained until the client closes, so the close that
        // follows does not discard data the client has yet to read.
        while (::recv(c, buf, sizeof buf, 0) > 0) {
        }
    }

    int m_escuta = -1;
    int m_porta = 0;
    std::vector<char> m_bloco;
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
};

double segundos(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// Curl's time for the same file, or 0 when curl is not installed or failed.
double tempoCurl(const QString& url, const QString& destino)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        return 0;
    QFile::remove(destino);
    const auto inicio = std::chrono::steady_clock::now();
    QProcess p;
    p.start(curl, {QStringLiteral("-s"), QStringLiteral("-o"), destino, url});
    // waitForFinished(-1) waits with no limit; a failed start or a non-zero exit gives 0.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return 0;
    const double t = segundos(inicio);
    // A file of the wrong size also gives 0, which leaves that run out of totalCurl.
    return QFileInfo(destino).size() == tamanho ? t : 0;
}

template <typename Baixar> void medir(benchmark::State& state, Baixar baixar)
{
    ServidorArquivo servidor;
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/bench_trazid_XXXXXX"));
    const QString destino = pasta.filePath(QStringLiteral("grande.bin"));
    const QString destinoCurl = pasta.filePath(QStringLiteral("curl.bin"));
    Trazid::Download download;
    // Non-interactive, so nothing stops mid-download to wait for a user.
    download.setInteractive(false);
    double totalTrazid = 0;
    double totalCurl = 0;
    for (auto _ : state) {
        QFile::remove(destino);
        const auto inicio = std::chrono::steady_clock::now();
        const bool ok = baixar(download, servidor.url(), destino);
        const double t = segundos(inicio);
        // A failed or short download ends the loop; the counters below still use the iterations
        // that ran.
        if (!ok || QFileInfo(destino).size() != tamanho) {
            state.SkipWithError("download failed");
            break;
        }
        // With UseManualTime, only t, the download itself, is reported; removing the old file
        // beforehand is not counted.
        state.SetIterationTime(t);
        totalTrazid += t;
        // curl runs while timing is paused, so it feeds only its own counter, never the
        // benchmark's time.
        state.PauseTiming();
        totalCurl += tempoCurl(servidor.url(), destinoCurl);
        QFile::remove(destinoCurl);
        state.ResumeTiming();
    }
    // For example, 2 iterations give mb = 2048, divided by each tool's total seconds.
    const double mb = double(tamanho) / (1024.0 * 1024.0) * double(state.iterations());
    state.SetBytesProcessed(int64_t(tamanho) * int64_t(state.iterations()));
    if (totalTrazid > 0)
        state.counters["trazid_MiB/s"] = mb / totalTrazid;
    if (totalCurl > 0) {
        state.counters["curl_MiB/s"] = mb / totalCurl;
        // Above 1 Trazid is faster than curl, below it is slower.
        state.counters["ratio_vs_curl"] = totalCurl / totalTrazid;
    }
}

void BM_DownloadFile(benchmark::State& state)
{
    medir(state, [](Trazid::Download& d, const QString& url, const QString& destino) {
        return d.f_DownloadFile(destino, url);
    });
}
// Two fixed iterations, each moving 1 GiB through Trazid and once more through curl.
BENCHMARK(BM_DownloadFile)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SilentDownload(benchmark::State& state)
{
    medir(state, [](Trazid::Download& d, const QString& url, const QString& destino) {
        return d.f_SilentDownload(url, destino);
    });
}
BENCHMARK(BM_SilentDownload)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // QApplication needs a platform; offscreen lets the benchmark start with no display, unless
    // one is set already.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
