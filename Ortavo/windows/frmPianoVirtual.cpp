/*
 * Builds the virtual piano dialog, which turns the keyboard into notes and song typing at once. A
 * filter on every child sends each key, except the navigation keys and Ctrl or Alt chords, to
 * teclaPressionada and teclaSolta. A key that ModeloPiano maps plays or stops a note through
 * m_piano, and its character goes to DigitacaoMusica, which checks it against the loaded song and
 * advances the blue highlight. m_teclasFisicas records which note each physical key started.
 * Form_Load must run first: it lists the MIDI outputs, opens one and creates the Musica store.
 */
#include "frmPianoVirtual.h"

#include "TeclaPiano.h"

#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Janelas.h>
#include <Ortavo/core/Musica.h>

#include <Com/Teclas.h>
#include <Tegmor/MyButton.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilMensagens.h>
#include <Vb/Numeros.h>

#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Ortavo {

namespace {
const QString kJanela = QStringLiteral("frmPianoVirtual");
// The device menu holds the system outputs plus entry 0, so it has 11 actions, and entry k opens
// output k - 1.
constexpr int kMaxDispositivos = 10;
constexpr int kCanais = 16;

// The virtual-key code the piano's key table speaks of. The semicolon key of the Brazilian
// layout (next to the full stop) has its own code there.
int codigoPiano(const QKeyEvent* e)
{
    // The plain and the shifted character of that key give the same code.
    if (e->key() == Qt::Key_Semicolon || e->key() == Qt::Key_Colon)
        return 191;
    return Com::codigoTecla(e->key());
}

// The physical key: its scan code, or its key code where the platform gives none.
quint32 identidade(const QKeyEvent* e)
{
    // This value is the key of m_teclasFisicas, so a release finds the note its press started even
    // if Shift changed the reported key in between.
    return e->nativeScanCode() != 0 ? e->nativeScanCode() : 0x10000u + quint32(codigoPiano(e));
}

QLabel* rotulo(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}
} // namespace

frmPianoVirtual::frmPianoVirtual(QWidget* pai) : QDialog(pai)
{
    setObjectName(kJanela);
    setWindowTitle(QStringLiteral("Piano"));
    montar();
}

frmPianoVirtual::~frmPianoVirtual() = default;

