// Visible transfers against a scripted server: statuses, resume, retry, cancel, odd replies.
#include "ServidorTeste.h"

#include <Utilvar/DialogosRoteiro.h>
#include <Trazid/Download.h>
#include <Com/Relogio.h>
#include <Trazid/frmDownload.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Teste::Pedido;
using Teste::ServidorTeste;
using Utilvar::Botoes;
using Utilvar::DialogosRoteiro;
using Utilvar::Icone;
using Utilvar::Resposta;

namespace {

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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void escreverArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

const QString CR = QStringLiteral("\r");

QString textoRepetir(const char* tempo)
{
    return QStringLiteral("A conexão ao servidor foi reconfigurada.\r\rClique em  \"Repetir\" para "
                          "resumir o download.\r(Tempo restante aproximado: ") +
           QString::fromLatin1(tempo) +
           QStringLiteral(")\r\rClique em \"Cancelar\" para cancelar o download.");
}

class DownloadTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogos = &DialogosRoteiro::instalarNovo();
        // A clock that stands still: every speed is "bytes in one second".
        Com::instalarRelogio(&relogio);
        ASSERT_TRUE(servidor.iniciar());
        alvo = pasta.filePath(QStringLiteral("arquivo.bin"));
    }
    void TearDown() override
    {
        Com::instalarRelogio(nullptr);
        Utilvar::Dialogos::instalar(nullptr);
    }

    Trazid::frmDownload& janela() { return *static_cast<Trazid::frmDownload*>(download.janela()); }
    QStringList arquivosNaPasta() const
    {
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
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
    Teste::CortarAoProgresso corte{download.janela(), servidor};
    QString alvo;
};

TEST_F(DownloadTeste, WholeFileArrivesAndIsReported)
{
    const QByteArray corpo = dados(50000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);
    QSignalSpy erros(&download, &Trazid::Download::Error);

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
    EXPECT_EQ(p.cabecalho("range"), "bytes=0-");
    EXPECT_EQ(p.cabecalho("accept-encoding"), "identity");
    EXPECT_FALSE(p.cabecalhos.contains("authorization"));
    EXPECT_FALSE(download.janela()->isVisible());
    EXPECT_EQ(janela().StatusLabel->text(), QStringLiteral("Download completado!"));
    EXPECT_FALSE(download.emTransferencia());
}

TEST_F(DownloadTeste, ReplacesAnOlderLongerFileOnlyWhenComplete)
{
    escreverArquivo(alvo, dados(90000).append("antigo"));
    const QByteArray corpo = dados(1000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_EQ(lerArquivo(alvo), corpo);
}

TEST_F(DownloadTeste, BrokenTransferResumesFourKilobytesBack)
{
    const struct
    {
        int quebra;
        const char* faixa;
        const char* tempo; // (20000 - quebra) / (quebra bytes per second)
    } casos[] = {{10000, "bytes=5904-", "1 sec"}, {3000, "bytes=0-", "6 sec"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quebra);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        Teste::CortarAoProgresso corte(download.janela(), srv);
        const QByteArray corpo = dados(20000);
        srv.enfileirar(srv.cortar(corpo, c.quebra));
        srv.setPadrao(srv.intervalo(corpo));
        // From 3000 on the resume asks "bytes=0-" again, like the cut request itself.
        dialogos->responderMensagem(Resposta::Repetir, [&](const auto&) { srv.novaTentativa(); });

        EXPECT_TRUE(download.f_DownloadFile(alvo, srv.url()));

        EXPECT_EQ(lerArquivo(alvo), corpo);
        ASSERT_GE(srv.pedidos().size(), 2);
        EXPECT_EQ(srv.pedidos()[0].cabecalho("range"), "bytes=0-");
        EXPECT_EQ(srv.pedidos().last().cabecalho("range"), c.faixa);
        ASSERT_FALSE(dialogos->chamadas().isEmpty());
        const auto& pergunta = dialogos->chamadas().last();
        EXPECT_EQ(pergunta.texto, textoRepetir(c.tempo));
        EXPECT_EQ(pergunta.titulo, QStringLiteral("Download Incompleto"));
        EXPECT_EQ(pergunta.botoes, Botoes::RepetirCancelar);
        EXPECT_EQ(pergunta.icone, Icone::Exclamacao);
        EXPECT_EQ(download.LastMSG(), textoRepetir(c.tempo));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

TEST_F(DownloadTeste, RetryRefusedDeletesOnlyThePartialFile)
{
    escreverArquivo(alvo, "versao anterior completa");
    servidor.enfileirar(servidor.cortar(dados(20000), 10000));
    dialogos->responderMensagem(Resposta::Cancelar);
    QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);

    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));

    EXPECT_EQ(lerArquivo(alvo), QByteArray("versao anterior completa"));
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    EXPECT_EQ(completo.size(), 0);
}

