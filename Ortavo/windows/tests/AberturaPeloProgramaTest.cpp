// Windows opened the way a learner opens them: a shortcut button of the main window or an entry
// of its menu, through the program's own dispatch and form loader, then used from the keyboard
// as a keyboard delivers keys (each half of a key to the widget that has the focus then).
#include <Ortavo/core/tests/AmbienteInicio.h>
#include <Ortavo/core/tests/BancoRegistros.h>

#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/ModeloToolBar.h>
#include <Ortavo/core/Usuario.h>
#include <Ortavo/windows/JanelasDoPrograma.h>
#include <Ortavo/windows/MyMenu.h>
#include <Ortavo/windows/NosMenu.h>
#include <Ortavo/windows/ServicosMain.h>
#include <Ortavo/windows/ToolBar.h>
#include <Ortavo/windows/frmJogos.h>
#include <Ortavo/windows/frmMain.h>
#include <Ortavo/windows/frmPianoVirtual.h>
#include <Ortavo/windows/frmteclado.h>

#include <Clavet/CommandButton.h>
#include <Com/Aleatorio.h>
#include <Com/Relogio.h>
#include <Ludarin/ValoresLudarin.h>
#include <Ludarin/ctlJogo.h>
#include <Ludarin/frmFallingLetters.h>
#include <Midi/SistemaMidiFalso.h>
#include <Tegmor/MyButton.h>
#include <Utilvar/Utilvar.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

// Where a learner opens a window from.
struct Caminho
{
    const char* nome;
    const char* botao; // a shortcut button of the main window; null: the menu entry
    const char* chave; // the menu entry
};

const Caminho kTeclado[] = {{"botão Teclado", "cmdExTeclado", "frmteclado"},
                            {"menu Teclado", nullptr, "frmteclado"}};
const Caminho kPiano[] = {{"botão Musical", "cmdExMusical", "frmPianoVirtual"},
                          {"menu Musical", nullptr, "frmPianoVirtual"}};

// Where a keyboard's key goes: the focused widget, else the active window itself.
QWidget* alvoDoTeclado()
{
    QWidget* foco = QApplication::focusWidget();
    return foco ? foco : QApplication::activeWindow();
}

// A key as a keyboard gives it: the press and the release each reach the widget that has the
// focus at that moment (none for the release once the press closed the window).
void teclar(Qt::Key k, const QString& texto = QString())
{
    QWidget* alvo = alvoDoTeclado();
    ASSERT_TRUE(alvo) << "no window is active";
    QKeyEvent aperta(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &aperta);
    if ((alvo = alvoDoTeclado())) {
        QKeyEvent solta(QEvent::KeyRelease, k, Qt::NoModifier, texto);
        QApplication::sendEvent(alvo, &solta);
    }
}

// Letters and digits: their key codes are their upper-case characters.
void digitar(const QString& texto)
{
    for (QChar c : texto)
        teclar(Qt::Key(c.toUpper().unicode()), QString(c));
}

// Runs `quando` inside the modal loop of the window the next modal show opens (with that
// window, or null when none is up), and closes whatever it leaves open.
void quandoAbrir(std::function<void(QWidget*)> quando, bool* visto)
{
    QTimer::singleShot(0, [quando = std::move(quando), visto] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        // Active, as a desktop makes the window it shows; the keys go to its focus.
        if (modal) {
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        }
        quando(modal);
        *visto = true;
        if (modal && modal->isVisible())
            modal->close();
    });
}

