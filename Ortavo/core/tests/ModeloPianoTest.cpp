/*
 * Tests ModeloPiano, which turns keyboard offsets into MIDI note messages sent through a
 * replaceable MIDI system. The fixture installs a fake system that records each message and opens
 * device -1 before every test. Teardown resets the piano before uninstalling the fake, so anything
 * the piano does on destruction still finds the fake in place. The note number is base plus
 * offset, and the status byte is 0x90 or 0x80 plus the channel. The model tracks held keys so that
 * auto-repeat, notes above 127 and setting changes never leave a note sounding. escalaDe is tested
 * apart as a pure parse of a typed answer.
 */
#include <Ortavo/core/ModeloPiano.h>

#include <Midi/SistemaMidiFalso.h>
#include <Testes/TestSupport.h>

#include <gtest/gtest.h>

using Midi::SistemaMidiFalso;
using Ortavo::ModeloPiano;

namespace {

using Bytes = std::vector<std::uint8_t>;

class ModeloPianoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sistema = &SistemaMidiFalso::instalarNovo();
        piano = std::make_unique<ModeloPiano>();
        // Device -1 opens with code 0 on the fake; the tests below rely on an open device.
        ASSERT_EQ(piano->abrirDispositivo(-1), 0);
    }
    void TearDown() override
    {
        piano.reset();
        Midi::SistemaMidi::instalar(nullptr);
    }

    // Collects just the raw bytes of each recorded message, in send order.
    QList<Bytes> enviadas() const
    {
        QList<Bytes> r;
        for (const auto& m : sistema->mensagens)
            r << m.bytes;
        return r;
    }

    SistemaMidiFalso* sistema = nullptr;
    std::unique_ptr<ModeloPiano> piano;
};

TEST(ModeloPianoTabela, KeyCodesMapToOffsets)
{
    EXPECT_EQ(ModeloPiano::fTeclaNota(65), 0);   // A
    EXPECT_EQ(ModeloPiano::fTeclaNota(81), 1);   // Q
    EXPECT_EQ(ModeloPiano::fTeclaNota(188), 28); // ,
    EXPECT_EQ(ModeloPiano::fTeclaNota(191), 31); // ;
    EXPECT_EQ(ModeloPiano::fTeclaNota(53), 33);  // 5
    EXPECT_EQ(ModeloPiano::fTeclaNota(54), -1);  // 6 is no key
    EXPECT_EQ(ModeloPiano::fTeclaNota(0), -1);
    int pretas = 0;
    // Counts the black keys across the whole key table.
    for (const auto& t : ModeloPiano::teclas())
        pretas += t.preta;
    EXPECT_EQ(pretas, 14);
}

struct CasoMensagem
{
    const char* nome;
    int canal, base, velocidade, offset;
    std::uint32_t ligada, desligada;
};

class MensagensPiano : public ModeloPianoTest, public ::testing::WithParamInterface<CasoMensagem>
{
};

TEST_P(MensagensPiano, NoteOnAndOffAsPackedAndAsBytes)
{
    const CasoMensagem& c = GetParam();
    piano->setCanal(c.canal);
    piano->setBase(c.base);
    piano->setVelocidade(c.velocidade);
    ASSERT_TRUE(piano->fTocaNota(c.offset));
    EXPECT_EQ(piano->ultimaMensagem(), c.ligada);
    EXPECT_TRUE(piano->fParaNota(c.offset));
    EXPECT_EQ(piano->ultimaMensagem(), c.desligada);
    // A packed message holds the status in its low byte, then the note, then the velocity. For
    // example, 0x7F3C90 splits into 0x90 (note on, channel 0), note 60 and velocity 127.
    const auto bytes = [](std::uint32_t m) {
        return Bytes{std::uint8_t(m), std::uint8_t(m >> 8), std::uint8_t(m >> 16)};
    };
    EXPECT_EQ(enviadas(), (QList<Bytes>{bytes(c.ligada), bytes(c.desligada)}));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, MensagensPiano,
    ::testing::Values(CasoMensagem{"KeyAWithDefaults", 0, 60, 127, 0, 0x7F3C90, 0x003C80},
                      CasoMensagem{"Channel16", 15, 60, 127, 0, 0x7F3C9F, 0x003C8F},
                      CasoMensagem{"BaseZeroTopKey", 0, 0, 127, 33, 0x7F2190, 0x002180},
                      CasoMensagem{"Velocity64", 0, 60, 64, 2, 0x403E90, 0x003E80},
                      CasoMensagem{"HighestSendable", 3, 94, 1, 33, 0x017F93, 0x007F83}),
    [](const auto& info) { return info.param.nome; });

TEST_F(ModeloPianoTest, AutoRepeatNeverStrikesAHeldNoteAgain)
{
    EXPECT_TRUE(piano->fTocaNota(0));
    // Striking a held key again returns false and sends nothing, so only one message is recorded.
    EXPECT_FALSE(piano->fTocaNota(0));
    EXPECT_FALSE(piano->fTocaNota(0));
    EXPECT_EQ(sistema->mensagens.size(), 1);
    EXPECT_TRUE(piano->pressionada(0));
    piano->fParaNota(0);
    EXPECT_FALSE(piano->pressionada(0));
    EXPECT_TRUE(piano->fTocaNota(0)) << "a released key strikes again";
}