TEST_F(DownloadTeste, WithoutInteractionTheHostDecidesTheRetry)
{
    download.setInteractive(false);
    const QByteArray corpo = dados(20000);
    servidor.enfileirar(servidor.cortar(corpo, 10000));
    servidor.enfileirar(servidor.intervalo(corpo, 5000)); // from 5904, breaks at 10904
    servidor.enfileirar(servidor.intervalo(corpo));
    QList<bool> chegou;
    QObject::connect(&download, &Trazid::Download::RetryDownload, &download, [&](bool* repetir) {
        chegou << *repetir;
        *repetir = true;
    });

    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));

    EXPECT_EQ(chegou, (QList<bool>{false, false}));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(faixasPedidas(), (QList<QByteArray>{"bytes=0-", "bytes=5904-", "bytes=6808-"}));
}

TEST_F(DownloadTeste, FullAnswerToAResumeIsNeverAppended)
{
    const QByteArray corpo = dados(20000);
    const struct
    {
        bool interativo;
        bool continuar;
    } casos[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.interativo << c.continuar);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        escreverArquivo(alvo, "anterior");
        download.setInteractive(c.interativo);
        Teste::CortarAoProgresso corte(download.janela(), srv);
        srv.enfileirar(srv.cortar(corpo, 10000));
        srv.enfileirar(ServidorTeste::responder(200, "OK", corpo)); // ignores the range
        if (c.interativo) {
            dialogos->responderMensagem(Resposta::Repetir);
            dialogos->responderMensagem(c.continuar ? Resposta::Sim : Resposta::Nao);
        } else {
            QObject::connect(&download, &Trazid::Download::RetryDownload, &download,
                             [](bool* r) { *r = true; });
            QObject::connect(&download, &Trazid::Download::ResumeNotSuported, &download,
                             [&](bool* continuar) {
                                 EXPECT_TRUE(*continuar);
                                 *continuar = c.continuar;
                             });
        }

        EXPECT_EQ(download.f_DownloadFile(alvo, srv.url()), c.continuar);

        EXPECT_EQ(lerArquivo(alvo), c.continuar ? corpo : QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
        EXPECT_EQ(download.LastMSG(), QStringLiteral("O servidor não aceita resume."));
        if (c.interativo) {
            const auto& pergunta = dialogos->chamadas().last();
            EXPECT_EQ(pergunta.texto,
                      QStringLiteral("O servidor não aceita resume.\r\rcontinuar?"));
            EXPECT_EQ(pergunta.titulo, QStringLiteral("Resume"));
            EXPECT_EQ(pergunta.botoes, Botoes::SimNao);
            EXPECT_EQ(pergunta.icone, Icone::Pergunta);
        }
        download.disconnect(&download);
    }
}

struct CasoStatus
{
    const char* nome;
    int status; // 0: nothing listens
    const char* razao;
    const char* titulo;
    Icone icone;
};

class StatusTeste : public DownloadTeste, public testing::WithParamInterface<CasoStatus>
{
};

