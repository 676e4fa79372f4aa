// A stand-in for the MIDI outputs in tests: named devices whose open gives a chosen result
// code, and a log of every message any of them received.
#pragma once

#include "MidiExport.h"

#include "SistemaMidi.h"

#include <QList>
#include <QStringList>

#include <cstdint>

namespace Midi {

class MIDI_EXPORT SistemaMidiFalso : public SistemaMidi
{
public:
    struct Mensagem
    {
        int dispositivo;
        std::vector<std::uint8_t> bytes;
    };

    // Installs a fresh stand-in as the current system and returns it.
    static SistemaMidiFalso& instalarNovo();

    QStringList nomes;         // devices 0, 1, ...
    int rcMapeador = 0;        // what opening device -1 returns
    QList<int> aberturas;      // devices opened, in order
    QList<Mensagem> mensagens; // every message sent, in order
    int abertos = 0;           // devices open now

    int quantidade() override { return int(nomes.size()); }
    QString nome(int dispositivo) override;
    std::unique_ptr<DispositivoMidi> abrir(int dispositivo, int* rc) override;
};

} // namespace Midi
