/*
 * Runs one visible download as a state machine fed by ClienteHttp::mudou and by steps queued on
 * the event loop. iniciar resets the per-transfer state and queues novaTentativa, which sends the
 * GET from m_posicao; cabecalhoChegou checks status, size and free space and opens a ".part" file;
 * receber copies blocks into it; verificarFim then renames the part onto the target, asks whether
 * to resume, or deletes it. Messages and questions use dialogs when interactive, otherwise the
 * Error, ResumeNotSuported and RetryDownload signals. The first run-time failure is reported and
 * the transfer goes on to verificarFim; a second ends it and is kept in m_erroFatal.
 */
#include "Transferencia.h"

#include "RegrasDownload.h"
#include "modGlobals.h"

#include <Com/Relogio.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QWidget> // only as the parent of message boxes

#include <filesystem>

namespace Trazid {

namespace {
const QString CR = QStringLiteral("\r");
const QString origemErro = QStringLiteral("frmDownload");

// Seconds from Com::relogio, used for the elapsed time behind the speed and remaining-time
// figures.
double agoraSegundos()
{
    return double(Com::relogio().milissegundos()) / 1000.0;
}

Com::ErroCom erroArquivo(int numero)
{
    return Com::erroVb(numero, origemErro);
}

void apagar(QString& s)
{
    // Detaching first makes the zero fill overwrite only this string's buffer and not one shared
    // with a copy; the old characters are overwritten before clear releases them.
    s.detach();
    s.fill(QChar(0));
    s.clear();
}
} // namespace

Transferencia::Transferencia(QObject* parent) : QObject(parent)
{
    // Sized once; receber reuses it for every block.
    m_bloco.resize(ClienteHttp::tamanhoBloco);
    connect(&m_http, &ClienteHttp::mudou, this, &Transferencia::aoMudar);
}

Transferencia::~Transferencia()
{
    m_http.cancelar();
    if (m_arquivo.isOpen())
        m_arquivo.close();
    // A transfer cut off by the owner's end leaves no partial file behind.
    apagarParcial();
    esquecerCredenciais();
}

void Transferencia::setPedido(const QString& saveAs, const QString& downloadFrom,
                              const QString& usuario, const QString& senha)
{
    m_saveAs = saveAs;
    m_downloadFrom = downloadFrom;
    m_usuario = usuario;
    m_senha = senha;
}

void Transferencia::esquecerCredenciais()
{
    apagar(m_usuario);
    apagar(m_senha);
    m_http.limparCredenciais();
}

void Transferencia::setJanelaDialogos(QWidget* janela)
{
    m_janelaDialogos = janela;
}

bool Transferencia::iniciar()
{
    // A transfer already running is left untouched and the call reports false.
    if (ativa())
        return false;
    m_lastMsg.clear();
    m_cancelRequested = false;
    m_resumindo = false;
    m_resultado = false;
    m_falhasDeExecucao = 0;
    m_passouDoArquivo = false;
    m_erroFatal.reset();
    m_parcial.clear();
    m_posicao = 0;
    // -1 means unknown size until a header says otherwise.
    m_total = -1;
    m_inicio = 0;
    m_restante = 0;
    m_nomeDestino = PathPart(m_saveAs, true, false);
    m_nomeOrigem = PathPart(m_downloadFrom, true, true);
    m_http.setCredenciais(m_usuario, m_senha);
    m_estado = Estado::Agendada;
    emit iniciada(m_nomeDestino);
    // The first attempt runs from the event loop, so iniciar returns, and iniciada is delivered,
    // before any network work starts.
    agendar(&Transferencia::novaTentativa);
    return true;
}

void Transferencia::cancelar()
{
    emit situacao(QStringLiteral("Cancelando..."));
    m_cancelRequested = true;
    // Only these two states need a separate step; in the others the flag alone is seen by
    // novaTentativa, receber or verificarFim.
    if (m_estado == Estado::Esperando || m_estado == Estado::Recebendo)
        agendar(&Transferencia::aoCancelar);
}

void Transferencia::relatarErroFatal()
{
    // Does nothing unless a second failure was stored by passo.
    if (!m_erroFatal)
        return;
    m_lastMsg = Regras::textoErro(*m_erroFatal);
    emit Error(m_lastMsg);
}

template <typename Passo> void Transferencia::passo(Passo&& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        // A second run-time failure: the transfer ends here, and its caller gets the failure.
        fecharArquivo();
        // The part file is deleted here, so a fatal end never leaves it for a later resume.
        apagarParcial();
        m_erroFatal = e;
        encerrar(false);
    }
}