QString textoEsperado(const CasoStatus& c, const QString& url)
{
    switch (c.status) {
    case 0:
        return QStringLiteral("Não foi possível estabelecer uma conexão.\r\rVerifique sua conexão "
                              "com a internet e tente novamente.");
    case 204:
        return QStringLiteral("Não foi possível fazer o download! Verifique se o arquivo "
                              "encontra-se no local especificado");
    case 401:
        return QStringLiteral("Falha na Autorização!");
    case 404:
        return QStringLiteral("O Arquivo, \"") + url + QStringLiteral("\" não foi encontrado!");
    default:
        return QStringLiteral("O servidor retornou a seguinte resposta:\r\rHTTP/1.1 %1 %2\r")
            .arg(c.status)
            .arg(QString::fromLatin1(c.razao));
    }
}

TEST_P(StatusTeste, FailingAnswerIsReportedAndNothingIsLeft)
{
    const CasoStatus& c = GetParam();
    for (const bool interativo : {true, false}) {
        SCOPED_TRACE(interativo);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        const QString url =
            c.status == 0 ? QStringLiteral("http://127.0.0.1:%1/x.bin").arg(Teste::portaFechada())
                          : srv.url();
        if (c.status != 0)
            srv.enfileirar(ServidorTeste::responder(c.status, c.razao,
                                                    c.status == 204 ? QByteArray() : "pagina"));
        escreverArquivo(alvo, "anterior");
        download.setInteractive(interativo);
        const int antes = int(dialogos->chamadas().size());
        if (interativo)
            dialogos->responderMensagem(Resposta::Ok);
        QSignalSpy erros(&download, &Trazid::Download::Error);

        EXPECT_FALSE(download.f_DownloadFile(alvo, url));

        const QString texto = textoEsperado(c, url);
        EXPECT_EQ(download.LastMSG(), texto);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_EQ(erros[0][0].toString(), texto);
        if (interativo) {
            ASSERT_EQ(dialogos->chamadas().size(), antes + 1);
            const auto& caixa = dialogos->chamadas().last();
            EXPECT_EQ(caixa.texto, texto);
            EXPECT_EQ(caixa.titulo, QString::fromUtf8(c.titulo));
            EXPECT_EQ(caixa.icone, c.icone);
            EXPECT_EQ(caixa.botoes, Botoes::Ok);
        } else {
            EXPECT_EQ(dialogos->chamadas().size(), antes);
        }
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, StatusTeste,
    testing::Values(
        CasoStatus{"SemConteudo", 204, "No Content", "Sem conteúdo", Icone::Informacao},
        CasoStatus{"NaoAutorizado", 401, "Unauthorized", "Não Autorizado", Icone::Critico},
        CasoStatus{"NaoEncontrado", 404, "Not Found", "Arquivo não encontrado", Icone::Critico},
        CasoStatus{"ErroInterno", 500, "Internal Server Error", "Erro!", Icone::Critico},
        CasoStatus{"FaixaInvalida", 416, "Range Not Satisfiable", "Erro!", Icone::Critico},
        CasoStatus{"Recusado", 0, "", "Sem Conexão", Icone::Exclamacao}),
    [](const testing::TestParamInfo<CasoStatus>& i) { return std::string(i.param.nome); });

TEST_F(DownloadTeste, NewTransferStartsWithAnEmptyLastMessage)
{
    download.setInteractive(false);
    servidor.enfileirar(ServidorTeste::responder(404, "Not Found", "x"));
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_FALSE(download.LastMSG().isEmpty());
    servidor.enfileirar(ServidorTeste::responder(200, "OK", "conteudo"));
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_EQ(download.LastMSG(), QString());
}

TEST_F(DownloadTeste, CancelWhileWaitingOrBetweenChunks)
{
    enum class Quando { Esperando, EsperandoEsc, EntreBlocos };
    for (const Quando quando : {Quando::Esperando, Quando::EsperandoEsc, Quando::EntreBlocos}) {
        SCOPED_TRACE(int(quando));
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        escreverArquivo(alvo, "anterior");
        QPushButton* cancelar = janela().CancelButton;
        QMetaObject::Connection ligacao;
        if (quando == Quando::EntreBlocos) {
            const QByteArray corpo = dados(100000);
            srv.enfileirar([corpo](const Pedido&, QTcpSocket* s) {
                s->write(ServidorTeste::cabecalho(200, "OK", {}, corpo.size()) + corpo.left(30000));
            });
            ligacao = QObject::connect(janela().ProgressBar, &QProgressBar::valueChanged, cancelar,
                                       [cancelar](int v) {
                                           if (v > 0)
                                               cancelar->click();
                                       });
        } else {
            const bool esc = quando == Quando::EsperandoEsc;
            srv.enfileirar([this, cancelar, esc](const Pedido&, QTcpSocket*) {
                if (esc)
                    QTest::keyClick(download.janela(), Qt::Key_Escape);
                else
                    cancelar->click();
            });
        }
        QSignalSpy erros(&download, &Trazid::Download::Error);

        EXPECT_FALSE(download.f_DownloadFile(alvo, srv.url()));

        QObject::disconnect(ligacao);
        EXPECT_EQ(erros.size(), 0);
        EXPECT_EQ(janela().StatusLabel->text(), QStringLiteral("Cancelando..."));
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
        EXPECT_FALSE(download.janela()->isVisible());
    }
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

// A stored-block gzip stream, valid for any decoder.
QByteArray gzip(const QByteArray& dados)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : dados) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xffffffffu;
    const auto le32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xff);
        return b;
    };
    const quint16 n = quint16(dados.size());
    QByteArray r = QByteArray::fromHex("1f8b08000000000000ff");
    r += char(1);
    r += char(n & 0xff);
    r += char(n >> 8);
    r += char(~n & 0xff);
    r += char((~n >> 8) & 0xff);
    r += dados;
    return r + le32(crc) + le32(quint32(dados.size()));
}