void frmPianoVirtual::montar()
{
    barraMenus = new QMenuBar(this);
    midi_devices = barraMenus->addMenu(QStringLiteral("&Placa de som"));
    midi_devices->setObjectName(QStringLiteral("midi_devices"));
    auto* grupoDispositivos = new QActionGroup(this);
    // Because of <=, this makes kMaxDispositivos + 1 actions; each starts hidden and disabled
    // until Form_Load names the ones that exist.
    for (int k = 0; k <= kMaxDispositivos; ++k) {
        QAction* a = midi_devices->addAction(QString());
        a->setObjectName(QStringLiteral("device"));
        a->setProperty("Index", k);
        a->setCheckable(true);
        a->setActionGroup(grupoDispositivos);
        a->setVisible(false);
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, k] { device_Click(k); });
        device << a;
    }
    ChannelOption = barraMenus->addMenu(QStringLiteral("&Canal Midi"));
    ChannelOption->setObjectName(QStringLiteral("ChannelOption"));
    auto* grupoCanais = new QActionGroup(this);
    for (int k = 0; k < kCanais; ++k) {
        // The menu text counts from 1, while the channel index k given to chan_Click counts from
        // 0.
        QAction* a = ChannelOption->addAction(QString::number(k + 1));
        a->setObjectName(QStringLiteral("chan"));
        a->setProperty("Index", k);
        a->setCheckable(true);
        a->setActionGroup(grupoCanais);
        connect(a, &QAction::triggered, this, [this, k] { chan_Click(k); });
        chan << a;
    }
    base = barraMenus->addAction(QStringLiteral("Alterar &escala"));
    base->setObjectName(QStringLiteral("base"));
    connect(base, &QAction::triggered, this, &frmPianoVirtual::base_Click);

    // Song typing.
    TxtMusicas = new QLineEdit(this);
    TxtMusicas->setObjectName(QStringLiteral("TxtMusicas"));
    TxtAutor = new QLineEdit(this);
    TxtAutor->setObjectName(QStringLiteral("TxtAutor"));
    for (QLineEdit* t : {TxtMusicas, TxtAutor})
        t->setReadOnly(true);
    TxtMusica = new QTextEdit(this);
    TxtMusica->setObjectName(QStringLiteral("TxtMusica"));
    TxtMusica->setReadOnly(true);
    TxtMusica->setAccessibleName(QStringLiteral("Teclas da música"));
    QFont fonteMusica = TxtMusica->font();
    fonteMusica.setPointSizeF(fonteMusica.pointSizeF() * 1.4);
    TxtMusica->setFont(fonteMusica);
    // Room for three lines of the enlarged font, plus 12 pixels.
    TxtMusica->setFixedHeight(TxtMusica->fontMetrics().lineSpacing() * 3 + 12);
    lblCont = rotulo(QStringLiteral("lblCont"), QStringLiteral("1"), this);
    lblCont->setAccessibleName(QStringLiteral("Posição"));
    // Wide enough for four digits, so the counter does not crowd the row as it grows.
    lblCont->setMinimumWidth(lblCont->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    cmdEscolheMusica = new Tegmor::MyButton(QStringLiteral("Musica"), this);
    cmdEscolheMusica->setObjectName(QStringLiteral("cmdEscolheMusica"));
    cmdIniciar = new Tegmor::MyButton(QStringLiteral("Iniciar"), this);
    cmdIniciar->setObjectName(QStringLiteral("cmdIniciar"));
    for (Tegmor::MyButton* b : {cmdEscolheMusica, cmdIniciar}) {
        b->setAutoDefault(false);
        // A click leaves the keyboard with the piano: a space typed next must not press it.
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(cmdEscolheMusica, &QPushButton::clicked, this,
            &frmPianoVirtual::cmdEscolheMusica_Click);
    connect(cmdIniciar, &QPushButton::clicked, this, &frmPianoVirtual::cmdIniciar_Click);

    auto* lblMusica = rotulo(QStringLiteral("lblMusica"), QStringLiteral("Música:"), this);
    lblMusica->setBuddy(TxtMusicas);
    auto* Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Autor:"), this);
    Label2->setBuddy(TxtAutor);
    auto* linhaMusica = new QHBoxLayout;
    linhaMusica->addWidget(lblMusica);
    linhaMusica->addWidget(TxtMusicas, 2);
    linhaMusica->addWidget(Label2);
    linhaMusica->addWidget(TxtAutor, 1);
    linhaMusica->addWidget(cmdEscolheMusica);
    linhaMusica->addWidget(cmdIniciar);
    linhaMusica->addWidget(lblCont);

    // The keys, left to right in note order, their tops aligned.
    auto* teclado = new QHBoxLayout;
    teclado->setSpacing(1);
    const auto& tabela = ModeloPiano::teclas();
    // Key i carries note offset i, the index that tocar and parar pass to m_piano.
    for (int i = 0; i < ModeloPiano::kTeclas; ++i) {
        auto* t = new TeclaPiano(i, tabela[i].legenda, tabela[i].preta, this);
        connect(t, &QAbstractButton::pressed, this, [this, i] { tocar(i); });
        connect(t, &QAbstractButton::released, this, [this, i] { parar(i); });
        teclado->addWidget(t, 0, Qt::AlignTop);
        key << t;
    }

    vol = new QScrollBar(Qt::Horizontal, this);
    vol->setObjectName(QStringLiteral("vol"));
    vol->setAccessibleName(QStringLiteral("Volume"));
    // Never takes the keyboard focus; each move sets m_piano's velocity.
    vol->setFocusPolicy(Qt::NoFocus);
    connect(vol, &QScrollBar::valueChanged, this, [this](int v) { m_piano.setVelocidade(v); });
    auto* lblVol = rotulo(QStringLiteral("lblVol"), QStringLiteral("Vol"), this);
    auto* linhaVol = new QHBoxLayout;
    linhaVol->addWidget(lblVol);
    linhaVol->addWidget(vol, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->setMenuBar(barraMenus);
    raiz->addLayout(linhaMusica);
    raiz->addWidget(TxtMusica);
    raiz->addLayout(teclado);
    raiz->addLayout(linhaVol);
    // The window takes exactly the layout's size and cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    // Every key reaches the piano before the control that has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    // Enter is typed into the song like any key, whichever control has the focus.
    setProperty("recebeEnter", true);
}

void frmPianoVirtual::Form_Load()
{
    // Typing is reset; characters only count after cmdIniciar_Click calls iniciar.
    m_digitacao = DigitacaoMusica();
    lblCont->setText(QStringLiteral("1"));
    device[0]->setText(QStringLiteral("MIDI Mapper"));
    device[0]->setEnabled(true);
    device[0]->setVisible(true);
    // At most kMaxDispositivos outputs are listed; system output i goes into action i + 1, after
    // entry 0.
    const int n = std::min(Midi::SaidaMidi::numDispositivos(), kMaxDispositivos);
    for (int i = 0; i < n; ++i) {
        device[i + 1]->setText(Midi::SaidaMidi::nomeDispositivo(i));
        device[i + 1]->setEnabled(true);
        device[i + 1]->setVisible(true);
    }
    // Entry 0 asks m_piano for device -1; on failure device_Click has already shown the error.
    device_Click(0);
    if (!m_piano.aberto()) {
        // The learner has seen why: the window goes away.
        descarregarJanela(this);
        return;
    }
    // Channel 1, the default scale and the default velocity. vol's maximum is that default, so the
    // bar can only lower it.
    chan_Click(0);
    m_piano.setBase(ModeloPiano::kBasePadrao);
    vol->setRange(0, ModeloPiano::kVelocidadePadrao);
    vol->setValue(ModeloPiano::kVelocidadePadrao);
    m_piano.setVelocidade(ModeloPiano::kVelocidadePadrao);
    // Created last: choosing and loading songs do nothing while m_musica is null.
    m_musica = std::make_unique<Musica>();
}

void frmPianoVirtual::mensagem(const QString& texto, const QString& titulo, int icone)
{
    // Every note is released before the modal box opens, so none stays sounding while it is up.
    soltarTodas();
    Utilvar::dialogos().mensagem(texto, titulo, Utilvar::Botoes::Ok, Utilvar::Icone(icone));
}

void frmPianoVirtual::device_Click(int k)
{
    soltarTodas();
    device[k]->setChecked(true);
    // k - 1 because entry 0 is not a system output; on kSemErro nothing is shown.
    const int rc = m_piano.abrirDispositivo(k - 1);
    if (rc == Midi::SaidaMidi::kSemErro)
        return;
    QString texto = QStringLiteral("Não foi possível iniciar o Piano( rc = %1)").arg(rc);
    if (rc == Midi::SaidaMidi::kSemDriver)
        texto += QStringLiteral("\nNenhuma saída de som foi encontrada neste computador.");
    mensagem(texto, kTitulo, int(Utilvar::Icone::Nenhum));
}

void frmPianoVirtual::chan_Click(int k)
{
    m_piano.setCanal(k);
    chan[k]->setChecked(true);
    atualizarTeclas();
}

void frmPianoVirtual::base_Click()
{
    soltarTodas();
    const std::optional<QString> resposta = Utilvar::dialogos().entrada(
        QStringLiteral("Digite um valor para alteração da escala (0 - 111)"),
        QStringLiteral("Alteração da escala"), QString::number(m_piano.base()), this);
    // Only a value that escalaDe accepts changes the base; anything else leaves it as it was.
    if (const std::optional<int> nova = ModeloPiano::escalaDe(resposta))
        m_piano.setBase(*nova);
}

void frmPianoVirtual::cmdEscolheMusica_Click()
{
    soltarTodas();
    if (!m_musica)
        return;
    QString id;
    try {
        // Exceptions from the search are reported and end here; an empty id, meaning nothing was
        // chosen, is ignored by fl_Carregar.
        id = m_musica->fProcurar(1, -1);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("fl_Carregar"),
                            QStringLiteral("Não foi possível carregar a música"), true);
        return;
    }
    fl_Carregar(id);
}

void frmPianoVirtual::fl_Carregar(const QString& ID)
{
    if (ID.isEmpty() || !m_musica)
        return;
    soltarTodas();
    try {
        // The text ID goes through Vb::CLng; false from fCarregar means no song has that ID, and
        // the fields keep the previous song.
        if (!m_musica->fCarregar(Vb::CLng(ID))) {
            mensagem(QStringLiteral("Música não cadastrada"), QStringLiteral("Música"),
                     int(Utilvar::Icone::Nenhum));
            return;
        }
        TxtMusicas->setText(m_musica->Descricao);
        TxtAutor->setText(m_musica->Criador);
        TxtMusica->setPlainText(m_musica->Texto);
        TxtAutor->setFocus();
        // The new text starts all in black.
        colorir(0);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("fl_Carregar"),
                            QStringLiteral("Não foi possível carregar a música"), true);
    }
}

