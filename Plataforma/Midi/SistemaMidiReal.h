// The machine's MIDI outputs: the built-in synthesiser as the default output, then the ALSA
// sequencer's output ports through RtMidi (the kernel's pass-through port left out).
#pragma once

#include "SistemaMidi.h"

#include <QStringList>

namespace Midi {

class SistemaMidiReal : public SistemaMidi
{
public:
    int quantidade() override;
    QString nome(int dispositivo) override;
    std::unique_ptr<DispositivoMidi> abrir(int dispositivo, int* rc) override;

private:
    // The listed ports as (RtMidi port number, name), read afresh on each count.
    struct Porta
    {
        unsigned numero;
        QString nome;
    };
    QList<Porta> portas();

    QList<Porta> m_portas;
};

} // namespace Midi
