#include "AmbienteInicio.h"

#include <Com/ErroCom.h>
#include <Com/Relogio.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/Conexoes.h>
#include <Conexil/Registros.h>
#include <Ortavo/core/AssinaturaInstalador.h>
#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/DescritorAtualizacao.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Update.h>
#include <Trazid/tests/ServidorTeste.h>
#include <Utilvar/UtilConfig.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstring>
#include <memory>

#include <unistd.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

// ---- descriptor and version ----

struct CasoDescritor
{
    const char* texto;
    bool oferecidoEntregue;
    bool oferecidoEmIDE;
    const char* versao;
    const char* endereco;
};

class Descritor : public ::testing::TestWithParam<CasoDescritor>
{
};

TEST_P(Descritor, CamposEFlag)
{
    const CasoDescritor& c = GetParam();
    const DescritorAtualizacao d = DescritorAtualizacao::ler(QString::fromUtf8(c.texto));
    EXPECT_EQ(d.oferecido(false), c.oferecidoEntregue);
    EXPECT_EQ(d.oferecido(true), c.oferecidoEmIDE);
    EXPECT_EQ(d.versao, QString::fromUtf8(c.versao));
    EXPECT_EQ(d.endereco, QString::fromUtf8(c.endereco));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Descritor,
    ::testing::Values(
        CasoDescritor{"1|2.5|http://h/s.exe|x|y", true, true, "2.5", "http://h/s.exe"},
        CasoDescritor{"1", true, true, "", ""}, CasoDescritor{" 1|9.0|u", false, false, "9.0", "u"},
        CasoDescritor{"2|9.0|u", false, true, "9.0", "u"},
        CasoDescritor{"3|9.0|u", false, false, "9.0", "u"}, CasoDescritor{"", false, false, "", ""},
        // Only line ends are trimmed: blanks inside the fields stay.
        CasoDescritor{"1|3.0|http://h/a b.exe \r\nsegunda|linha", true, true, "3.0",
                      "http://h/a b.exe "},
        CasoDescritor{"1|3.0|u\n", true, true, "3.0", "u"}));

TEST(VersaoNova, SoEstritamenteMaior)
{
    EXPECT_TRUE(fNovaVersao("2.0", "1.5"));
    EXPECT_FALSE(fNovaVersao("1.5", "1.5"));
    EXPECT_FALSE(fNovaVersao("1.4", "1.5"));
    EXPECT_FALSE(fNovaVersao("", "1.0")) << "an empty version reads as 0";
    EXPECT_FALSE(fNovaVersao("abc", "0.1"));
    EXPECT_TRUE(fNovaVersao("2.5.7", "2.5.0")) << "every part counts, not only the first two";
    EXPECT_TRUE(fNovaVersao("2.10", "2.9"));
    EXPECT_DOUBLE_EQ(valorVersao(""), 0.0);
}

// ---- signature ----

struct Chave
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> p{nullptr, &EVP_PKEY_free};

    static Chave nova(const char* tipo = "ED25519")
    {
        Chave c;
        c.p.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, tipo,
                                    std::strcmp(tipo, "RSA") == 0 ? size_t(2048) : size_t(0)));
        return c;
    }
    QByteArray publicaPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), p.get());
        char* dados = nullptr;
        const long n = BIO_get_mem_data(bio.get(), &dados);
        return QByteArray(dados, int(n));
    }
    QByteArray assinar(const QByteArray& dados) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, p.get());
        size_t n = 64;
        QByteArray sig(64, '\0');
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &n,
                       reinterpret_cast<const unsigned char*>(dados.constData()),
                       size_t(dados.size()));
        return sig.left(int(n));
    }
};