template <typename Corpo> void Transferencia::tentar(Corpo&& f)
{
    try {
        f();
    } catch (const Com::ErroCom& e) {
        fecharArquivo();
        // The flag picks the text: textoErro before the file was reached, textoErroArquivo after;
        // if this is the second failure it rethrows and the enclosing passo catches it.
        falhaDeExecucao(e, !m_passouDoArquivo);
        verificarFim();
    }
}

void Transferencia::agendar(void (Transferencia::*metodo)())
{
    // Each queued method runs inside passo, so a second failure raised in it ends the transfer
    // instead of leaving the event loop.
    QMetaObject::invokeMethod(
        this, [this, metodo] { passo([&] { (this->*metodo)(); }); }, Qt::QueuedConnection);
}

void Transferencia::novaTentativa()
{
    // A queued call that arrives after the state moved on does nothing.
    if (m_estado != Estado::Agendada)
        return;
    m_corpoInteiro = false;
    if (m_resumindo) {
        emit situacao(QStringLiteral("Resumindo download..."));
        // Example: after 1,000,000 bytes the next GET asks from 995,904, and abrirParcial
        // truncates the part file to that length.
        m_posicao = Regras::posicaoRetomada(m_posicao);
    } else {
        emit situacao(QStringLiteral("Recuperando informação do arquivo..."));
    }
    // Cancelled while queued: no request is sent and verificarFim ends the transfer.
    if (m_cancelRequested) {
        verificarFim();
        return;
    }
    tentar([this] {
        const QUrl url(m_downloadFrom);
        // Also rejects a URL without a host, such as a file URL.
        if (!url.isValid() || url.isRelative() || url.host().isEmpty())
            throw Com::ErroCom(35750, QStringLiteral("Inet1"), QStringLiteral("URL inválida"));
        // Set before executar so the mudou that follows goes to cabecalhoChegou.
        m_estado = Estado::Esperando;
        m_http.executar(url, m_posicao);
    });
}

void Transferencia::aoMudar()
{
    if (m_estado == Estado::Esperando) {
        // executando() stays true until the header arrives or the request ends, so the first mudou
        // may only mean progress.
        if (m_http.executando() || m_cancelRequested)
            return; // a cancel is handled by its own step
        // tentar handles a first failure; passo catches one that tentar rethrows.
        passo([this] { tentar([this] { cabecalhoChegou(); }); });
    } else if (m_estado == Estado::Recebendo) {
        passo([this] { tentar([this] { receber(); }); });
    }
    // Otherwise a question is open or the transfer is ending: the reply waits, its buffer
    // bounded, until the transfer reads it again.
}

void Transferencia::aoCancelar()
{
    // While receiving, closing the file is enough; the reply itself is cancelled later in
    // finalizar.
    if (m_estado == Estado::Esperando) {
        m_http.cancelar();
        verificarFim();
    } else if (m_estado == Estado::Recebendo) {
        fecharArquivo();
        verificarFim();
    }
}

