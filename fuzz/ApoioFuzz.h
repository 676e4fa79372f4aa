// What the fuzz targets share: turning the fuzzer's bytes into texts, files and choices.
#pragma once

#include <Com/ErroCom.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz {

// The input as the fuzzer handed it.
QByteArray bytes(const std::uint8_t* dados, std::size_t n);

// Reads the input front to back: small choices first, then texts.
class Leitor
{
public:
    Leitor(const std::uint8_t* dados, std::size_t n) : m_dados(dados), m_n(n) {}
    std::uint8_t byte();
    bool logico() { return byte() & 1; }
    // A UTF-8 text up to the next NUL byte (or the end).
    QString texto();
    QString resto();
    bool fim() const { return m_i >= m_n; }

private:
    const std::uint8_t* m_dados;
    std::size_t m_n;
    std::size_t m_i = 0;
};

// Writes the bytes into this process's scratch file of that name and returns its path.
QString arquivo(const QString& nome, const QByteArray& conteudo);

// Runs f; an ErroCom is a refusal the code documents, not a finding.
template <typename F> void semErroCom(F f)
{
    try {
        f();
    } catch (const Com::ErroCom&) {
    }
}

// A Qt application on the offscreen platform, for code that needs fonts or widgets.
void iniciarQt();

} // namespace Fuzz