void frmPianoVirtual::cmdIniciar_Click()
{
    // Starting first runs the song search, then restarts the typing whatever the search returned;
    // the search's soltarTodas has already ended every note.
    cmdEscolheMusica_Click();
    m_digitacao.iniciar();
    lblCont->setText(QStringLiteral("1"));
    // The keys show up; every note already ended before the search list opened.
    m_piano.limparTeclas();
    m_teclasFisicas.clear();
    atualizarTeclas();
}

void frmPianoVirtual::colorir(int ate)
{
    // The whole text is set to black first, then characters 0 to ate - 1 are painted blue, so ate
    // = 3 colours the first three.
    QTextCursor c(TxtMusica->document());
    c.select(QTextCursor::Document);
    QTextCharFormat preto;
    preto.setForeground(Qt::black);
    c.mergeCharFormat(preto);
    if (ate <= 0)
        return;
    c.setPosition(0);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    QTextCharFormat azul;
    azul.setForeground(QColor(0, 0, 255));
    c.mergeCharFormat(azul);
}

void frmPianoVirtual::caractereDigitado(QChar c)
{
    const DigitacaoMusica::Resultado r = m_digitacao.caractere(c, TxtMusica->toPlainText());
    if (r == DigitacaoMusica::Resultado::Fim)
        mensagem(QStringLiteral("Clique no botão iniciar para começar!"),
                 QStringLiteral("Música finalizada / não incializada"),
                 int(Utilvar::Icone::Informacao));
    else if (r == DigitacaoMusica::Resultado::Acerto)
        colorir(m_digitacao.contador() - 1);
    // The counter label updates after every character, whether it was a hit, a miss or the end.
    lblCont->setText(QString::number(m_digitacao.contador()));
}

