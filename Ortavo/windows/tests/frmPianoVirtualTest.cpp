/*
 * Drives the virtual piano window over a fake MIDI system and a scripted dialog queue, then reads
 * back the raw message bytes it sent. PianoTest builds and shows the window after installing
 * twelve fake ports, turns characters into key press and release events, and rebuilds the notes
 * still sounding from the sent bytes. The cases cover device and channel menus, volume, scale,
 * mouse and keyboard play, and song typing. Parameterised suites check that every way of leaving
 * or retargeting the keyboard ends held notes. A last fixture loads the window through the
 * program's form loader with a mapper that fails to open.
 */
#include <Ortavo/windows/TeclaPiano.h>
#include <Ortavo/windows/frmPianoVirtual.h>

#include <Ortavo/core/tests/AmbienteInicio.h>
#include <Ortavo/core/tests/BancoRegistros.h>

#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Utilvar/Utilvar.h>

#include <Midi/SistemaMidiFalso.h>
#include <Utilvar/DialogosRoteiro.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

using Midi::SistemaMidiFalso;
using Ortavo::frmPianoVirtual;
using Utilvar::DialogosRoteiro;
using Utilvar::Resposta;

namespace {

using Bytes = std::vector<std::uint8_t>;

class PianoTest : public BancoRegistros
{
public:
    void SetUp() override
    {
        // Base setup comes first so the database exists before songs are inserted and before
        // Form_Load reads it.
        BancoRegistros::SetUp();
        midi = &SistemaMidiFalso::instalarNovo();
        // Twelve port names are offered; the load test shows only the first ten get a device entry
        // after the mapper.
        for (int i = 1; i <= 12; ++i)
            midi->nomes << QStringLiteral("Porta %1").arg(i);
        // Every dialog the window raises is answered from this script, and any unscripted one is
        // visible in chamadas() afterwards.
        dialogos = &DialogosRoteiro::instalarNovo();
        janela = std::make_unique<frmPianoVirtual>();
        // Form_Load runs before show() so the device list, channels and keys exist when events
        // start arriving.
        janela->Form_Load();
        janela->show();
    }
    void TearDown() override
    {
        // The window goes first so that its close and teardown still reach the fake MIDI and
        // dialog objects before they are uninstalled.
        janela.reset();
        Utilvar::Dialogos::instalar(nullptr);
        Midi::SistemaMidi::instalar(nullptr);
        BancoRegistros::TearDown();
    }

    // A song whose key text is long enough that playing never reaches its end.
    int cadastrarMusica(const QString& teclas)
    {
        // The song is inserted with type 1, and its key text is then replaced by the given
        // characters.
        const int id = inserirExercicio(QStringLiteral("Asa Branca"), 1);
        cnn().fExecuta(QStringLiteral("UPDATE tblExercicios SET Exercicio = ? WHERE ID = ?"),
                       {teclas, id});
        return id;
    }
    // Forty 'z' characters keep a loaded song from ever reaching its end during the keyboard
    // tests, so no end message interrupts them.
    void carregarMusica(const QString& teclas = QString(40, QChar('z')))
    {
        janela->fl_Carregar(QString::number(cadastrarMusica(teclas)));
    }

    // Key events as the keyboard sends them: scan code, key, text, auto-repeat.
    void enviar(QEvent::Type tipo, Qt::Key k, const QString& texto, quint32 scan = 0,
                bool repeticao = false, QWidget* alvo = nullptr)
    {
        // The repeat flag is passed through so auto-repeat events can be told apart from a real
        // press or release.
        QKeyEvent e(tipo, k, Qt::NoModifier, scan, 0, 0, texto, repeticao);
        // Events go straight to the window unless another target is given, without needing
        // keyboard focus.
        QApplication::sendEvent(alvo ? alvo : janela.get(), &e);
    }
    void apertar(Qt::Key k, const QString& texto, quint32 scan = 0)
    {
        enviar(QEvent::KeyPress, k, texto, scan);
    }
    void soltar(Qt::Key k, const QString& texto, quint32 scan = 0)
    {
        enviar(QEvent::KeyRelease, k, texto, scan);
    }

