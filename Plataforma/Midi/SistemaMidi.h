// The MIDI outputs of the machine: how many, their names, and opening one. Device -1 is the
// default output ("MIDI Mapper"); 0 ... quantidade() - 1 are the others. Replaceable by tests.
#pragma once

#include "MidiExport.h"

#include "DispositivoMidi.h"

#include <QString>

#include <memory>

namespace Midi {

class MIDI_EXPORT SistemaMidi
{
public:
    virtual ~SistemaMidi() = default;

    virtual int quantidade() = 0;
    virtual QString nome(int dispositivo) = 0;
    // The open device, or null with *rc set to the failure's result code.
    virtual std::unique_ptr<DispositivoMidi> abrir(int dispositivo, int* rc) = 0;

    // The system in use: the real one unless another was installed.
    static SistemaMidi& atual();
    // Takes ownership; nullptr restores the real system. Returns the installed object.
    static SistemaMidi* instalar(std::unique_ptr<SistemaMidi> sistema);
};

} // namespace Midi
