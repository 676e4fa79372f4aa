#include "ClienteHttp.h"

#include <QAuthenticator>
#include <QNetworkReply>

namespace Trazid {

namespace {
// Fills memory with zeros before a secret is released.
bool ehRedirecionamento(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 ||
           status == 308;
}

void apagar(QString& s)
{
    s.detach();
    s.fill(QChar(0));
    s.clear();
}
} // namespace

ClienteHttp::ClienteHttp(QObject* parent) : QObject(parent)
{
    m_rede.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(&m_rede, &QNetworkAccessManager::authenticationRequired, this,
            &ClienteHttp::autenticar);
}

ClienteHttp::~ClienteHttp()
{
    cancelar();
    limparCredenciais();
}

void ClienteHttp::setCredenciais(const QString& usuario, const QString& senha)
{
    if (usuario != m_usuario || senha != m_senha) {
        // Credentials the manager cached for the old pair must not be reused.
        m_rede.clearAccessCache();
    }
    m_usuario = usuario;
    m_senha = senha;
}

void ClienteHttp::limparCredenciais()
{
    apagar(m_usuario);
    apagar(m_senha);
    m_rede.clearAccessCache();
}

QNetworkRequest ClienteHttp::pedido(const QUrl& url, int tempoLimite)
{
    QNetworkRequest req(url);
    // Ranges and Content-Length count the bytes as stored; a compressed answer would break both.
    req.setRawHeader("Accept-Encoding", "identity");
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setTransferTimeout(tempoLimite);
    return req;
}

void ClienteHttp::executar(const QUrl& url, qint64 inicio)
{
    cancelar();
    m_url = url;
    m_cabecalhoChegou = false;
    m_terminado = false;
    m_semErro = false;
    m_credenciaisDadas = false;

    QNetworkRequest req = pedido(url, m_tempoLimite);
    req.setRawHeader("Range", "bytes=" + QByteArray::number(inicio) + "-");
    QNetworkReply* reply = m_rede.get(req);
    reply->setReadBufferSize(tamanhoBufferLeitura);
    m_reply = reply;
    const auto cabecalhoChegou = [this, reply] {
        // A redirect's own header is not the answer: the manager follows it (or ends with an
        // error when it would lead to a less safe scheme).
        if (reply != m_reply || ehRedirecionamento(status()))
            return;
        m_cabecalhoChegou = true;
        emit mudou();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, cabecalhoChegou);
    connect(reply, &QNetworkReply::readyRead, this, cabecalhoChegou);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply == m_reply) {
            m_terminado = true;
            m_semErro = reply->error() == QNetworkReply::NoError;
            emit mudou();
        }
    });
}

bool ClienteHttp::executando() const
{
    return m_reply && !m_cabecalhoChegou && !m_terminado;
}

int ClienteHttp::status() const
{
    if (!m_reply)
        return 0;
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString ClienteHttp::cabecalho() const
{
    if (!m_reply || status() == 0)
        return QString();
    QString texto =
        QStringLiteral("HTTP/1.1 %1 %2\r\n")
            .arg(status())
            .arg(QString::fromLatin1(
                m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    for (const auto& par : m_reply->rawHeaderPairs())
        texto += QString::fromLatin1(par.first + ": " + par.second) + QStringLiteral("\r\n");
    return texto + QStringLiteral("\r\n");
}

QString ClienteHttp::cabecalho(const QByteArray& nome) const
{
    return m_reply ? QString::fromLatin1(m_reply->rawHeader(nome)) : QString();
}

bool ClienteHttp::temCabecalho(const QByteArray& nome) const
{
    return m_reply && m_reply->hasRawHeader(nome);
}

QString ClienteHttp::hostRemoto() const
{
    return m_reply ? m_reply->url().host() : m_url.host();
}

qint64 ClienteHttp::lerPara(char* destino, qint64 maximo)
{
    return m_reply ? std::max<qint64>(0, m_reply->read(destino, maximo)) : 0;
}

void ClienteHttp::cancelar()
{
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        // A reply already in error stops with its deletion; aborting it would report twice.
        if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
}

void ClienteHttp::autenticar(QNetworkReply* reply, QAuthenticator* auth)
{
    // Offered once per request: a second call means the server refused them, and the 401
    // then reaches the caller instead of an endless loop.
    if (reply != m_reply || m_credenciaisDadas || m_usuario.isEmpty())
        return;
    m_credenciaisDadas = true;
    auth->setUser(m_usuario);
    auth->setPassword(m_senha);
}

} // namespace Trazid