TEST(Assinatura, ValidaAlteradaEChaveErrada)
{
    const Chave chave = Chave::nova();
    const QByteArray dados("#!/bin/sh\necho instalado\n");
    const QByteArray sig = chave.assinar(dados);
    ASSERT_EQ(sig.size(), 64);
    EXPECT_TRUE(assinaturaValida(dados, sig, chave.publicaPem()));

    QByteArray alterado = dados;
    alterado[3] = char(alterado[3] ^ 1);
    EXPECT_FALSE(assinaturaValida(alterado, sig, chave.publicaPem()));
    QByteArray sigAlterada = sig;
    sigAlterada[10] = char(sigAlterada[10] ^ 0x80);
    EXPECT_FALSE(assinaturaValida(dados, sigAlterada, chave.publicaPem()));

    EXPECT_FALSE(assinaturaValida(dados, sig, Chave::nova().publicaPem())) << "another key";
    EXPECT_FALSE(assinaturaValida(dados, sig.left(63), chave.publicaPem()));
    EXPECT_FALSE(assinaturaValida(dados, QByteArray(), chave.publicaPem()));
    EXPECT_FALSE(assinaturaValida(dados, sig, "não é uma chave"));
    EXPECT_FALSE(assinaturaValida(dados, sig, Chave::nova("RSA").publicaPem()));
    // The built-in key is a real Ed25519 key, which this test's signature does not match.
    EXPECT_FALSE(assinaturaValida(dados, sig, kChavePublicaPadrao));
}

// ---- the update road ----

class Atualizacao : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        chave = Chave::nova();
        Utilvar::fGravaConfig(kTitulo, "chave_publica", Update::kSecaoAtualizacao,
                              QString::fromUtf8(chave.publicaPem()));
        versaoAnterior = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion("2.5.0");
        programa = gConfiguracao().EXEPath();
        Teste::escreverArquivo(programa, "programa");
        QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        datarPrograma(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 700)));
        criarUpdate();
    }
    void TearDown() override
    {
        liberarUpdate();
        QCoreApplication::setApplicationVersion(versaoAnterior);
        Ambiente::TearDown();
    }

    void datarPrograma(const QDateTime& quando)
    {
        QFile f(programa);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    QString instalador() const { return gConfiguracao().UpdateFile(); }
    void colocarInstalador(bool assinado = true)
    {
        Teste::escreverArquivo(instalador(), kInstalador);
        if (assinado)
            Teste::escreverArquivo(instalador() + ".sig", chave.assinar(kInstalador));
    }
    static QString config(const QString& chave)
    {
        return Utilvar::fLeConfig(kTitulo, chave, "1", "<nada>");
    }
    static void gravarConfig(const QString& chave, const QString& valor)
    {
        Utilvar::fGravaConfig(kTitulo, chave, "1", valor);
    }

    const QByteArray kInstalador = "#!/bin/sh\necho instalado\n";
    Chave chave;
    QString programa;
    QString versaoAnterior;
};

// What a start with an installer in place does, for each state and stamp.
TEST_F(Atualizacao, SemInstaladorNadaPendente)
{
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(Atualizacao, EstadoUmApagaInstaladorESecao)
{
    colocarInstalador();
    gravarConfig("1", "01/01/2030 00:00:00");
    gravarConfig("2", "1");
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_FALSE(QFile::exists(instalador()));
    EXPECT_FALSE(QFile::exists(instalador() + ".sig"));
    EXPECT_EQ(config("1"), "<nada>");
    EXPECT_EQ(config("2"), "<nada>");
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(Atualizacao, CarimboAnteriorCompletaAInstalacaoComACopiaVerificada)
{
    colocarInstalador(); // no settings: the stamp is the default 01/01/1900
    dialogos->responderMensagem(Resposta::Ok);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(dialogos->textosMensagens(),
              QStringList{"O ortavo irá completar o processo de atualização agora."});
    EXPECT_EQ(dialogos->chamadas()[0].titulo, "Aviso!");
    // The stamp holds whole seconds of the program file's time; the state is "0".
    EXPECT_EQ(config("1"), "04/05/2026 10:20:30");
    EXPECT_EQ(config("2"), "0");
    ASSERT_EQ(execucoes.size(), 1);
    const QStringList linha = execucoes[0];
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha.mid(1), (QStringList{"/SP-", "/NOCANCEL", "/SILENT"}));
    EXPECT_NE(linha[0], instalador()) << "the checked copy is started, not the download";
    EXPECT_EQ(Teste::lerArquivo(linha[0]), kInstalador);
    EXPECT_TRUE(QFileInfo(linha[0]).isExecutable());
    QFile::remove(linha[0]);
    EXPECT_EQ(saidas, QList<int>{0}) << "the program ends while the installer runs";
}

TEST_F(Atualizacao, CarimboIgualComFracaoDeSegundoPerguntaDeNovo)
{
    colocarInstalador();
    // The program file's time carries 700 ms the stored text cannot hold.
    gravarConfig("1", "04/05/2026 10:20:30");
    gravarConfig("2", "0");
    dialogos->responderMensagem(Resposta::Nao);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              "Foram encontrados erros durante a última atualização ou processo foi "
              "cancelado.\nDeseja atualizar agora?");
    EXPECT_EQ(dialogos->chamadas()[0].botoes, Utilvar::Botoes::SimNao);
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
    EXPECT_TRUE(QFile::exists(instalador())) << "No keeps the installer and the settings";
    EXPECT_EQ(config("1"), "04/05/2026 10:20:30");
}

