// The public class and its window: events passed on, the window during a transfer, cancel by
// button and Esc, one transfer at a time, the timer start. The transfer rules: TransferenciaTest.
#include "ServidorTeste.h"

#include <Utilvar/DialogosRoteiro.h>
#include <Trazid/Download.h>
#include <Com/Relogio.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Teste::dados;
using Teste::escreverArquivo;
using Teste::lerArquivo;
using Teste::Pedido;
using Teste::ServidorTeste;
using Utilvar::Botoes;
using Utilvar::DialogosRoteiro;
using Utilvar::Icone;
using Utilvar::Resposta;

namespace {

// Members are built in declaration order, so "corte" gets an already built window and server; it
// is destroyed first, taking its event filter off the window before the Download goes.
class DownloadTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Scripted dialogs stand in for message boxes; tests read back the calls they received
        // through "dialogos".
        dialogos = &DialogosRoteiro::instalarNovo();
        // A clock that stands still: every speed is "bytes in one second".
        Com::instalarRelogio(&relogio);
        ASSERT_TRUE(servidor.iniciar());
        alvo = pasta.filePath(QStringLiteral("arquivo.bin"));
    }
    // Both installs are undone so no pointer into this fixture survives into the next test.
    void TearDown() override
    {
        Com::instalarRelogio(nullptr);
        Utilvar::Dialogos::instalar(nullptr);
    }

    // Looks a window control up by object name; a missing one records a failure and returns null.
    template <typename W> W* controle(const char* nome) const
    {
        W* w = download.janela()->findChild<W*>(QString::fromLatin1(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    QString texto(const char* rotulo) const { return controle<QLabel>(rotulo)->text(); }
    // Hidden files are listed too, so a partial or temporary file left beside the target shows up.
    QStringList arquivosNaPasta() const
    {
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The Range header of each recorded request in order, an empty array where a request had none.
    QList<QByteArray> faixasPedidas() const
    {
        QList<QByteArray> r;
        for (const auto& p : servidor.pedidos())
            r << p.cabecalho("range");
        return r;
    }

    QTemporaryDir pasta;
    ServidorTeste servidor;
    Com::RelogioFalso relogio;
    DialogosRoteiro* dialogos = nullptr;
    Trazid::Download download;
    // Closes the server's cut answers each time the window caption changes, which happens only
    // after body bytes have been read.
    Teste::CortarAoProgresso corte{download.janela(), servidor};
    QString alvo;
};

TEST_F(DownloadTeste, WholeFileArrivesAndIsReported)
{
    const QByteArray corpo = dados(50000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);
    QSignalSpy erros(&download, &Trazid::Download::Error);

    // f_DownloadFile returns only when the transfer has ended, true when the whole body was saved.
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));

    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    ASSERT_EQ(completo.size(), 1);
    EXPECT_EQ(completo[0][0].toString(), alvo);
    EXPECT_EQ(completo[0][1].toString(), servidor.url());
    EXPECT_EQ(erros.size(), 0);
    EXPECT_EQ(download.LastMSG(), QString());
    ASSERT_EQ(servidor.pedidos().size(), 1);
    const Pedido& p = servidor.pedidos()[0];
    EXPECT_EQ(p.metodo, "GET");
    // Even a fresh transfer asks for a range from byte 0 and refuses compressed encodings.
    EXPECT_EQ(p.cabecalho("range"), "bytes=0-");
    EXPECT_EQ(p.cabecalho("accept-encoding"), "identity");
    EXPECT_FALSE(p.cabecalhos.contains("authorization"));
    EXPECT_FALSE(download.janela()->isVisible());
    EXPECT_EQ(texto("StatusLabel"), QStringLiteral("Download completado!"));
    EXPECT_FALSE(download.emTransferencia());
}

TEST_F(DownloadTeste, WithoutInteractionTheHostDecidesTheRetry)
{
    // With no interaction no dialog asks about retrying; RetryDownload offers false and the host's
    // answer decides.
    download.setInteractive(false);
    const QByteArray corpo = dados(20000);
    // Trace: the first answer breaks at 10000 and the resume starts 4096 back at 5904; the second
    // sends 5000 bytes from there, breaking at 10904, so the third asks from 6808 and gets the
    // rest.
    servidor.enfileirar(servidor.cortar(corpo, 10000));
    servidor.enfileirar(servidor.intervalo(corpo, 5000)); // from 5904, breaks at 10904
    servidor.enfileirar(servidor.intervalo(corpo));
    QList<bool> chegou;
    QObject::connect(&download, &Trazid::Download::RetryDownload, &download, [&](bool* repetir) {
        chegou << *repetir;
        *repetir = true;
    });

    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));

    // Two breaks give two calls, each offering false before the handler turns it to true.
    EXPECT_EQ(chegou, (QList<bool>{false, false}));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(faixasPedidas(), (QList<QByteArray>{"bytes=0-", "bytes=5904-", "bytes=6808-"}));
}

