/*
 * Reads a file through one cached window of bytes, so parsers can ask for any offset and get
 * clipped or default results at the edges. carregar decides whether the current window serves a
 * position or a new one must be read, and lerJanela does the actual seek and read. Forward and
 * backward loads keep separate growth sizes, and fechar resets both so each file starts with small
 * reads.
 */
#include "LeitorArquivo.h"

#include <Com/ErroArquivo.h>

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace Sonfeld {

namespace {
// Tag signatures are ASCII; the locale must not change what matches.
unsigned char maiusculaAscii(unsigned char c)
{
    // 32 is the ASCII distance between lower- and upper-case letters; bytes above 127 are left
    // unchanged.
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}
} // namespace

bool LeitorArquivo::tentarAbrir(const QString& caminho)
{
    // Closing first resets the window and growth sizes, so the state of a previous file never
    // leaks into this one.
    fechar();
    m_arquivo.setFileName(caminho);
    // QFile would open a folder on some systems; a folder is no file to read.
    if (QFileInfo(caminho).isDir() || !m_arquivo.open(QIODevice::ReadOnly))
        return false;
    m_tamanho = m_arquivo.size();
    return true;
}

void LeitorArquivo::abrir(const QString& caminho)
{
    if (tentarAbrir(caminho))
        return;
    // The folder test is repeated so a folder reports AcessoCaminho; every other failure is
    // classified from the QFile's error state.
    if (QFileInfo(caminho).isDir())
        throw Com::erroVb(Com::Erros::AcessoCaminho, caminho);
    throw Com::erroDeArquivo(m_arquivo, caminho);
}

void LeitorArquivo::fechar()
{
    m_arquivo.close();
    m_tamanho = 0;
    m_janela.clear();
    m_inicioJanela = -1;
    m_proximaJanela = janelaInicial;
    m_proximaJanelaAtras = janelaInicial;
    m_bytesLidos = 0;
}

bool LeitorArquivo::carregar(std::int64_t pos, std::int64_t minimo)
{
    if (!contem(pos))
        return false;
    const std::int64_t fimJanela = m_inicioJanela + m_janela.size();
    // The window is reused when it holds pos and either holds at least minimo bytes from there or
    // already reaches the end of the file.
    if (m_inicioJanela >= 0 && pos >= m_inicioJanela && pos < fimJanela &&
        (fimJanela - pos >= minimo || fimJanela == m_tamanho))
        return true;
    // Near the start the window begins at byte 0, so the checks of a header at offsets 0
    // to 9 never reload it.
    const std::int64_t inicio = pos < janelaInicial ? 0 : pos;
    // Example: pos 100, minimo 10, file of 1,000,000 bytes. The start is 0 and n = max(4096, 110)
    // = 4096. The next size then becomes 16384, and after that 65536, 262144 and finally the 1 MiB
    // cap.
    const std::int64_t n =
        std::min(std::max(m_proximaJanela, pos - inicio + minimo), m_tamanho - inicio);
    m_proximaJanela = std::min(m_proximaJanela * 4, janelaMaxima);
    // A short read that stops before pos also counts as a failure, so a true result always means
    // pos is inside the window.
    if (!lerJanela(inicio, n) || pos - inicio >= m_janela.size()) {
        m_janela.clear();
        m_inicioJanela = -1;
        return false;
    }
    return true;
}

void LeitorArquivo::carregarParaTras(std::int64_t de, std::int64_t ate)
{
    de = std::max<std::int64_t>(de, 0);
    ate = std::min(ate, m_tamanho);
    // Empty ranges and ranges the window already covers cost no read.
    if (de >= ate ||
        (m_inicioJanela >= 0 && de >= m_inicioJanela && ate <= m_inicioJanela + m_janela.size()))
        return;
    // Grown apart from the forward window: reading back from the end of most files stops at a
    // tag or two.
    const std::int64_t inicio =
        std::max<std::int64_t>(0, ate - std::max(m_proximaJanelaAtras, ate - de));
    m_proximaJanelaAtras = std::min(m_proximaJanelaAtras * 4, janelaMaxima);
    // A failed read is not reported; the window is left invalid and later byte calls load forward
    // instead.
    lerJanela(inicio, ate - inicio);
}

bool LeitorArquivo::lerJanela(std::int64_t inicio, std::int64_t n)
{
    // The window is marked invalid before the seek, so a failed seek or read never leaves stale
    // bytes at a wrong offset.
    m_inicioJanela = -1;
    if (!m_arquivo.seek(inicio))
        return false;
    m_janela.resize(n);
    const qint64 lidos = m_arquivo.read(m_janela.data(), n);
    if (lidos <= 0) {
        m_janela.clear();
        return false;
    }
    // Fewer bytes than asked are kept as read, and the window's size then reflects what the file
    // really delivered.
    m_janela.truncate(lidos);
    m_bytesLidos += lidos;
    m_inicioJanela = inicio;
    return true;
}

int LeitorArquivo::byteForaDaJanela(std::int64_t pos)
{
    if (!carregar(pos))
        return -1;
    return static_cast<unsigned char>(m_janela.constData()[pos - m_inicioJanela]);
}

QByteArray LeitorArquivo::ler(std::int64_t pos, std::int64_t n)
{
    QByteArray r;
    if (n <= 0 || !contem(pos))
        return r;
    // Clipping n to the file's end lets the loop stop cleanly. The loop itself stitches windows
    // together when the range is longer than one window.
    n = std::min(n, m_tamanho - pos);
    r.reserve(n);
    while (n > 0 && carregar(pos)) {
        const std::int64_t dentro = pos - m_inicioJanela;
        const std::int64_t k = std::min<std::int64_t>(n, m_janela.size() - dentro);
        r.append(m_janela.constData() + dentro, k);
        pos += k;
        n -= k;
    }
    return r;
}

std::uint32_t LeitorArquivo::be32(std::int64_t pos)
{
    // A number that runs past the end is padded with zero bytes. For example, 2 bytes left holding
    // 0x12 0x34 read as 0x12340000.
    return (std::uint32_t(byteOuZero(pos)) << 24) | (std::uint32_t(byteOuZero(pos + 1)) << 16) |
           (std::uint32_t(byteOuZero(pos + 2)) << 8) | byteOuZero(pos + 3);
}

std::uint32_t LeitorArquivo::be24(std::int64_t pos)
{
    return (std::uint32_t(byteOuZero(pos)) << 16) | (std::uint32_t(byteOuZero(pos + 1)) << 8) |
           byteOuZero(pos + 2);
}

std::uint16_t LeitorArquivo::be16(std::int64_t pos)
{
    return std::uint16_t((byteOuZero(pos) << 8) | byteOuZero(pos + 1));
}

bool LeitorArquivo::igualSemCaixa(std::int64_t pos, const char* texto)
{
    // Byte by byte: the scan calls this for candidates it then rejects, so no allocation.
    for (std::int64_t i = 0; texto[i] != '\0'; ++i) {
        const int b = byte(pos + i);
        if (b < 0 ||
            maiusculaAscii(static_cast<unsigned char>(b)) != static_cast<unsigned char>(texto[i]))
            return false;
    }
    return true;
}

const unsigned char* LeitorArquivo::trecho(std::int64_t pos, std::int64_t& n, std::int64_t minimo)
{
    n = 0;
    if (!carregar(pos, minimo))
        return nullptr;
    const std::int64_t dentro = pos - m_inicioJanela;
    // n counts every byte left in the window, which may be more than minimo.
    n = m_janela.size() - dentro;
    return reinterpret_cast<const unsigned char*>(m_janela.constData()) + dentro;
}

std::int64_t LeitorArquivo::proximoFF(std::int64_t de)
{
    de = std::max<std::int64_t>(de, 0);
    while (carregar(de)) {
        const std::int64_t dentro = de - m_inicioJanela;
        const char* inicio = m_janela.constData() + dentro;
        // The rest of the window is searched in one call. On a miss the search resumes at the
        // window's end, and each reload there grows the forward window.
        const auto* achado = static_cast<const char*>(
            std::memchr(inicio, 0xFF, static_cast<std::size_t>(m_janela.size() - dentro)));
        if (achado)
            return de + (achado - inicio);
        de = m_inicioJanela + m_janela.size();
    }
    return -1;
}

} // namespace Sonfeld
