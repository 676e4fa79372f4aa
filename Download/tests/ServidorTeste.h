// A scripted HTTP/1.1 server on 127.0.0.1, spoken by hand so it can misbehave on purpose.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace Trazid {
class Transferencia;
}

namespace Teste {

struct Pedido
{
    QByteArray metodo;
    QByteArray alvo;
    QMap<QByteArray, QByteArray> cabecalhos; // names in lower case
    QByteArray cabecalho(const QByteArray& nome) const { return cabecalhos.value(nome.toLower()); }
};

class ServidorTeste : public QObject
{
    Q_OBJECT
public:
    using Tratador = std::function<void(const Pedido&, QTcpSocket*)>;

    ServidorTeste();
    bool iniciar();
    QString url(const QString& caminho = QStringLiteral("/arquivo.bin")) const;

    // Each request takes the next handler; a request with none left fails the test.
    void enfileirar(Tratador tratador);
    const QList<Pedido>& pedidos() const { return m_pedidos; }
    // The socket of the last request, for handlers that answer later.
    QTcpSocket* ultimoSocket() const { return m_ultimo; }

    // Status line and headers; Content-Length is added unless "semTamanho". Whole answers keep
    // the connection open: a server that closes at once can race the client into sending the
    // request again.
    static QByteArray cabecalho(int status, const QByteArray& razao,
                                const QList<QPair<QByteArray, QByteArray>>& extras, qint64 tamanho,
                                bool semTamanho = false);

    // After an answer cut short, the network layer may send the same GET again on a new
    // connection by itself. Such a copy is held unanswered and not recorded, until the test
    // says that the client's own next attempt, which may ask the very same, is coming.
    void novaTentativa() { m_copiaPossivel = false; }
    // The answer for requests once the queue is empty (none: such a request fails the test).
    void setPadrao(Tratador tratador) { m_padrao = std::move(tratador); }

    // Closes the connections of answers cut short, once the client has read from them.
    void cortarPendentes();
    void cortarDepois(QTcpSocket* s) { m_aCortar << s; }

    // Ready-made handlers.
    static Tratador responder(int status, const QByteArray& razao, const QByteArray& corpo,
                              const QList<QPair<QByteArray, QByteArray>>& extras = {});
    // Announces the whole body but sends only its first "ate" bytes; the connection closes at
    // cortarPendentes().
    Tratador cortar(const QByteArray& corpo, qint64 ate);
    // 206 for the asked range of the body (from its "bytes=N-"); with "enviar" >= 0 only that
    // many bytes of it are sent before the connection closes.
    Tratador intervalo(const QByteArray& corpo, qint64 enviar = -1);
    // Reads the request and never answers.
    static Tratador segurar();

private:
    void novaConexao();
    void ler(QTcpSocket* s);

    QTcpServer m_servidor;
    QQueue<Tratador> m_fila;
    QList<Pedido> m_pedidos;
    QPointer<QTcpSocket> m_ultimo;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_aCortar;
    bool m_copiaPossivel = false;
    Pedido m_anterior;
    Tratador m_padrao;
};

// Cuts the server's pending answers whenever the transfer shows progress (the window's caption
// changes, or the engine reports, only after the client has read body bytes).
class CortarAoProgresso : public QObject
{
public:
    CortarAoProgresso(QObject* janela, ServidorTeste& servidor);
    CortarAoProgresso(Trazid::Transferencia& transferencia, ServidorTeste& servidor);
    ~CortarAoProgresso() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QObject> m_janela;
    ServidorTeste& m_servidor;
};

// A port on 127.0.0.1 where nothing listens.
quint16 portaFechada();

// A body of n bytes in a fixed pattern, so a misplaced piece shows.
QByteArray dados(int n);
// A file's bytes, or "<ausente>" when it cannot be read.
QByteArray lerArquivo(const QString& caminho);
void escreverArquivo(const QString& caminho, const QByteArray& conteudo);

} // namespace Teste