    // Only the byte payloads are kept, in send order, so tests can compare whole sequences.
    QList<Bytes> enviadas() const
    {
        QList<Bytes> r;
        for (const auto& m : midi->mensagens)
            r << m.bytes;
        return r;
    }
    // Note numbers struck and not yet ended, per channel.
    QList<std::pair<int, int>> soando() const
    {
        QList<std::pair<int, int>> ligadas;
        for (const Bytes& b : enviadas()) {
            // The high nibble picks the kind: 0x90 adds the (channel, note) pair, 0x80 removes
            // that pair, and a 0xB0 to 0xBF status with controller 123 clears every pair on that
            // channel. For {0x9F, 52, 64} the pair is (15, 52).
            if ((b[0] & 0xF0) == 0x90)
                ligadas << std::pair(b[0] & 0x0F, int(b[1]));
            else if ((b[0] & 0xF0) == 0x80)
                ligadas.removeAll(std::pair(b[0] & 0x0F, int(b[1])));
            else if (b[0] >= 0xB0 && b[0] <= 0xBF && b[1] == 123)
                ligadas.removeIf([&](const auto& p) { return p.first == (b[0] & 0x0F); });
        }
        return ligadas;
    }

    SistemaMidiFalso* midi = nullptr;
    DialogosRoteiro* dialogos = nullptr;
    std::unique_ptr<frmPianoVirtual> janela;
};

TEST_F(PianoTest, LoadListsTenDevicesAfterTheMapperAndOpensTheMapper)
{
    // The mapper plus ten ports makes 11 entries, though twelve names were offered.
    ASSERT_EQ(janela->device.size(), 11);
    EXPECT_EQ(janela->device[0]->text(), QStringLiteral("MIDI Mapper"));
    EXPECT_TRUE(janela->device[0]->isChecked());
    EXPECT_EQ(janela->device[10]->text(), QStringLiteral("Porta 10"));
    EXPECT_TRUE(janela->device[10]->isVisible());
    // Opening the mapper is recorded as -1; ports are recorded as their entry index minus one, so
    // entry 10 opens as 9.
    EXPECT_EQ(midi->aberturas, QList<int>{-1});
    EXPECT_TRUE(janela->chan[0]->isChecked());
    EXPECT_EQ(janela->chan[15]->text(), QStringLiteral("16"));
    EXPECT_EQ(janela->vol->maximum(), 127);
    EXPECT_EQ(janela->vol->value(), 127);
    EXPECT_EQ(janela->lblCont->text(), QStringLiteral("1"));
    // ORTAVO_CAPTURA, when set, names a folder that receives a picture of the window.
    EXPECT_EQ(janela->key.size(), 34);
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/piano.png");
}

TEST_F(PianoTest, KeyboardPlaysTheKeyOnceWhileHeldAndEndsItOnRelease)
{
    carregarMusica();
    // Scan code 38 with 'a' maps to key 0, which plays note 0x3C (60) at the default base.
    apertar(Qt::Key_A, QStringLiteral("a"), 38);
    EXPECT_TRUE(janela->key[0]->isChecked());
    // Auto-repeat comes as release and press pairs while the key stays down.
    for (int i = 0; i < 3; ++i) {
        enviar(QEvent::KeyRelease, Qt::Key_A, QStringLiteral("a"), 38, true);
        enviar(QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), 38, true);
    }
    // Three repeat pairs leave only the first strike: a key held down is not struck again.
    EXPECT_EQ(enviadas(), QList<Bytes>{(Bytes{0x90, 0x3C, 0x7F})});
    EXPECT_TRUE(janela->key[0]->isChecked());
    soltar(Qt::Key_A, QStringLiteral("a"), 38);
    EXPECT_EQ(enviadas().last(), (Bytes{0x80, 0x3C, 0x00}));
    EXPECT_FALSE(janela->key[0]->isChecked());
    // A key outside the table plays nothing.
    apertar(Qt::Key_6, QStringLiteral("6"), 15);
    soltar(Qt::Key_6, QStringLiteral("6"), 15);
    EXPECT_EQ(enviadas().size(), 2);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(PianoTest, ReleaseFindsThePressedKeyWhateverShiftDid)
{
    carregarMusica();
    apertar(Qt::Key_1, QStringLiteral("1"), 10);
    apertar(Qt::Key_Semicolon, QStringLiteral(";"), 61);
    // Shift went down in between: the same physical keys now give other keys.
    soltar(Qt::Key_Exclam, QStringLiteral("!"), 10);
    soltar(Qt::Key_Colon, QStringLiteral(":"), 61);
    EXPECT_EQ(enviadas(),
              (QList<Bytes>{{0x90, 85, 0x7F}, {0x90, 91, 0x7F}, {0x80, 85, 0}, {0x80, 91, 0}}));
    EXPECT_TRUE(soando().isEmpty());
}

TEST_F(PianoTest, MenusAndScrollBarShapeTheNextMessage)
{
    carregarMusica();
    // Channel 16 is index 15, so status bytes become 0x9F and 0x8F.
    janela->chan[15]->trigger();
    janela->vol->setValue(64);
    // The scripted answer moves the base from 60 to 48; 'd' then plays 52 at velocity 64 from the
    // volume bar.
    dialogos->responderEntrada(QStringLiteral("48"));
    janela->base->trigger();
    apertar(Qt::Key_D, QStringLiteral("d"));
    soltar(Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(enviadas(), (QList<Bytes>{{0x9F, 52, 64}, {0x8F, 52, 0}}));
    // The last message packs its three bytes from the low end: 0x8F, then 52 (0x34), then 0,
    // giving 0x00348F.
    EXPECT_EQ(janela->piano().ultimaMensagem(), 0x00348Fu);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    const auto& e = dialogos->chamadas()[0];
    EXPECT_EQ(e.titulo, QStringLiteral("Alteração da escala"));
    EXPECT_EQ(e.texto, QStringLiteral("Digite um valor para alteração da escala (0 - 111)"));
    EXPECT_EQ(e.padrao, QStringLiteral("60"));
}

TEST_F(PianoTest, AlterarEscalaKeepsTheBaseOnAnythingButANumberInRange)
{
    struct Caso
    {
        std::optional<QString> resposta;
        int base;
    };
    // The base only moves for a whole number from 0 to 111: '60,5', '112', 'abc' and a cancel
    // leave 60, '94' sets 94, and a later empty answer keeps 94.
    for (const Caso& c : {Caso{QStringLiteral("60,5"), 60}, Caso{QStringLiteral("112"), 60},
                          Caso{QStringLiteral("abc"), 60}, Caso{std::nullopt, 60},
                          Caso{QStringLiteral("94"), 94}, Caso{QStringLiteral(""), 94}}) {
        dialogos->responderEntrada(c.resposta);
        janela->base_Click();
        EXPECT_EQ(janela->piano().base(), c.base) << c.resposta.value_or("<cancel>").toStdString();
    }
}

TEST_F(PianoTest, MouseStrikesTheKeyOnlyWhileTheButtonIsDown)
{
    // Key 2 plays 60 + 2 = 62 while the left button is down and ends it on release.
    QTest::mousePress(janela->key[2], Qt::LeftButton);
    EXPECT_TRUE(janela->key[2]->isChecked());
    QTest::mouseRelease(janela->key[2], Qt::LeftButton);
    EXPECT_FALSE(janela->key[2]->isChecked());
    EXPECT_EQ(enviadas(), (QList<Bytes>{{0x90, 62, 0x7F}, {0x80, 62, 0}}));
}

// Every road that takes the keyboard away or changes what a key plays ends the held notes.
using Acao = DialogosRoteiro::Acao;
struct Estrada
{
    const char* nome;
    std::function<void(PianoTest&, frmPianoVirtual&, DialogosRoteiro&, Acao)> acao;
};

class NotasPresasJanela : public PianoTest, public ::testing::WithParamInterface<Estrada>
{
};

TEST_P(NotasPresasJanela, HeldNotesEndBeforeTheKeyboardGoesAway)
{
    carregarMusica();
    apertar(Qt::Key_A, QStringLiteral("a"), 38);
    apertar(Qt::Key_W, QStringLiteral("w"), 25);
    ASSERT_EQ(soando().size(), 2);
    bool soavaNoDialogo = false;
    // Runs while the road's dialog is on screen and notes whether any note still sounded then, so
    // notes must end before the dialog opens, not after.
    const Acao verificar = [&](const DialogosRoteiro::Chamada&) {
        soavaNoDialogo = !soando().isEmpty();
    };
    // Two notes are held when the road is taken; afterwards none may sound, and late releases must
    // not strike or end anything.
    GetParam().acao(*this, *janela, *dialogos, verificar);
    EXPECT_FALSE(soavaNoDialogo);
    EXPECT_TRUE(soando().isEmpty());
    EXPECT_FALSE(janela->key[0]->isChecked());
    // The keys come up later: nothing new sounds.
    soltar(Qt::Key_A, QStringLiteral("a"), 38);
    soltar(Qt::Key_W, QStringLiteral("w"), 25);
    EXPECT_TRUE(soando().isEmpty());
    // Every scripted answer must have been used, proving the road really opened its dialog.
    EXPECT_EQ(dialogos->pendentes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Estradas, NotasPresasJanela,
    ::testing::Values(Estrada{"FocusLoss",
                              [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro&, Acao) {
                                  // An activation change stands in for the window losing focus.
                                  QEvent e(QEvent::ActivationChange);
                                  QApplication::sendEvent(&j, &e);
                              }},
                      Estrada{"Device", [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro&,
                                           Acao) { j.device[1]->trigger(); }},
                      Estrada{"Channel", [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro&,
                                            Acao) { j.chan[3]->trigger(); }},
                      Estrada{"Scale",
                              [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro& d, Acao v) {
                                  // A scale answer of 40 changes what each key plays, so held
                                  // notes must end first.
                                  d.responderEntrada(QStringLiteral("40"), v);
                                  j.base->trigger();
                              }},
                      Estrada{"SongSearch",
                              [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro& d, Acao v) {
                                  // Row -1 answers the search as if nothing were picked.
                                  d.responderPesquisa(-1, v);
                                  j.cmdEscolheMusica_Click();
                              }},
                      Estrada{"Iniciar",
                              [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro& d, Acao v) {
                                  d.responderPesquisa(-1, v);
                                  j.cmdIniciar_Click();
                              }},
                      Estrada{"MessageBox",
                              [](PianoTest& t, frmPianoVirtual& j, DialogosRoteiro& d, Acao v) {
                                  // With no key text every key brings the end message.
                                  j.TxtMusica->clear();
                                  d.responderMensagem(Resposta::Ok, v);
                                  t.apertar(Qt::Key_S, QStringLiteral("s"), 39);
                              }},
                      Estrada{"Close", [](PianoTest&, frmPianoVirtual& j, DialogosRoteiro&,
                                          Acao) { j.close(); }}),
    [](const auto& info) { return info.param.nome; });

TEST_F(PianoTest, ClosingSendsAllNotesOffOnEveryChannel)
{
    // Closing sends controller 123 on all sixteen channels, status 0xB0 to 0xBF, and nothing else.
    janela->close();
    const QList<Bytes> m = enviadas();
    ASSERT_EQ(m.size(), 16);
    for (int canal = 0; canal < 16; ++canal)
        EXPECT_EQ(m[canal], (Bytes{std::uint8_t(0xB0 + canal), 123, 0}));
    janela.reset();
    // Destroying the window leaves no device open.
    EXPECT_EQ(midi->abertos, 0);
}

TEST_F(PianoTest, FailedDeviceOpenShowsTheCodeAndStaysOnThatDevice)
{
    carregarMusica();
    // Entry 10 opens port 9; clearing the names then makes the next open fail.
    janela->device[10]->trigger();
    EXPECT_EQ(midi->aberturas.last(), 9);
    midi->nomes.clear(); // the ports went away
    dialogos->responderMensagem(Resposta::Ok);
    janela->device[3]->trigger();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              QStringLiteral("Não foi possível iniciar o Piano( rc = 2)"));
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Ortavo"));
    // After the failed open the menu still ticks entry 3, yet a key sends nothing because no
    // device is open.
    EXPECT_TRUE(janela->device[3]->isChecked());
    apertar(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(enviadas().isEmpty());
}

// Song typing: a scenario of keys typed and what the counter, colours and messages show.
struct CenarioMusica
{
    const char* nome;
    const char* teclas; // the song's key text
    bool iniciar;
    const char* digitado;
    const char* contador;
    int azuis; // characters shown blue
    QStringList mensagens;
};

class DigitacaoMusicaJanela : public PianoTest, public ::testing::WithParamInterface<CenarioMusica>
{
};

TEST_P(DigitacaoMusicaJanela, CounterColoursAndMessages)
{
    const CenarioMusica& c = GetParam();
    // The scenario either starts the song through the search (row 0) or only loads it by ID.
    const int id = cadastrarMusica(QString::fromUtf8(c.teclas));
    if (c.iniciar) {
        dialogos->responderPesquisa(0);
        janela->cmdIniciar_Click();
    } else {
        janela->fl_Carregar(QString::number(id));
    }
    EXPECT_EQ(janela->TxtMusicas->text(), QStringLiteral("Asa Branca"));
    EXPECT_EQ(janela->TxtAutor->text(), QStringLiteral("Equipe"));
    // One OK is queued per expected message so none is left unanswered.
    for (int i = 0; i < c.mensagens.size(); ++i)
        dialogos->responderMensagem(Resposta::Ok);
    for (QChar ch : QString::fromUtf8(c.digitado)) {
        // Each character is sent as the Qt key of its upper-case form with the character itself as
        // text.
        const auto k = Qt::Key(ch.toUpper().unicode());
        apertar(k, QString(ch));
        soltar(k, QString(ch));
    }
    EXPECT_EQ(janela->lblCont->text(), QString::fromUtf8(c.contador));
    EXPECT_EQ(dialogos->textosMensagens().mid(0), c.mensagens);
    int azuis = 0;
    // Blue characters are counted fragment by fragment across all blocks, since a coloured run can
    // span several characters.
    for (QTextBlock b = janela->TxtMusica->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == QColor(0, 0, 255))
                azuis += it.fragment().length();
    EXPECT_EQ(azuis, c.azuis);
    EXPECT_TRUE(soando().isEmpty());
}

const QString kFim = QStringLiteral("Clique no botão iniciar para começar!");

INSTANTIATE_TEST_SUITE_P(
    Cenarios, DigitacaoMusicaJanela,
    ::testing::Values(CenarioMusica{"TypedInAnyCase", "AsD", true, "aSd", "4", 3, {}},
                      CenarioMusica{"WrongKeysAreNotTaken", "asd", true, "axqs", "3", 2, {}},
                      CenarioMusica{"KeyAfterTheLastEnds", "as", true, "asd", "1", 2, {kFim}},
                      CenarioMusica{"LoadedButNotStarted", "asd", false, "asd", "1", 0, {}},
                      CenarioMusica{"SpaceMustBeTypedToo", "a s", true, "as a s", "4", 3, {}}),
    [](const auto& info) { return info.param.nome; });

TEST_F(PianoTest, EndMessageHasItsTitleAndIcon)
{
    // No song is loaded, so the first key brings the end message.
    dialogos->responderMensagem(Resposta::Ok);
    apertar(Qt::Key_A, QStringLiteral("a"));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo,
              QStringLiteral("Música finalizada / não incializada"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Utilvar::Icone::Informacao);
    soltar(Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(soando().isEmpty());
}

} // namespace

namespace {

TEST_F(PianoTest, TypingASongShowsTheTypedPartAndTheHeldKey)
{
    // 'gg hg ' types six matching characters; holding 'k', the seventh, moves the counter to 8 and
    // plays 72 on key 12.
    cadastrarMusica(QStringLiteral("gg hg kj gg hg lk"));
    dialogos->responderPesquisa(0);
    janela->cmdIniciar_Click();
    for (QChar ch : QStringLiteral("gg hg ")) {
        const auto k = Qt::Key(ch.toUpper().unicode());
        apertar(k, QString(ch));
        soltar(k, QString(ch));
    }
    apertar(Qt::Key_K, QStringLiteral("k"));
    EXPECT_EQ(janela->lblCont->text(), QStringLiteral("8"));
    EXPECT_TRUE(janela->key[12]->isChecked());
    EXPECT_EQ(soando(), (QList<std::pair<int, int>>{{0, 72}}));
    QTextCursor c(janela->TxtMusica->document());
    // A cursor reports the format of the character before it: position 7 reads the held 'k', blue,
    // and position 8 reads the following 'j', still black.
    c.setPosition(7);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    c.setPosition(8);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::black));
    if (qEnvironmentVariableIsSet("ORTAVO_CAPTURA"))
        janela->grab().save(qEnvironmentVariable("ORTAVO_CAPTURA") + "/piano-musica.png");
    soltar(Qt::Key_K, QStringLiteral("k"));
}

} // namespace

namespace {

class PianoCarga : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        // Windows are registered so fLoadForm can build frmPianoVirtual by name.
        Ortavo::registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        midi = &SistemaMidiFalso::instalarNovo();
    }
    void TearDown() override
    {
        Midi::SistemaMidi::instalar(nullptr);
        Ambiente::TearDown();
    }
    SistemaMidiFalso* midi = nullptr;
};

TEST_F(PianoCarga, MapperThatCannotOpenShowsTheCodeAndTheWindowCloses)
{
    // Mapper open code 6 makes the load fail, adding the second line about no sound output to the
    // message.
    midi->rcMapeador = 6; // no sound card
    dialogos->responderMensagem(Resposta::Ok);
    Ortavo::gFuncoes().fLoadForm(QStringLiteral("frmPianoVirtual"), 1, true);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              QStringLiteral("Não foi possível iniciar o Piano( rc = 6)\n"
                             "Nenhuma saída de som foi encontrada neste computador."));
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Ortavo"));
    EXPECT_EQ(dialogos->chamadas()[0].botoes, Utilvar::Botoes::Ok);
    // Pending deletions run so the failed window is actually gone before checking it is no longer
    // loaded.
    processarExclusoes();
    EXPECT_EQ(Ortavo::janelaCarregada(QStringLiteral("frmPianoVirtual")), nullptr);
    EXPECT_EQ(midi->abertos, 0);
}

} // namespace
