#include "Download.h"

#include "ClienteHttp.h"
#include "RegrasDownload.h"
#include "Transferencia.h"
#include "frmDownload.h"

#include <Com/Relogio.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSaveFile>
#include <QScopedValueRollback>

#include <dlfcn.h>

#include <algorithm>

namespace Trazid {

namespace {
QString arquivoDestaBiblioteca()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&arquivoDestaBiblioteca), &info) == 0 ||
        !info.dli_fname)
        return QString();
    return QFile::decodeName(info.dli_fname);
}
} // namespace

bool internetLigada()
{
    static const bool carregado =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* info = carregado ? QNetworkInformation::instance() : nullptr;
    if (!info)
        return true;
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

Download::Download(QObject* parent)
    : QObject(parent), m_transferencia(std::make_unique<Transferencia>()),
      frmD(std::make_unique<frmDownload>(*m_transferencia))
{
    m_transferencia->setInteractive(true);
    // The two pointer events must reach the host's handlers before the transfer reads them.
    connect(m_transferencia.get(), &Transferencia::DownloadComplet, this,
            &Download::DownloadComplet, Qt::DirectConnection);
    connect(m_transferencia.get(), &Transferencia::ResumeNotSuported, this,
            &Download::ResumeNotSuported, Qt::DirectConnection);
    connect(m_transferencia.get(), &Transferencia::Error, this, &Download::Error,
            Qt::DirectConnection);
    connect(m_transferencia.get(), &Transferencia::RetryDownload, this, &Download::RetryDownload,
            Qt::DirectConnection);
    connect(m_transferencia.get(), &Transferencia::terminada, this, [this] {
        // Nobody waits for a timer-started transfer: a fatal failure goes out by the event.
        if (std::exchange(m_peloTimer, false))
            m_transferencia->relatarErroFatal();
    });
    m_timer.setInterval(200);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_peloTimer = m_transferencia->iniciar(); });
}

Download::~Download()
{
    m_transferencia->esquecerCredenciais();
}

// Every blocking member waits here and only here. While it waits the event loop runs (the
// window paints, the cancel button works, the host's handlers run), and emTransferencia() keeps
// every member that could start or re-enter a transfer out until it is over.
template <typename Emissor, typename Sinal>
void Download::aguardar(const Emissor* emissor, Sinal fim, const std::function<bool()>& pronto)
{
    const QScopedValueRollback guarda(m_aguardando, true);
    QEventLoop laco;
    connect(emissor, fim, &laco, &QEventLoop::quit);
    while (!pronto())
        laco.exec();
}

QString Download::PathExe() const
{
    return Regras::caminhoExe(arquivoDestaBiblioteca());
}

QString Download::Version() const
{
    return QStringLiteral(TRAZID_VERSAO);
}

bool Download::InternetIsON() const
{
    return internetLigada();
}

QString Download::LastMSG() const
{
    return m_transferencia->LastMSG();
}

bool Download::Interactive() const
{
    return m_transferencia->Interactive();
}

void Download::setInteractive(bool valor)
{
    m_transferencia->setInteractive(valor);
}

void Download::setTempoLimite(int ms)
{
    m_tempoLimite = ms;
    m_transferencia->setTempoLimite(ms);
}

bool Download::emTransferencia() const
{
    return m_aguardando || m_transferencia->ativa() || m_timer.isActive();
}

QWidget* Download::janela() const
{
    return frmD.get();
}

void Download::f_StartDownload(const QString& pSaveAS, const QString& pDownloadFrom,
                               const QString& pUserName, const QString& pPassword)
{
    if (emTransferencia())
        return;
    m_transferencia->setPedido(pSaveAS, pDownloadFrom, pUserName, pPassword);
    m_timer.start();
}