TEST_F(Atualizacao, RepetirSimIniciaSemAnunciarNemGravar)
{
    colocarInstalador();
    gravarConfig("1", "05/05/2026 00:00:00");
    gravarConfig("2", "0");
    dialogos->responderMensagem(Resposta::Sim);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    ASSERT_EQ(execucoes.size(), 1);
    QFile::remove(execucoes[0][0]);
    EXPECT_EQ(config("1"), "05/05/2026 00:00:00");
    EXPECT_EQ(saidas, QList<int>{0});
}

TEST_F(Atualizacao, InstaladorAlteradoOuSemAssinaturaEApagadoENuncaIniciado)
{
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        colocarInstalador(caso == 1); // 0: no signature; 1: signed, then changed
        if (caso == 1)
            Teste::escreverArquivo(instalador(), kInstalador + "rm -rf ~\n");
        dialogos->responderMensagem(Resposta::Ok); // the announcement
        dialogos->responderMensagem(Resposta::Ok); // the refusal
        Utilvar::fApagaConfig(kTitulo, "1");
        EXPECT_NE(gUpdate()->fVerificaAtualizacao(), 0);
        EXPECT_TRUE(dialogos->textosMensagens().last().contains("não será executado"));
        EXPECT_TRUE(execucoes.isEmpty());
        EXPECT_TRUE(saidas.isEmpty()) << "the program does not end";
        EXPECT_FALSE(QFile::exists(instalador()));
        EXPECT_FALSE(QFile::exists(instalador() + ".sig"));
    }
}

// The checked copy that was started is gone at the next start; nothing else of the folder is.
TEST_F(Atualizacao, CopiaDoInstaladorApagadaNoInicioSeguinte)
{
    colocarInstalador();
    dialogos->responderMensagem(Resposta::Ok);
    ASSERT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(execucoes.size(), 1);
    const QString copia = execucoes[0][0];
    ASSERT_TRUE(QFile::exists(copia)) << "kept while its installer starts";
    const QString pasta = QFileInfo(copia).path();
    EXPECT_EQ(pasta, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    Teste::escreverArquivo(pasta + "/ortavo-outro", "de outro");

    // The next start, with an updater of its own (the shutdown released the first): the
    // installer finished and recorded it.
    criarUpdate();
    ASSERT_NE(gUpdate(), nullptr);
    gravarConfig("2", "1");
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_TRUE(QFile::exists(pasta + "/ortavo-outro"));
    EXPECT_EQ(saidas, QList<int>{0});
}

// A failed open gives the error of its cause, not always "file not found".
TEST_F(Atualizacao, InstaladorQueNaoAbreDaOErroDaCausa)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    colocarInstalador();
    ASSERT_TRUE(QFile(instalador()).setPermissions(QFileDevice::WriteOwner));
    dialogos->responderMensagem(Resposta::Ok);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), Com::Erros::PermissaoNegada);
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

