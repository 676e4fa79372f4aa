// The rules of the virtual piano, without any widget: the key table, the note-on and note-off
// messages, the held keys and the output device.
#pragma once

#include <Midi/SaidaMidi.h>

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace Ortavo {

class ModeloPiano
{
public:
    static constexpr int kTeclas = 34;
    static constexpr int kBasePadrao = 60;
    static constexpr int kBaseMaxima = 111;
    static constexpr int kVelocidadePadrao = 127;

    struct Tecla
    {
        int codigo; // virtual-key code that plays it
        QChar legenda;
        bool preta;
    };
    static const std::array<Tecla, kTeclas>& teclas();
    // The note offset of a virtual-key code, -1 for any other code.
    static int fTeclaNota(int KeyCode);
    // The answer to "Alterar escala" as a base note: a number rounded halves to even within
    // 0 ... 111; nullopt for anything else (the base stays).
    static std::optional<int> escalaDe(const std::optional<QString>& resposta);

    // Releases the held notes and closes the device.
    ~ModeloPiano();

    // Releases the held notes, closes the current device and opens this one (-1 the default
    // output); the open's result code.
    int abrirDispositivo(int dispositivo);
    int dispositivo() const { return m_dispositivo; }
    bool aberto() const { return m_aberto; }

    // A change releases the held notes first, so each note off matches its note on.
    void setCanal(int canal);
    void setBase(int base);
    void setVelocidade(int velocidade) { m_velocidade = velocidade; }
    int canal() const { return m_canal; }
    int base() const { return m_base; }
    int velocidade() const { return m_velocidade; }

    // Note on for a key, unless it is held already (auto-repeat) or out of the table. A note
    // above 127 is not sent and the key stays up. True when the key went down.
    bool fTocaNota(int offset);
    // Note off for a key: the note its note on sent when it is held, else the note it would
    // play now. True when the key went up.
    bool fParaNota(int offset);
    bool pressionada(int offset) const;
    // Note off for every held key.
    void soltarTodas();
    // Shows every key up without any note off (the song's start).
    void limparTeclas();
    // Controller 123 (all notes off) on every channel: nothing keeps sounding after the window.
    void silenciar();

    std::uint32_t ultimaMensagem() const { return m_ultimaMensagem; }

private:
    void enviar(std::uint32_t mensagem);

    struct Nota
    {
        int numero = -1; // -1: the key is up
        int canal = 0;
    };

    Midi::SaidaMidi m_saida;
    int m_dispositivo = Midi::SaidaMidi::kMapeador;
    bool m_aberto = false;
    int m_canal = 0;
    int m_base = kBasePadrao;
    int m_velocidade = kVelocidadePadrao;
    std::array<Nota, kTeclas> m_notas{};
    std::uint32_t m_ultimaMensagem = 0;
};

} // namespace Ortavo
