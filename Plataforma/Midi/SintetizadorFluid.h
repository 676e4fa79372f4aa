// The built-in synthesiser: FluidSynth playing the TimGM6mb soundfont, either to the sound
// card or, without one, into buffers the caller asks for.
#pragma once

#include "MidiExport.h"

#include "DispositivoMidi.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Midi {

class MIDI_EXPORT SintetizadorFluid : public DispositivoMidi
{
public:
    static constexpr int kTaxa = 44100;

    // The sound output's buffer: a key sounds only once the whole buffer ahead of it played.
    struct BufferAudio
    {
        int periodos = 0;
        int quadrosPorPeriodo = 0;
        double ms() const { return 1000.0 * periodos * quadrosPorPeriodo / kTaxa; }
        bool operator==(const BufferAudio&) const = default;
    };
    // Asked for first: under 10 ms, as an instrument played by hand needs.
    static constexpr BufferAudio kBaixaLatencia{3, 128};

    // Opens the sound output with the low-latency buffer and, where the driver refuses it,
    // with the driver's defaults. abrir opens it with the buffer given and says whether it
    // did. The buffer in use; nothing when neither opened.
    static std::optional<BufferAudio>
    abrirAudio(const std::function<bool(const BufferAudio&)>& abrir, const BufferAudio& padrao);

    ~SintetizadorFluid() override;

    // The soundfont Debian installs with the timgm6mb-soundfont package.
    static QString arquivoSoundfont();
    // A synthesiser with the soundfont loaded; with comAudio it also plays through the sound
    // card. Null with *erro set when the soundfont or the sound card cannot be used.
    static std::unique_ptr<SintetizadorFluid> criar(bool comAudio, QString* erro);

    void enviar(const std::vector<std::uint8_t>& bytes) override;
    // Renders the next frames into interleaved stereo samples (without a sound card only).
    std::vector<float> renderizar(int quadros);

    // The buffer in the synthesiser's settings: the sound output's, or the one it would get.
    BufferAudio buffer() const;
    // FluidSynth's own default buffer.
    BufferAudio bufferPadrao() const;

private:
    SintetizadorFluid();
    struct Privado;
    std::unique_ptr<Privado> d;
};

} // namespace Midi
