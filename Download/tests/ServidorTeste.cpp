/*
 * Runs a scripted HTTP server on an ephemeral loopback port and helpers for building its answers
 * and test data. Each connection's bytes gather in a per-socket buffer; ler() cuts complete header
 * blocks out of it, parses them into a Pedido, records it and hands it with the socket to the next
 * queued handler, or to the default handler once the queue is empty. After an answer has been cut
 * short, a same request arriving on another socket is swallowed until novaTentativa(). Answers cut
 * short wait in m_aCortar until cortarPendentes() closes them, which CortarAoProgresso triggers
 * once the client shows progress.
 */
#include "ServidorTeste.h"

#include <Trazid/Transferencia.h>

#include <QEvent>
#include <QFile>
#include <gtest/gtest.h>

namespace Teste {

ServidorTeste::ServidorTeste()
{
    connect(&m_servidor, &QTcpServer::newConnection, this, &ServidorTeste::novaConexao);
}

bool ServidorTeste::iniciar()
{
    // Port 0 lets the system pick a free port; url() reads it back afterwards.
    return m_servidor.listen(QHostAddress::LocalHost, 0);
}

QString ServidorTeste::url(const QString& caminho) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_servidor.serverPort()).arg(caminho);
}

void ServidorTeste::enfileirar(Tratador tratador)
{
    m_fila.enqueue(std::move(tratador));
}

void ServidorTeste::novaConexao()
{
    while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
        s->setParent(this);
        // Sockets are children of the server object, so any still open are deleted with it; a
        // socket that disconnects first drops its buffer and is deleted later.
        connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            m_buffers.remove(s);
            s->deleteLater();
        });
    }
}

void ServidorTeste::ler(QTcpSocket* s)
{
    // Data can arrive in pieces, so bytes are appended and a request is handled only once its
    // blank line ("\r\n\r\n") has arrived.
    m_buffers[s] += s->readAll();
    // A handler may close the socket, which drops its buffer: look it up on every pass.
    while (m_buffers.contains(s) && s->state() == QAbstractSocket::ConnectedState) {
        QByteArray& buffer = m_buffers[s];
        const qsizetype fim = buffer.indexOf("\r\n\r\n");
        if (fim < 0)
            return;
        // Lines are split on '\n' and trimmed, which drops each '\r'; any body after the header
        // block is not read as part of the request.
        const QList<QByteArray> linhas = buffer.left(fim).split('\n');
        buffer.remove(0, fim + 4);
        Pedido p;
        // "GET /arquivo.bin HTTP/1.1" gives metodo "GET" and alvo "/arquivo.bin"; value() yields
        // empty arrays for a short line.
        const QList<QByteArray> partes = linhas.value(0).trimmed().split(' ');
        p.metodo = partes.value(0);
        p.alvo = partes.value(1);
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QByteArray linha = linhas[i].trimmed();
            // Header names are stored in lower case and a line whose colon is first or missing is
            // skipped, so Pedido::cabecalho() can look names up in any case.
            const qsizetype dois = linha.indexOf(':');
            if (dois > 0)
                p.cabecalhos.insert(linha.left(dois).trimmed().toLower(),
                                    linha.mid(dois + 1).trimmed());
        }
        // A request on another socket than the last, with the same target and headers, counts as
        // the network layer's own repeat only while m_copiaPossivel is set; it is left unanswered
        // and unrecorded.
        const bool copia = m_copiaPossivel && s != m_ultimo && p.alvo == m_anterior.alvo &&
                           p.cabecalhos == m_anterior.cabecalhos;
        if (copia)
            continue;
        m_pedidos << p;
        m_ultimo = s;
        m_anterior = p;
        if (m_fila.isEmpty() && m_padrao) {
            m_padrao(p, s);
        } else if (m_fila.isEmpty()) {
            ADD_FAILURE() << "request with no scripted answer: " << p.alvo.constData();
            // The answer keeps the client from waiting forever, and the return leaves any further
            // bytes in the buffer unhandled.
            s->write(cabecalho(500, "Sem roteiro", {}, 0));
            return;
        } else {
            m_fila.dequeue()(p, s);
        }
        // Once an answer is queued for cutting, or the handler closed the socket, the next repeat
        // of this request may be a copy.
        if (m_aCortar.contains(s) || s->state() != QAbstractSocket::ConnectedState)
            m_copiaPossivel = true;
    }
}