TEST_F(DownloadTeste, NewTransferStartsWithAnEmptyLastMessage)
{
    download.setInteractive(false);
    servidor.enfileirar(ServidorTeste::responder(404, "Not Found", "x"));
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    // A failure leaves its text in LastMSG; the next transfer clears it at its start, so success
    // shows an empty text.
    EXPECT_FALSE(download.LastMSG().isEmpty());
    servidor.enfileirar(ServidorTeste::responder(200, "OK", "conteudo"));
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_EQ(download.LastMSG(), QString());
}

TEST_F(DownloadTeste, CancelWhileWaitingOrBetweenChunks)
{
    enum class Quando { Esperando, EsperandoEsc, EntreBlocos };
    // Cancel by button during the wait for an answer, by Esc during that wait, or by button once
    // the first body bytes move the progress bar.
    for (const Quando quando : {Quando::Esperando, Quando::EsperandoEsc, Quando::EntreBlocos}) {
        SCOPED_TRACE(int(quando));
        // Each pass gets its own server, so a connection held open by the previous pass answers
        // nothing here.
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        escreverArquivo(alvo, "anterior");
        QPushButton* cancelar = controle<QPushButton>("CancelButton");
        QMetaObject::Connection ligacao;
        if (quando == Quando::EntreBlocos) {
            const QByteArray corpo = dados(100000);
            // Announces 100000 bytes, sends 30000 and keeps the connection open, so the transfer
            // is still reading when the click comes.
            srv.enfileirar([corpo](const Pedido&, QTcpSocket* s) {
                s->write(ServidorTeste::cabecalho(200, "OK", {}, corpo.size()) + corpo.left(30000));
            });
            ligacao = QObject::connect(controle<QProgressBar>("ProgressBar"),
                                       &QProgressBar::valueChanged, cancelar, [cancelar](int v) {
                                           if (v > 0)
                                               cancelar->click();
                                       });
        } else {
            const bool esc = quando == Quando::EsperandoEsc;
            // The handler runs while the client waits for the answer; it writes nothing and
            // cancels from there.
            srv.enfileirar([this, cancelar, esc](const Pedido&, QTcpSocket*) {
                if (esc)
                    QTest::keyClick(download.janela(), Qt::Key_Escape);
                else
                    cancelar->click();
            });
        }
        QSignalSpy erros(&download, &Trazid::Download::Error);

        EXPECT_FALSE(download.f_DownloadFile(alvo, srv.url()));

        // Only the between-chunks pass made a connection; the others disconnect a default
        // Connection, which does nothing.
        QObject::disconnect(ligacao);
        EXPECT_EQ(erros.size(), 0);
        // A cancel raises no error event and no dialog, keeps the old file and leaves no partial
        // file.
        EXPECT_EQ(texto("StatusLabel"), QStringLiteral("Cancelando..."));
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
        EXPECT_FALSE(download.janela()->isVisible());
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(DownloadTeste, SecondTransferWhileOneRunsIsRefused)
{
    bool segunda = true;
    QString ultimaAntes;
    // The handler runs inside the first transfer, so the nested call must be refused before it
    // sends any request.
    servidor.enfileirar([&](const Pedido&, QTcpSocket*) {
        EXPECT_TRUE(download.emTransferencia());
        segunda =
            download.f_DownloadFile(pasta.filePath(QStringLiteral("outro.bin")), servidor.url());
        controle<QPushButton>("CancelButton")->click();
    });
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_FALSE(segunda);
    EXPECT_EQ(servidor.pedidos().size(), 1);
    EXPECT_FALSE(download.emTransferencia());
}

TEST_F(DownloadTeste, ClickDuringTheWaitDoesNotReenterTheTransfer)
{
    const QString outro = pasta.filePath(QStringLiteral("outro.bin"));
    servidor.enfileirar([&](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 100000) + QByteArray(1000, 'x'));
        controle<QPushButton>("CancelButton")->click();
        // The click only asks: the transfer ends at its own next step, not inside the click.
        EXPECT_TRUE(download.emTransferencia());
        EXPECT_TRUE(download.janela()->isVisible());
        // Nothing the host does meanwhile starts another transfer.
        EXPECT_FALSE(download.f_SilentDownload(servidor.url(), outro));
        download.f_StartDownload(outro, servidor.url());
    });
    // The click is honoured at the transfer's next step, ending it as a cancel with false.
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_FALSE(download.emTransferencia());
    EXPECT_EQ(servidor.pedidos().size(), 1);
    // The target did not exist before, so neither a partial nor a temporary file may remain.
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

TEST_F(DownloadTeste, TimerStartedTransferReportsThroughEvents)
{
    const QByteArray corpo = dados(4000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);
    // f_StartDownload returns at once; the transfer goes on in the event loop that
    // QSignalSpy::wait runs.
    download.f_StartDownload(alvo, servidor.url());
    EXPECT_TRUE(download.emTransferencia());
    // A blocking call is refused while the started transfer is still on its way.
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url())); // already on its way
    ASSERT_TRUE(completo.wait(10000));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(servidor.pedidos().size(), 1);
}

