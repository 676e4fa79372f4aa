#include "SistemaMidiReal.h"

#include "SaidaMidi.h"
#include "SintetizadorFluid.h"

#include <RtMidi.h>

namespace Midi {

namespace {

class PortaRtMidi : public DispositivoMidi
{
public:
    explicit PortaRtMidi(std::unique_ptr<RtMidiOut> saida) : m_saida(std::move(saida)) {}
    ~PortaRtMidi() override { m_saida->closePort(); }

    void enviar(const std::vector<std::uint8_t>& bytes) override
    {
        try {
            m_saida->sendMessage(&bytes);
        } catch (const RtMidiError&) {
            // A port that went away: the message is lost, as with any unplugged cable.
        }
    }

private:
    std::unique_ptr<RtMidiOut> m_saida;
};

std::unique_ptr<RtMidiOut> novaSaida()
{
    auto saida = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Ortavo");
    // Errors come back as exceptions we catch; RtMidi would also print them.
    saida->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {}, nullptr);
    return saida;
}

} // namespace

QList<SistemaMidiReal::Porta> SistemaMidiReal::portas()
{
    QList<Porta> lista;
    try {
        std::unique_ptr<RtMidiOut> saida = novaSaida();
        const unsigned n = saida->getPortCount();
        for (unsigned i = 0; i < n; ++i) {
            const QString nome = QString::fromStdString(saida->getPortName(i));
            if (!nome.contains(QLatin1String("Midi Through"), Qt::CaseInsensitive))
                lista.append({i, nome});
        }
    } catch (const RtMidiError&) {
        // No ALSA sequencer on this machine: only the built-in synthesiser.
    }
    return lista;
}

int SistemaMidiReal::quantidade()
{
    m_portas = portas();
    return int(m_portas.size());
}

QString SistemaMidiReal::nome(int dispositivo)
{
    if (dispositivo == SaidaMidi::kMapeador)
        return QStringLiteral("MIDI Mapper");
    if (dispositivo < 0 || dispositivo >= m_portas.size())
        return QString();
    return m_portas[dispositivo].nome;
}

std::unique_ptr<DispositivoMidi> SistemaMidiReal::abrir(int dispositivo, int* rc)
{
    if (dispositivo == SaidaMidi::kMapeador) {
        QString erro;
        std::unique_ptr<SintetizadorFluid> s = SintetizadorFluid::criar(true, &erro);
        if (!s)
            *rc = SaidaMidi::kSemDriver;
        return s;
    }
    if (dispositivo < 0 || dispositivo >= m_portas.size()) {
        *rc = SaidaMidi::kDispositivoInvalido;
        return nullptr;
    }
    try {
        std::unique_ptr<RtMidiOut> saida = novaSaida();
        // Ports may have come or gone since the list was read: open by name, not by number.
        const Porta& porta = m_portas[dispositivo];
        const unsigned n = saida->getPortCount();
        for (unsigned i = 0; i < n; ++i) {
            if (QString::fromStdString(saida->getPortName(i)) == porta.nome) {
                saida->openPort(i, "Ortavo");
                return std::make_unique<PortaRtMidi>(std::move(saida));
            }
        }
        *rc = SaidaMidi::kDispositivoInvalido;
    } catch (const RtMidiError&) {
        *rc = SaidaMidi::kErro;
    }
    return nullptr;
}

} // namespace Midi
