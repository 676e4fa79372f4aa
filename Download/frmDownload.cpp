/*
 * Runs one visible download inside its own small window. DownloadFile shows the window and repeats
 * attempts until the file is whole, the user or host gives up, or a second run-time failure
 * escapes, then hides it. Each attempt (tentativa) asks the HTTP client for the body from
 * m_posicao and waits in nested event loops for the header. It then picks an action from the
 * status, opens a new or resumed partial file and copies the body into it block by block. The
 * partial file gets a random name beside SaveAS and is renamed over it only when complete, or
 * deleted when the transfer is abandoned. CancelRequested is the shared stop flag: the cancel
 * button, Escape, reports and file failures set it, and every waiting or reading loop checks it.
 */
#include "frmDownload.h"

#include "RegrasDownload.h"
#include "modGlobals.h"

#include <Com/ErroCom.h>
#include <Com/Relogio.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <climits>
#include <filesystem>

namespace Trazid {

namespace {
const QString titulo = QStringLiteral("Trazid");
const QString CR = QStringLiteral("\r");
const QString origemErro = QStringLiteral("frmDownload");

// The largest piece handed from the network to the file in one step.
constexpr qint64 maxBloco = 1024 * 1024;
// Painting and yielding more often than this would slow a fast transfer.
constexpr int intervaloPinturaMs = 100;
constexpr int intervaloCederMs = 40;

double agoraSegundos()
{
    return double(Com::relogio().milissegundos()) / 1000.0;
}

Com::ErroCom erroArquivo(int numero, const QString& descricao)
{
    return Com::ErroCom(numero, origemErro, descricao);
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAccessibleName(acessivel);
    // Plain text, so a file or host name taken from the network is never read as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

// The flags give a title bar and a minimize button but no close or maximize button, and keep the
// window above others.
frmDownload::frmDownload(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmDownload"));
    StatusLabel = rotulo(this, "StatusLabel", QStringLiteral("Situação"));
    SourceLabel = rotulo(this, "SourceLabel", QStringLiteral("Origem"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setAccessibleName(QStringLiteral("Progresso do download"));
    ProgressBar->setTextVisible(false);
    EstimatedTimeLeft = rotulo(this, "EstimatedTimeLeft", QString());
    EstimatedTimeLeft->setText(QStringLiteral("Baixados: "));
    TimeLabel = rotulo(this, "TimeLabel", QStringLiteral("Baixados"));
    CancelButton = new QPushButton(QStringLiteral("Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->setSpacing(6);
    coluna->addWidget(StatusLabel);
    coluna->addWidget(SourceLabel);
    coluna->addWidget(ProgressBar);
    auto* linhaTempo = new QHBoxLayout;
    linhaTempo->setSpacing(0);
    linhaTempo->addWidget(EstimatedTimeLeft);
    linhaTempo->addWidget(TimeLabel, 1);
    coluna->addLayout(linhaTempo);
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch();
    linhaBotao->addWidget(CancelButton);
    linhaBotao->addStretch();
    coluna->addLayout(linhaBotao);
    // 5625 twips wide; the height follows the font so nothing is cut off.
    const QSize dica = sizeHint();
    setFixedSize(std::max(375, dica.width()), dica.height());

    connect(CancelButton, &QPushButton::clicked, this, &frmDownload::pedirCancelamento);
    // Single-shot: iniciarPeloTimer returns at once, and the download starts 200 ms later from the
    // event loop.
    m_timer.setInterval(200);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A first run-time failure is handled inside DownloadFile; only a second one, rethrown by
        // falhaDeExecucao, reaches this handler.
        try {
            DownloadFile();
        } catch (const Com::ErroCom& e) {
            // Nobody waits for the result here: the host learns it from the event.
            LastMSG = Regras::textoErro(e);
            emit Error(LastMSG);
        }
    });
    carregar();
}

frmDownload::~frmDownload()
{
    m_http.cancelar();
    if (m_arquivo.isOpen())
        m_arquivo.close();
    esquecerCredenciais();
}

void frmDownload::esquecerCredenciais()
{
    for (QString* s : {&UserName, &Password}) {
        // detach gives this string its own buffer, so fill overwrites only it and not data shared
        // with a copy; the zeroed buffer is then cleared.
        s->detach();
        s->fill(QChar(0));
        s->clear();
    }
    m_http.limparCredenciais();
}

void frmDownload::carregar()
{
    setWindowTitle(titulo);
    // Parked off the top-left of the screen, by its own size, until mostrarAoCentro places it.
    move(-width(), -height());
    LastMSG.clear();
}

void frmDownload::iniciarPeloTimer()
{
    m_timer.start();
}

void frmDownload::pedirCancelamento()
{
    StatusLabel->setText(QStringLiteral("Cancelando..."));
    // Only sets the flag; loops see it at their next check, and the signal wakes a wait in
    // esperar.
    CancelRequested = true;
    emit cancelamentoPedido();
}

void frmDownload::closeEvent(QCloseEvent* event)
{
    // A close from the window system is refused; a close() call from code still goes through.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

void frmDownload::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        pedirCancelamento();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDownload::changeEvent(QEvent* event)
{
    // Any state other than minimized or normal (maximized, full screen) is put back to normal,
    // keeping the fixed size.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
        windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QWidget::changeEvent(event);
}

void frmDownload::ceder()
{
    // Paints, the cancel button and Escape are handled here during the transfer, so
    // CancelRequested may be set on return.
    QCoreApplication::processEvents();
}

void frmDownload::esperar()
{
    // Returns when the client reports a change or a cancel is asked for; callers check their own
    // condition again after each wake.
    QEventLoop laco;
    connect(&m_http, &ClienteHttp::mudou, &laco, &QEventLoop::quit);
    connect(this, &frmDownload::cancelamentoPedido, &laco, &QEventLoop::quit);
    laco.exec();
}

void frmDownload::mostrarAoCentro()
{
    // Shown first so that frameGeometry includes the window frame when centring.
    show();
    if (const QScreen* tela = screen()) {
        const QRect g = tela->geometry();
        const QRect f = frameGeometry();
        move(g.x() + (g.width() - f.width()) / 2, g.y() + (g.height() - f.height()) / 2);
    }
}

bool frmDownload::DownloadFile()
{
    // Reentry guard: a second call while a transfer runs, for example from a nested event loop,
    // returns false. Liberar clears the flag on every exit, including a thrown error.
    if (m_ocupado)
        return false;
    m_ocupado = true;
    struct Liberar
    {
        bool& ocupado;
        ~Liberar() { ocupado = false; }
    } liberar{m_ocupado};

    carregar();
    // Every per-transfer value is reset; m_total stays -1 (unknown) until the first header, and
    // the bar's 0..1 range is a placeholder.
    CancelRequested = false;
    m_falhasDeExecucao = 0;
    m_posicao = 0;
    m_total = -1;
    m_inicio = 0;
    m_restante = 0;
    m_parcial.clear();
    m_passouDoArquivo = false;
    m_nomeDestino = PathPart(SaveAS, true, false);
    m_nomeOrigem = PathPart(DownloadFrom, true, true);
    SourceLabel->clear();
    TimeLabel->clear();
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    m_http.setCredenciais(UserName, Password);
    mostrarAoCentro();

    // After a broken attempt that the user chooses to repeat, resumindo becomes true, so the next
    // attempt continues in the same partial file.
    bool resultado = false;
    bool resumindo = false;
    try {
        for (;;) {
            m_corpoInteiro = false;
            try {
                tentativa(resumindo);
            } catch (const Com::ErroCom& e) {
                // The file is closed before the failure is reported; a second failure rethrows
                // from falhaDeExecucao to the outer handler.
                if (m_arquivo.isOpen())
                    m_arquivo.close();
                falhaDeExecucao(e, !m_passouDoArquivo);
            }

            // Known size: whole only when every byte arrived, for example 5000 of 5000. Unknown
            // size: whole only when the body ended without a client error and no cancel was asked
            // for.
            const bool completo =
                m_total >= 0 ? m_posicao == m_total : (m_corpoInteiro && !CancelRequested);
            if (completo && !m_parcial.isEmpty()) {
                try {
                    concluir();
                    StatusLabel->setText(QStringLiteral("Download completado!"));
                    resultado = true;
                    ceder();
                    emit DownloadComplet(SaveAS, DownloadFrom);
                    break;
                } catch (const Com::ErroCom& e) {
                    // As a file failure, a failed rename sets CancelRequested, so the steps below
                    // delete the partial.
                    falhaDeExecucao(e, false);
                }
            }

            // With no partial file there is nothing to resume, so no retry is offered; for
            // example, an invalid URL on the first attempt ends the transfer at once.
            if (m_parcial.isEmpty() || !QFileInfo::exists(m_parcial))
                CancelRequested = true;
            if (!CancelRequested) {
                // The question is built from the broken attempt's remaining-time estimate.
                LastMSG = Regras::textoRepetir(m_restante);
                if (perguntarRepetir(LastMSG)) {
                    resumindo = true;
                    continue;
                }
            }
            if (m_arquivo.isOpen())
                m_arquivo.close();
            // Every way out without success deletes the partial file, a cancel included.
            apagarParcial();
            resultado = false;
            break;
        }
    } catch (const Com::ErroCom&) {
        if (m_arquivo.isOpen())
            m_arquivo.close();
        apagarParcial();
        encerrar();
        throw;
    }
    encerrar();
    return resultado;
}

void frmDownload::tentativa(bool& resumindo)
{
    if (resumindo) {
        StatusLabel->setText(QStringLiteral("Resumindo download..."));
        // On resume the position comes from Regras::posicaoRetomada applied to the bytes already
        // counted; abrirParcial then cuts the file to that length.
        m_posicao = Regras::posicaoRetomada(m_posicao);
    } else {
        StatusLabel->setText(QStringLiteral("Recuperando informação do arquivo..."));
    }
    // Lets the status text paint and a cancel arrive before the request is sent.
    ceder();
    if (CancelRequested)
        return;

    const QUrl url(DownloadFrom);
    // Only an absolute URL with a host is requested; anything else throws before any file exists.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        throw Com::ErroCom(35750, QStringLiteral("Inet1"), QStringLiteral("URL inválida"));
    m_http.executar(url, m_posicao);

    // Blocks in nested event loops until the client no longer reports itself running, or a cancel
    // is asked for.
    while (m_http.executando() && !CancelRequested)
        esperar();
    if (CancelRequested)
        return;

    StatusLabel->setText(QStringLiteral("Salvando:"));
    SourceLabel->setText(
        FitText(SourceLabel, m_nomeOrigem + QStringLiteral(" de ") + m_http.hostRemoto()));

    bool seguir = false;
    decidirStatus(resumindo, seguir);
    if (!seguir)
        return;

    if (!resumindo) {
        // The clock starts one second back, so elapsed time is never below a second and the first
        // speed estimate is not inflated. A resumed attempt keeps the first start time and size.
        m_inicio = agoraSegundos() - 1;
        // No Content-Length: the size is unknown and the body's own end decides.
        m_total = m_http.temCabecalho("Content-Length")
                      ? Regras::tamanhoEsperado(m_http.cabecalho("Content-Length"))
                      : -1;
    }

    if (m_total > 0) {
        const QString pasta = Regras::pastaExistenteMaisProxima(SaveAS);
        // An empty folder result skips the check. An unusable volume gives 0 free bytes and so
        // reports a full disk.
        if (!pasta.isEmpty() && FreeDiskBytes(pasta) < double(m_total)) {
            reportar(Regras::falhaDiscoCheio());
            return;
        }
    }

    ProgressBar->setValue(0);
    if (m_total < 0) {
        // Range 0..0 shows a busy bar for an unknown size.
        ProgressBar->setRange(0, 0);
    } else {
        // QProgressBar takes int values, so sizes above INT_MAX are divided by a scale; for
        // example, 5,000,000,000 bytes gives scale 3 and a maximum of 1,666,666,666.
        m_escala = m_total > INT_MAX ? m_total / INT_MAX + 1 : 1;
        ProgressBar->setRange(0, int(std::max<qint64>(m_total / m_escala, 1)));
    }
    ceder();
    if (!resumindo)
        m_posicao = 0;
    // From here a run-time failure is a file failure, which cancels instead of offering a retry.
    m_passouDoArquivo = true;

    abrirParcial(resumindo);
    // A zero-length body has nothing to read; the empty file then counts as complete, since 0
    // equals 0.
    if (m_total != 0)
        receber();
    if (m_arquivo.isOpen() && !m_arquivo.flush()) {
        m_arquivo.close();
        throw erroArquivo(61, QStringLiteral("Disco cheio"));
    }
    m_arquivo.close();
}

void frmDownload::decidirStatus(bool& resumindo, bool& seguir)
{
    const int status = m_http.status();
    if (status == 200 && resumindo) {
        // The server ignored the range: the answer is the whole file, never to be appended.
        apagarParcial();
        LastMSG = Regras::textoSemResume();
        bool sim = false;
        if (Interactive) {
            sim = perguntarSimNao(LastMSG + CR + CR + QStringLiteral("continuar?"),
                                  QStringLiteral("Resume"));
        } else {
            // With no connected handler the value stays true, so a non-interactive transfer starts
            // over.
            bool continuar = true;
            emit ResumeNotSuported(&continuar);
            sim = continuar;
        }
        // Going on sets resumindo false, so tentativa takes the size from this answer, resets
        // m_posicao to 0 and opens a new partial file.
        if (sim) {
            resumindo = false;
            seguir = true;
        } else {
            CancelRequested = true;
            seguir = false;
        }
        return;
    }
    if (status == 200 || status == 206) {
        seguir = true;
        return;
    }
    // Any other status is reported, which also sets CancelRequested.
    reportar(Regras::falhaDoStatus(status, DownloadFrom, m_http.cabecalho()));
    seguir = false;
}

void frmDownload::abrirParcial(bool resumindo)
{
    // For example, "dl/a.zip" gives "dl/"; a bare "a.zip" comes back whole and is cleared below.
    QString pasta = PathPart(SaveAS, false, false);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta.clear(); // a bare file name lives in the current folder
    // QDir::mkdir creates only the last folder level; a missing parent makes it fail.
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir() && !QDir().mkdir(pasta))
        throw erroArquivo(76, QStringLiteral("Caminho não encontrado"));

    if (resumindo) {
        m_arquivo.setFileName(m_parcial);
        // ExistingOnly makes a partial deleted in the meantime fail here instead of being
        // recreated empty. resize drops any bytes past the resume position.
        if (!m_arquivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            throw erroArquivo(75, QStringLiteral("Erro de acesso ao caminho/arquivo"));
        if (!m_arquivo.resize(m_posicao) || !m_arquivo.seek(m_posicao)) {
            m_arquivo.close();
            throw erroArquivo(75, QStringLiteral("Erro de acesso ao caminho/arquivo"));
        }
        return;
    }

    apagarParcial();
    // A fresh name beside the target: an older file of that name stays until this one is whole.
    for (int i = 0; i < 100; ++i) {
        const QString nome = pasta + QLatin1Char('.') + m_nomeDestino + QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate(), 16) +
                             QStringLiteral(".part");
        m_arquivo.setFileName(nome);
        if (m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_parcial = nome;
            return;
        }
        // NewOnly never opens an existing file. A collision tries a new random suffix; any other
        // open failure, or 100 collisions, throws.
        if (QFileInfo::exists(nome))
            continue;
        break;
    }
    throw erroArquivo(75, QStringLiteral("Erro de acesso ao caminho/arquivo"));
}

void frmDownload::receber()
{
    // An invalid timer makes the first block paint at once.
    m_ultimaPintura.invalidate();
    m_ultimoCeder.restart();
    for (;;) {
        const QByteArray bloco = proximoBloco();
        if (!bloco.isEmpty() && m_arquivo.write(bloco) != bloco.size())
            throw erroArquivo(61, QStringLiteral("Disco cheio"));
        // A cancel leaves the flag set, so DownloadFile deletes the partial.
        if (CancelRequested)
            break;
        m_posicao += bloco.size();
        if (m_total >= 0) {
            const double decorrido = agoraSegundos() - m_inicio;
            // Average speed since m_inicio: 4 MB in 2 s is 2 MB/s, so 6 MB still to come leaves 3
            // s. Zero speed happens only before any byte arrives and raises the division-by-zero
            // error.
            const double velocidade = decorrido > 0 ? double(m_posicao) / decorrido : 0;
            if (velocidade == 0)
                throw Com::erroVb(Com::Erros::DivisaoPorZero, origemErro);
            m_restante = float(double(m_total - m_posicao) / velocidade);
        }
        atualizarProgresso(bloco.isEmpty());
        if (bloco.isEmpty()) {
            // The client decides whether the empty block is a clean end; this decides completeness
            // when the size is unknown.
            m_corpoInteiro = m_http.semErro();
            break;
        }
    }
}

QByteArray frmDownload::proximoBloco()
{
    for (;;) {
        if (CancelRequested)
            return {};
        // Waiting data is read at once, yielding to events at most every 40 ms, so a fast transfer
        // still repaints and lets a cancel arrive.
        if (m_http.disponivel() > 0) {
            if (m_ultimoCeder.elapsed() >= intervaloCederMs) {
                ceder();
                m_ultimoCeder.restart();
                if (CancelRequested)
                    return {};
            }
            return m_http.ler(maxBloco);
        }
        if (m_http.terminado())
            return {};
        // No data yet and not finished: sleep in a nested loop until the client signals.
        esperar();
        m_ultimoCeder.restart();
    }
}

void frmDownload::atualizarProgresso(bool forcar)
{
    // Repaints at most every 100 ms, except for the forced final paint; blocks arriving every 10
    // ms update the labels about once in ten.
    if (!forcar && m_ultimaPintura.isValid() && m_ultimaPintura.elapsed() < intervaloPinturaMs)
        return;
    m_ultimaPintura.restart();
    TimeLabel->setText(Regras::textoTempo(m_restante, m_posicao, m_total));
    setWindowTitle(Regras::legenda(titulo, m_posicao, m_total, m_nomeDestino));
    if (m_total > 0)
        ProgressBar->setValue(int(std::min(m_posicao, m_total) / m_escala));
}

void frmDownload::concluir()
{
    if (m_arquivo.isOpen())
        m_arquivo.close();
    // std::filesystem::rename reports through erro instead of throwing, and replaces an existing
    // SaveAS in one step.
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_parcial).toStdString()),
                            std::filesystem::path(QFile::encodeName(SaveAS).toStdString()), erro);
    if (erro)
        throw erroArquivo(75, QStringLiteral("Erro de acesso ao caminho/arquivo"));
    // Cleared so that apagarParcial can no longer delete the finished file.
    m_parcial.clear();
}

void frmDownload::reportar(const Regras::Falha& falha)
{
    LastMSG = falha.texto;
    if (Interactive)
        Utilvar::dialogos().mensagem({LastMSG, falha.titulo, Utilvar::Botoes::Ok, falha.icone},
                                     this);
    emit Error(LastMSG);
    // Every report also stops the transfer: no retry follows a status or disk-space failure.
    CancelRequested = true;
}

void frmDownload::falhaDeExecucao(const Com::ErroCom& erro, bool antesDoArquivo)
{
    // Counted per transfer: the first failure is reported here, and a second one is rethrown to
    // DownloadFile's outer handler and its caller.
    if (m_falhasDeExecucao++ > 0)
        throw erro;
    LastMSG = antesDoArquivo ? Regras::textoErro(erro) : Regras::textoErroArquivo(erro);
    if (Interactive)
        Utilvar::dialogos().mensagem(
            {LastMSG, QStringLiteral("Erro!"), Utilvar::Botoes::Ok, Utilvar::Icone::Critico}, this);
    else
        emit Error(LastMSG);
    // Before the file exists a retry may follow; a file failure stops the transfer.
    if (!antesDoArquivo)
        CancelRequested = true;
}

bool frmDownload::perguntarSimNao(const QString& texto, const QString& tituloCaixa)
{
    return Utilvar::dialogos().mensagem(
               {texto, tituloCaixa, Utilvar::Botoes::SimNao, Utilvar::Icone::Pergunta}, this) ==
           Utilvar::Resposta::Sim;
}

bool frmDownload::perguntarRepetir(const QString& texto)
{
    if (Interactive)
        return Utilvar::dialogos().mensagem({texto, QStringLiteral("Download Incompleto"),
                                             Utilvar::Botoes::RepetirCancelar,
                                             Utilvar::Icone::Exclamacao},
                                            this) == Utilvar::Resposta::Repetir;
    bool repetir = false;
    // With no connected handler the answer stays false, so a non-interactive transfer gives up.
    emit RetryDownload(&repetir);
    return repetir;
}

void frmDownload::apagarParcial()
{
    if (!m_parcial.isEmpty()) {
        // The name is forgotten even if removal fails.
        QFile::remove(m_parcial);
        m_parcial.clear();
    }
}

void frmDownload::encerrar()
{
    m_http.cancelar();
    hide();
}

} // namespace Trazid
