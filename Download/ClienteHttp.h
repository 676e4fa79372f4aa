// One HTTP GET at a time with a byte range: the transfer window's network side.
#pragma once

#include "TrazidGlobal.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

class QAuthenticator;
class QNetworkReply;

namespace Trazid {

class TRAZID_EXPORT ClienteHttp : public QObject
{
    Q_OBJECT
public:
    explicit ClienteHttp(QObject* parent = nullptr);
    ~ClienteHttp() override;

    // Given to the server only when it asks (401), never put in the URL or logged.
    void setCredenciais(const QString& usuario, const QString& senha);
    void limparCredenciais();
    // Silence that ends a request (no byte in either direction for this long).
    void setTempoLimite(int ms) { m_tempoLimite = ms; }

    // Bytes the network layer holds before it waits for the reader: bounds memory when the
    // disk is slower than the network.
    static constexpr qint64 tamanhoBufferLeitura = 8 * 1024 * 1024;
    // Body bytes a reader takes in one step, into a buffer it reuses.
    static constexpr qint64 tamanhoBloco = 256 * 1024;

    // The request every transfer of this component sends.
    static QNetworkRequest pedido(const QUrl& url, int tempoLimite);

    // Starts "GET" with "Range: bytes=<inicio>-"; a request in progress is cancelled first.
    void executar(const QUrl& url, qint64 inicio);
    // True until the answer's header arrived or the request ended.
    bool executando() const;
    bool terminado() const { return m_terminado; }
    // Ended without a network error (the body arrived whole).
    bool semErro() const { return m_terminado && m_semErro; }
    // HTTP status; 0 when no answer came at all.
    int status() const;
    // The whole answer header, status line first, lines ended by CR LF.
    QString cabecalho() const;
    QString cabecalho(const QByteArray& nome) const;
    bool temCabecalho(const QByteArray& nome) const;
    QString hostRemoto() const;
    // Copies up to maximo body bytes into destino; 0 when none is waiting.
    qint64 lerPara(char* destino, qint64 maximo);
    void cancelar();

signals:
    // Anything new: header, body bytes, end.
    void mudou();

private:
    void autenticar(QNetworkReply* reply, QAuthenticator* auth);

    QNetworkAccessManager m_rede;
    QPointer<QNetworkReply> m_reply;
    QString m_usuario;
    QString m_senha;
    QUrl m_url;
    int m_tempoLimite = 60000;
    bool m_cabecalhoChegou = false;
    bool m_terminado = false;
    bool m_semErro = false;
    bool m_credenciaisDadas = false;
};

} // namespace Trazid
