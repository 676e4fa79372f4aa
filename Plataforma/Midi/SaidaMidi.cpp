/*
 * A MIDI output that opens one system device at a time and sends packed short messages to it.
 * abrir releases any device already held before opening another. mensagemCurta unpacks the message
 * into bytes and sends nothing while no device is open.
 */
#include "SaidaMidi.h"

#include "SistemaMidi.h"

namespace Midi {

SaidaMidi::SaidaMidi() = default;
SaidaMidi::~SaidaMidi() = default;

int SaidaMidi::numDispositivos()
{
    return SistemaMidi::atual().quantidade();
}

QString SaidaMidi::nomeDispositivo(int dispositivo)
{
    return SistemaMidi::atual().nome(dispositivo);
}

int SaidaMidi::abrir(int dispositivo)
{
    fechar();
    // rc starts at kErro, so a failed open that leaves rc untouched still reports an error.
    int rc = kErro;
    m_dispositivo = SistemaMidi::atual().abrir(dispositivo, &rc);
    return m_dispositivo ? kSemErro : rc;
}

void SaidaMidi::mensagemCurta(std::uint32_t mensagem)
{
    if (!m_dispositivo)
        return;
    const std::vector<std::uint8_t> bytes = desempacotar(mensagem);
    if (!bytes.empty())
        m_dispositivo->enviar(bytes);
}

int SaidaMidi::fechar()
{
    if (!m_dispositivo)
        return kHandleInvalido;
    m_dispositivo.reset();
    return kSemErro;
}

std::vector<std::uint8_t> SaidaMidi::desempacotar(std::uint32_t mensagem)
{
    // Bytes below 0x80 are not status bytes, and 0xF0 and above are dropped, so both give no
    // bytes.
    const auto status = std::uint8_t(mensagem & 0xFF);
    if (status < 0x80 || status >= 0xF0)
        return {};
    // Data bytes are 7-bit: a stray high bit would be read as a status by the receiver.
    const auto d1 = std::uint8_t((mensagem >> 8) & 0x7F);
    const auto d2 = std::uint8_t((mensagem >> 16) & 0x7F);
    const int tipo = status & 0xF0;
    // These two types carry one data byte: 0x000005C3 becomes {0xC3, 0x05}.
    if (tipo == 0xC0 || tipo == 0xD0)
        return {status, d1};
    // For example, 0x00403C90 becomes {0x90, 0x3C, 0x40}.
    return {status, d1, d2};
}

} // namespace Midi