void Transferencia::cabecalhoChegou()
{
    // Decidindo keeps aoMudar from reacting while the checks and their dialogs run.
    m_estado = Estado::Decidindo;
    emit situacao(QStringLiteral("Salvando:"));
    emit origem(m_nomeOrigem, m_http.hostRemoto());

    if (!decidirStatus()) {
        verificarFim();
        return;
    }

    // A resumed attempt keeps the first attempt's start time and total, so speed and size still
    // refer to the whole file.
    if (!m_resumindo) {
        // Starting the clock one second back keeps the first speed figure from dividing by a
        // near-zero elapsed time.
        m_inicio = agoraSegundos() - 1;
        // No Content-Length: the size is unknown and the body's own end decides.
        m_total = m_http.temCabecalho("Content-Length")
                      ? Regras::tamanhoEsperado(m_http.cabecalho("Content-Length"))
                      : -1;
    }

    // Checked only when the size is known and positive, against the whole total even on a resume;
    // a relative target path skips the check.
    if (m_total > 0) {
        const QString pasta = Regras::pastaExistenteMaisProxima(m_saveAs);
        if (!pasta.isEmpty() && FreeDiskBytes(pasta) < double(m_total)) {
            reportar(Regras::falhaDiscoCheio());
            verificarFim();
            return;
        }
    }

    emit tamanhoConhecido(m_total);
    if (!m_resumindo)
        m_posicao = 0;
    // From here on a run-time failure gets the file text and ends the transfer without a retry
    // question.
    m_passouDoArquivo = true;

    abrirParcial();
    // An announced empty body leaves an empty part file that verificarFim completes, since 0
    // equals 0.
    if (m_total == 0) {
        fecharArquivo(true);
        verificarFim();
        return;
    }
    m_estado = Estado::Recebendo;
    // Called at once to drain body bytes that arrived with the header.
    receber();
}

bool Transferencia::decidirStatus()
{
    const int status = m_http.status();
    // A 200 to a ranged request means the range was ignored.
    if (status == 200 && m_resumindo) {
        // The server ignored the range: the answer is the whole file, never to be appended.
        apagarParcial();
        m_lastMsg = Regras::textoSemResume();
        bool sim = false;
        m_estado = Estado::Perguntando;
        if (m_interativo) {
            sim = perguntarSimNao(m_lastMsg + CR + CR + QStringLiteral("continuar?"),
                                  QStringLiteral("Resume"));
        } else {
            // Defaults to continuing when no handler changes the value.
            bool continuar = true;
            emit ResumeNotSuported(&continuar);
            sim = continuar;
        }
        m_estado = Estado::Decidindo;
        if (!sim) {
            // Declining counts as a cancel, so verificarFim deletes and ends without a retry
            // question.
            m_cancelRequested = true;
            return false;
        }
        // Clearing the flag makes cabecalhoChegou reset the timing, total and position and open a
        // new part file.
        m_resumindo = false;
        return true;
    }
    if (status == 200 || status == 206)
        return true;
    // reportar also sets the cancel flag, so any other status ends the transfer without a retry
    // question.
    reportar(Regras::falhaDoStatus(status, m_downloadFrom, m_http.cabecalho()));
    return false;
}

void Transferencia::abrirParcial()
{
    QString pasta = PathPart(m_saveAs, false, false);
    // Without a trailing slash the text is not used as a folder.
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta.clear(); // a bare file name lives in the current folder
    // QDir::mkdir creates only the last level, so a target whose parent folder is missing fails
    // here.
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir() && !QDir().mkdir(pasta))
        throw erroArquivo(Com::Erros::CaminhoNaoEncontrado);

    // Unbuffered: each block goes from the one buffer straight to the file.
    if (m_resumindo) {
        m_arquivo.setFileName(m_parcial);
        if (!m_arquivo.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            throw erroArquivo(Com::Erros::AcessoCaminho);
        // Truncating at the backed-off position drops the torn tail; new bytes are written from
        // there.
        if (!m_arquivo.resize(m_posicao) || !m_arquivo.seek(m_posicao)) {
            m_arquivo.close();
            throw erroArquivo(Com::Erros::AcessoCaminho);
        }
        return;
    }

    apagarParcial();
    // A fresh name beside the target: an older file of that name stays until this one is whole.
    for (int i = 0; i < 100; ++i) {
        // Example name: "dir/.a.zip.3f2a9c1.part", a hidden file in the target's own folder.
        const QString nome = pasta + QLatin1Char('.') + m_nomeDestino + QLatin1Char('.') +
                             QString::number(QRandomGenerator::global()->generate(), 16) +
                             QStringLiteral(".part");
        m_arquivo.setFileName(nome);
        // NewOnly fails on an existing name; only that case tries another name, up to 100 times,
        // and any other open failure stops at once.
        if (m_arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_parcial = nome;
            return;
        }
        if (QFileInfo::exists(nome))
            continue;
        break;
    }
    throw erroArquivo(Com::Erros::AcessoCaminho);
}