void frmPianoVirtual::tocar(int offset)
{
    m_piano.fTocaNota(offset);
    // The key buttons mirror m_piano's pressed state after each note change.
    atualizarTeclas();
}

void frmPianoVirtual::parar(int offset)
{
    m_piano.fParaNota(offset);
    atualizarTeclas();
}

void frmPianoVirtual::soltarTodas()
{
    m_piano.soltarTodas();
    m_teclasFisicas.clear();
    atualizarTeclas();
}

void frmPianoVirtual::atualizarTeclas()
{
    // A button is checked exactly when m_piano reports its index as pressed.
    for (TeclaPiano* t : std::as_const(key))
        t->setChecked(m_piano.pressionada(t->indice()));
}

bool frmPianoVirtual::teclaPressionada(QKeyEvent* e)
{
    // Only the first press of a key starts a note, and its offset is stored under the physical key
    // so the release can find it.
    if (!e->isAutoRepeat()) {
        const int offset = ModeloPiano::fTeclaNota(codigoPiano(e));
        if (offset >= 0) {
            m_teclasFisicas.insert(identidade(e), offset);
            tocar(offset);
        }
    }
    // A held key repeats its character for the song, as typing does.
    QString texto = e->text();
    // Return and Enter both count as the "\r" character for the song.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        texto = QStringLiteral("\r");
    // Keys that give no text return false, so the caller can pass them on.
    if (texto.isEmpty())
        return false;
    caractereDigitado(texto.at(0));
    return true;
}

bool frmPianoVirtual::teclaSolta(QKeyEvent* e)
{
    // Auto-repeat comes as release and press pairs: the key is still down.
    if (e->isAutoRepeat())
        return true;
    const auto it = m_teclasFisicas.constFind(identidade(e));
    // The stored offset wins; when none was stored, the key's current mapping is used instead.
    const int offset = it != m_teclasFisicas.cend() ? *it : ModeloPiano::fTeclaNota(codigoPiano(e));
    m_teclasFisicas.remove(identidade(e));
    if (offset < 0)
        return false;
    parar(offset);
    return true;
}

bool frmPianoVirtual::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(evento);
        // Tab, Esc and the arrows keep moving around the window's controls.
        switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Alt:
            return QDialog::eventFilter(objeto, evento);
        default:
            break;
        }
        // Ctrl and Alt chords pass through, so menu accelerators such as Alt+P keep working.
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return QDialog::eventFilter(objeto, evento);
        if (evento->type() == QEvent::KeyPress)
            teclaPressionada(e);
        else
            teclaSolta(e);
        // Every other key stops here: no child control ever receives it.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmPianoVirtual::keyPressEvent(QKeyEvent* evento)
{
    // This only runs when the dialog itself has the focus. Esc and Ctrl or Alt chords skip
    // teclaPressionada, and keys it does not use go on to QDialog, so Esc still closes the dialog.
    if (evento->key() == Qt::Key_Escape ||
        (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
        !teclaPressionada(evento))
        QDialog::keyPressEvent(evento);
}

void frmPianoVirtual::keyReleaseEvent(QKeyEvent* evento)
{
    // Auto-repeat releases and note keys are consumed; every other key goes to QDialog.
    if (!teclaSolta(evento))
        QDialog::keyReleaseEvent(evento);
}

void frmPianoVirtual::changeEvent(QEvent* evento)
{
    // A key released in another window would never reach this one.
    if (evento->type() == QEvent::ActivationChange && !isActiveWindow())
        soltarTodas();
    QDialog::changeEvent(evento);
}

void frmPianoVirtual::done(int resultado)
{
    // Every way of closing silences the piano, clears the pressed keys and drops the song before
    // QDialog ends the dialog; Form_Load creates the song store again.
    m_piano.silenciar();
    m_teclasFisicas.clear();
    atualizarTeclas();
    m_musica.reset();
    QDialog::done(resultado);
}

} // namespace Ortavo
