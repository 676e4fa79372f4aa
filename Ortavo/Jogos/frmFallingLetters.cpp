/*
 * Hosts the falling-letters game in a window. The LetrasCadentes model holds the letter, score,
 * level and timer state, and this window turns button clicks, timer ticks and typed keys into
 * calls on it. After each call, mostrar copies points and level to the labels, syncs the QTimer
 * with the model's interval and on/off state, and redraws the field; avisar then shows any message
 * the call returned. The stored result comes in through jogo(): its points and level seed
 * iniciaJogo, and jogoRecebido gives its parameters to the model. The timer is stopped at
 * construction and whenever the program hides the window.
 */
#include "frmFallingLetters.h"

#include "CampoLetras.h"
#include "Jogo.h"

#include <Tegmor/MyButton.h>
#include <Tegmor/Tegmor.h>
#include <Utilvar/Dialogos.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace Ludarin {

namespace {

// Builds Verdana at a fractional point size; used for the window's 8.25-point base font and for
// the bold labels.
QFont verdana(double pontos, bool negrito)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

// The random source is moved into the model, which uses it for every draw of a letter and its
// spot.
frmFallingLetters::frmFallingLetters(LetrasCadentes::FonteAleatoria fonte, QWidget* pai)
    : JanelaJogo(pai), m_jogo(std::move(fonte))
{
    setObjectName(QStringLiteral("frmFallingLetters"));
    setWindowTitle(QStringLiteral("Letras Cadentes"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    new Tegmor::Tegmor(this);
    montar();
    // Runs after montar because it needs the timer montar creates; the window opens with no tick
    // until a game is started.
    parar();
}

frmFallingLetters::~frmFallingLetters() = default;

void frmFallingLetters::montar()
{
    setFont(verdana(8.25, false));

    m_campo = new CampoLetras(m_jogo, this);
    m_campo->setDica(QStringLiteral("Tecle Enter ou clique em \"Inicia Jogo\" para começar.\n"
                                    "Digite cada letra antes que ela chegue ao chão."));

    const auto rotulo = [this](const QString& nome, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nome);
        l->setFont(verdana(8.25, true));
        return l;
    };
    QLabel* legendaPontos = rotulo(QStringLiteral("Label1"), QStringLiteral("Pontos: "));
    QLabel* legendaNivel = rotulo(QStringLiteral("Label2"), QStringLiteral("Nível:"));
    m_lblPontos = rotulo(QStringLiteral("lblPontos"), QStringLiteral("0"));
    m_lblNivel = rotulo(QStringLiteral("lblNivel"), QStringLiteral("1"));
    // Sized to the width of "-00000" so a sign and five digits fit without the layout shifting as
    // the score changes; points can go below zero.
    for (QLabel* valor : {m_lblPontos, m_lblNivel})
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("-00000")));
    legendaPontos->setBuddy(m_lblPontos);
    legendaNivel->setBuddy(m_lblNivel);

    // The keys belong to the game: the buttons take no focus and answer Alt+I and Alt+N.
    m_mcmdInicia = new Tegmor::MyButton(QStringLiteral("&Inicia Jogo"), this);
    m_mcmdInicia->setObjectName(QStringLiteral("mcmdInicia"));
    m_mcmdNovoJogo = new Tegmor::MyButton(QStringLiteral("&Novo Jogo"), this);
    m_mcmdNovoJogo->setObjectName(QStringLiteral("mcmdNovoJogo"));
    for (QPushButton* b : {m_mcmdInicia, m_mcmdNovoJogo}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setMinimumWidth(88);
    }
    connect(m_mcmdInicia, &QPushButton::clicked, this, &frmFallingLetters::mcmdInicia_Click);
    connect(m_mcmdNovoJogo, &QPushButton::clicked, this, &frmFallingLetters::mcmdNovoJogo_Click);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    // Starts at the model's initial interval; mostrar replaces it whenever the model's interval
    // changes with the level.
    m_timer->setInterval(LetrasCadentes::kIntervaloInicial);
    connect(m_timer, &QTimer::timeout, this, &frmFallingLetters::Timer_Timer);