bool Download::f_DownloadFile(const QString& pSaveAS, const QString& pDownloadFrom,
                              const QString& pUserName, const QString& pPassword)
{
    if (emTransferencia())
        return false;
    m_transferencia->setPedido(pSaveAS, pDownloadFrom, pUserName, pPassword);
    if (!m_transferencia->iniciar())
        return false;
    aguardar(m_transferencia.get(), &Transferencia::terminada,
             [this] { return !m_transferencia->ativa(); });
    if (const auto& erro = m_transferencia->erroFatal())
        throw *erro;
    return m_transferencia->resultado();
}

bool Download::f_SilentDownload(const QString& pURL, const QString& pLocalFilename)
{
    return baixarSilencioso(pURL, pLocalFilename, -1, -1);
}

bool Download::baixarSilencioso(const QString& pURL, const QString& pLocalFilename, qint64 maximo,
                                qint64 prazo)
{
    if (emTransferencia())
        return false;
    const QUrl url(pURL);
    if (!url.isValid() || url.isRelative())
        return false;
    const auto restante = [prazo] { return prazo - Com::relogio().milissegundos(); };
    if (prazo >= 0 && restante() <= 0)
        return false;
    QSaveFile arquivo(pLocalFilename);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;

    if (!m_redeSilenciosa) {
        m_redeSilenciosa = std::make_unique<QNetworkAccessManager>();
        m_redeSilenciosa->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = m_redeSilenciosa->get(ClienteHttp::pedido(url, m_tempoLimite));
    reply->setReadBufferSize(ClienteHttp::tamanhoBufferLeitura);
    // One reused buffer, one copy into the file.
    QByteArray bloco(ClienteHttp::tamanhoBloco, Qt::Uninitialized);
    bool dentroDosLimites = true;
    bool escritaOk = true;
    const auto desistir = [&] {
        dentroDosLimites = false;
        reply->abort();
    };
    // A server that sends a byte now and then never goes silent: the deadline is looked at
    // whenever something arrives, and a timer covers a server that sends nothing at all.
    const auto passouDoPrazo = [&] {
        return prazo >= 0 && !reply->isFinished() && restante() <= 0;
    };
    const auto copiar = [&] {
        while (escritaOk && dentroDosLimites && reply->isOpen()) {
            if (passouDoPrazo()) {
                desistir();
                return;
            }
            const qint64 lidos = reply->read(bloco.data(), bloco.size());
            if (lidos <= 0)
                return;
            if (maximo >= 0 && arquivo.size() + lidos > maximo) {
                desistir();
                return;
            }
            if (arquivo.write(bloco.constData(), lidos) != lidos) {
                escritaOk = false;
                reply->abort();
            }
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] {
        const QVariant anunciado = reply->header(QNetworkRequest::ContentLengthHeader);
        if (maximo >= 0 && anunciado.isValid() && anunciado.toLongLong() > maximo)
            desistir();
    });
    connect(reply, &QNetworkReply::readyRead, this, copiar);
    // The clock in use may be another than the timer's: it is looked at again at least every
    // tenth of a second while nothing arrives.
    QTimer vigia;
    const auto armar = [&] { vigia.start(int(std::clamp<qint64>(restante(), 1, 100))); };
    connect(&vigia, &QTimer::timeout, reply, [&] {
        if (passouDoPrazo())
            desistir();
        else
            armar();
    });
    vigia.setSingleShot(true);
    if (prazo >= 0)
        armar();
    aguardar(reply, &QNetworkReply::finished, [reply] { return reply->isFinished(); });
    vigia.stop();
    copiar();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A connection closed early can end without an error: the announced size decides.
    const QVariant tamanho = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool inteiro = !tamanho.isValid() || tamanho.toLongLong() == arquivo.size();
    const bool ok = escritaOk && dentroDosLimites && inteiro &&
                    reply->error() == QNetworkReply::NoError &&
                    (status == 0 || (status >= 200 && status < 300));
    reply->disconnect(this);
    reply->deleteLater();
    if (!ok) {
        arquivo.cancelWriting();
        return false;
    }
    return arquivo.commit();
}

} // namespace Trazid
