#include "ApoioFuzz.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <cstring>

namespace Fuzz {

QByteArray bytes(const std::uint8_t* dados, std::size_t n)
{
    return QByteArray(reinterpret_cast<const char*>(dados), qsizetype(n));
}

std::uint8_t Leitor::byte()
{
    return m_i < m_n ? m_dados[m_i++] : 0;
}

QString Leitor::texto()
{
    const std::size_t inicio = m_i;
    while (m_i < m_n && m_dados[m_i] != 0)
        ++m_i;
    const QString t =
        QString::fromUtf8(reinterpret_cast<const char*>(m_dados + inicio), qsizetype(m_i - inicio));
    if (m_i < m_n)
        ++m_i; // the NUL
    return t;
}

QString Leitor::resto()
{
    const QString t =
        QString::fromUtf8(reinterpret_cast<const char*>(m_dados + m_i), qsizetype(m_n - m_i));
    m_i = m_n;
    return t;
}

QString arquivo(const QString& nome, const QByteArray& conteudo)
{
    // Removed when the run ends, whatever the files left in it.
    struct Pasta
    {
        QString caminho = QDir::tempPath() + QStringLiteral("/ortavo-fuzz-") +
                          QString::number(QCoreApplication::applicationPid());
        Pasta() { QDir().mkpath(caminho); }
        ~Pasta() { QDir(caminho).removeRecursively(); }
    };
    static const Pasta pasta;
    const QString caminho = pasta.caminho + '/' + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        std::abort(); // the frame itself failed: no input is to blame
    return caminho;
}

void iniciarQt()
{
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run: destroyed among the exit handlers it would outlive what it uses.
    static QApplication* const app = new QApplication(argc, argv);
    (void)app;
}

} // namespace Fuzz
