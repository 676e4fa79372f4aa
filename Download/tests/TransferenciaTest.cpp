// The transfer engine against a scripted server: statuses, resume, retry, cancel, odd replies.
#include "ServidorTeste.h"

#include <Utilvar/DialogosRoteiro.h>
#include <Com/Relogio.h>
#include <Trazid/Transferencia.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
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

const QString CR = QStringLiteral("\r");

// Builds the retry question the engine shows after a broken transfer. Only the remaining-time text
// varies, and its lines are separated by \r.
QString textoRepetir(const char* tempo)
{
    return QStringLiteral("A conexão ao servidor foi reconfigurada.\r\rClique em  \"Repetir\" para "
                          "resumir o download.\r(Tempo restante aproximado: ") +
           QString::fromLatin1(tempo) +
           QStringLiteral(")\r\rClique em \"Cancelar\" para cancelar o download.");
}

using Trazid::Transferencia;

// One whole transfer, waited for as a blocking download would.
bool baixar(Transferencia& t, const QString& alvo, const QString& url,
            const QString& usuario = QString(), const QString& senha = QString())
{
    t.setPedido(alvo, url, usuario, senha);
    // The spy is made before iniciar so it catches a terminada emitted at any point after the
    // start. A refused start returns false without waiting. A finished transfer must leave the
    // engine inactive within 20 seconds.
    QSignalSpy fim(&t, &Transferencia::terminada);
    if (!t.iniciar())
        return false;
    EXPECT_TRUE(fim.wait(20000));
    EXPECT_FALSE(t.ativa());
    return t.resultado();
}

class TransferenciaTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // dialogos points at the instance installed here. Tests queue answers on it and read its
        // recorded calls.
        dialogos = &DialogosRoteiro::instalarNovo();
        // A clock that stands still: every speed is "bytes in one second".
        Com::instalarRelogio(&relogio);
        // The fixture's server must be listening before any test queues replies on it.
        ASSERT_TRUE(servidor.iniciar());
        // alvo names a file that does not exist yet inside the temporary folder. Several tests
        // write an older version there first.
        alvo = pasta.filePath(QStringLiteral("arquivo.bin"));
    }
    void TearDown() override
    {
        // The fake clock is a fixture member, so it is uninstalled before the fixture that owns it
        // goes away.
        Com::instalarRelogio(nullptr);
        Utilvar::Dialogos::instalar(nullptr);
    }

    bool baixar(const QString& destino, const QString& url, const QString& usuario = QString(),
                const QString& senha = QString())
    {
        return ::baixar(motor, destino, url, usuario, senha);
    }
    QString ultimaSituacao() const
    {
        // Returns the text of the first argument of the most recent situacao signal, or an empty
        // string if none was emitted.
        return situacoes.isEmpty() ? QString() : situacoes.last()[0].toString();
    }
    QStringList arquivosNaPasta() const
    {
        // Hidden files are listed too, so a leftover file under a hidden name would also make the
        // one-name comparisons fail.
        return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QList<QByteArray> faixasPedidas() const
    {
        // Returns the range header of each request the server got, in arrival order.
        QList<QByteArray> r;
        for (const auto& p : servidor.pedidos())
            r << p.cabecalho("range");
        return r;
    }

    QTemporaryDir pasta;
    ServidorTeste servidor;
    Com::RelogioFalso relogio;
    DialogosRoteiro* dialogos = nullptr;
    Transferencia motor;
    // The spy and corte take motor (and corte also takes servidor) at construction. This works
    // because members are built in declaration order and both are declared after those members.
    QSignalSpy situacoes{&motor, &Transferencia::situacao};
    Teste::CortarAoProgresso corte{motor, servidor};
    QString alvo;
};