TEST_F(ModeloPianoTest, NotesAbove127AreNeverSent)
{
    piano->setBase(111);
    // 111 + 16 = 127 is sent. 111 + 17 = 128 is refused and not marked held, so releasing it sends
    // nothing; offset 33 was never struck.
    EXPECT_TRUE(piano->fTocaNota(16)); // 127
    EXPECT_FALSE(piano->fTocaNota(17));
    EXPECT_FALSE(piano->pressionada(17));
    piano->fParaNota(17);
    piano->fParaNota(33);
    EXPECT_EQ(enviadas(), QList<Bytes>{(Bytes{0x90, 127, 127})});
}

TEST_F(ModeloPianoTest, OutOfTableOffsetsDoNothing)
{
    EXPECT_FALSE(piano->fTocaNota(-1));
    // Offsets run from 0 to 33; anything outside returns false and sends no message.
    EXPECT_FALSE(piano->fTocaNota(34));
    EXPECT_FALSE(piano->fParaNota(-1));
    EXPECT_TRUE(sistema->mensagens.isEmpty());
}

// Every road that changes what a held key would send ends its note first.
struct CasoSolta
{
    const char* nome;
    std::function<void(ModeloPiano&)> acao;
};

class NotasPresas : public ModeloPianoTest, public ::testing::WithParamInterface<CasoSolta>
{
};

TEST_P(NotasPresas, HeldNotesEndWithTheirOwnNoteOff)
{
    piano->fTocaNota(0);
    piano->fTocaNota(4);
    // The action runs while offsets 0 and 4 are both held.
    GetParam().acao(*piano);
    // Releasing the keys afterwards never leaves a note that was struck sounding.
    piano->fParaNota(0);
    piano->fParaNota(4);
    // Tracks sounding notes by channel and note. A note-on adds an entry, and a note-off removes
    // every entry for that pair, so anything left is a note still sounding.
    QMultiMap<std::pair<int, int>, int> ligadas;
    for (const Bytes& b : enviadas()) {
        if ((b[0] & 0xF0) == 0x90)
            ligadas.insert({b[0] & 0x0F, b[1]}, 1);
        else if ((b[0] & 0xF0) == 0x80)
            ligadas.remove({b[0] & 0x0F, b[1]});
    }
    EXPECT_TRUE(ligadas.isEmpty());
    EXPECT_FALSE(piano->pressionada(0));
}

INSTANTIATE_TEST_SUITE_P(
    Caminhos, NotasPresas,
    ::testing::Values(CasoSolta{"Channel", [](ModeloPiano& p) { p.setCanal(5); }},
                      CasoSolta{"Base", [](ModeloPiano& p) { p.setBase(40); }},
                      CasoSolta{"Device", [](ModeloPiano& p) { p.abrirDispositivo(-1); }},
                      CasoSolta{"ReleaseAll", [](ModeloPiano& p) { p.soltarTodas(); }},
                      CasoSolta{"Nothing", [](ModeloPiano&) {}}),
    [](const auto& info) { return info.param.nome; });

TEST_F(ModeloPianoTest, SilenceEndsHeldNotesThenAllNotesOffOnEveryChannel)
{
    piano->fTocaNota(2);
    piano->silenciar();
    const QList<Bytes> m = enviadas();
    // One note-on, its note-off, then one control change 123 per channel over 16 channels: 1 + 1 +
    // 16 = 18 messages.
    ASSERT_EQ(m.size(), 18);
    // Offset 2 over the default base of 60 is note 62, ended with velocity 0.
    EXPECT_EQ(m[1], (Bytes{0x80, 62, 0}));
    for (int canal = 0; canal < 16; ++canal)
        EXPECT_EQ(m[2 + canal], (Bytes{std::uint8_t(0xB0 + canal), 123, 0}));
}

TEST_F(ModeloPianoTest, FailedOpenKeepsTheDeviceAndSendsNothing)
{
    // A nonzero code from the fake's mapper makes the open fail: the code is returned, the device
    // number stays -1 and nothing is sent.
    sistema->rcMapeador = 6;
    EXPECT_EQ(piano->abrirDispositivo(-1), 6);
    EXPECT_FALSE(piano->aberto());
    EXPECT_EQ(piano->dispositivo(), -1);
    piano->fTocaNota(0);
    EXPECT_TRUE(sistema->mensagens.isEmpty());
}

struct CasoEscala
{
    std::optional<QString> resposta;
    std::optional<int> base;
};

class EscalaPiano : public ::testing::TestWithParam<CasoEscala>
{
};

TEST_P(EscalaPiano, AnswerBecomesTheBaseOnlyWhenANumberInRange)
{
    EXPECT_EQ(ModeloPiano::escalaDe(GetParam().resposta), GetParam().base);
}

// A comma is the decimal mark, and halves go to the even number: 60,5 gives 60 and 61,5 gives 62.
// Spaces are trimmed. Only 0 to 111 is accepted, and text, an empty answer or no answer gives no
// base.
INSTANTIATE_TEST_SUITE_P(Respostas, EscalaPiano,
                         ::testing::Values(CasoEscala{QStringLiteral("60,5"), 60},
                                           CasoEscala{QStringLiteral("61,5"), 62},
                                           CasoEscala{QStringLiteral("0"), 0},
                                           CasoEscala{QStringLiteral("111"), 111},
                                           CasoEscala{QStringLiteral(" 72 "), 72},
                                           CasoEscala{QStringLiteral("112"), std::nullopt},
                                           CasoEscala{QStringLiteral("-1"), std::nullopt},
                                           CasoEscala{QStringLiteral("abc"), std::nullopt},
                                           CasoEscala{QStringLiteral(""), std::nullopt},
                                           CasoEscala{std::nullopt, std::nullopt}));

} // namespace