void Transferencia::receber()
{
    // Drains what the reply holds, one block at a time; the reply's bounded buffer keeps this
    // short, so the event loop (and a cancel) runs between the network's deliveries.
    if (m_cancelRequested) { // asked while a question was open
        fecharArquivo();
        verificarFim();
        return;
    }
    for (;;) {
        const qint64 lidos = m_http.lerPara(m_bloco.data(), m_bloco.size());
        // Nothing buffered and not ended: the next mudou resumes the loop.
        if (lidos == 0 && !m_http.terminado())
            return;
        // A short write is raised as a full disk.
        if (lidos > 0 && m_arquivo.write(m_bloco.constData(), lidos) != lidos)
            throw erroArquivo(Com::Erros::DiscoCheio);
        if (m_cancelRequested) {
            fecharArquivo();
            verificarFim();
            return;
        }
        m_posicao += lidos;
        if (m_total >= 0) {
            const double decorrido = agoraSegundos() - m_inicio;
            // Zero speed, as when the body ends with nothing received, is raised as a division
            // error and takes the run-time failure path.
            const double velocidade = decorrido > 0 ? double(m_posicao) / decorrido : 0;
            if (velocidade == 0)
                throw Com::erroVb(Com::Erros::DivisaoPorZero, origemErro);
            // Example: 2 MB of 10 MB in 4 s gives 500 KB/s and 16 s remaining.
            m_restante = float(double(m_total - m_posicao) / velocidade);
        }
        emit progresso(m_posicao, m_total, m_restante);
        // Zero bytes here means the request ended; m_corpoInteiro only matters when the size is
        // unknown.
        if (lidos == 0) {
            m_corpoInteiro = m_http.semErro();
            fecharArquivo(true);
            verificarFim();
            return;
        }
    }
}

void Transferencia::fecharArquivo(bool conferir)
{
    if (!m_arquivo.isOpen())
        return;
    const bool ok = m_arquivo.flush();
    m_arquivo.close();
    // Without conferir, as on cancel and failure paths, flush and close errors are ignored.
    if (conferir && (!ok || m_arquivo.error() != QFileDevice::NoError))
        throw erroArquivo(Com::Erros::DiscoCheio);
}

void Transferencia::verificarFim()
{
    m_estado = Estado::Decidindo;
    // Example: 998 of 1000 bytes is incomplete and leads to the retry question.
    const bool completo =
        m_total >= 0 ? m_posicao == m_total : (m_corpoInteiro && !m_cancelRequested);
    if (completo && !m_parcial.isEmpty()) {
        try {
            concluir();
            emit situacao(QStringLiteral("Download completado!"));
            m_resultado = true;
            emit DownloadComplet(m_saveAs, m_downloadFrom);
            encerrar(true);
            return;
        } catch (const Com::ErroCom& e) {
            // A failed rename counts as a run-time failure; a second one rethrows out of
            // verificarFim.
            falhaDeExecucao(e, false);
        }
    }

    // With no part file on disk there is nothing to resume, so no retry is offered.
    if (m_parcial.isEmpty() || !QFileInfo::exists(m_parcial))
        m_cancelRequested = true;
    if (!m_cancelRequested) {
        m_lastMsg = Regras::textoRepetir(m_restante);
        if (perguntarRepetir(m_lastMsg)) {
            // The next attempt asks from m_posicao, backed off by novaTentativa.
            m_resumindo = true;
            m_estado = Estado::Agendada;
            agendar(&Transferencia::novaTentativa);
            return;
        }
    }
    fecharArquivo();
    apagarParcial();
    encerrar(false);
}

