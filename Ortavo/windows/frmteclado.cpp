/*
 * Builds the keyboard drill dialog: a drawn keyboard, the key to press in large type, four framed
 * figures and a fixed information panel. Each key press becomes one character handed to the
 * session, and the session's result decides what the window shows: a message for a drill not yet
 * started, a fresh start, the next key, or a beep with the error count. A timer started in the
 * constructor refreshes the elapsed time from the installed clock every quarter second until the
 * dialog finishes. The drill's state lives in the session; the window reads it and shows it.
 */
#include "frmteclado.h"

#include "TecladoDrill.h"

#include <Com/Relogio.h>
#include <Utilvar/Dialogos.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Ortavo {

namespace {
// The clock shows seconds: four ticks a second keep it within a quarter second of the truth.
constexpr int kIntervaloMs = 250;

// The object name lets the labels be found by name with findChild.
QLabel* rotulo(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

// Styles the value label for its frame: its point size times 1.6 (10 pt becomes 16 pt), bold,
// centred, and announced by the frame's title.
QGroupBox* quadro(const QString& nome, const QString& titulo, QLabel* valor, QWidget* pai)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    QFont f = valor->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    valor->setFont(f);
    valor->setAlignment(Qt::AlignCenter);
    valor->setAccessibleName(titulo);
    auto* l = new QVBoxLayout(g);
    l->addWidget(valor);
    return g;
}
} // namespace

frmteclado::frmteclado(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmteclado"));
    setWindowTitle(QStringLiteral("Teclado"));

    Image1 = new TecladoDrill(this);
    lblletra = rotulo(QStringLiteral("lblletra"), QStringLiteral("A"), this);
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSize(72);
    grande.setBold(true);
    lblletra->setFont(grande);
    lblletra->setAlignment(Qt::AlignCenter);
    // Wide enough for two of the widest letters, so a change of letter never resizes the
    // fixed-size window.
    lblletra->setMinimumWidth(lblletra->fontMetrics().horizontalAdvance(QStringLiteral("WW")));
    lblletra->setAccessibleName(QStringLiteral("Tecla a pressionar"));

    lbltempo = rotulo(QStringLiteral("lbltempo"), QString(), this);
    lblErros = rotulo(QStringLiteral("lblErros"), QStringLiteral("0"), this);
    lbltoques = rotulo(QStringLiteral("lbltoques"), QString(), this);
    lblErrosMin = rotulo(QStringLiteral("lblErrosMin"), QString(), this);
    // Twice the width of a time text, so the clock never widens the frame as it runs.
    lbltempo->setMinimumWidth(
        lbltempo->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) * 2);

    auto* figuras = new QHBoxLayout;
    figuras->addWidget(
        quadro(QStringLiteral("Frame1"), QStringLiteral("Tempo decorrido"), lbltempo, this));
    figuras->addWidget(
        quadro(QStringLiteral("Frame2"), QStringLiteral("Erros cometidos"), lblErros, this));
    figuras->addWidget(
        quadro(QStringLiteral("frmtoque"), QStringLiteral("Toque / minutos"), lbltoques, this));
    figuras->addWidget(
        quadro(QStringLiteral("frmErros"), QStringLiteral("Erros / minutos"), lblErrosMin, this));

    auto* Frame3 = new QGroupBox(QStringLiteral("Informações"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* info = new QVBoxLayout(Frame3);
    info->addWidget(rotulo(QStringLiteral("Label1"),
                           QStringLiteral("Qde toques ideais = 68 toques / minutos"), Frame3));
    info->addWidget(rotulo(QStringLiteral("Label2"),
                           QStringLiteral("Qde erros aceitáveis: 5 erros / minutos"), Frame3));
    info->addWidget(
        rotulo(QStringLiteral("lbldescrição"),
               QStringLiteral("Tecle ENTER para iniciar e reiniciar o exercício o ESC para sair"),
               Frame3));

    auto* topo = new QHBoxLayout;
    topo->addWidget(Image1);
    topo->addWidget(lblletra, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(figuras);
    raiz->addWidget(Frame3);
    // The window takes the size of its contents and cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the clock runs from now on; the time shows once a drill starts.
    lbltempo->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kIntervaloMs);
    connect(Timer1, &QTimer::timeout, this, &frmteclado::Timer1_Timer);
    Timer1->start();
    // Called at once so the label holds a text before the first tick, 250 ms later.
    Timer1_Timer();
    // The dialog itself can take the focus, so the keys reach its keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Enter starts the drill: a prepared window must not turn it into a move to the next field.
    setProperty("recebeEnter", true);
}

frmteclado::~frmteclado() = default;

void frmteclado::Timer1_Timer()
{
    // The session builds the text from the current clock time.
    lbltempo->setText(m_sessao.textoTempo(Com::relogio().agora()));
}

void frmteclado::mostrarTecla()
{
    Image1->setRealce(m_sessao.valor());
    const QChar c = m_sessao.teclaPedida();
    lblletra->setText(QString(c));
    // A space draws nothing on screen, so a screen reader is given the word instead.
    lblletra->setAccessibleDescription(c == QChar(' ') ? QStringLiteral("espaço") : QString(c));
}

void frmteclado::Form_KeyPress(QChar KeyAscii)
{
    using R = SessaoTeclado::Resultado;
    // The session also gets the time now shown, alongside the clock's current time.
    const R r = m_sessao.tecla(KeyAscii, Com::relogio().agora(), lbltempo->text());
    switch (r) {
    case R::NaoIniciado:
    case R::Sair:
        // The message appears only before a start; Esc during a drill closes the window silently.
        if (!m_sessao.iniciado())
            Utilvar::dialogos().mensagem(
                QStringLiteral("Tecla inválida, precione ENTER para iniciar exercício"),
                QStringLiteral("Tecla invalida"), Utilvar::Botoes::Ok, Utilvar::Icone::Informacao);
        if (r == R::Sair)
            reject();
        return;
    // A start or restart clears the error figure and reveals the clock, which stays hidden until
    // then.
    case R::Iniciado:
        lblErros->setText(QStringLiteral("0"));
        lbltempo->show();
        mostrarTecla();
        break;
    case R::Acerto:
        mostrarTecla();
        break;
    case R::Erro:
        Utilvar::dialogos().bip();
        lblErros->setText(QString::number(m_sessao.erros()));
        break;
    }
    // The session keeps the previous figures while the minutes are 0.
    lbltoques->setText(m_sessao.toquesMinuto());
    lblErrosMin->setText(m_sessao.errosMinuto());
}

void frmteclado::keyPressEvent(QKeyEvent* evento)
{
    // The window judges every key itself: Enter and Esc are the drill's, not the dialog's.
    QChar c;
    // Both Enter keys become 13 and Esc becomes 27, the codes the session expects.
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        c = QChar(13);
        break;
    case Qt::Key_Escape:
        c = QChar(27);
        break;
    default:
        if (!evento->text().isEmpty())
            c = evento->text().at(0);
    }
    // Keys with no text, such as arrows or Shift, leave c null and get the dialog's usual
    // handling.
    if (c.isNull()) {
        QDialog::keyPressEvent(evento);
        return;
    }
    Form_KeyPress(c);
}

void frmteclado::done(int resultado)
{
    // done is reached by accept, by reject and by closing the window, so each of these stops the
    // clock's refresh.
    Timer1->stop();
    QDialog::done(resultado);
}

} // namespace Ortavo