// ddl.xml: every real connection, each in its own transaction; "Criar Nova" skipped.
TEST_F(Atualizacao, DdlEmCadaConexaoETransacaoPorConexao)
{
    const QString a = pastaPrograma() + "/a.ozw", b = pastaPrograma() + "/b.ozw";
    for (const QString& arquivo : {a, b}) {
        Teste::escreverArquivo(arquivo, QByteArray());
        Conexil::ConexaoBD cnn;
        cnn.fAbrir("Provider=SQLite;Data Source=" + arquivo);
        cnn.fExecuta("CREATE TABLE Musicas (ID INTEGER PRIMARY KEY, Nome TEXT)");
        if (arquivo == a)
            cnn.fExecuta("CREATE TABLE Extra (x INTEGER)");
        cnn.fFechar();
    }
    {
        Conexil::Conexoes l;
        l.Clear();
        l.fAdd("Primeira", "Provider=SQLite;Data Source=" + a);
        l.fAdd("Criar Nova", QString());
        l.fAdd("Segunda", "Provider=SQLite;Data Source=" + b);
        ASSERT_TRUE(l.fSalvar());
    }
    // The second command fails on b, which has no table Extra.
    Conexil::Registros ddl(QStringList{"Comando"}, {{"ALTER TABLE Musicas ADD COLUMN Autor TEXT"},
                                                    {"INSERT INTO Extra (x) VALUES (1)"}});
    ASSERT_TRUE(ddl.fSalvarArquivo(gConfiguracao().DDLPath()));
    colocarInstalador();
    dialogos->responderMensagem(Resposta::Ok);

    EXPECT_NE(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_TRUE(execucoes.isEmpty()) << "a failing command stops before the installer";
    EXPECT_TRUE(saidas.isEmpty());
    EXPECT_EQ(config("2"), "0") << "the next start asks whether to retry";

    auto colunas = [](const QString& arquivo) {
        Conexil::ConexaoBD cnn;
        cnn.fAbrir("Provider=SQLite;Data Source=" + arquivo);
        Conexil::Registros r = cnn.fExecuta("SELECT name FROM pragma_table_info('Musicas')");
        QStringList nomes;
        for (; !r.Eof(); r.MoveNext())
            nomes << r.Valor("name").toString();
        cnn.fFechar();
        return nomes;
    };
    EXPECT_TRUE(colunas(a).contains("Autor"));
    EXPECT_FALSE(colunas(b).contains("Autor")) << "b's commands were rolled back together";
}

// ---- the online check against a local server ----

class AtualizacaoOnline : public Atualizacao
{
protected:
    void SetUp() override
    {
        Atualizacao::SetUp();
        ASSERT_TRUE(servidor.iniciar());
        Utilvar::fGravaConfig(kTitulo, "servidor", Update::kSecaoAtualizacao,
                              servidor.url("/").chopped(1));
    }
    // The descriptor and, after it, its signature by the publisher's key.
    void publicar(const QByteArray& linha) { publicar(linha, chave.assinar(linha)); }
    void publicar(const QByteArray& linha, const QByteArray& assinatura)
    {
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", linha));
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", assinatura));
    }
    QString descritor() const { return pastaPrograma() + "/update.txt"; }
    QByteArray ofertaNova() const { return "1|999.0|" + servidor.url("/setup.sh").toUtf8(); }

    Teste::ServidorTeste servidor;
};

TEST_F(AtualizacaoOnline, VersaoNovaBaixadaVerificadaEReiniciada)
{
    const QByteArray linha = "1|999.0|" + servidor.url("/setup.sh").toUtf8() + "\r\n";
    publicar(linha);
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", kInstalador));
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", chave.assinar(kInstalador)));
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);

    gUpdate()->fUpdate();

    ASSERT_EQ(servidor.pedidos().size(), 4);
    EXPECT_EQ(servidor.pedidos()[0].alvo, "/Ortavo/update.txt");
    EXPECT_EQ(servidor.pedidos()[1].alvo, "/Ortavo/update.txt.sig");
    EXPECT_EQ(servidor.pedidos()[2].alvo, "/setup.sh");
    EXPECT_EQ(servidor.pedidos()[3].alvo, "/setup.sh.sig");
    ASSERT_GE(dialogos->chamadas().size(), 2);
    EXPECT_EQ(dialogos->chamadas()[0].titulo, "Atualização");
    EXPECT_EQ(Teste::lerArquivo(pastaPrograma() + "/update.txt"), linha)
        << "the descriptor is left beside the program";
    EXPECT_EQ(Teste::lerArquivo(instalador()), kInstalador);
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_EQ(execucoes[0].mid(1), QStringList{"-update"});
    EXPECT_EQ(saidas, QList<int>{0});
}

TEST_F(AtualizacaoOnline, AssinaturaQueNaoConfereApagaONovoInstalador)
{
    publicar("1|999.0|" + servidor.url("/setup.sh").toUtf8());
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", kInstalador + "x"));
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", chave.assinar(kInstalador)));
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    dialogos->responderMensagem(Resposta::Ok);

    gUpdate()->fUpdate();

    EXPECT_FALSE(QFile::exists(instalador()));
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty()) << "no restart; the start goes on";
    EXPECT_EQ(dialogos->chamadas().last().icone, Utilvar::Icone::Critico);
}

struct CasoSemOferta
{
    const char* nome;
    QByteArray linha;
    bool emIDE;
};

