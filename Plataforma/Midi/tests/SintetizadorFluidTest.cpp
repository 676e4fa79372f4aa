// The built-in synthesiser rendered into buffers: the real soundfont and message path, with no
// sound card.
#include <Midi/SaidaMidi.h>
#include <Midi/SintetizadorFluid.h>
#include <Midi/SistemaMidi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using Midi::SaidaMidi;
using Midi::SintetizadorFluid;

namespace {

// Opens the synthesiser without audio as every device and keeps it reachable for rendering.
class SistemaRenderizado : public Midi::SistemaMidi
{
public:
    SintetizadorFluid* sintetizador = nullptr;
    int quantidade() override { return 0; }
    QString nome(int) override { return QString(); }
    std::unique_ptr<Midi::DispositivoMidi> abrir(int, int* rc) override
    {
        QString erro;
        auto s = SintetizadorFluid::criar(false, &erro);
        if (!s) {
            ADD_FAILURE() << erro.toStdString();
            *rc = SaidaMidi::kSemDriver;
            return nullptr;
        }
        sintetizador = s.get();
        return s;
    }
};

double rms(const std::vector<float>& amostras)
{
    double soma = 0;
    for (float a : amostras)
        soma += double(a) * a;
    return amostras.empty() ? 0 : std::sqrt(soma / amostras.size());
}

class SintetizadorFluidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sistema = static_cast<SistemaRenderizado*>(
            Midi::SistemaMidi::instalar(std::make_unique<SistemaRenderizado>()));
        ASSERT_EQ(saida.abrir(SaidaMidi::kMapeador), SaidaMidi::kSemErro);
        ASSERT_NE(sistema->sintetizador, nullptr);
    }
    void TearDown() override
    {
        saida.fechar();
        Midi::SistemaMidi::instalar(nullptr);
    }

    // Renders a duration in blocks of 10 ms and returns the loudness of the last block.
    double tocar(int ms)
    {
        double ultimo = 0;
        for (int i = 0; i < ms / 10; ++i)
            ultimo = rms(sistema->sintetizador->renderizar(SintetizadorFluid::kTaxa / 100));
        return ultimo;
    }

    SistemaRenderizado* sistema = nullptr;
    SaidaMidi saida;
};

TEST_F(SintetizadorFluidTest, NoteOnSoundsAndItsNoteOffEndsTheSound)
{
    EXPECT_LT(tocar(50), 1e-6) << "silence before any note";
    saida.mensagemCurta(0x7F3C90); // middle C, full velocity, channel 1
    EXPECT_GT(tocar(200), 1e-3) << "the held note sounds";
    saida.mensagemCurta(0x003C80);
    EXPECT_LT(tocar(1000), 1e-4) << "the released note has died away";
}

TEST_F(SintetizadorFluidTest, NoteOffOnAnotherChannelLeavesTheNoteSounding)
{
    saida.mensagemCurta(0x7F4091);
    tocar(100);
    saida.mensagemCurta(0x004080);
    EXPECT_GT(tocar(1000), 1e-3) << "a held note still sounds a second on";
    // All Notes Off on the note's own channel silences it.
    saida.mensagemCurta(0x007BB1);
    EXPECT_LT(tocar(1000), 1e-4);
}

// Between a key and its sound lies the whole output buffer; FluidSynth's default (16 periods
// of 64 frames) is 23 ms, heard as a lag.
TEST(SintetizadorFluidBuffer, PedeBufferCurtoParaOPiano)
{
    QString erro;
    auto s = SintetizadorFluid::criar(false, &erro);
    ASSERT_TRUE(s) << erro.toStdString();
    const SintetizadorFluid::BufferAudio b = s->buffer();
    EXPECT_EQ(b, SintetizadorFluid::kBaixaLatencia);
    EXPECT_GE(b.periodos, 2);
    EXPECT_LE(b.periodos, 3);
    EXPECT_LT(b.ms(), 10.0);
    EXPECT_GT(s->bufferPadrao().ms(), 10.0) << "else there would be nothing to ask for";
}

TEST(SintetizadorFluidBuffer, DriverQueRecusaOBufferCurtoAbreComOPadrao)
{
    using B = SintetizadorFluid::BufferAudio;
    const B curto = SintetizadorFluid::kBaixaLatencia;
    const B padrao{16, 64};
    const struct
    {
        const char* caso;
        std::vector<B> aceitos;
        B padrao;
        std::optional<B> usado;
        std::vector<B> tentados;
    } casos[] = {
        {"accepts the short buffer", {curto, padrao}, padrao, curto, {curto}},
        {"refuses the short buffer", {padrao}, padrao, padrao, {curto, padrao}},
        {"no sound output", {}, padrao, std::nullopt, {curto, padrao}},
        {"the default is the short one", {}, curto, std::nullopt, {curto}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<B> tentados;
        const auto usado = SintetizadorFluid::abrirAudio(
            [&](const B& b) {
                tentados.push_back(b);
                return std::find(c.aceitos.begin(), c.aceitos.end(), b) != c.aceitos.end();
            },
            c.padrao);
        EXPECT_EQ(usado, c.usado);
        EXPECT_EQ(tentados, c.tentados);
    }
}

} // namespace
