// Bounds-checked random-access reader over a file, through a small window.
#pragma once

#include "SonfeldGlobal.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace Sonfeld {

// Every read is clipped to the file: nothing past its end is ever returned, so a
// parser may ask for any offset whatever the file holds. Only a window of the
// file is kept in memory: a small one first (most reads of a tag stay near the start
// or the end), growing each time the readers move on, so a long scan reads big blocks.
// One reader serves every parser of a file, so the file is opened and measured once.
class SONFELD_EXPORT LeitorArquivo
{
public:
    LeitorArquivo() = default;
    LeitorArquivo(const LeitorArquivo&) = delete;
    LeitorArquivo& operator=(const LeitorArquivo&) = delete;

    // Opens for reading only; a missing file is never created. Throws ErroCom on failure.
    void abrir(const QString& caminho);
    // As abrir, but false instead of an error.
    bool tentarAbrir(const QString& caminho);
    void fechar();

    std::int64_t tamanho() const { return m_tamanho; }
    bool contem(std::int64_t pos) const { return pos >= 0 && pos < m_tamanho; }

    // The byte at pos, or -1 outside the file.
    int byte(std::int64_t pos)
    {
        const std::int64_t dentro = pos - m_inicioJanela;
        if (m_inicioJanela >= 0 && dentro >= 0 && dentro < m_janela.size())
            return static_cast<unsigned char>(m_janela.constData()[dentro]);
        return byteForaDaJanela(pos);
    }
    // The byte at pos, 0 outside the file.
    std::uint8_t byteOuZero(std::int64_t pos)
    {
        const int b = byte(pos);
        return b < 0 ? 0 : static_cast<std::uint8_t>(b);
    }
    // Up to n bytes from pos: fewer (or none) where the file ends.
    QByteArray ler(std::int64_t pos, std::int64_t n);
    // Big-endian numbers; bytes outside the file count as 0.
    std::uint32_t be32(std::int64_t pos);
    std::uint32_t be24(std::int64_t pos);
    std::uint16_t be16(std::int64_t pos);
    // True when the n bytes at pos exist and, upper-cased as ASCII, equal texto.
    bool igualSemCaixa(std::int64_t pos, const char* texto);
    // The first offset >= de whose byte is 0xFF, or -1.
    std::int64_t proximoFF(std::int64_t de);
    // The bytes from pos to the end of the window that holds pos, without a copy: at least
    // minimo of them unless the file ends first (the window is loaded again from pos if it holds
    // fewer); nullptr with n 0 outside the file. Valid until the next read.
    const unsigned char* trecho(std::int64_t pos, std::int64_t& n, std::int64_t minimo = 1);
    // Has the window hold the bytes from de up to ate (clipped to the file), for a reader that
    // walks back from the end: a window loaded here ends at ate, so the bytes in front of it come
    // along and each step back finds its bytes already read.
    void carregarParaTras(std::int64_t de, std::int64_t ate);
    // Bytes fetched from the file so far.
    std::int64_t bytesLidos() const { return m_bytesLidos; }

    static constexpr std::int64_t janelaInicial = 4 * 1024;
    static constexpr std::int64_t janelaMaxima = 1024 * 1024;

private:
    bool carregar(std::int64_t pos, std::int64_t minimo = 1);
    bool lerJanela(std::int64_t inicio, std::int64_t n);
    int byteForaDaJanela(std::int64_t pos);

    QFile m_arquivo;
    std::int64_t m_tamanho = 0;
    QByteArray m_janela;
    std::int64_t m_inicioJanela = -1;
    std::int64_t m_proximaJanela = janelaInicial;
    std::int64_t m_proximaJanelaAtras = janelaInicial;
    std::int64_t m_bytesLidos = 0;
};

} // namespace Sonfeld
