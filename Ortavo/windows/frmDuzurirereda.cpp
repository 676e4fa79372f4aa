/*
 * Runs a typing exercise in a modal dialog. The constructor builds the widgets and Form_Load loads
 * the user's typing exercise. iniciar passes that exercise to the SessaoDigitacao m_sessao, sets
 * both VisorTexto views to its text and resets the counters. Each key from the typing box is
 * judged a character at a time by the session, and each hit moves the boundary in both views. A
 * 100 ms timer, restarted by hand after each tick, updates the elapsed time and restarts the
 * exercise when a limit is passed. At the end, terminar has the result recorded through
 * ResultadoExercicio. Form_Unload stops the timer and the session on close, on done and on
 * destruction.
 */
#include "frmDuzurirereda.h"

#include <Ortavo/core/Funcoes.h>

#include "VisorTexto.h"

#include <Ortavo/core/Exercicio.h>
#include <Ortavo/core/ResultadoExercicio.h>
#include <Ortavo/core/Usuario.h>
#include <Tegmor/MyButton.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/UtilMensagens.h>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Ortavo {

namespace {

const QString kJanela = QStringLiteral("frmDuzurirereda");
// Given as the procedure name in error reports from terminar and its helpers, since they all run
// from a key.
const QString kTeclas = QStringLiteral("TxtDigitado_KeyPress");
constexpr int kIntervaloMs = 100;

// Copies the six fields the session needs, so the session works on its own copy rather than on the
// user's exercise object.
DadosExercicio dadosDe(const Ortavo::Exercicio& ex)
{
    DadosExercicio d;
    d.ID = ex.ID;
    d.Descricao = ex.Descricao;
    d.Texto = ex.Texto;
    d.QdeErros = ex.QdeErros;
    d.TempoMax = ex.TempoMax;
    d.Pontos = ex.Pontos;
    return d;
}

QLabel* rotulo(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

frmDuzurirereda::frmDuzurirereda(QWidget* pai) : QDialog(pai)
{
    setObjectName(kJanela);
    setWindowTitle(QStringLiteral("Exercício"));
    montar();
    Form_Load();
}

frmDuzurirereda::~frmDuzurirereda()
{
    Form_Unload();
}

void frmDuzurirereda::montar()
{
    // Counters: their captions are the design-time values until an exercise starts.
    lblExerecicioNumero =
        rotulo(QStringLiteral("lblExerecicioNumero"), QStringLiteral("000"), this);
    lbltoques = rotulo(QStringLiteral("lbltoques"), QStringLiteral("000"), this);
    lbltempoDecorrido = rotulo(QStringLiteral("lbltempoDecorrido"), QStringLiteral("00,00"), this);
    lblErrosCometidos = rotulo(QStringLiteral("lblErrosCometidos"), QStringLiteral("000"), this);
    lblTempoPermitido = rotulo(QStringLiteral("lblTempoPermitido"), QStringLiteral("00,00"), this);
    lblErrosPermitidos = rotulo(QStringLiteral("lblErrosPermitidos"), QStringLiteral("000"), this);
    lblPontos = rotulo(QStringLiteral("lblPontos"), QStringLiteral("Exercício"), this);
    for (QLabel* l : {lblExerecicioNumero, lbltoques, lbltempoDecorrido, lblErrosCometidos,
                      lblTempoPermitido, lblErrosPermitidos}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // The width of "0.000,00" in bold keeps each counter from pushing its neighbours as its
        // value grows.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0.000,00")));
    }

    TxtDesc = new QLineEdit(this);
    TxtDesc->setObjectName(QStringLiteral("TxtDesc"));
    TxtDesc->setReadOnly(true);
    // The description can't take focus, so a click there leaves keys going to the typing box.
    TxtDesc->setFocusPolicy(Qt::NoFocus);
    TxtDesc->setAccessibleName(QStringLiteral("Descrição do exercício"));

    TxtVisualizador = new VisorTexto(VisorTexto::Modo::Visualizador, this);
    TxtVisualizador->setObjectName(QStringLiteral("TxtVisualizador"));
    TxtVisualizador->setAccessibleName(QStringLiteral("Texto do exercício"));
    TxtVisualizador->setMinimumHeight(160);
    // The text to copy is what the learner looks at all the time: larger than the rest.
    QFont fonteTexto = font();
    // The text is made 1.5 times the dialog's size: a 10-point dialog font gives 15 points for
    // both views.
    fonteTexto.setPointSizeF(fonteTexto.pointSizeF() * 1.5);
    TxtVisualizador->setFont(fonteTexto);

    TxtDigitado = new VisorTexto(VisorTexto::Modo::Digitacao, this);
    TxtDigitado->setObjectName(QStringLiteral("TxtDigitado"));
    TxtDigitado->setAccessibleName(QStringLiteral("Digitação"));
    TxtDigitado->setFont(fonteTexto);
    TxtDigitado->setMinimumHeight(90);
    connect(TxtDigitado, &VisorTexto::KeyPress, this, &frmDuzurirereda::TxtDigitado_KeyPress);

    tmrTempo = new QTimer(this);
    tmrTempo->setObjectName(QStringLiteral("tmrTempo"));
    // The timer stops on every tick and starts again only while the session runs, so a message box
    // opened in a tick doesn't pile up further ticks.
    tmrTempo->setInterval(kIntervaloMs);
    connect(tmrTempo, &QTimer::timeout, this, &frmDuzurirereda::tmrTempo_Timer);

    cmdIniciar = new Tegmor::MyButton(QStringLiteral("Iniciar"), this);
    cmdIniciar->setObjectName(QStringLiteral("cmdIniciar"));
    // Without auto-default, Enter typed into the exercise does not press these buttons through the
    // dialog's default-button handling.
    cmdIniciar->setAutoDefault(false);
    connect(cmdIniciar, &QPushButton::clicked, this, &frmDuzurirereda::cmdIniciar_Click);
    mbtnPosDedo = new Tegmor::MyButton(QStringLiteral("Ver posição dos dedos"), this);
    mbtnPosDedo->setObjectName(QStringLiteral("mbtnPosDedo"));
    mbtnPosDedo->setAutoDefault(false);
    // A click leaves the keys with the typing box: a space typed next must not press a button.
    for (QPushButton* b : {cmdIniciar, mbtnPosDedo})
        b->setFocusPolicy(Qt::TabFocus);
    connect(mbtnPosDedo, &QPushButton::clicked, this, &frmDuzurirereda::mbtnPosDedo_Click);

    // Caption, counter and unit in columns of their own, three counters to a row.
    auto* contadores = new QGridLayout;
    // Group g takes columns 3g, 3g + 1 and 3g + 2: group 2 puts its caption, value and "minutos"
    // in columns 6, 7 and 8.
    const auto par = [&](int linha, int grupo, const QString& legenda, QLabel* valor,
                         bool minutos) {
        auto* l = new QLabel(legenda, this);
        l->setBuddy(valor);
        contadores->addWidget(l, linha, grupo * 3);
        contadores->addWidget(valor, linha, grupo * 3 + 1);
        if (minutos)
            contadores->addWidget(new QLabel(QStringLiteral("minutos"), this), linha,
                                  grupo * 3 + 2);
    };
    par(0, 0, QStringLiteral("Exercício número: "), lblExerecicioNumero, false);
    par(0, 1, QStringLiteral("Toques/ Minuto: "), lbltoques, false);
    par(0, 2, QStringLiteral("Tempo decorrido: "), lbltempoDecorrido, true);
    par(1, 0, QStringLiteral("Erros cometidos:"), lblErrosCometidos, false);
    par(1, 1, QStringLiteral("Erros Permitidos:"), lblErrosPermitidos, false);
    par(1, 2, QStringLiteral("Tempo permitido:"), lblTempoPermitido, true);
    // Columns 2 and 5 are the empty unit columns of groups 0 and 1; their minimum width and
    // stretch make the gaps between groups.
    for (int coluna : {2, 5})
        contadores->setColumnMinimumWidth(coluna, 12);
    contadores->setColumnStretch(2, 1);
    contadores->setColumnStretch(5, 1);

    auto* descricao = new QHBoxLayout;
    descricao->addWidget(TxtDesc, 1);
    descricao->addWidget(lblPontos);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(mbtnPosDedo);
    botoes->addStretch();
    botoes->addWidget(cmdIniciar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(descricao);
    // The text to copy gets three parts of the extra height for each part given to the typing box.
    raiz->addWidget(TxtVisualizador, 3);
    raiz->addWidget(TxtDigitado, 1);
    raiz->addLayout(contadores);
    raiz->addLayout(botoes);

    setTabOrder(TxtDigitado, cmdIniciar);
    setTabOrder(cmdIniciar, mbtnPosDedo);
    resize(640, 460);
}

void frmDuzurirereda::Form_Load()
{
    // Any earlier run is stopped before the exercise is loaded, so a reload never finds a session
    // still counting.
    tmrTempo->stop();
    m_sessao.parar();
    try {
        gUsuario().fCarregarExercicio(e_Digitacao);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, QStringLiteral("Form_Load"),
                            QString(), true);
        // The window closes itself once whoever opens it has got control back.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void frmDuzurirereda::Form_Unload()
{
    tmrTempo->stop();
    m_sessao.parar();
}

// Closing through the window frame stops the timer and the session just as done does.
void frmDuzurirereda::closeEvent(QCloseEvent* evento)
{
    Form_Unload();
    QDialog::closeEvent(evento);
}

void frmDuzurirereda::done(int resultado)
{
    // A modal window ends hidden, not destroyed: nothing keeps running behind it.
    Form_Unload();
    QDialog::done(resultado);
}

// The timer stops before the modal box opens, so time is not checked while the message is read;
// the int is cast back to Utilvar::Icone.
void frmDuzurirereda::mensagem(const SessaoDigitacao::Mensagem& m, int icone)
{
    tmrTempo->stop();
    Utilvar::dialogos().mensagem(m.texto, m.titulo, Utilvar::Botoes::Ok,
                                 static_cast<Utilvar::Icone>(icone));
}

void frmDuzurirereda::cmdIniciar_Click()
{
    iniciar();
}

void frmDuzurirereda::iniciar()
{
    tmrTempo->stop();
    const Ortavo::Exercicio& ex = gUsuario().Exercicio();
    // When the session refuses the exercise, a message is shown and the views and counters keep
    // what they held.
    if (!m_sessao.iniciar(dadosDe(ex))) {
        mensagem(SessaoDigitacao::mensagemInexistente(), int(Utilvar::Icone::Informacao));
    } else {
        const DadosExercicio& d = m_sessao.exercicio();
        TxtVisualizador->setTexto(m_sessao.texto());
        TxtDigitado->setTexto(m_sessao.texto());
        TxtDesc->setText(d.Descricao);
        TxtDesc->setCursorPosition(0);
        lblTempoPermitido->setText(QString::number(d.TempoMax));
        lblErrosPermitidos->setText(QString::number(d.QdeErros));
        lblPontos->setText(SessaoDigitacao::textoPontos(d.Pontos));
        lblErrosCometidos->setText(QStringLiteral("0"));
        lbltoques->setText(QStringLiteral("0"));
        lblExerecicioNumero->setText(QString::number(d.ID));
        lbltempoDecorrido->setText(QStringLiteral("0"));
    }
    // Focus goes to the typing box in both cases; the timer starts only when the session is
    // actually running.
    TxtDigitado->setFocus();
    if (m_sessao.rodando())
        tmrTempo->start();
}

void frmDuzurirereda::tmrTempo_Timer()
{
    tmrTempo->stop();
    m_sessao.atualizarTempo();
    // The elapsed time shows 0 while the session has no minutes yet.
    lbltempoDecorrido->setText(SessaoDigitacao::textoMinutos(m_sessao.minutos().value_or(0)));
    // Each limit shows its message and restarts the exercise; errors are checked before time.
    if (m_sessao.errosExcedidos()) {
        mensagem(SessaoDigitacao::mensagemLimiteErros(), int(Utilvar::Icone::Critico));
        iniciar();
    }
    if (m_sessao.tempoExcedido()) {
        mensagem(SessaoDigitacao::mensagemLimiteTempo(), int(Utilvar::Icone::Critico));
        iniciar();
    }
    // iniciar may already have started the timer; start on a running QTimer just starts its
    // interval again.
    if (m_sessao.rodando())
        tmrTempo->start();
}

void frmDuzurirereda::TxtDigitado_KeyPress(const QString& texto)
{
    // Composition form C joins a letter and its combining mark into one character: "e" followed by
    // a combining acute becomes "é", which is then judged as one key.
    const QString teclas = texto.normalized(QString::NormalizationForm_C);
    for (const QChar c : teclas) {
        const SessaoDigitacao::Julgamento j = m_sessao.tecla(c);
        // The rate label changes only once the session reports a rate.
        if (m_sessao.toques())
            lbltoques->setText(SessaoDigitacao::textoToques(*m_sessao.toques()));
        switch (j) {
        case SessaoDigitacao::Julgamento::Acerto:
            TxtVisualizador->setDigitados(m_sessao.digitados());
            TxtDigitado->setDigitados(m_sessao.digitados());
            break;
        // An error beeps and flashes the typing box but leaves the boundary where it was in both
        // views.
        case SessaoDigitacao::Julgamento::Erro:
            Utilvar::dialogos().bip();
            TxtDigitado->sinalizar();
            lblErrosCometidos->setText(QString::number(m_sessao.erros()));
            break;
        case SessaoDigitacao::Julgamento::Fim:
            terminar();
            return; // whatever else the key carried is dropped with it
        }
    }
}

void frmDuzurirereda::terminar()
{
    // The result is read first, before the views or the timer change.
    const FimExercicio fim = m_sessao.fim();
    // The last character was typed too: the whole text shows as typed while the result is
    // read, though the typing box is empty and no character is expected any more.
    TxtVisualizador->setDigitados(int(m_sessao.texto().size()));
    TxtDigitado->setDigitados(0);
    // The timer is stopped so that no tick runs while the result messages are open.
    tmrTempo->stop();
    try {
        if (fim.aprovado)
            aprovado(fim);
        else
            reprovado(fim);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, kTeclas, QString(), true);
    }
    // After a pass, iniciar has already restarted the timer; after a failure it is restarted here
    // if the session still runs.
    if (m_sessao.rodando() && !tmrTempo->isActive())
        tmrTempo->start();
}

void frmDuzurirereda::aprovado(const FimExercicio& fim)
{
    Usuario& usuario = gUsuario();
    Ortavo::Exercicio& ex = usuario.Exercicio();
    // The exercise is reloaded by its ID, so its points and error limit come from storage rather
    // than from memory.
    ex.fCarregar(ex.ID);
    const int pontos = SessaoDigitacao::pontosGanhos(ex.Pontos, fim.erros, ex.QdeErros);
    mensagem(SessaoDigitacao::mensagemAprovado(fim), int(Utilvar::Icone::Informacao));

    int proximo = -1;
    try {
        // gravarAprovado returns the ID of the exercise to load next.
        proximo = ResultadoExercicio::gravarAprovado(usuario, fim.erros, pontos);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kJanela, kTeclas,
                            QStringLiteral("O resultado do exercício não pôde ser gravado e "
                                           "nada foi alterado. Pressione \"Iniciar\" para "
                                           "fazer o exercício de novo."),
                            true);
        // On failure the next exercise is not loaded and nothing restarts; the user presses
        // Iniciar to try again.
        return;
    }
    ex.fCarregar(proximo);
    iniciar();
}

void frmDuzurirereda::reprovado(const FimExercicio& fim)
{
    mensagem(SessaoDigitacao::mensagemReprovado(fim), int(Utilvar::Icone::Informacao));
    // A failure is recorded without a restart; an exception here reaches the handler in terminar.
    ResultadoExercicio::gravarReprovado(gUsuario(), fim.erros);
}

void frmDuzurirereda::mbtnPosDedo_Click()
{
    gFuncoes().fLoadForm(QStringLiteral("frmPosDedos"), 1, true);
}

} // namespace Ortavo
