// The built-in synthesiser: FluidSynth playing the TimGM6mb soundfont, either to the sound
// card or, without one, into buffers the caller asks for.
#pragma once

#include "MidiExport.h"

#include "DispositivoMidi.h"

#include <QString>

#include <memory>

namespace Midi {

class MIDI_EXPORT SintetizadorFluid : public DispositivoMidi
{
public:
    static constexpr int kTaxa = 44100;

    ~SintetizadorFluid() override;

    // The soundfont Debian installs with the timgm6mb-soundfont package.
    static QString arquivoSoundfont();
    // A synthesiser with the soundfont loaded; with comAudio it also plays through the sound
    // card. Null with *erro set when the soundfont or the sound card cannot be used.
    static std::unique_ptr<SintetizadorFluid> criar(bool comAudio, QString* erro);

    void enviar(const std::vector<std::uint8_t>& bytes) override;
    // Renders the next frames into interleaved stereo samples (without a sound card only).
    std::vector<float> renderizar(int quadros);

private:
    SintetizadorFluid();
    struct Privado;
    std::unique_ptr<Privado> d;
};

} // namespace Midi