TEST_F(TransferenciaTeste, WholeFileArrivesAndIsReported)
{
    // A 50000-byte body arrives in one 200 reply. The test expects exactly one DownloadComplet
    // with the target path and URL, no Error, and an empty LastMSG.
    const QByteArray corpo = dados(50000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    QSignalSpy completo(&motor, &Transferencia::DownloadComplet);
    QSignalSpy erros(&motor, &Transferencia::Error);

    EXPECT_TRUE(baixar(alvo, servidor.url()));

    EXPECT_EQ(lerArquivo(alvo), corpo);
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    ASSERT_EQ(completo.size(), 1);
    EXPECT_EQ(completo[0][0].toString(), alvo);
    EXPECT_EQ(completo[0][1].toString(), servidor.url());
    EXPECT_EQ(erros.size(), 0);
    EXPECT_EQ(motor.LastMSG(), QString());
    ASSERT_EQ(servidor.pedidos().size(), 1);
    const Pedido& p = servidor.pedidos()[0];
    EXPECT_EQ(p.metodo, "GET");
    // Even a fresh download asks for a range from zero. It also asks for identity encoding, so the
    // saved bytes are the ones sent.
    EXPECT_EQ(p.cabecalho("range"), "bytes=0-");
    EXPECT_EQ(p.cabecalho("accept-encoding"), "identity");
    // No credentials were given, so no authorization header goes out.
    EXPECT_FALSE(p.cabecalhos.contains("authorization"));
    EXPECT_EQ(ultimaSituacao(), QStringLiteral("Download completado!"));
    EXPECT_FALSE(motor.ativa());
}

TEST_F(TransferenciaTeste, ReplacesAnOlderLongerFileOnlyWhenComplete)
{
    // The old file is 90006 bytes, far longer than the 1000-byte body. Any old bytes left past
    // 1000 would show up in the comparison.
    escreverArquivo(alvo, dados(90000).append("antigo"));
    const QByteArray corpo = dados(1000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    EXPECT_TRUE(baixar(alvo, servidor.url()));
    EXPECT_EQ(lerArquivo(alvo), corpo);
}

TEST_F(TransferenciaTeste, BrokenTransferResumesFourKilobytesBack)
{
    const struct
    {
        int quebra;
        const char* faixa;
        const char* tempo; // (20000 - quebra) / (quebra bytes per second)
    } casos[] = {{10000, "bytes=5904-", "1 sec"}, {3000, "bytes=0-", "6 sec"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quebra);
        // Each case gets its own server so its recorded requests start empty. The engine and the
        // dialogs are shared across cases.
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        Teste::CortarAoProgresso corte(motor, srv);
        const QByteArray corpo = dados(20000);
        srv.enfileirar(srv.cortar(corpo, c.quebra));
        // Only the first request is cut. Later requests fall to the default answer, which is built
        // from the same body.
        srv.setPadrao(srv.intervalo(corpo));
        // From 3000 on the resume asks "bytes=0-" again, like the cut request itself.
        dialogos->responderMensagem(Resposta::Repetir, [&](const auto&) { srv.novaTentativa(); });

        EXPECT_TRUE(baixar(alvo, srv.url()));

        EXPECT_EQ(lerArquivo(alvo), corpo);
        // At least two requests are expected: the cut one and the resume.
        ASSERT_GE(srv.pedidos().size(), 2);
        EXPECT_EQ(srv.pedidos()[0].cabecalho("range"), "bytes=0-");
        EXPECT_EQ(srv.pedidos().last().cabecalho("range"), c.faixa);
        ASSERT_FALSE(dialogos->chamadas().isEmpty());
        const auto& pergunta = dialogos->chamadas().last();
        EXPECT_EQ(pergunta.texto, textoRepetir(c.tempo));
        EXPECT_EQ(pergunta.titulo, QStringLiteral("Download Incompleto"));
        EXPECT_EQ(pergunta.botoes, Botoes::RepetirCancelar);
        EXPECT_EQ(pergunta.icone, Icone::Exclamacao);
        // LastMSG keeps the retry question even though the retry then succeeded.
        EXPECT_EQ(motor.LastMSG(), textoRepetir(c.tempo));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

TEST_F(TransferenciaTeste, RetryRefusedDeletesOnlyThePartialFile)
{
    // A complete older file already sits at the target. Refusing the retry must remove only what
    // the broken transfer wrote, so the old file survives byte for byte.
    escreverArquivo(alvo, "versao anterior completa");
    servidor.enfileirar(servidor.cortar(dados(20000), 10000));
    dialogos->responderMensagem(Resposta::Cancelar);
    QSignalSpy completo(&motor, &Transferencia::DownloadComplet);

    EXPECT_FALSE(baixar(alvo, servidor.url()));

    EXPECT_EQ(lerArquivo(alvo), QByteArray("versao anterior completa"));
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    EXPECT_EQ(completo.size(), 0);
}

TEST_F(TransferenciaTeste, WithoutInteractionTheHostDecidesTheRetry)
{
    // With interaction off, no box is shown. The engine emits RetryDownload and the host's answer
    // decides.
    motor.setInteractive(false);
    const QByteArray corpo = dados(20000);
    servidor.enfileirar(servidor.cortar(corpo, 10000));
    servidor.enfileirar(servidor.intervalo(corpo, 5000)); // from 5904, breaks at 10904
    // The third request runs to the end.
    servidor.enfileirar(servidor.intervalo(corpo));
    QList<bool> chegou;
    QObject::connect(&motor, &Transferencia::RetryDownload, &motor, [&](bool* repetir) {
        chegou << *repetir;
        *repetir = true;
    });

    EXPECT_TRUE(baixar(alvo, servidor.url()));

    // Two breaks produce two questions, each arriving as false before the handler sets it to true.
    EXPECT_EQ(chegou, (QList<bool>{false, false}));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    // Worked: the cut at 10000 resumes at 5904. That answer breaks after 5000 bytes, at 10904, and
    // 10904 - 4096 = 6808 is the next start.
    EXPECT_EQ(faixasPedidas(), (QList<QByteArray>{"bytes=0-", "bytes=5904-", "bytes=6808-"}));
}

TEST_F(TransferenciaTeste, FullAnswerToAResumeIsNeverAppended)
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
        // The older file is rewritten each round, so a declined case can be checked against it.
        escreverArquivo(alvo, "anterior");
        motor.setInteractive(c.interativo);
        Teste::CortarAoProgresso corte(motor, srv);
        srv.enfileirar(srv.cortar(corpo, 10000));
        srv.enfileirar(ServidorTeste::responder(200, "OK", corpo)); // ignores the range
        if (c.interativo) {
            dialogos->responderMensagem(Resposta::Repetir);
            // The first queued answer accepts the retry; the second answers the question about
            // resume not being supported.
            dialogos->responderMensagem(c.continuar ? Resposta::Sim : Resposta::Nao);
        } else {
            QObject::connect(&motor, &Transferencia::RetryDownload, &motor,
                             [](bool* r) { *r = true; });
            QObject::connect(&motor, &Transferencia::ResumeNotSuported, &motor,
                             [&](bool* continuar) {
                                 // The engine offers true as the default answer, and the case then
                                 // overrides it.
                                 EXPECT_TRUE(*continuar);
                                 *continuar = c.continuar;
                             });
        }

        // Accepting saves the full second answer in place of the partial file. Declining fails and
        // leaves the older file.
        EXPECT_EQ(baixar(alvo, srv.url()), c.continuar);

        EXPECT_EQ(lerArquivo(alvo), c.continuar ? corpo : QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
        // The not-supported text stays in LastMSG in every case, even when the download then
        // succeeds.
        EXPECT_EQ(motor.LastMSG(), QStringLiteral("O servidor não aceita resume."));
        if (c.interativo) {
            const auto& pergunta = dialogos->chamadas().last();
            EXPECT_EQ(pergunta.texto,
                      QStringLiteral("O servidor não aceita resume.\r\rcontinuar?"));
            EXPECT_EQ(pergunta.titulo, QStringLiteral("Resume"));
            EXPECT_EQ(pergunta.botoes, Botoes::SimNao);
            EXPECT_EQ(pergunta.icone, Icone::Pergunta);
        }
        // Drops the handlers connected with motor as context, so the next case does not inherit
        // them.
        motor.disconnect(&motor);
    }
}

struct CasoStatus
{
    // Also used as the generated test's name.
    const char* nome;
    int status; // 0: nothing listens
    const char* razao;
    // Expected title of the box in interactive mode.
    const char* titulo;
    Icone icone;
};

class StatusTeste : public TransferenciaTeste, public testing::WithParamInterface<CasoStatus>
{
};

// Returns the text the engine must report for each case. The default builds a status line; for
// example, 500 gives "HTTP/1.1 500 Internal Server Error" between \r separators, and 416 takes
// this path too.
QString textoEsperado(const CasoStatus& c, const QString& url)
{
    switch (c.status) {
    // Nothing listens, so the connection itself fails.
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
    // Runs the same case with a box and without one. In both modes, exactly one Error signal
    // carries the same text.
    for (const bool interativo : {true, false}) {
        SCOPED_TRACE(interativo);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        // Status 0 aims at a port with no listener, so no reply is queued.
        const QString url =
            c.status == 0 ? QStringLiteral("http://127.0.0.1:%1/x.bin").arg(Teste::portaFechada())
                          : srv.url();
        if (c.status != 0)
            srv.enfileirar(ServidorTeste::responder(c.status, c.razao,
                                                    c.status == 204 ? QByteArray() : "pagina"));
        escreverArquivo(alvo, "anterior");
        motor.setInteractive(interativo);
        // Dialog calls pile up over both rounds, so the count is taken before this round.
        const int antes = int(dialogos->chamadas().size());
        if (interativo)
            dialogos->responderMensagem(Resposta::Ok);
        QSignalSpy erros(&motor, &Transferencia::Error);

        EXPECT_FALSE(baixar(alvo, url));

        const QString texto = textoEsperado(c, url);
        EXPECT_EQ(motor.LastMSG(), texto);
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
            // Without interaction, no box is shown at all.
            EXPECT_EQ(dialogos->chamadas().size(), antes);
        }
        // The failed download leaves the older file untouched, with no other file next to it.
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

// Each row's nome becomes its test name.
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

TEST_F(TransferenciaTeste, NewTransferStartsWithAnEmptyLastMessage)
{
    // A 404 fills LastMSG, and the next successful start must clear it.
    motor.setInteractive(false);
    servidor.enfileirar(ServidorTeste::responder(404, "Not Found", "x"));
    EXPECT_FALSE(baixar(alvo, servidor.url()));
    EXPECT_FALSE(motor.LastMSG().isEmpty());
    servidor.enfileirar(ServidorTeste::responder(200, "OK", "conteudo"));
    EXPECT_TRUE(baixar(alvo, servidor.url()));
    EXPECT_EQ(motor.LastMSG(), QString());
}

TEST_F(TransferenciaTeste, CancelWhileWaitingOrBetweenChunks)
{
    // When false, the server never answers and the handler cancels while the engine waits. When
    // true, 30000 of an announced 100000 bytes arrive and the first progress above zero cancels.
    for (const bool entreBlocos : {false, true}) {
        SCOPED_TRACE(entreBlocos);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        escreverArquivo(alvo, "anterior");
        QMetaObject::Connection ligacao;
        if (entreBlocos) {
            const QByteArray corpo = dados(100000);
            srv.enfileirar([corpo](const Pedido&, QTcpSocket* s) {
                s->write(ServidorTeste::cabecalho(200, "OK", {}, corpo.size()) + corpo.left(30000));
            });
            ligacao = QObject::connect(&motor, &Transferencia::progresso, &motor, [this](qint64 p) {
                if (p > 0)
                    motor.cancelar();
            });
        } else {
            srv.enfileirar([this](const Pedido&, QTcpSocket*) { motor.cancelar(); });
        }
        QSignalSpy erros(&motor, &Transferencia::Error);

        EXPECT_FALSE(baixar(alvo, srv.url()));

        // In the waiting case ligacao is default-constructed, so disconnect does nothing.
        QObject::disconnect(ligacao);
        // Cancelling is not an error: no Error signal is emitted, the last status is the
        // cancelling text, and the older file stays.
        EXPECT_EQ(erros.size(), 0);
        EXPECT_EQ(ultimaSituacao(), QStringLiteral("Cancelando..."));
        EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
    // Cancelling never opens a box in either round.
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

// A stored-block gzip stream, valid for any decoder.
QByteArray gzip(const QByteArray& dados)
{
    // Computes the checksum for the trailer bit by bit over each byte, using a mask taken from the
    // low bit, so no table is needed.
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
    // The length is cut to 16 bits, so only bodies under 65536 bytes fit in this single block. The
    // test uses 2000.
    const quint16 n = quint16(dados.size());
    QByteArray r = QByteArray::fromHex("1f8b08000000000000ff");
    r += char(1);
    r += char(n & 0xff);
    r += char(n >> 8);
    // The length and its ones' complement each go low byte first, before the raw bytes.
    r += char(~n & 0xff);
    r += char((~n >> 8) & 0xff);
    r += dados;
    // The trailer holds the checksum and then the original size, both as four little-endian bytes.
    return r + le32(crc) + le32(quint32(dados.size()));
}

TEST_F(TransferenciaTeste, OddButWholeRepliesAreSavedAsSent)
{
    const QByteArray texto = dados(30000);
    const QByteArray comprimido = gzip(dados(2000));
    const auto chunked = [texto](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {{"Transfer-Encoding", "chunked"}}, 0, true));
        // Worked: 30000 bytes in 7000-byte pieces give four full chunks and one of 2000, each
        // preceded by its size in hex.
        for (qsizetype i = 0; i < texto.size(); i += 7000) {
            const QByteArray parte = texto.mid(i, 7000);
            s->write(QByteArray::number(parte.size(), 16) + "\r\n" + parte + "\r\n");
        }
        s->write("0\r\n\r\n");
    };
    const auto semTamanho = [texto](const Pedido&, QTcpSocket* s) {
        // With no length and no chunking, the body ends only when the socket closes.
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
        // Removes the previous case's result, so each comparison sees only this case's bytes.
        QFile::remove(alvo);
        ServidorTeste srv;
        ASSERT_TRUE(srv.iniciar());
        srv.enfileirar(c.tratador);
        // The network layer may send a GET again when the server closes right after a body
        // that ends at the close; the same answer serves it.
        srv.enfileirar(c.tratador);
        QSignalSpy completo(&motor, &Transferencia::DownloadComplet);
        EXPECT_TRUE(baixar(alvo, srv.url()));
        EXPECT_EQ(lerArquivo(alvo), c.esperado);
        // Each odd form still counts as exactly one complete download.
        EXPECT_EQ(completo.size(), 1);
        EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
    }
}

TEST_F(TransferenciaTeste, ChunkedReplyThatBreaksIsNotComplete)
{
    escreverArquivo(alvo, "anterior");
    servidor.enfileirar([](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {{"Transfer-Encoding", "chunked"}}, 0, true));
        // Half of the second chunk, then silence until the time-out gives up.
        s->write("1000\r\n" + QByteArray(0x1000, 'a') + "\r\n800\r\nbbbb");
    });
    // A short time-out turns the silence after the half chunk into a broken transfer.
    motor.setTempoLimite(200);
    // Refuses the retry. The single box must be the incomplete-download question, and the older
    // file must stay.
    dialogos->responderMensagem(Resposta::Cancelar);
    EXPECT_FALSE(baixar(alvo, servidor.url()));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Download Incompleto"));
    EXPECT_EQ(lerArquivo(alvo), QByteArray("anterior"));
    EXPECT_EQ(arquivosNaPasta(), QStringList{QStringLiteral("arquivo.bin")});
}

TEST_F(TransferenciaTeste, NotEnoughDiskSpace)
{
    // 1 PB announced: no disk here has that much free.
    servidor.enfileirar([](const Pedido&, QTcpSocket* s) {
        // Only a header announcing the size is sent, so the refusal rests on the announced length
        // alone.
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 1000000000000000LL));
    });
    dialogos->responderMensagem(Resposta::Ok);
    QSignalSpy erros(&motor, &Transferencia::Error);
    // The target sits in a folder that does not exist yet.
    const QString fundo = pasta.filePath(QStringLiteral("nova/arquivo.bin"));

    EXPECT_FALSE(baixar(fundo, servidor.url()));

    EXPECT_EQ(motor.LastMSG(), QStringLiteral("Espaço em disco insuficiente."));
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Disco Cheio"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Icone::Critico);
    EXPECT_EQ(erros.size(), 1);
    // No folder is left for the target after the failure.
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("nova"))));
}