TEST_F(DownloadTeste, OddButWholeRepliesAreSavedAsSent)
{
    const QByteArray texto = dados(30000);
    const QByteArray comprimido = gzip(dados(2000));
    const auto chunked = [texto](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {{"Transfer-Encoding", "chunked"}}, 0, true));
        for (qsizetype i = 0; i < texto.size(); i += 7000) {
            const QByteArray parte = texto.mid(i, 7000);
            s->write(QByteArray::number(parte.size(), 16) + "\r\n" + parte + "\r\n");
        }
        s->write("0\r\n\r\n");
    };
    const auto semTamanho = [texto](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 0, true) + texto);
        s->disconnectFromHost();
    };
    const struct
    {
        const char* nome;
        ServidorTeste::Tratador tratador;
        QByteArray esperado;
    } casos[] = {
        {"chunked", chunked, texto},
        {"no length, ends at close", semTamanho, texto},
        // Asked for identity and got gzip anyway: sizes and ranges count these bytes.
        {"gzip", ServidorTeste::responder(200, "OK", comprimido, {{"Content-Encoding", "gzip"}}),
         comprimido},
        {"empty", ServidorTeste::responder(200, "OK", QByteArray()), QByteArray()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(alvo);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        srv.enfileirar(c.tratador);
        // The network layer may send a GET again when the server closes right after a body
        // that ends at the close; the same answer serves it.
        srv.enfileirar(c.tratador);
        QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);
        EXPECT_TRUE(download.f_DownloadFile(alvo, srv.url()));
        EXPECT_EQ(lerArquivo(alvo), c.esperado);
        EXPECT_EQ(completo.size(), 1);
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

TEST_F(DownloadTeste, ChunkedReplyThatBreaksIsNotComplete)
{
    escreverArquivo(alvo, "anterior");
    servidor.enfileirar([](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {{"Transfer-Encoding", "chunked"}}, 0, true));
        // Half of the second chunk, then silence until the time-out gives up.
        s->write("1000\r\n" + QByteArray(0x1000, 'a') + "\r\n800\r\nbbbb");
    });
    download.setTempoLimite(200);
    dialogos->responderMensagem(Resposta::Cancelar);
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Download Incompleto"));
    EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
}