TEST_F(AtualizacaoOnline, NadaOferecidoNaoPerguntaNada)
{
    const QList<CasoSemOferta> casos{
        {"igual", "1|" + fVersao().toUtf8() + "|u", false},
        {"antiga", "1|2.4.9|u", false},
        {"igual sem a revisao", "1|2.5|u", false},
        {"so a flag", "1", false},
        {"flag com espaco", " 1|999.0|u", false},
        {"teste em programa entregue", "2|999.0|u", false},
        {"vazia", "", false},
    };
    for (const CasoSemOferta& c : casos) {
        SCOPED_TRACE(c.nome);
        gEmIDE = c.emIDE;
        publicar(c.linha);
        gUpdate()->fUpdate();
        EXPECT_TRUE(dialogos->chamadas().isEmpty());
        EXPECT_TRUE(saidas.isEmpty());
    }
    EXPECT_EQ(servidor.pedidos().size(), 2 * casos.size())
        << "only the descriptor and its signature are fetched";
}

TEST_F(AtualizacaoOnline, VersaoDeTesteSoEmDesenvolvimentoENaoAQuestaoRecusada)
{
    gEmIDE = true;
    publicar("2|999.0|" + servidor.url("/setup.sh").toUtf8());
    dialogos->responderMensagem(Resposta::Nao);
    gUpdate()->fUpdate();
    gEmIDE = false;
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              "Existe uma nova versão. Deseja fazer o download da nova versão?");
    EXPECT_EQ(servidor.pedidos().size(), 2);
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(AtualizacaoOnline, SemServidorConfiguradoNaoHaCheck)
{
    Utilvar::fApagaConfig(kTitulo, Update::kSecaoAtualizacao, "servidor");
    EXPECT_TRUE(Update::enderecoDescritor().isEmpty());
    gUpdate()->fUpdate();
    EXPECT_TRUE(servidor.pedidos().isEmpty());
    Utilvar::fGravaConfig(kTitulo, "servidor", Update::kSecaoAtualizacao, "atualiza.example/");
    EXPECT_EQ(Update::enderecoDescritor(), "https://atualiza.example/Ortavo/update.txt");
}

TEST_F(AtualizacaoOnline, DescritorAntigoNuncaELido)
{
    Teste::escreverArquivo(pastaPrograma() + "/update.txt", "1|999.0|http://velho/x");
    servidor.enfileirar(Teste::ServidorTeste::responder(404, "Not Found", "nada"));
    gUpdate()->fUpdate();
    EXPECT_FALSE(QFile::exists(pastaPrograma() + "/update.txt"));
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}

// Only a descriptor the publisher signed, as served, is read: anything else offers nothing and
// says so once.
TEST_F(AtualizacaoOnline, DescritorSemAssinaturaDoFornecedorNaoOfereceNadaEAvisaUmaVez)
{
    const QByteArray linha = ofertaNova();
    const struct
    {
        const char* nome;
        std::function<void()> servirAssinatura;
    } casos[] = {
        {"none published",
         [&] { servidor.enfileirar(Teste::ServidorTeste::responder(404, "Not Found", "x")); }},
        {"another key",
         [&] {
             servidor.enfileirar(
                 Teste::ServidorTeste::responder(200, "OK", Chave::nova().assinar(linha)));
         }},
        {"an older descriptor's",
         [&] {
             servidor.enfileirar(Teste::ServidorTeste::responder(
                 200, "OK", chave.assinar("1|2.0|" + servidor.url("/old.sh").toUtf8())));
         }},
        {"far too long",
         [&] {
             servidor.enfileirar(Teste::ServidorTeste::responder(
                 200, "OK", chave.assinar(linha) + QByteArray(300 * 1024, 'x')));
         }},
    };
    qsizetype pedidos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", linha));
        c.servirAssinatura();
        const qsizetype antes = dialogos->chamadas().size();
        dialogos->responderMensagem(Resposta::Ok);

        gUpdate()->fUpdate();

        ASSERT_EQ(dialogos->chamadas().size(), antes + 1);
        const auto& aviso = dialogos->chamadas().last();
        EXPECT_EQ(aviso.texto, "Não foi possível confirmar que as informações de atualização "
                               "vieram do fornecedor do Ortavo. Nenhuma atualização será feita "
                               "agora.");
        EXPECT_EQ(aviso.titulo, "Atualização");
        EXPECT_EQ(aviso.botoes, Utilvar::Botoes::Ok);
        EXPECT_EQ(aviso.icone, Utilvar::Icone::Exclamacao);
        pedidos += 2;
        ASSERT_EQ(servidor.pedidos().size(), pedidos) << "no installer is fetched";
        EXPECT_EQ(servidor.pedidos().last().alvo, "/Ortavo/update.txt.sig");
        EXPECT_TRUE(execucoes.isEmpty());
        EXPECT_TRUE(saidas.isEmpty());
    }
}