TEST_F(TransferenciaTeste, MakesOneMissingFolderLevelButNotTwo)
{
    const QByteArray corpo = dados(5000);
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    const QString umNivel = pasta.filePath(QStringLiteral("nova/arquivo.bin"));
    // One missing level is created, and the file lands in it.
    EXPECT_TRUE(baixar(umNivel, servidor.url()));
    EXPECT_EQ(lerArquivo(umNivel), corpo);

    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    dialogos->responderMensagem(Resposta::Ok);
    const QString doisNiveis = pasta.filePath(QStringLiteral("a/b/arquivo.bin"));
    // Two missing levels are refused, and the path-not-found text appears both in LastMSG and in
    // the Erro! box.
    EXPECT_FALSE(baixar(doisNiveis, servidor.url()));
    const QString texto = QStringLiteral(
        "Não foi possível criar o arquivo no disco.\r\rErro: 76: Caminho não encontrado");
    EXPECT_EQ(motor.LastMSG(), texto);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto, texto);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
}

TEST_F(TransferenciaTeste, AnnouncedBodyThatNeverCameFailsOnTheZeroSpeed)
{
    const auto soCabecalho = [](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(200, "OK", {}, 100));
        s->disconnectFromHost();
    };
    // Closing at once may make the network layer send the GET again; answer it the same way.
    servidor.enfileirar(soCabecalho);
    servidor.enfileirar(soCabecalho);
    motor.setInteractive(false);
    QSignalSpy erros(&motor, &Transferencia::Error);
    // The announced 100-byte body never comes. With the clock standing still, the test expects the
    // division-by-zero text, one Error, and no file.
    EXPECT_FALSE(baixar(alvo, servidor.url()));
    EXPECT_EQ(
        motor.LastMSG(),
        QStringLiteral("Não foi possível criar o arquivo no disco.\r\rErro: 11: Divisão por zero"));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_TRUE(arquivosNaPasta().isEmpty());
}

