// An open MIDI output: takes the bytes of one short message (status and its data bytes).
#pragma once

#include "MidiExport.h"

#include <cstdint>
#include <vector>

namespace Midi {

class MIDI_EXPORT DispositivoMidi
{
public:
    virtual ~DispositivoMidi() = default;
    virtual void enviar(const std::vector<std::uint8_t>& bytes) = 0;
};

} // namespace Midi