// A descriptor longer than one can be is neither kept nor read, whether or not its size was
// announced; its signature is not even asked for.
TEST_F(AtualizacaoOnline, DescritorLongoDemaisNaoESalvoNemLido)
{
    QByteArray longo = ofertaNova() + "\r\n";
    longo += QByteArray(int(Update::kMaximoDescritor) + 1 - longo.size(), '#');
    const struct
    {
        const char* nome;
        Teste::ServidorTeste::Tratador tratador;
    } casos[] = {
        {"announced", Teste::ServidorTeste::responder(200, "OK", longo)},
        {"not announced",
         [longo](const Teste::Pedido&, QTcpSocket* s) {
             s->write(Teste::ServidorTeste::cabecalho(200, "OK", {}, 0, true) + longo);
             s->disconnectFromHost();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = servidor.pedidos().size();
        servidor.enfileirar(c.tratador);
        gUpdate()->fUpdate();
        EXPECT_TRUE(dialogos->chamadas().isEmpty());
        EXPECT_FALSE(QFile::exists(descritor()));
        EXPECT_EQ(servidor.pedidos().size(), antes + 1);
    }
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(AtualizacaoOnline, DescritorDoTamanhoMaximoAindaELido)
{
    QByteArray linha = ofertaNova() + "\r\n";
    linha += QByteArray(int(Update::kMaximoDescritor) - linha.size(), '#');
    publicar(linha);
    dialogos->responderMensagem(Resposta::Nao);
    gUpdate()->fUpdate();
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              "Existe uma nova versão. Deseja fazer o download da nova versão?");
    EXPECT_EQ(Teste::lerArquivo(descritor()), linha);
}

// The check has a deadline as a whole: a server sending a byte now and then, or holding the
// signature's answer, lets the start go on without the check and without a word.
class AtualizacaoComRelogio : public AtualizacaoOnline
{
protected:
    void SetUp() override
    {
        AtualizacaoOnline::SetUp();
        Com::instalarRelogio(&relogio);
        gUpdate()->setPrazoVerificacao(15000);
    }
    void TearDown() override
    {
        Com::instalarRelogio(nullptr);
        AtualizacaoOnline::TearDown();
    }

    // The body one byte at a time, the clock moving 25 s before each.
    Teste::ServidorTeste::Tratador gotejar(const QByteArray& corpo)
    {
        return [this, corpo](const Teste::Pedido&, QTcpSocket* s) {
            s->write(Teste::ServidorTeste::cabecalho(200, "OK", {}, corpo.size()));
            auto* gota = new QTimer(s);
            QObject::connect(gota, &QTimer::timeout, s, [this, corpo, s, gota] {
                if (enviados == corpo.size() || s->state() != QAbstractSocket::ConnectedState) {
                    gota->stop();
                    return;
                }
                relogio.avancar(25000);
                s->write(corpo.mid(enviados++, 1));
            });
            gota->start(0);
        };
    }

    Com::RelogioFalso relogio;
    qsizetype enviados = 0;
};

TEST_F(AtualizacaoComRelogio, DescritorGotejadoPassaDoPrazo)
{
    const QByteArray linha = ofertaNova();
    servidor.enfileirar(gotejar(linha));
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", chave.assinar(linha)));
    gUpdate()->fUpdate();
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_FALSE(QFile::exists(descritor())) << "the transfer was given up";
    EXPECT_EQ(servidor.pedidos().size(), 1);
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(AtualizacaoComRelogio, AssinaturaRetidaPassaDoPrazo)
{
    const QByteArray linha = ofertaNova();
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", linha));
    servidor.enfileirar([this](const Teste::Pedido&, QTcpSocket*) { relogio.avancar(15000); });
    gUpdate()->fUpdate();
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_EQ(servidor.pedidos().size(), 2);
    EXPECT_TRUE(saidas.isEmpty());
}

} // namespace