TEST_F(TransferenciaTeste, AddressThatIsNoUrlFailsBeforeAnyFile)
{
    for (const bool interativo : {true, false}) {
        SCOPED_TRACE(interativo);
        motor.setInteractive(interativo);
        if (interativo)
            dialogos->responderMensagem(Resposta::Ok);
        QSignalSpy erros(&motor, &Transferencia::Error);
        // The address has no scheme, so the engine fails before any request is sent or file is
        // made.
        EXPECT_FALSE(baixar(alvo, QStringLiteral("sem-esquema")));
        EXPECT_EQ(motor.LastMSG(), QStringLiteral("Erro: URL inválida"));
        // Either the box or the event, never both.
        EXPECT_EQ(erros.size(), interativo ? 0 : 1);
        EXPECT_TRUE(arquivosNaPasta().isEmpty());
    }
    // Only the interactive round showed a box.
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, QStringLiteral("Erro!"));
    EXPECT_EQ(dialogos->chamadas()[0].icone, Icone::Critico);
    // The fixture's server got no request in either round.
    EXPECT_TRUE(servidor.pedidos().isEmpty());
}

TEST_F(TransferenciaTeste, SecondStartWhileOneRunsIsRefused)
{
    bool segunda = true;
    // Runs while the first request is pending. The engine reports itself active, a second iniciar
    // is refused, and cancelling ends the first transfer.
    servidor.enfileirar([&](const Pedido&, QTcpSocket*) {
        EXPECT_TRUE(motor.ativa());
        segunda = motor.iniciar();
        motor.cancelar();
    });
    EXPECT_FALSE(baixar(alvo, servidor.url()));
    EXPECT_FALSE(segunda);
    // The refused start sent no request of its own.
    EXPECT_EQ(servidor.pedidos().size(), 1);
    EXPECT_FALSE(motor.ativa());
}