void Transferencia::concluir()
{
    fecharArquivo();
    std::error_code erro;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(m_parcial).toStdString()),
                            std::filesystem::path(QFile::encodeName(m_saveAs).toStdString()), erro);
    if (erro)
        throw erroArquivo(Com::Erros::AcessoCaminho);
    m_parcial.clear();
}

void Transferencia::reportar(const Regras::Falha& falha)
{
    m_lastMsg = falha.texto;
    if (m_interativo) {
        // Perguntando keeps aoMudar idle while the box is open; the previous state comes back
        // after.
        const QScopedValueRollback pergunta(m_estado, Estado::Perguntando);
        Utilvar::dialogos().mensagem({m_lastMsg, falha.titulo, Utilvar::Botoes::Ok, falha.icone},
                                     m_janelaDialogos);
    }
    emit Error(m_lastMsg);
    m_cancelRequested = true;
}

void Transferencia::falhaDeExecucao(const Com::ErroCom& erro, bool antesDoArquivo)
{
    // The counter is reset by iniciar; the second failure of a transfer is thrown upward
    // unchanged.
    if (m_falhasDeExecucao++ > 0)
        throw erro;
    m_lastMsg = antesDoArquivo ? Regras::textoErro(erro) : Regras::textoErroArquivo(erro);
    if (m_interativo) {
        const QScopedValueRollback pergunta(m_estado, Estado::Perguntando);
        Utilvar::dialogos().mensagem(
            {m_lastMsg, QStringLiteral("Erro!"), Utilvar::Botoes::Ok, Utilvar::Icone::Critico},
            m_janelaDialogos);
    } else {
        emit Error(m_lastMsg);
    }
    // Before the file the flag stays clear, so a resumed attempt whose part file still exists gets
    // the retry question.
    if (!antesDoArquivo)
        m_cancelRequested = true;
}

bool Transferencia::perguntarSimNao(const QString& texto, const QString& titulo)
{
    const QScopedValueRollback pergunta(m_estado, Estado::Perguntando);
    return Utilvar::dialogos().mensagem(
               {texto, titulo, Utilvar::Botoes::SimNao, Utilvar::Icone::Pergunta},
               m_janelaDialogos) == Utilvar::Resposta::Sim;
}

bool Transferencia::perguntarRepetir(const QString& texto)
{
    // Covers the dialog and the RetryDownload handler alike; with no handler the answer stays
    // false and nothing is retried.
    const QScopedValueRollback pergunta(m_estado, Estado::Perguntando);
    if (m_interativo)
        return Utilvar::dialogos().mensagem({texto, QStringLiteral("Download Incompleto"),
                                             Utilvar::Botoes::RepetirCancelar,
                                             Utilvar::Icone::Exclamacao},
                                            m_janelaDialogos) == Utilvar::Resposta::Repetir;
    bool repetir = false;
    emit RetryDownload(&repetir);
    return repetir;
}

void Transferencia::apagarParcial()
{
    if (!m_parcial.isEmpty()) {
        // The result of the removal is not checked; the name is forgotten either way.
        QFile::remove(m_parcial);
        m_parcial.clear();
    }
}

void Transferencia::encerrar(bool resultado)
{
    m_resultado = resultado;
    m_estado = Estado::Encerrando;
    // One turn of the event loop before the end is announced: a DownloadComplet handler's
    // own posted work runs first, and a failing answer's own end arrives before the request
    // is cancelled (aborting first makes the network layer report its error twice).
    agendar(&Transferencia::finalizar);
}

void Transferencia::finalizar()
{
    // A stale queued call after a new start does nothing, so terminada is emitted once per end.
    if (m_estado != Estado::Encerrando)
        return;
    m_http.cancelar();
    m_estado = Estado::Parada;
    emit terminada(m_resultado);
}

} // namespace Trazid