QByteArray ServidorTeste::cabecalho(int status, const QByteArray& razao,
                                    const QList<QPair<QByteArray, QByteArray>>& extras,
                                    qint64 tamanho, bool semTamanho)
{
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + razao + "\r\n";
    for (const auto& [nome, valor] : extras)
        r += nome + ": " + valor + "\r\n";
    // Answers with no Content-Length end only when the handler closes the connection.
    if (!semTamanho)
        r += "Content-Length: " + QByteArray::number(tamanho) + "\r\n";
    return r + "\r\n";
}

ServidorTeste::Tratador ServidorTeste::responder(int status, const QByteArray& razao,
                                                 const QByteArray& corpo,
                                                 const QList<QPair<QByteArray, QByteArray>>& extras)
{
    return [=](const Pedido&, QTcpSocket* s) {
        s->write(cabecalho(status, razao, extras, corpo.size()) + corpo);
    };
}

ServidorTeste::Tratador ServidorTeste::cortar(const QByteArray& corpo, qint64 ate)
{
    return [=, this](const Pedido&, QTcpSocket* s) {
        s->write(cabecalho(200, "OK", {}, corpo.size()) + corpo.left(ate));
        cortarDepois(s);
    };
}

ServidorTeste::Tratador ServidorTeste::intervalo(const QByteArray& corpo, qint64 enviar)
{
    return [=, this](const Pedido& p, QTcpSocket* s) {
        QByteArray faixa = p.cabecalho("range");
        EXPECT_TRUE(faixa.startsWith("bytes=") && faixa.endsWith('-')) << faixa.constData();
        // For "bytes=5904-" (11 characters) mid(6, 4) is "5904"; with a 20000-byte body the answer
        // carries "Content-Range: bytes 5904-19999/20000" and Content-Length 14096.
        const qint64 inicio = faixa.mid(6, faixa.size() - 7).toLongLong();
        const QByteArray resto = corpo.mid(inicio);
        const QByteArray cr = "bytes " + QByteArray::number(inicio) + '-' +
                              QByteArray::number(corpo.size() - 1) + '/' +
                              QByteArray::number(corpo.size());
        s->write(cabecalho(206, "Partial Content", {{"Content-Range", cr}}, resto.size()) +
                 (enviar < 0 ? resto : resto.left(enviar)));
        if (enviar >= 0)
            cortarDepois(s);
    };
}

ServidorTeste::Tratador ServidorTeste::segurar()
{
    return [](const Pedido&, QTcpSocket*) {};
}

void ServidorTeste::cortarPendentes()
{
    // The list is taken and emptied before closing, so each queued socket is closed once; QPointer
    // skips sockets already deleted.
    const auto sockets = std::exchange(m_aCortar, {});
    for (const auto& s : sockets)
        if (s)
            s->disconnectFromHost();
}

CortarAoProgresso::CortarAoProgresso(QObject* janela, ServidorTeste& servidor)
    : m_janela(janela), m_servidor(servidor)
{
    janela->installEventFilter(this);
}

CortarAoProgresso::CortarAoProgresso(Trazid::Transferencia& transferencia, ServidorTeste& servidor)
    : m_servidor(servidor)
{
    connect(&transferencia, &Trazid::Transferencia::progresso, this,
            [this] { m_servidor.cortarPendentes(); });
}

CortarAoProgresso::~CortarAoProgresso()
{
    if (m_janela)
        m_janela->removeEventFilter(this);
}

bool CortarAoProgresso::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() == QEvent::WindowTitleChange) {
        m_servidor.cortarPendentes();
    }
    // Returning false lets the window still receive the title change.
    return false;
}

quint16 portaFechada()
{
    QTcpServer s;
    // Nothing listens on the returned port once the server is closed.
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 porta = s.serverPort();
    s.close();
    return porta;
}

QByteArray dados(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 251) & 0xff);
    return b;
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    // A marker rather than an empty array, so a missing file is not mistaken for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void escreverArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // The assertion returns from this helper at once, leaving the file unwritten when it cannot be
    // opened.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

} // namespace Teste