    auto* placar = new QGridLayout;
    placar->setHorizontalSpacing(4);
    placar->addWidget(legendaPontos, 0, 0);
    placar->addWidget(m_lblPontos, 0, 1);
    placar->addWidget(legendaNivel, 1, 0);
    placar->addWidget(m_lblNivel, 1, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addLayout(placar);
    rodape->addStretch(1);
    rodape->addWidget(m_mcmdInicia, 0, Qt::AlignTop);
    rodape->addWidget(m_mcmdNovoJogo, 0, Qt::AlignTop);

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(9, 9, 9, 9);
    disposicao->setSpacing(8);
    disposicao->addWidget(m_campo, 1);
    disposicao->addLayout(rodape);
    setFocusPolicy(Qt::StrongFocus);
    // Enter starts the game: a prepared window must not turn it into a move to the next field.
    setProperty("recebeEnter", true);
}

// Called once the game record is handed to the window: its parameters become the model's character
// set to draw from.
void frmFallingLetters::jogoRecebido()
{
    m_jogo.setParametros(jogo()->Parametros);
}

void frmFallingLetters::moverLetra(int esquerda, int topo)
{
    m_jogo.moverLetra(esquerda, topo);
    m_campo->atualizar();
}

// Zeroes the model's score and the record's points and level, then refreshes. The record may be
// absent when the window is used on its own. The model is armed again at level 0, but its timer
// waits for the next hit.
void frmFallingLetters::mcmdNovoJogo_Click()
{
    m_jogo.zeraPlacar();
    if (jogo())
        jogo()->fNovoJogo();
    mostrar();
}

// Starts from the record's stored points and level, or from 0 and 0 without a record. For example,
// a stored 2600 shows 2600 at once, and the level follows those points.
void frmFallingLetters::mcmdInicia_Click()
{
    const qint32 pontos = jogo() ? jogo()->Pontos : 0;
    const qint32 nivel = jogo() ? jogo()->Nivel : 0;
    const LetrasCadentes::Aviso aviso = m_jogo.iniciaJogo(pontos, nivel);
    mostrar();
    avisar(aviso);
}

// Each tick moves the letter one step down in the model; mostrar(true) makes the field glide it
// there instead of jumping.
void frmFallingLetters::Timer_Timer()
{
    const LetrasCadentes::Aviso aviso = m_jogo.tick();
    mostrar(true);
    avisar(aviso);
}

// Enter starts the game only while it is not running; otherwise it goes on to the base window.
// Typed characters are caught here so the game gets them wherever the focus is.
void frmFallingLetters::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    const bool semModificador = !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && !m_jogo.rodando()) {
        mcmdInicia_Click();
        return;
    }
    if (semModificador && texto.size() == 1 && texto.at(0).isPrint()) {
        const LetrasCadentes::Aviso aviso = m_jogo.tecla(texto.at(0));
        mostrar();
        avisar(aviso);
        return;
    }
    JanelaJogo::keyPressEvent(evento);
}

// Only a hide made by the program stops the timer; a spontaneous hide from the window system, such
// as minimizing, leaves the game running.
void frmFallingLetters::hideEvent(QHideEvent* evento)
{
    if (!evento->spontaneous())
        parar();
    JanelaJogo::hideEvent(evento);
}

void frmFallingLetters::parar()
{
    m_timer->stop();
}

// m_partidasVistas detects a new start of the model's timer. The QTimer is restarted only when the
// model's counter has moved since the last call, so a wrong key, which does not bump it, does not
// reset the wait for the next tick.
void frmFallingLetters::mostrar(bool queda)
{
    m_lblPontos->setText(QString::number(m_jogo.pontos()));
    m_lblNivel->setText(QString::number(m_jogo.nivel()));
    // Setting the interval of a running timer starts its wait again.
    if (m_jogo.intervalo() > 0 && m_timer->interval() != m_jogo.intervalo())
        m_timer->setInterval(m_jogo.intervalo());
    if (!m_jogo.timerLigado())
        m_timer->stop();
    else if (m_jogo.partidasTimer() != m_partidasVistas)
        m_timer->start();
    m_partidasVistas = m_jogo.partidasTimer();
    // The glide ends well before the next tick, so the letter rests where the game has it.
    m_campo->atualizar(queda ? qMin(m_jogo.intervalo() / 2, 160) : 0);
}

// Nenhum returns silently; each of the other warnings shows one OK message through the installed
// dialogs, which tests can script.
void frmFallingLetters::avisar(LetrasCadentes::Aviso aviso)
{
    switch (aviso) {
    case LetrasCadentes::Aviso::Nenhum:
        return;
    case LetrasCadentes::Aviso::NivelMaximo:
        Utilvar::dialogos().mensagem(
            QStringLiteral("Parabéns! Você alcançou o nível máximo do jogo."),
            QStringLiteral("Parabéns!"), Utilvar::Botoes::Ok, Utilvar::Icone::Informacao);
        return;
    case LetrasCadentes::Aviso::SemCaracteres:
        Utilvar::dialogos().mensagem(
            QStringLiteral("Este jogo não tem caracteres cadastrados para sortear as letras."),
            QStringLiteral("Aviso!"), Utilvar::Botoes::Ok, Utilvar::Icone::Exclamacao);
        return;
    }
}

} // namespace Ludarin
