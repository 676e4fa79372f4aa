// A MIDI output handle over the current system's devices, with the result codes and the packed
// short messages of the multimedia MIDI interface.
#pragma once

#include "MidiExport.h"

#include "DispositivoMidi.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Midi {

class MIDI_EXPORT SaidaMidi
{
public:
    // Result codes.
    static constexpr int kSemErro = 0;
    static constexpr int kErro = 1;
    static constexpr int kDispositivoInvalido = 2;
    static constexpr int kHandleInvalido = 5;
    static constexpr int kSemDriver = 6;
    static constexpr int kMapeador = -1;

    SaidaMidi();
    ~SaidaMidi();
    SaidaMidi(const SaidaMidi&) = delete;
    SaidaMidi& operator=(const SaidaMidi&) = delete;

    static int numDispositivos();
    static QString nomeDispositivo(int dispositivo);

    // Closes what was open, then opens the device (-1 the default output); the result code.
    int abrir(int dispositivo);
    bool aberta() const { return m_dispositivo != nullptr; }
    // The packed form: lowest byte the status, then the data bytes. Sent only while open;
    // system messages (status 0xF0 and above) are not short channel messages and are dropped.
    void mensagemCurta(std::uint32_t mensagem);
    // kHandleInvalido when nothing was open.
    int fechar();

    // The bytes a packed short message stands for: the status and as many data bytes as it
    // takes; empty for anything that is not a channel message.
    static std::vector<std::uint8_t> desempacotar(std::uint32_t mensagem);

private:
    std::unique_ptr<DispositivoMidi> m_dispositivo;
};

} // namespace Midi
