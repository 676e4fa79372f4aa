/*
 * Tests SaidaMidi against the fake system: unpacking packed short messages into bytes, listing
 * devices, and how open, reopen, close and failed opens route or drop messages.
 */
#include <Midi/SaidaMidi.h>
#include <Midi/SistemaMidiFalso.h>

#include <gtest/gtest.h>

using Midi::SaidaMidi;
using Midi::SistemaMidiFalso;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct CasoPacote
{
    std::uint32_t mensagem;
    Bytes bytes;
};

class Desempacotar : public ::testing::TestWithParam<CasoPacote>
{
};

TEST_P(Desempacotar, GivesTheStatusAndItsDataBytes)
{
    EXPECT_EQ(SaidaMidi::desempacotar(GetParam().mensagem), GetParam().bytes);
}

// The status is the lowest byte and the data bytes follow it. Program change and channel pressure
// take one data byte, so a third byte such as 0xFF is dropped. A lowest byte under 0x80, or of
// 0xF0 and above, yields no bytes.
INSTANTIATE_TEST_SUITE_P(
    Mensagens, Desempacotar,
    ::testing::Values(CasoPacote{0x7F3C90, {0x90, 0x3C, 0x7F}}, // note on, middle C
                      CasoPacote{0x003C8F, {0x8F, 0x3C, 0x00}}, // note off, channel 16
                      CasoPacote{0x007BB0, {0xB0, 0x7B, 0x00}}, // all notes off
                      CasoPacote{0xFF05C3, {0xC3, 0x05}},       // program change: one byte
                      CasoPacote{0x0040D0, {0xD0, 0x40}},       // channel pressure
                      CasoPacote{0x4000E0, {0xE0, 0x00, 0x40}}, // pitch bend centre
                      // A data byte never carries the high bit that would make it a status.
                      CasoPacote{0x7F8090, {0x90, 0x00, 0x7F}},
                      CasoPacote{0x000040, {}},   // no status byte
                      CasoPacote{0x0000F8, {}})); // system real-time

class SaidaMidiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with a fresh fake holding devices 0 and 1, and TearDown puts the real
        // system back for the next test.
        sistema = &SistemaMidiFalso::instalarNovo();
        sistema->nomes = {QStringLiteral("Porta 1"), QStringLiteral("Porta 2")};
    }
    void TearDown() override { Midi::SistemaMidi::instalar(nullptr); }

    SistemaMidiFalso* sistema = nullptr;
};

TEST_F(SaidaMidiTest, ListsTheDevicesAndTheMapper)
{
    EXPECT_EQ(SaidaMidi::numDispositivos(), 2);
    EXPECT_EQ(SaidaMidi::nomeDispositivo(1), QStringLiteral("Porta 2"));
    EXPECT_EQ(SaidaMidi::nomeDispositivo(-1), QStringLiteral("MIDI Mapper"));
}

TEST_F(SaidaMidiTest, OpenSendsToThatDeviceAndReopenClosesTheFirst)
{
    SaidaMidi saida;
    // Closing an output that was never opened gives kHandleInvalido. Reopening on device 0 must
    // close device 1, so only one fake device stays open.
    EXPECT_EQ(saida.fechar(), SaidaMidi::kHandleInvalido);
    ASSERT_EQ(saida.abrir(1), SaidaMidi::kSemErro);
    saida.mensagemCurta(0x7F3C90);
    ASSERT_EQ(saida.abrir(0), SaidaMidi::kSemErro);
    EXPECT_EQ(sistema->abertos, 1);
    saida.mensagemCurta(0x003C80);
    ASSERT_EQ(sistema->mensagens.size(), 2);
    EXPECT_EQ(sistema->mensagens[0].dispositivo, 1);
    EXPECT_EQ(sistema->mensagens[1].dispositivo, 0);
    EXPECT_EQ(saida.fechar(), SaidaMidi::kSemErro);
    EXPECT_EQ(sistema->abertos, 0);
}

TEST_F(SaidaMidiTest, FailedOpenReturnsTheCodeAndSendsNothing)
{
    sistema->rcMapeador = SaidaMidi::kSemDriver;
    SaidaMidi saida;
    EXPECT_EQ(saida.abrir(SaidaMidi::kMapeador), SaidaMidi::kSemDriver);
    // Device 7 lies past the two names. After both failures the output stays closed and the note
    // is dropped.
    EXPECT_EQ(saida.abrir(7), SaidaMidi::kDispositivoInvalido);
    EXPECT_FALSE(saida.aberta());
    saida.mensagemCurta(0x7F3C90);
    EXPECT_TRUE(sistema->mensagens.isEmpty());
}

} // namespace