class AberturaPeloPrograma : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        BancoRegistros::abrirBancoNovo(pastaPrograma() + QStringLiteral("/Ortavo.ozw"));
        registrarJanelasDoPrograma();
        Utilvar::global().setSkinPath(pastaSkin());
        m_servicosAntes = servicosMain();
        servicosMain() = servicosPrograma();
        m_usuarioAntes = gUsuario().ID;
        midi = &Midi::SistemaMidiFalso::instalarNovo();
        Com::instalarRelogio(&relogio);
        Com::instalarAleatorio([] { return 0.0; });

        gFuncoes().fLoadForm(QStringLiteral("frmMain"), 0, true);
        principal = qobject_cast<frmMain*>(janelaCarregada(QStringLiteral("frmMain")));
        ASSERT_TRUE(principal);
    }
    void TearDown() override
    {
        Com::instalarAleatorio({});
        Com::instalarRelogio(nullptr);
        Midi::SistemaMidi::instalar(nullptr);
        Ludarin::setUsuarioLogado(0);
        gUsuario().ID = m_usuarioAntes;
        servicosMain() = m_servicosAntes;
        Ambiente::TearDown();
    }

    // The learner's click, inside the program's event loop; `naJanela` runs once the modal
    // window it opened is up.
    void abrir(const Caminho& c, std::function<void(QWidget*)> naJanela)
    {
        SCOPED_TRACE(c.nome);
        QEventLoop laco;
        bool visto = false, clicado = false;
        QTimer::singleShot(0, &laco, [&] {
            quandoAbrir(
                [&](QWidget* janela) {
                    naJanela(janela);
                    if (clicado)
                        laco.quit();
                },
                &visto);
            clicar(c);
            clicado = true;
            if (visto)
                laco.quit();
        });
        laco.exec();
        processarExclusoes();
    }

    void clicar(const Caminho& c)
    {
        if (c.botao) {
            Clavet::CommandButton* b = principal->botao(QString::fromUtf8(c.botao));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return;
        }
        MyMenu* menu = principal->menu();
        menu->fAbreMenu();
        QTreeWidget* arvore = menu->arvore();
        QTreeWidgetItem* no = menu->Nodes().Item(QString::fromUtf8(c.chave));
        ASSERT_TRUE(no);
        arvore->scrollToItem(no);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {},
                          arvore->visualItemRect(no).center());
    }

    int inserirMusica(const QString& teclas)
    {
        cnn().fExecuta(QStringLiteral("INSERT INTO tblExercicios (Descricao, Exercicio, Criador, "
                                      "Tipo, Modulo, TempoMax, QdeErros) VALUES ('Asa Branca', "
                                      "?, 'Luiz', 1, 0, 5, 10)"),
                       {teclas});
        return int(cnn().UltimoIDInserido());
    }
    static Conexil::ConexaoBD& cnn() { return Conexil::conexaoGlobal().Cnn(); }

    Com::RelogioFalso relogio{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    Midi::SistemaMidiFalso* midi = nullptr;
    frmMain* principal = nullptr;

private:
    ServicosMain m_servicosAntes;
    int m_usuarioAntes = 0;
};

} // namespace

TEST_F(AberturaPeloPrograma, TheDrillStartsWithEnterAndJudgesTheKeys)
{
    for (const Caminho& c : kTeclado) {
        SCOPED_TRACE(c.nome);
        abrir(c, [&](QWidget* aberta) {
            auto* drill = qobject_cast<frmteclado*>(aberta);
            ASSERT_TRUE(drill);
            ASSERT_EQ(QApplication::activeWindow(), drill);
            teclar(Qt::Key_Return);
            EXPECT_TRUE(drill->lbltempo->isVisible());
            ASSERT_EQ(drill->lblletra->text(), QStringLiteral("1"));
            // A hit draws the next key; Enter again restarts without a message.
            digitar(QStringLiteral("1"));
            EXPECT_EQ(drill->lblletra->text(), QStringLiteral("1"));
            teclar(Qt::Key_Return);
            EXPECT_EQ(drill->lblErros->text(), QStringLiteral("0"));
            teclar(Qt::Key_Escape);
            EXPECT_FALSE(drill->isVisible());
        });
        EXPECT_TRUE(dialogos->chamadas().isEmpty());
        EXPECT_EQ(janelaCarregada(QStringLiteral("frmteclado")), nullptr);
    }
}