TEST_F(TransferenciaTeste, CredentialsGoOnlyToTheServersChallenge)
{
    // The Basic credential value the server accepts: the base64 of user:password.
    const QByteArray esperado = "Basic " + QByteArray("maria:s3gredo").toBase64();
    // Grants the body only to a request carrying that header. Any other request gets a 401
    // challenge with an empty body.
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
    EXPECT_TRUE(baixar(alvo, servidor.url(), QStringLiteral("maria"), QStringLiteral("s3gredo")));
    EXPECT_EQ(lerArquivo(alvo), QByteArray("protegido"));
    ASSERT_EQ(servidor.pedidos().size(), 2);
    // The first request carries no credentials, neither as a header nor in the request target;
    // they go out only after the challenge.
    EXPECT_FALSE(servidor.pedidos()[0].cabecalhos.contains("authorization"));
    EXPECT_FALSE(servidor.pedidos()[0].alvo.contains("s3gredo"));

    // A refused password ends in the 401 text, not in a loop.
    Transferencia outro;
    outro.setInteractive(false);
    // Queues two challenges, enough for the first try and one answered challenge.
    for (int i = 0; i < 2; ++i)
        servidor.enfileirar(exigir);
    EXPECT_FALSE(
        ::baixar(outro, alvo, servidor.url(), QStringLiteral("maria"), QStringLiteral("errada")));
    EXPECT_EQ(outro.LastMSG(), QStringLiteral("Falha na Autorização!"));
}

TEST_F(TransferenciaTeste, FollowsARedirectKeepingTheRange)
{
    const QByteArray corpo = dados(3000);
    const QByteArray destino = servidor.url(QStringLiteral("/novo.bin")).toLatin1();
    // A 302 that closes the connection and points at another path on the same server.
    servidor.enfileirar([destino](const Pedido&, QTcpSocket* s) {
        s->write(ServidorTeste::cabecalho(302, "Found",
                                          {{"Location", destino}, {"Connection", "close"}}, 0));
        s->disconnectFromHost();
    });
    servidor.enfileirar(ServidorTeste::responder(200, "OK", corpo));
    EXPECT_TRUE(baixar(alvo, servidor.url()));
    EXPECT_EQ(lerArquivo(alvo), corpo);
    ASSERT_EQ(servidor.pedidos().size(), 2);
    EXPECT_EQ(servidor.pedidos()[1].alvo, "/novo.bin");
    // The redirected request still asks for the range from zero.
    EXPECT_EQ(servidor.pedidos()[1].cabecalho("range"), "bytes=0-");
}

} // namespace