TEST_F(DownloadTeste, NotEnoughDiskSpace)
{
    // 1 PB announced: no disk here has that much free.
    servidor.enfileirar([](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 1000000000000000LL));
    });
    dialogos->responderMensagem(Resposta::Ok);
    QSignalSpy erros(&download, &Trazid::Download::Error);
    const QString fundo = pasta.filePath(QStringLiteral("nova/arquivo.bin"));

    EXPECT_FALSE(download.f_DownloadFile(fundo, servidor.url()));

    EXPECT_EQ(download.LastMSG(), QStringLiteral("Espaço em disco insuficiente."));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Disco Cheio"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Icone::Critico);
    EXPECT_EQ(erros.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("nova"))));
}

TEST_F(DownloadTeste, MakesOneMissingFolderLevelButNotTwo)
{
    const QByteArray corpo = dados(5000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    const QString umNivel = pasta.filePath(QStringLiteral("nova/arquivo.bin"));
    EXPECT_TRUE(download.f_DownloadFile(umNivel, servidor.url()));
    EXPECT_EQ(lerArquivo(umNivel), corpo);

    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    dialogos->responderMensagem(Resposta::Ok);
    const QString doisNiveis = pasta.filePath(QStringLiteral("a/b/arquivo.bin"));
    EXPECT_FALSE(download.f_DownloadFile(doisNiveis, servidor.url()));
    const QString texto = QStringLiteral(
        "Não foi possível criar o arquivo no disco.\r\rErro: 76: Caminho não encontrado");
    EXPECT_EQ(download.LastMSG(), texto);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto, texto);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
}

TEST_F(DownloadTeste, AnnouncedBodyThatNeverCameFailsOnTheZeroSpeed)
{
    const auto soCabecalho = [](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 100));
        s->disconnectFromHost();
    };
    // Closing at once may make the network layer send the GET again; answer it the same way.
    servidor.enfileirar(soCabecalho);
    servidor.enfileirar(soCabecalho);
    download.setInteractive(false);
    QSignalSpy erros(&download, &Trazid::Download::Error);
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_EQ(
        download.LastMSG(),
        QStringLiteral("Não foi possível criar o arquivo no disco.\r\rErro: 11: Divisão por zero"));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
}

TEST_F(DownloadTeste, AddressThatIsNoUrlFailsBeforeAnyFile)
{
    for (const bool interativo : {true, false}) {
        SCOPED_TRACE(interativo);
        download.setInteractive(interativo);
        if (interativo)
            dialogos->responderMensagem(Resposta::Ok);
        QSignalSpy erros(&download, &Trazid::Download::Error);
        EXPECT_FALSE(download.f_DownloadFile(alvo, QStringLiteral("sem-esquema")));
        EXPECT_EQ(download.LastMSG(), QStringLiteral("Erro: URL inválida"));
        // Either the box or the event, never both.
        EXPECT_EQ(erros.size(), interativo ? 0 : 1);
        EXPECT_TRUE(arquivosNaPasta().isEmpty());
    }
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Icone::Critico);
    EXPECT_TRUE(servidor.pedidos().isEmpty());
}

TEST_F(DownloadTeste, SecondTransferWhileOneRunsIsRefused)
{
    bool segunda = true;
    QString ultimaAntes;
    servidor.enfileirar([&](const Pedido&, QTcpSocket*) {
        EXPECT_TRUE(download.emTransferencia());
        segunda =
            download.f_DownloadFile(pasta.filePath(QStringLiteral("outro.bin")), servidor.url());
        janela().CancelButton->click();
    });
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_FALSE(segunda);
    EXPECT_EQ(servidor.pedidos().size(), 1);
    EXPECT_FALSE(download.emTransferencia());
}

