#include "Download.h"

#include "ClienteHttp.h"
#include "RegrasDownload.h"
#include "frmDownload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QSaveFile>

#include <dlfcn.h>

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

Download::Download(QObject* parent) : QObject(parent), frmD(std::make_unique<frmDownload>())
{
    frmD->Interactive = true;
    connect(frmD.get(), &frmDownload::DownloadComplet, this,
            [this](const QString& arquivo, const QString& url) {
                emit DownloadComplet(arquivo, url);
                QCoreApplication::processEvents();
            });
    connect(frmD.get(), &frmDownload::ResumeNotSuported, this, &Download::ResumeNotSuported,
            Qt::DirectConnection);
    connect(frmD.get(), &frmDownload::Error, this, &Download::Error, Qt::DirectConnection);
    connect(frmD.get(), &frmDownload::RetryDownload, this, &Download::RetryDownload,
            Qt::DirectConnection);
}

Download::~Download()
{
    if (frmD)
        frmD->esquecerCredenciais();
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
    return frmD->LastMSG;
}

bool Download::Interactive() const
{
    return frmD->Interactive;
}

void Download::setInteractive(bool valor)
{
    frmD->Interactive = valor;
}

void Download::setTempoLimite(int ms)
{
    m_tempoLimite = ms;
    frmD->setTempoLimite(ms);
}

bool Download::emTransferencia() const
{
    return frmD->emTransferencia() || m_silenciosoAtivo;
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
    frmD->SaveAS = pSaveAS;
    frmD->DownloadFrom = pDownloadFrom;
    frmD->UserName = pUserName;
    frmD->Password = pPassword;
    frmD->iniciarPeloTimer();
}

bool Download::f_DownloadFile(const QString& pSaveAS, const QString& pDownloadFrom,
                              const QString& pUserName, const QString& pPassword)
{
    if (emTransferencia())
        return false;
    frmD->SaveAS = pSaveAS;
    frmD->DownloadFrom = pDownloadFrom;
    frmD->UserName = pUserName;
    frmD->Password = pPassword;
    return frmD->DownloadFile();
}

bool Download::f_SilentDownload(const QString& pURL, const QString& pLocalFilename)
{
    if (emTransferencia())
        return false;
    const QUrl url(pURL);
    if (!url.isValid() || url.isRelative())
        return false;
    QSaveFile arquivo(pLocalFilename);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;

    m_silenciosoAtivo = true;
    struct Liberar
    {
        bool& ativo;
        ~Liberar() { ativo = false; }
    } liberar{m_silenciosoAtivo};

    if (!m_redeSilenciosa) {
        m_redeSilenciosa = std::make_unique<QNetworkAccessManager>();
        m_redeSilenciosa->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = m_redeSilenciosa->get(ClienteHttp::pedido(url, m_tempoLimite));
    reply->setReadBufferSize(ClienteHttp::tamanhoBufferLeitura);
    bool escritaOk = true;
    const auto copiar = [&] {
        if (!reply->isOpen())
            return;
        const QByteArray dados = reply->readAll();
        if (escritaOk && arquivo.write(dados) != dados.size()) {
            escritaOk = false;
            reply->abort();
        }
    };
    QEventLoop laco;
    connect(reply, &QNetworkReply::readyRead, &laco, copiar);
    connect(reply, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    if (!reply->isFinished())
        laco.exec();
    copiar();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A connection closed early can end without an error: the announced size decides.
    const QVariant tamanho = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool inteiro = !tamanho.isValid() || tamanho.toLongLong() == arquivo.size();
    const bool ok = escritaOk && inteiro && reply->error() == QNetworkReply::NoError &&
                    (status == 0 || (status >= 200 && status < 300));
    reply->deleteLater();
    if (!ok) {
        arquivo.cancelWriting();
        return false;
    }
    return arquivo.commit();
}

} // namespace Trazid
