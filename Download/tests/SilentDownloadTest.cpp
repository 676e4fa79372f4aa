// Silent transfers: no window, no message, the file replaced only when whole.
#include "ServidorTeste.h"

#include <Trazid/Download.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using Teste::Pedido;
using Teste::ServidorTeste;

namespace {

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

class SilentTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts with "anterior" in the target, so a failed transfer can be seen to
        // leave it unchanged.
        ASSERT_TRUE(servidor.iniciar());
        alvo = pasta.filePath(QStringLiteral("update.txt"));
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    QStringList arquivosNaPasta() const
    {
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir pasta;
    ServidorTeste servidor;
    Trazid::Download download;
    QString alvo;
};

TEST_F(SilentTeste, WholeAnswerReplacesTheFile)
{
    servidor.enfileirar(ServidorTeste::responder(200, "OK", "1|2.0.0|http://x/setup\r\n"));
    EXPECT_TRUE(download.f_SilentDownload(servidor.url(QStringLiteral("/update.txt")), alvo));
    EXPECT_EQ(lerArquivo(alvo), QByteArray("1|2.0.0|http://x/setup\r\n"));
    ASSERT_EQ(servidor.pedidos().size(), 1);
    // Unlike a windowed transfer, a silent one sends no Range header, and it still asks for the
    // identity encoding.
    EXPECT_FALSE(servidor.pedidos()[0].cabecalhos.contains("range"));
    EXPECT_EQ(servidor.pedidos()[0].cabecalho("accept-encoding"), "identity");
    // The window never shows for a silent transfer.
    EXPECT_FALSE(download.janela()->isVisible());
}

TEST_F(SilentTeste, FailuresLeaveTheOldFileAndTheLastMessage)
{
    // Announces 20000 bytes, sends 5000 and closes, so the body ends short of its length.
    const auto cortado = [](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 20000) + QByteArray(5000, 'z'));
        s->disconnectFromHost();
    };
    const struct
    {
        const char* nome;
        ServidorTeste::Tratador tratador; // empty: nothing listens
    } casos[] = {
        {"404", ServidorTeste::responder(404, "Not Found", "pagina de erro")},
        {"500", ServidorTeste::responder(500, "Internal Server Error", "x")},
        {"cut short", cortado},
        {"refused", {}},
        {"silent server", ServidorTeste::segurar()},
    };
    // Bounds the wait so the case whose server never answers ends as a failure.
    download.setTempoLimite(300);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        // An empty handler means the "refused" case, which uses a loopback port where nothing
        // listens.
        const QString url =
            c.tratador ? srv.url()
                       : QStringLiteral("http://127.0.0.1:%1/u.txt").arg(Teste::portaFechada());
        if (c.tratador) {
            // A server that closes at once may see the GET twice from the network layer.
            srv.enfileirar(c.tratador);
            srv.enfileirar(c.tratador);
        }
        // Each failure kind leaves the old file, no leftover file beside it and an empty LastMSG,
        // so silent failures report nothing.
        EXPECT_FALSE(download.f_SilentDownload(url, alvo));
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("update.txt")});
        EXPECT_EQ(download.LastMSG(), QString());
    }
}

// A bounded download takes an answer up to its size and fails on one byte more, announced or
// not, keeping the old file.
TEST_F(SilentTeste, BoundedBySizeKeepsTheOldFileWhenTooLong)
{
    const QByteArray cem = Teste::dados(100);
    // Without Content-Length the body ends only when the server closes, so the size can be judged
    // only while reading.
    const auto semTamanho = [](const QByteArray& corpo) -> ServidorTeste::Tratador {
        return [corpo](const Pedido&, QTcpSocket* s) {
            s->write(ServidorTeste::cabecalho(200, "OK", {}, 0, true) + corpo);
            s->disconnectFromHost();
        };
    };
    const struct
    {
        const char* nome;
        ServidorTeste::Tratador tratador;
        bool aceito;
    } casos[] = {
        {"at the bound", ServidorTeste::responder(200, "OK", cem), true},
        {"one more, announced", ServidorTeste::responder(200, "OK", cem + "x"), false},
        {"one more, not announced", semTamanho(cem + "x"), false},
        {"far more, not announced", semTamanho(Teste::dados(3 << 20)), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        srv.enfileirar(c.tratador);
        // The target is rewritten before each case so an accepted answer from the previous case
        // does not carry over.
        QFile::remove(alvo);
        Teste::escreverArquivo(alvo, "anterior");
        // Only the third argument is the size bound: 100 bytes pass, 101 fail whether
        // Content-Length announced them or not.
        EXPECT_EQ(download.baixarSilencioso(srv.url(), alvo, 100, -1), c.aceito);
        EXPECT_EQ(lerArquivo(alvo), c.aceito ? cem : QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("update.txt")});
    }
}

TEST_F(SilentTeste, UnwritableTargetIsFalse)
{
    // The target's folder is missing, so the call fails before any request reaches the server.
    EXPECT_FALSE(download.f_SilentDownload(servidor.url(),
                                           pasta.filePath(QStringLiteral("nao/existe/u.txt"))));
    EXPECT_TRUE(servidor.pedidos().isEmpty());
}

} // namespace