TEST_F(DownloadTeste, WindowShowsProgressMidTransfer)
{
    const QByteArray corpo = dados(3 * 1048576);
    // Only the first third is sent; the rest is written from the progress slot below, so the
    // window is checked while the transfer is surely mid-way.
    servidor.enfileirar([corpo](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, corpo.size()) +
                 corpo.left(corpo.size() / 3));
    });
    bool visto = false;
    QObject::connect(
        controle<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged, &download, [&](int v) {
            // Only the first positive value is checked, once.
            if (visto || v <= 0)
                return;
            visto = true;
            QWidget* w = download.janela();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(texto("StatusLabel"), QStringLiteral("Salvando:"));
            EXPECT_EQ(texto("SourceLabel"), QStringLiteral("arquivo.bin de 127.0.0.1"));
            // FormatBytes uses the default locale's decimal separator, so either form is accepted.
            EXPECT_TRUE(texto("TimeLabel").endsWith(QStringLiteral("of 3,0 MB copiados)")) ||
                        texto("TimeLabel").endsWith(QStringLiteral("of 3.0 MB copiados)")))
                << texto("TimeLabel").toStdString();
            EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Trazid ")));
            EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("% de arquivo.bin Completados")));
            servidor.ultimoSocket()->write(corpo.mid(corpo.size() / 3));
        });
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_TRUE(visto);
    EXPECT_EQ(lerArquivo(alvo), corpo);
}

TEST(DownloadIdentidade, PathAndVersion)
{
    Trazid::Download d;
    const QFileInfo exe(d.PathExe());
    // The executable is named without the "lib" prefix and sits beside the library.
    EXPECT_EQ(exe.fileName(), QStringLiteral("Trazid"));
    EXPECT_TRUE(exe.dir().exists(QStringLiteral("libTrazid.so")));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(d.Version()).hasMatch());
    EXPECT_TRUE(d.Interactive());
    EXPECT_EQ(d.LastMSG(), QString());
    EXPECT_FALSE(d.janela()->isVisible());
}

} // namespace