TEST_F(AberturaPeloPrograma, ThePianoPlaysTheKeysAndTypesTheSongToItsEnd)
{
    ASSERT_GT(inserirMusica(QStringLiteral("AS")), 0);
    for (const Caminho& c : kPiano) {
        SCOPED_TRACE(c.nome);
        midi->mensagens.clear();
        const qsizetype antes = dialogos->chamadas().size();
        dialogos->responderPesquisa(0);
        dialogos->responderMensagem(Resposta::Ok);
        abrir(c, [&](QWidget* aberta) {
            auto* piano = qobject_cast<frmPianoVirtual*>(aberta);
            ASSERT_TRUE(piano);
            QTest::mouseClick(piano->cmdIniciar, Qt::LeftButton);
            ASSERT_EQ(piano->TxtMusica->toPlainText(), QStringLiteral("AS"));
            digitar(QStringLiteral("as"));
            EXPECT_EQ(piano->lblCont->text(), QStringLiteral("3"));
            // Every key is the song's, Enter too: the first after the last character ends it.
            teclar(Qt::Key_Return);
            EXPECT_EQ(piano->lblCont->text(), QStringLiteral("1"));
        });
        ASSERT_EQ(dialogos->chamadas().size(), antes + 2); // the search list, then the end
        EXPECT_EQ(dialogos->chamadas().last().texto,
                  QStringLiteral("Clique no botão iniciar para começar!"));
        // Note on and note off of A, then of S (channel 0, base 60).
        QList<std::vector<std::uint8_t>> notas;
        for (const auto& m : midi->mensagens)
            if ((m.bytes[0] & 0xE0) == 0x80)
                notas << m.bytes;
        ASSERT_GE(notas.size(), 4);
        EXPECT_EQ(notas[0], (std::vector<std::uint8_t>{0x90, 60, 127}));
        EXPECT_EQ(notas[2], (std::vector<std::uint8_t>{0x90, 62, 127}));
        EXPECT_EQ(janelaCarregada(QStringLiteral("frmPianoVirtual")), nullptr);
    }
}

TEST_F(AberturaPeloPrograma, ThePianoWithoutASoundOutputSaysSoAndDoesNotOpen)
{
    midi->rcMapeador = 6;
    for (const Caminho& c : kPiano) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = dialogos->chamadas().size();
        dialogos->responderMensagem(Resposta::Ok);
        abrir(c, [](QWidget* aberta) { EXPECT_EQ(aberta, nullptr) << "a dead piano opened"; });
        ASSERT_EQ(dialogos->chamadas().size(), antes + 1);
        EXPECT_EQ(dialogos->chamadas().last().texto,
                  QStringLiteral("Não foi possível iniciar o Piano( rc = 6)\n"
                                 "Nenhuma saída de som foi encontrada neste computador."));
        EXPECT_EQ(janelaCarregada(QStringLiteral("frmPianoVirtual")), nullptr);
        EXPECT_EQ(midi->abertos, 0);
    }
}

TEST_F(AberturaPeloPrograma, EnterOnTheGamesListPlaysAndTheResultIsStored)
{
    cnn().fExecuta(QStringLiteral(
        "INSERT INTO tblUsuarios (Nome, Nome_Completo) VALUES ('ana', 'Ana Souza')"));
    gUsuario().ID = int(cnn().UltimoIDInserido());
    cnn().fExecuta(QStringLiteral("INSERT INTO tblJogoCadastro (Nome, Descricao, Parametros, "
                                  "CallForm) VALUES ('Letras Cadentes', 'Digite', 'a', "
                                  "'frmFallingLetters')"));
    const Caminho jogos{"menu Jogos", nullptr, "frmJogos"};
    int pontos = -1;
    abrir(jogos, [&](QWidget* aberta) {
        auto* janela = qobject_cast<frmJogos*>(aberta);
        ASSERT_TRUE(janela);
        ASSERT_EQ(QApplication::focusWidget(), janela->ucJogo()->dtblJogos());
        bool jogado = false;
        quandoAbrir(
            [&](QWidget* jogo) {
                auto* letras = qobject_cast<Ludarin::frmFallingLetters*>(jogo);
                ASSERT_TRUE(letras);
                teclar(Qt::Key_Return); // starts the game
                ASSERT_TRUE(letras->Timer()->isActive());
                digitar(QStringLiteral("aab")); // two hits, one miss
                pontos = letras->lblPontos()->text().toInt();
                teclar(Qt::Key_Escape);
            },
            &jogado);
        teclar(Qt::Key_Return);
        EXPECT_TRUE(jogado);
    });
    EXPECT_EQ(pontos, 1);
    Conexil::Registros r = cnn().fExecuta(
        QStringLiteral("SELECT Pontos FROM tblJogoUsuario WHERE ID_Usuario = ?"), {gUsuario().ID});
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Valor("Pontos").toInt(), 1);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