TEST_F(DownloadTeste, CredentialsGoOnlyToTheServersChallenge)
{
    const QByteArray esperado = "Basic " + QByteArray("maria:s3gredo").toBase64();
    const auto exigir = [esperado](const Pedido& p, QTcpSocket* s) {
        if (p.cabecalho("authorization") == esperado) {
            ServidorTeste::responder(200, "OK", "protegido")(p, s);
            return;
        }
        s->write(ServidorTeste::cabecalho(401, "Unauthorized",
                                          {{"WWW-Authenticate", "Basic realm=\"area\""}}, 0));
    };
    servidor.enfileirar(exigir);
    servidor.enfileirar(exigir);
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url(), QStringLiteral("maria"),
                                        QStringLiteral("s3gredo")));
    EXPECT_EQ(lerArquivo(alvo), QByteArray("protegido"));
    ASSERT_EQ(servidor.pedidos().size(), 2);
    EXPECT_FALSE(servidor.pedidos()[0].cabecalhos.contains("authorization"));
    EXPECT_FALSE(servidor.pedidos()[0].alvo.contains("s3gredo"));

    // A refused password ends in the 401 text, not in a loop.
    Trazid::Download outro;
    outro.setInteractive(false);
    for (int i = 0; i < 2; ++i)
        servidor.enfileirar(exigir);
    EXPECT_FALSE(outro.f_DownloadFile(alvo, servidor.url(), QStringLiteral("maria"),
                                      QStringLiteral("errada")));
    EXPECT_EQ(outro.LastMSG(), QStringLiteral("Falha na Autorização!"));
}

TEST_F(DownloadTeste, FollowsARedirectKeepingTheRange)
{
    const QByteArray corpo = dados(3000);
    const QByteArray destino = servidor.url(QStringLiteral("/novo.bin")).toLatin1();
    servidor.enfileirar([destino](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(302, "Found",
                                          {{"Location", destino}, {"Connection", "close"}}, 0));
        s->disconnectFromHost();
    });
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    EXPECT_TRUE(download.f_DownloadFile(alvo, servidor.url()));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    ASSERT_EQ(servidor.pedidos().size(), 2);
    EXPECT_EQ(servidor.pedidos()[1].alvo, "/novo.bin");
    EXPECT_EQ(servidor.pedidos()[1].cabecalho("range"), "bytes=0-");
}

TEST_F(DownloadTeste, TimerStartedTransferReportsThroughEvents)
{
    const QByteArray corpo = dados(4000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    QSignalSpy completo(&download, &Trazid::Download::DownloadComplet);
    download.f_StartDownload(alvo, servidor.url());
    EXPECT_TRUE(download.emTransferencia());
    EXPECT_FALSE(download.f_DownloadFile(alvo, servidor.url())); // already on its way
    ASSERT_TRUE(completo.wait(10000));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(servidor.pedidos().size(), 1);
}

TEST_F(DownloadTeste, WindowShowsProgressMidTransfer)
{
    const QByteArray corpo = dados(3 * 1048576);
    servidor.enfileirar([corpo](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, corpo.size()) +
                 corpo.left(corpo.size() / 3));
    });
    bool visto = false;
    QObject::connect(janela().ProgressBar, &QProgressBar::valueChanged, &download, [&](int v) {
        if (visto || v <= 0)
            return;
        visto = true;
        QWidget* w = download.janela();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(janela().StatusLabel->text(), QStringLiteral("Salvando:"));
        EXPECT_EQ(janela().SourceLabel->text(), QStringLiteral("arquivo.bin de 127.0.0.1"));
        EXPECT_TRUE(janela().TimeLabel->text().endsWith(QStringLiteral("of 3,0 MB copiados)")) ||
                    janela().TimeLabel->text().endsWith(QStringLiteral("of 3.0 MB copiados)")))
            << janela().TimeLabel->text().toStdString();
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Trazid ")));
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("% de arquivo.bin Completados")));
        w->grab().save(QStringLiteral("/tmp/trazid_janela.png"));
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
    EXPECT_EQ(exe.fileName(), QStringLiteral("Trazid"));
    EXPECT_TRUE(exe.dir().exists(QStringLiteral("libTrazid.so")));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(d.Version()).hasMatch());
    EXPECT_TRUE(d.Interactive());
    EXPECT_EQ(d.LastMSG(), QString());
    EXPECT_FALSE(d.janela()->isVisible());
}

} // namespace
