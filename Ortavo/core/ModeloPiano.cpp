/*
 * Keeps the piano's state between the widget and the output device. fTocaNota records the note and
 * channel each key sent, so fParaNota and soltarTodas send the matching note off even after the
 * base or channel has changed. Every message goes through enviar, which also keeps it for
 * ultimaMensagem. Opening a device, changing channel or base, and destruction each release the
 * held keys first.
 */
#include "ModeloPiano.h"

#include <Vb/Numeros.h>

namespace Ortavo {

namespace {
constexpr int kNotaMaxima = 127;
constexpr std::uint32_t kNotaLigada = 0x90;
constexpr std::uint32_t kNotaDesligada = 0x80;
constexpr std::uint32_t kControle = 0xB0;
constexpr std::uint32_t kTodasDesligadas = 123;

// Packs a short message into one word: status plus channel in the low byte, note in the next,
// velocity in the third. Note 60 on channel 0 at velocity 127 gives 0x90 + 60·256 + 127·65536.
std::uint32_t mensagem(std::uint32_t status, int canal, int nota, int velocidade)
{
    return std::uint32_t(nota) * 256 + status + std::uint32_t(velocidade) * 65536 +
           std::uint32_t(canal);
}
} // namespace

const std::array<ModeloPiano::Tecla, ModeloPiano::kTeclas>& ModeloPiano::teclas()
{
    static const std::array<Tecla, kTeclas> t = {{
        {65, u'A', false},  {81, u'Q', true},   {83, u'S', false}, {87, u'W', true},
        {68, u'D', false},  {70, u'F', false},  {69, u'E', true},  {71, u'G', false},
        {82, u'R', true},   {72, u'H', false},  {84, u'T', true},  {74, u'J', false},
        {75, u'K', false},  {89, u'Y', true},   {76, u'L', false}, {85, u'U', true},
        {90, u'Z', false},  {88, u'X', false},  {73, u'I', true},  {67, u'C', false},
        {79, u'O', true},   {86, u'V', false},  {80, u'P', true},  {66, u'B', false},
        {78, u'N', false},  {49, u'1', true},   {77, u'M', false}, {50, u'2', true},
        {188, u',', false}, {190, u'.', false}, {51, u'3', true},  {191, u';', false},
        {52, u'4', true},   {53, u'5', false},
    }};
    return t;
}

// A linear search of the table; the index found is the note's offset from the base.
int ModeloPiano::fTeclaNota(int KeyCode)
{
    const auto& t = teclas();
    for (int i = 0; i < kTeclas; ++i)
        if (t[i].codigo == KeyCode)
            return i;
    return -1;
}

std::optional<int> ModeloPiano::escalaDe(const std::optional<QString>& resposta)
{
    if (!resposta)
        return std::nullopt;
    const std::optional<double> n = Vb::lerNumero(resposta->trimmed());
    if (!n)
        return std::nullopt;
    // The range is checked after rounding, so 111.4 becomes 111 and is taken, while -0.6 becomes
    // -1 and is refused.
    const double base = Vb::arredondarPar(*n);
    if (base < 0 || base > kBaseMaxima)
        return std::nullopt;
    return int(base);
}

ModeloPiano::~ModeloPiano()
{
    soltarTodas();
    m_saida.fechar();
}

int ModeloPiano::abrirDispositivo(int dispositivo)
{
    // Held notes are released before the close, so their note offs still reach the device that
    // sounded them.
    soltarTodas();
    m_dispositivo = dispositivo;
    m_saida.fechar();
    const int rc = m_saida.abrir(dispositivo);
    m_aberto = rc == Midi::SaidaMidi::kSemErro;
    return rc;
}

void ModeloPiano::setCanal(int canal)
{
    if (canal != m_canal)
        soltarTodas();
    m_canal = canal;
}

void ModeloPiano::setBase(int base)
{
    if (base != m_base)
        soltarTodas();
    m_base = base;
}

void ModeloPiano::enviar(std::uint32_t m)
{
    m_ultimaMensagem = m;
    m_saida.mensagemCurta(m);
}

bool ModeloPiano::fTocaNota(int offset)
{
    if (offset < 0 || offset >= kTeclas || m_notas[offset].numero >= 0)
        return false;
    // The base may reach 111, so with 34 keys the top offsets can pass 127: base 111 plus offset
    // 17 gives 128.
    const int nota = m_base + offset;
    // A note number above 127 would reach the device as a status byte.
    if (nota > kNotaMaxima)
        return false;
    m_notas[offset] = {nota, m_canal};
    enviar(mensagem(kNotaLigada, m_canal, nota, m_velocidade));
    return true;
}

bool ModeloPiano::fParaNota(int offset)
{
    if (offset < 0 || offset >= kTeclas)
        return false;
    Nota& n = m_notas[offset];
    const bool estava = n.numero >= 0;
    const Nota alvo = estava ? n : Nota{m_base + offset, m_canal};
    // The slot is cleared before sending, so the key reads as up even when its note is out of
    // range and nothing is sent.
    n = Nota{};
    if (alvo.numero <= kNotaMaxima)
        enviar(mensagem(kNotaDesligada, alvo.canal, alvo.numero, 0));
    return estava;
}

bool ModeloPiano::pressionada(int offset) const
{
    return offset >= 0 && offset < kTeclas && m_notas[offset].numero >= 0;
}

void ModeloPiano::soltarTodas()
{
    for (int i = 0; i < kTeclas; ++i)
        if (m_notas[i].numero >= 0)
            fParaNota(i);
}

void ModeloPiano::limparTeclas()
{
    m_notas.fill(Nota{});
}

void ModeloPiano::silenciar()
{
    soltarTodas();
    for (int canal = 0; canal < 16; ++canal)
        enviar(mensagem(kControle, canal, int(kTodasDesligadas), 0));
}

} // namespace Ortavo