namespace {

// Enter keeps to itself on these: a button presses, a list chooses, a multi-line box breaks.
bool guardaEnter(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return !qobject_cast<QCheckBox*>(b);
    if (qobject_cast<QAbstractItemView*>(w))
        return true;
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->isReadOnly();
    return false;
}

// The widgets the focus visits from `inicio` with one key, `passos` times.
QList<QWidget*> percurso(QWidget* inicio, Qt::Key tecla, int passos)
{
    inicio->setFocus(Qt::TabFocusReason);
    QList<QWidget*> r{QApplication::focusWidget()};
    for (int i = 0; i < passos; ++i) {
        teclar(tecla);
        r << QApplication::focusWidget();
    }
    return r;
}

QStringList nomes(const QList<QWidget*>& ws)
{
    QStringList r;
    for (QWidget* w : ws) {
        // An inner box is named by the control it belongs to.
        QWidget* nomeado = w;
        while (nomeado && nomeado->objectName().isEmpty())
            nomeado = nomeado->parentWidget();
        r << (nomeado ? nomeado->objectName() : QStringLiteral("?"));
    }
    return r;
}

} // namespace

TEST_F(AberturaPeloPrograma, EnterInTheRegistrationWindowsFollowsTheTabOrder)
{
    struct Caso
    {
        Caminho caminho;
        const char* primeiro; // the first one-line field after the toolbar's Novo
    };
    const Caso casos[] = {
        {{"menu Exercícios", nullptr, "frmExercícios"}, "txtCriadorExercicio"},
        {{"menu Música", nullptr, "frmExerMusical"}, "txtNome"},
        {{"menu Usuários", nullptr, "frmUsuários"}, "TxtUsuário"},
    };
    for (const Caso& c : casos) {
        abrir(c.caminho, [&](QWidget* janela) {
            ASSERT_TRUE(janela);
            auto* barra = janela->findChild<ToolBar*>();
            ASSERT_TRUE(barra);
            barra->clicar(ModeloToolBar::AcNovo);
            auto* primeiro = janela->findChild<QWidget*>(QString::fromUtf8(c.primeiro));
            ASSERT_TRUE(primeiro);
            // Tab up to the first control that keeps Enter to itself; Enter must go the same
            // way, one control per key.
            QList<QWidget*> porTab = percurso(primeiro, Qt::Key_Tab, 0);
            while (!guardaEnter(porTab.last()) && porTab.size() < 20)
                porTab = percurso(primeiro, Qt::Key_Tab, int(porTab.size()));
            const QList<QWidget*> porEnter =
                percurso(primeiro, Qt::Key_Return, int(porTab.size()) - 1);
            EXPECT_EQ(nomes(porEnter), nomes(porTab));
            EXPECT_GE(porTab.size(), 3);
            barra->clicar(ModeloToolBar::AcCancelar);
        });
    }
}

TEST_F(AberturaPeloPrograma, EnterOnVerImagemShowsTheFingerPositions)
{
    const Caminho exercicios{"menu Exercícios", nullptr, "frmExercícios"};
    QString aberta;
    abrir(exercicios, [&](QWidget* janela) {
        ASSERT_TRUE(janela);
        auto* verImagem = janela->findChild<QWidget*>(QStringLiteral("mbtnPOsicaoDedo"));
        ASSERT_TRUE(verImagem);
        verImagem->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), verImagem);
        bool vista = false;
        quandoAbrir([&](QWidget* dedos) { aberta = dedos ? dedos->objectName() : QString(); },
                    &vista);
        teclar(Qt::Key_Return);
        EXPECT_TRUE(vista);
    });
    EXPECT_EQ(aberta, QStringLiteral("frmPosDedos"));
}
