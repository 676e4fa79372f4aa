/*
 * Fake devices report back to the SistemaMidiFalso that opened them. Their construction and
 * destruction keep abertos equal to the number of devices open, and each message they are sent
 * lands in mensagens, tagged with its device number.
 */
#include "SistemaMidiFalso.h"

#include "SaidaMidi.h"

namespace Midi {

namespace {
class DispositivoFalso : public DispositivoMidi
{
public:
    DispositivoFalso(SistemaMidiFalso& sistema, int dispositivo)
        : m_sistema(sistema), m_dispositivo(dispositivo)
    {
        ++m_sistema.abertos;
    }
    ~DispositivoFalso() override { --m_sistema.abertos; }
    void enviar(const std::vector<std::uint8_t>& bytes) override
    {
        m_sistema.mensagens.append({m_dispositivo, bytes});
    }

private:
    SistemaMidiFalso& m_sistema;
    int m_dispositivo;
};
} // namespace

SistemaMidiFalso& SistemaMidiFalso::instalarNovo()
{
    return static_cast<SistemaMidiFalso&>(
        *SistemaMidi::instalar(std::make_unique<SistemaMidiFalso>()));
}

QString SistemaMidiFalso::nome(int dispositivo)
{
    if (dispositivo == SaidaMidi::kMapeador)
        return QStringLiteral("MIDI Mapper");
    return nomes.value(dispositivo);
}

std::unique_ptr<DispositivoMidi> SistemaMidiFalso::abrir(int dispositivo, int* rc)
{
    aberturas << dispositivo;
    // Every attempt is logged in aberturas first, failures included; the mapper fails only when
    // rcMapeador is nonzero.
    if (dispositivo == SaidaMidi::kMapeador && rcMapeador != 0) {
        *rc = rcMapeador;
        return nullptr;
    }
    // With two names, devices -1, 0 and 1 open, while 2 or -2 give kDispositivoInvalido.
    if (dispositivo < SaidaMidi::kMapeador || dispositivo >= nomes.size()) {
        *rc = SaidaMidi::kDispositivoInvalido;
        return nullptr;
    }
    return std::make_unique<DispositivoFalso>(*this, dispositivo);
}

} // namespace Midi
