/*
 * Wraps FluidSynth as a DispositivoMidi. criar builds, in order, the settings, the synthesiser
 * with the soundfont loaded and, optionally, an audio driver, all owned by Privado. enviar turns
 * channel-message bytes into FluidSynth calls. Without a driver, renderizar pulls the resulting
 * sound into buffers. The buffer size lives in the shared settings, so buffer() reports what was
 * last written there.
 */
#include "SintetizadorFluid.h"

#include <QFileInfo>

#include <fluidsynth.h>

namespace Midi {

// Any of the three pointers may still be null when criar returns early, so the destructor frees
// only those that exist, in reverse order of creation.
struct SintetizadorFluid::Privado
{
    fluid_settings_t* ajustes = nullptr;
    fluid_synth_t* sintetizador = nullptr;
    fluid_audio_driver_t* audio = nullptr;

    ~Privado()
    {
        // The driver pulls from the synthesiser on its own thread: it goes first.
        if (audio)
            delete_fluid_audio_driver(audio);
        if (sintetizador)
            delete_fluid_synth(sintetizador);
        if (ajustes)
            delete_fluid_settings(ajustes);
    }
};

namespace {
void semRegistro(int, const char*, void*) {}

// FluidSynth writes its failures (no sound card, for one) to the terminal; the caller reports
// them through its result code instead.
void silenciarRegistro()
{
    // A function-local static runs the lambda once per process, so later criar calls do not
    // install the handlers again.
    static const bool feito = [] {
        for (int nivel : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(nivel, semRegistro, nullptr);
        return true;
    }();
    Q_UNUSED(feito);
}

constexpr const char* kPeriodos = "audio.periods";
constexpr const char* kTamanhoPeriodo = "audio.period-size";

// A new audio driver reads these settings when it is created, so they must be written before
// new_fluid_audio_driver.
void ajustarBuffer(fluid_settings_t* ajustes, const SintetizadorFluid::BufferAudio& b)
{
    fluid_settings_setint(ajustes, kPeriodos, b.periodos);
    fluid_settings_setint(ajustes, kTamanhoPeriodo, b.quadrosPorPeriodo);
}
} // namespace

SintetizadorFluid::SintetizadorFluid() : d(std::make_unique<Privado>()) {}
SintetizadorFluid::~SintetizadorFluid() = default;

QString SintetizadorFluid::arquivoSoundfont()
{
    return QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

std::unique_ptr<SintetizadorFluid> SintetizadorFluid::criar(bool comAudio, QString* erro)
{
    silenciarRegistro();
    // Plain new because the constructor is private and std::make_unique could not call it; from
    // here on, an early return frees whatever Privado already holds.
    std::unique_ptr<SintetizadorFluid> s(new SintetizadorFluid);
    Privado& p = *s->d;
    p.ajustes = new_fluid_settings();
    if (!p.ajustes) {
        *erro = QStringLiteral("FluidSynth sem memória");
        return nullptr;
    }
    fluid_settings_setnum(p.ajustes, "synth.sample-rate", kTaxa);
    // FluidSynth's built-in values, the fallback that abrirAudio tries after the low-latency
    // buffer.
    const BufferAudio padrao = s->bufferPadrao();
    // Written even without audio, so buffer() reports the low-latency size on a synthesiser that
    // only renders.
    ajustarBuffer(p.ajustes, kBaixaLatencia);
    // No reverb or chorus tail: a note off ends the sound, and the piano needs no hall.
    fluid_settings_setint(p.ajustes, "synth.reverb.active", 0);
    fluid_settings_setint(p.ajustes, "synth.chorus.active", 0);
    p.sintetizador = new_fluid_synth(p.ajustes);
    if (!p.sintetizador) {
        *erro = QStringLiteral("FluidSynth não iniciou");
        return nullptr;
    }
    const QString sf = arquivoSoundfont();
    if (!QFileInfo::exists(sf) ||
        fluid_synth_sfload(p.sintetizador, QFile::encodeName(sf).constData(), 1) == FLUID_FAILED) {
        *erro = QStringLiteral("Soundfont não encontrado: %1").arg(sf);
        return nullptr;
    }
    if (comAudio) {
        // Each attempt rewrites the buffer settings before creating the driver, so buffer()
        // afterwards matches the size the driver opened with.
        const auto abrir = [&p](const BufferAudio& b) {
            ajustarBuffer(p.ajustes, b);
            p.audio = new_fluid_audio_driver(p.ajustes, p.sintetizador);
            return p.audio != nullptr;
        };
        if (!abrirAudio(abrir, padrao)) {
            *erro = QStringLiteral("Sem placa de som");
            return nullptr;
        }
    }
    return s;
}

std::optional<SintetizadorFluid::BufferAudio>
SintetizadorFluid::abrirAudio(const std::function<bool(const BufferAudio&)>& abrir,
                              const BufferAudio& padrao)
{
    if (abrir(kBaixaLatencia))
        return kBaixaLatencia;
    // Skips a second, identical attempt when FluidSynth's default already is the low-latency
    // buffer.
    if (padrao != kBaixaLatencia && abrir(padrao))
        return padrao;
    return std::nullopt;
}

SintetizadorFluid::BufferAudio SintetizadorFluid::buffer() const
{
    BufferAudio b;
    fluid_settings_getint(d->ajustes, kPeriodos, &b.periodos);
    fluid_settings_getint(d->ajustes, kTamanhoPeriodo, &b.quadrosPorPeriodo);
    return b;
}

SintetizadorFluid::BufferAudio SintetizadorFluid::bufferPadrao() const
{
    BufferAudio b;
    fluid_settings_getint_default(d->ajustes, kPeriodos, &b.periodos);
    fluid_settings_getint_default(d->ajustes, kTamanhoPeriodo, &b.quadrosPorPeriodo);
    return b;
}

void SintetizadorFluid::enviar(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return;
    fluid_synth_t* s = d->sintetizador;
    // The low nibble is the zero-based channel: 0x91 plays on channel 1 and 0x90 on channel 0.
    // Missing data bytes read as 0.
    const int canal = bytes[0] & 0x0F;
    const int d1 = bytes.size() > 1 ? bytes[1] : 0;
    const int d2 = bytes.size() > 2 ? bytes[2] : 0;
    switch (bytes[0] & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(s, canal, d1);
        break;
    case 0x90:
        if (d2 == 0)
            fluid_synth_noteoff(s, canal, d1); // running-status style note off
        else
            fluid_synth_noteon(s, canal, d1, d2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(s, canal, d1, d2);
        break;
    case 0xB0:
        fluid_synth_cc(s, canal, d1, d2);
        break;
    case 0xC0:
        fluid_synth_program_change(s, canal, d1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(s, canal, d1);
        break;
    case 0xE0:
        // Two 7-bit data bytes, low byte first, form the 14-bit bend: 0x00, 0x40 gives 0x40 << 7 =
        // 8192, the centre.
        fluid_synth_pitch_bend(s, canal, d1 | (d2 << 7));
        break;
    // System messages (0xF0 and above) carry no channel and are ignored.
    default:
        break;
    }
}

std::vector<float> SintetizadorFluid::renderizar(int quadros)
{
    // Two interleaved floats per frame, left then right, filled with zeros: 441 frames give 882
    // samples.
    std::vector<float> amostras(std::size_t(quadros) * 2, 0.0f);
    // While a sound-card driver pulls from the synthesiser, nothing is rendered here and the zeros
    // come back. Left samples start at offset 0 and right samples at offset 1, each with a stride
    // of 2.
    if (!d->audio)
        fluid_synth_write_float(d->sintetizador, quadros, amostras.data(), 0, 2, amostras.data(), 1,
                                2);
    return amostras;
}

} // namespace Midi
