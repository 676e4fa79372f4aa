/*
 * Tests the update path: reading the one-line descriptor, comparing versions, checking Ed25519
 * signatures of the descriptor and of a statement naming an installer's SHA-256 digest and
 * release, digesting installers piece by piece, and what a start does with an installer already
 * downloaded. The Atualizacao fixture stores a fresh key as the publisher's key, pins the version
 * to 2.5.0 and plants a dated program file. Dialogs answer from queued responses, and started
 * commands and exits land in execucoes and saidas. The online tests serve files from a local
 * server in queue order; the last group uses a fake clock to reach the check's deadline.
 */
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
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Ortavo;
using Utilvar::Resposta;

namespace {

// ---- descriptor and version ----

struct CasoDescritor
{
    // Holds the descriptor text, whether a delivered build (false) and a build run from the IDE
    // (true) see an offer, and the version and address expected from its fields.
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
    // oferecido takes whether the program runs in the IDE; the flag field decides what each build
    // sees.
    EXPECT_EQ(d.oferecido(false), c.oferecidoEntregue);
    EXPECT_EQ(d.oferecido(true), c.oferecidoEmIDE);
    EXPECT_EQ(d.versao, QString::fromUtf8(c.versao));
    EXPECT_EQ(d.endereco, QString::fromUtf8(c.endereco));
}

// Flag 1 offers to both builds, 2 only in the IDE and 3 to neither; a blank before the flag spoils
// it, fields past the third are ignored and only the first line is read.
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
    // Versions compare part by part as numbers, so 2.10 is newer than 2.9, and only a strictly
    // greater one counts as new.
    EXPECT_TRUE(fNovaVersao("2.0", "1.5"));
    EXPECT_FALSE(fNovaVersao("1.5", "1.5"));
    EXPECT_FALSE(fNovaVersao("1.4", "1.5"));
    EXPECT_FALSE(fNovaVersao("", "1.0")) << "an empty version reads as 0";
    // Text that is not a number does not make a version newer than 0.1.
    EXPECT_FALSE(fNovaVersao("abc", "0.1"));
    EXPECT_TRUE(fNovaVersao("2.5.7", "2.5.0")) << "every part counts, not only the first two";
    EXPECT_TRUE(fNovaVersao("2.10", "2.9"));
    EXPECT_DOUBLE_EQ(valorVersao(""), 0.0);
}

// ---- signature ----

struct Chave
{
    // Owns the key and frees it with EVP_PKEY_free; a default-built Chave holds none.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> p{nullptr, &EVP_PKEY_free};

    static Chave nova(const char* tipo = "ED25519")
    {
        Chave c;
        // RSA needs a bit count, here 2048; Ed25519 keys take no size.
        c.p.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, tipo,
                                    std::strcmp(tipo, "RSA") == 0 ? size_t(2048) : size_t(0)));
        return c;
    }
    QByteArray publicaPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        // Writes the public half as a PEM SubjectPublicKeyInfo block into a memory BIO.
        PEM_write_bio_PUBKEY(bio.get(), p.get());
        char* dados = nullptr;
        // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied into the
        // QByteArray before the BIO is freed at the end of the scope.
        const long n = BIO_get_mem_data(bio.get(), &dados);
        return QByteArray(dados, int(n));
    }
    QByteArray assinar(const QByteArray& dados) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
        // No digest is named: Ed25519 signs the message itself in one pass, which is why
        // EVP_DigestSign is then called once on the whole buffer.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, p.get());
        // n goes in as the buffer size and comes back as the signature's length; an Ed25519
        // signature is 64 bytes, and left(n) drops any unused tail.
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
    // The length is asserted first, because every later refusal would prove nothing if signing had
    // failed.
    ASSERT_EQ(sig.size(), 64);
    EXPECT_TRUE(assinaturaValida(dados, sig, chave.publicaPem()));

    QByteArray alterado = dados;
    // Each change flips one bit: first in the data, then in the signature.
    alterado[3] = char(alterado[3] ^ 1);
    EXPECT_FALSE(assinaturaValida(alterado, sig, chave.publicaPem()));
    QByteArray sigAlterada = sig;
    sigAlterada[10] = char(sigAlterada[10] ^ 0x80);
    EXPECT_FALSE(assinaturaValida(dados, sigAlterada, chave.publicaPem()));

    EXPECT_FALSE(assinaturaValida(dados, sig, Chave::nova().publicaPem())) << "another key";
    // A signature one byte short, an empty one, text that is no PEM key and an RSA key must all be
    // refused.
    EXPECT_FALSE(assinaturaValida(dados, sig.left(63), chave.publicaPem()));
    EXPECT_FALSE(assinaturaValida(dados, QByteArray(), chave.publicaPem()));
    EXPECT_FALSE(assinaturaValida(dados, sig, "não é uma chave"));
    EXPECT_FALSE(assinaturaValida(dados, sig, Chave::nova("RSA").publicaPem()));
    // The built-in key is a real Ed25519 key, which this test's signature does not match.
    EXPECT_FALSE(assinaturaValida(dados, sig, kChavePublicaPadrao));
}

// What the publisher signs for an installer, written out here as the README gives it.
QByteArray declaracao(const QByteArray& instalador, const QByteArray& versao)
{
    // The digest is lower-case hex, joined to the fixed word and the version by single blanks and
    // closed by one line end.
    return "ortavo-instalador " +
           QCryptographicHash::hash(instalador, QCryptographicHash::Sha256).toHex() + " " + versao +
           "\n";
}

TEST(Assinatura, DeclaracaoDoInstaladorNomeiaResumoEVersao)
{
    // The expected line is the statement for the SHA-256 of "abc" and release 3.0, byte for byte.
    EXPECT_EQ(
        declaracaoInstalador(QCryptographicHash::hash("abc", QCryptographicHash::Sha256), "3.0"),
        QByteArray("ortavo-instalador "
                   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad 3.0\n"));

    const Chave chave = Chave::nova();
    const QByteArray instalador("#!/bin/sh\necho 3.0\n");
    const QByteArray resumo = QCryptographicHash::hash(instalador, QCryptographicHash::Sha256);
    EXPECT_TRUE(instaladorAssinado(resumo, "3.0", chave.assinar(declaracao(instalador, "3.0")),
                                   chave.publicaPem()));
    // Each row is signed with the right key, so only the statement's text or the version asked for
    // differs from what instaladorAssinado expects; mid(18) drops "ortavo-instalador", 17
    // characters, and its blank.
    const struct
    {
        const char* nome;
        QByteArray assinado;
        QString versao;
    } recusados[] = {
        {"another version", declaracao(instalador, "2.0"), "3.0"},
        {"the version with a blank", declaracao(instalador, "3.0"), "3.0 "},
        {"another installer", declaracao("#!/bin/sh\necho 2.0\n", "3.0"), "3.0"},
        {"the installer's bytes", instalador, "3.0"},
        {"no line end", declaracao(instalador, "3.0").chopped(1), "3.0"},
        {"no fixed word", declaracao(instalador, "3.0").mid(18), "3.0"},
        {"upper-case digest", declaracao(instalador, "3.0").toUpper(), "3.0"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(
            instaladorAssinado(resumo, c.versao, chave.assinar(c.assinado), chave.publicaPem()));
    }
    // An empty digest is refused even when the signed statement is the one for an empty installer.
    EXPECT_FALSE(instaladorAssinado(QByteArray(), "3.0", chave.assinar(declaracao("", "3.0")),
                                    chave.publicaPem()))
        << "no digest: nothing could be read";
}

// A device of any size that keeps nothing: it makes its bytes as asked and counts the reads.
class FonteContada : public QIODevice
{
public:
    // falharEm is a position: a read that would reach past it fails; -1 never fails.
    explicit FonteContada(qint64 tamanho, qint64 falharEm = -1)
        : m_tamanho(tamanho), m_falharEm(falharEm)
    {
        // Opened unbuffered, so each read by the caller reaches readData with the caller's own
        // size, which is what leituras and maiorLeitura measure.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Depends only on the position, so the expected digest can be rebuilt without keeping the
    // bytes, and a piece read at the wrong offset changes it.
    static char byte(qint64 i) { return char((i * 31 + i / 4093) & 0xFF); }
    qint64 size() const override { return m_tamanho; }

    int leituras = 0;
    qint64 maiorLeitura = 0;

protected:
    qint64 readData(char* dados, qint64 maximo) override
    {
        ++leituras;
        maiorLeitura = std::max(maiorLeitura, maximo);
        // The last piece is shorter: only what is left past pos() is made.
        const qint64 n = std::min(maximo, m_tamanho - pos());
        // Fails the whole read, not just a short one, as soon as its end would pass falharEm.
        if (m_falharEm >= 0 && pos() + n > m_falharEm)
            return -1;
        for (qint64 i = 0; i < n; ++i)
            dados[i] = byte(pos() + i);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_tamanho;
    qint64 m_falharEm;
};

// Keeps only a digest of what it is given, and the largest write.
class DestinoContado : public QIODevice
{
public:
    // falharDepois caps the total: a write that would take it past the cap fails and is not
    // counted; -1 never fails.
    explicit DestinoContado(qint64 falharDepois = -1) : m_falharDepois(falharDepois)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    QCryptographicHash recebido{QCryptographicHash::Sha256};
    qint64 maiorEscrita = 0;
    qint64 total = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 n) override
    {
        if (m_falharDepois >= 0 && total + n > m_falharDepois)
            return -1;
        maiorEscrita = std::max(maiorEscrita, n);
        total += n;
        recebido.addData(QByteArrayView(dados, n));
        return n;
    }

private:
    qint64 m_falharDepois;
};

// However large the installer, it is digested (and copied) a piece at a time.
TEST(Assinatura, ResumoDoInstaladorLidoEmPedacos)
{
    // Has 64 whole pieces and 123 bytes more, so the last read is short and there are at least 65
    // reads.
    const qint64 tamanho = 64 * kPedacoInstalador + 123;
    QCryptographicHash esperado(QCryptographicHash::Sha256);
    {
        // Feeds the expected digest 4096 bytes at a time; how SHA-256 input is split does not
        // change the result.
        QByteArray parte;
        for (qint64 i = 0; i < tamanho; ++i) {
            parte += FonteContada::byte(i);
            if (parte.size() == 4096 || i == tamanho - 1) {
                esperado.addData(parte);
                parte.clear();
            }
        }
    }

    FonteContada fonte(tamanho);
    DestinoContado copia;
    EXPECT_EQ(resumoInstalador(fonte, &copia), esperado.result());
    // No read or write may be larger than one piece, so memory stays bounded whatever the size.
    EXPECT_LE(fonte.maiorLeitura, kPedacoInstalador);
    EXPECT_GE(fonte.leituras, 65);
    EXPECT_EQ(copia.total, tamanho);
    EXPECT_LE(copia.maiorEscrita, kPedacoInstalador);
    EXPECT_EQ(copia.recebido.result(), esperado.result());

    // The sixth read, ending at 6 pieces, is the first to pass 5 pieces + 1, so the failure comes
    // mid-file and the result must be empty.
    FonteContada falha(tamanho, 5 * kPedacoInstalador + 1);
    EXPECT_TRUE(resumoInstalador(falha).isEmpty()) << "a read that fails";
    FonteContada inteira(tamanho);
    // The copy fails on the fourth write, past 3 pieces: a failed copy also empties the result.
    DestinoContado cheia(3 * kPedacoInstalador);
    EXPECT_TRUE(resumoInstalador(inteira, &cheia).isEmpty()) << "a write that fails";
    FonteContada vazia(0);
    // An empty source gives the digest of no bytes, not the empty value that marks a failure.
    EXPECT_EQ(resumoInstalador(vazia), QCryptographicHash::hash("", QCryptographicHash::Sha256));
}

// Root reads any file whatever its permissions. Within the scope this thread does without
// the two capabilities that allow it, so a file it may not read fails as for anyone else.
class SemLeituraDeRoot
{
public:
    SemLeituraDeRoot()
    {
        // The header names version 3 and pid 0, the calling thread; if capget fails nothing is
        // changed and ativo stays false.
        if (::syscall(SYS_capget, &m_cabecalho, m_antes) != 0)
            return;
        __user_cap_data_struct sem[_LINUX_CAPABILITY_U32S_3];
        std::memcpy(sem, m_antes, sizeof sem);
        // Only the effective set is narrowed; CAP_TO_INDEX and CAP_TO_MASK pick the word and bit
        // of each capability, and the permitted set keeps them so they can be raised again.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            sem[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        // A process that never had them still gets success from capset with unchanged sets, so
        // ativo is true for any user.
        m_ativo = ::syscall(SYS_capset, &m_cabecalho, sem) == 0;
    }
    ~SemLeituraDeRoot()
    {
        // Restores the saved sets only when they were changed.
        if (m_ativo)
            ::syscall(SYS_capset, &m_cabecalho, m_antes);
    }
    // Not copyable, so the sets are restored exactly once.
    SemLeituraDeRoot(const SemLeituraDeRoot&) = delete;
    SemLeituraDeRoot& operator=(const SemLeituraDeRoot&) = delete;
    bool ativo() const { return m_ativo; }

private:
    __user_cap_header_struct m_cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_antes[_LINUX_CAPABILITY_U32S_3]{};
    bool m_ativo = false;
};

// ---- the update road ----

class Atualizacao : public TesteInicio::Ambiente
{
protected:
    void SetUp() override
    {
        Ambiente::SetUp();
        chave = Chave::nova();
        // The fresh key's public half becomes the publisher's key, so the test can sign whatever
        // the program checks.
        Utilvar::fGravaConfig(kTitulo, "chave_publica", Update::kSecaoAtualizacao,
                              QString::fromUtf8(chave.publicaPem()));
        versaoAnterior = QCoreApplication::applicationVersion();
        // Pinned to 2.5.0 so 999.0 is newer and the no-offer cases compare against a known
        // version; TearDown puts the previous one back.
        QCoreApplication::setApplicationVersion("2.5.0");
        programa = gConfiguracao().EXEPath();
        Teste::escreverArquivo(programa, "programa");
        // Grants owner read, write and execute only.
        QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The 700 ms matter: the stored stamp keeps whole seconds, and one test checks that they
        // do not make the file look newer.
        datarPrograma(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 700)));
        criarUpdate();
    }
    void TearDown() override
    {
        // The updater is released before the version and environment it was built on are undone.
        liberarUpdate();
        QCoreApplication::setApplicationVersion(versaoAnterior);
        Ambiente::TearDown();
    }

    void datarPrograma(const QDateTime& quando)
    {
        QFile f(programa);
        // An ASSERT in a void helper ends only the helper; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    QString instalador() const { return gConfiguracao().UpdateFile(); }
    // Kept beside the installer: the descriptor that announced it and its signature.
    QString descritorGuardado() const { return instalador() + ".descritor"; }
    // Lists the four files a pending update leaves: the installer, its signature, the kept
    // descriptor and its signature.
    QStringList arquivosDoInstalador() const
    {
        return {instalador(), instalador() + ".sig", descritorGuardado(),
                descritorGuardado() + ".sig"};
    }
    // Signs the statement for the bytes' digest and a release, by default 999.0, the one
    // colocarInstalador's descriptor announces.
    QByteArray assinarInstalador(const QByteArray& bytes, const QByteArray& versao = "999.0") const
    {
        return chave.assinar(declaracao(bytes, versao));
    }
    // The installer as a download of release 999.0 leaves it.
    void colocarInstalador(bool assinado = true)
    {
        Teste::escreverArquivo(instalador(), kInstalador);
        if (assinado)
            Teste::escreverArquivo(instalador() + ".sig", assinarInstalador(kInstalador));
        // The kept descriptor announces 999.0 and ends in CR LF, as a served copy would.
        guardarDescritor("1|999.0|http://h/setup.sh\r\n");
    }
    void guardarDescritor(const QByteArray& linha)
    {
        Teste::escreverArquivo(descritorGuardado(), linha);
        // Signed exactly as stored, line end included.
        Teste::escreverArquivo(descritorGuardado() + ".sig", chave.assinar(linha));
    }
    void confereNadaFicou() const
    {
        for (const QString& arquivo : arquivosDoInstalador())
            EXPECT_FALSE(QFile::exists(arquivo)) << arquivo.toStdString();
    }
    static QString config(const QString& chave)
    {
        // Reads section "1" with "<nada>" as the default, so a missing key shows as that text; in
        // these tests key "1" holds the stamp and key "2" the state.
        return Utilvar::fLeConfig(kTitulo, chave, "1", "<nada>");
    }
    static void gravarConfig(const QString& chave, const QString& valor)
    {
        Utilvar::fGravaConfig(kTitulo, chave, "1", valor);
    }

    // A shell script, so the started copy could run as a program.
    const QByteArray kInstalador = "#!/bin/sh\necho instalado\n";
    Chave chave;
    QString programa;
    QString versaoAnterior;
};

// What a start with an installer in place does, for each state and stamp.
TEST_F(Atualizacao, SemInstaladorNadaPendente)
{
    // With no installer the check returns 0 and neither asks anything nor ends the program.
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(Atualizacao, EstadoUmApagaInstaladorESecao)
{
    colocarInstalador();
    // State "1" marks an installer that already ran: the files and the whole section go, whatever
    // the stamp.
    gravarConfig("1", "01/01/2030 00:00:00");
    gravarConfig("2", "1");
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    confereNadaFicou();
    EXPECT_EQ(config("1"), "<nada>");
    EXPECT_EQ(config("2"), "<nada>");
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(Atualizacao, CarimboAnteriorCompletaAInstalacaoComACopiaVerificada)
{
    colocarInstalador(); // no settings: the stamp is the default 01/01/1900
    // Answers the announcement.
    dialogos->responderMensagem(Resposta::Ok);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(dialogos->textosMensagens(),
              QStringList{"O ortavo irá completar o processo de atualização agora."});
    EXPECT_EQ(dialogos->chamadas()[0].titulo, "Aviso!");
    // The stamp holds whole seconds of the program file's time; the state is "0".
    EXPECT_EQ(config("1"), "04/05/2026 10:20:30");
    EXPECT_EQ(config("2"), "0");
    // The command line is the copy's path followed by three installer switches.
    ASSERT_EQ(execucoes.size(), 1);
    const QStringList linha = execucoes[0];
    ASSERT_EQ(linha.size(), 4);
    EXPECT_EQ(linha.mid(1), (QStringList{"/SP-", "/NOCANCEL", "/SILENT"}));
    EXPECT_NE(linha[0], instalador()) << "the checked copy is started, not the download";
    EXPECT_EQ(Teste::lerArquivo(linha[0]), kInstalador);
    EXPECT_TRUE(QFileInfo(linha[0]).isExecutable());
    // Removed here because no later start in this test deletes it.
    QFile::remove(linha[0]);
    EXPECT_EQ(saidas, QList<int>{0}) << "the program ends while the installer runs";
}

TEST_F(Atualizacao, CarimboIgualComFracaoDeSegundoPerguntaDeNovo)
{
    colocarInstalador();
    // The program file's time carries 700 ms the stored text cannot hold.
    gravarConfig("1", "04/05/2026 10:20:30");
    gravarConfig("2", "0");
    // No keeps everything as it was.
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
    // A stamp later than the program file's time with state 0 also leads to the retry question,
    // and Yes starts the installer at once.
    gravarConfig("1", "05/05/2026 00:00:00");
    gravarConfig("2", "0");
    dialogos->responderMensagem(Resposta::Sim);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_EQ(dialogos->chamadas().size(), 1);
    ASSERT_EQ(execucoes.size(), 1);
    QFile::remove(execucoes[0][0]);
    // Retrying leaves the stamp as it was.
    EXPECT_EQ(config("1"), "05/05/2026 00:00:00");
    EXPECT_EQ(saidas, QList<int>{0});
}

// Only an installer the publisher signed for the release its kept descriptor announces is
// started; anything else is deleted with everything beside it.
TEST_F(Atualizacao, InstaladorQueNaoConfereComODescritorEApagadoENuncaIniciado)
{
    // A genuine script signed for 2.0: a real installer, but for the wrong release.
    const QByteArray antigo = "#!/bin/sh\necho 2.0\n";
    const struct
    {
        const char* nome;
        std::function<void()> preparar;
    } casos[] = {
        {"no signature", [&] { colocarInstalador(false); }},
        {"signed, then changed",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(instalador(), kInstalador + "rm -rf ~\n");
         }},
        {"an older release's installer with its own signature",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(instalador(), antigo);
             Teste::escreverArquivo(instalador() + ".sig", assinarInstalador(antigo, "2.0"));
         }},
        {"empty, with a signature for another installer",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(instalador(), QByteArray());
         }},
        {"the installer's bytes signed, not its statement",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(instalador() + ".sig", chave.assinar(kInstalador));
         }},
        {"no descriptor kept",
         [&] {
             colocarInstalador();
             QFile::remove(descritorGuardado());
         }},
        {"the kept descriptor changed to the older release",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(instalador(), antigo);
             Teste::escreverArquivo(instalador() + ".sig", assinarInstalador(antigo, "2.0"));
             Teste::escreverArquivo(descritorGuardado(), "1|2.0|http://h/setup.sh\r\n");
         }},
        {"the kept descriptor signed by another key",
         [&] {
             colocarInstalador();
             Teste::escreverArquivo(descritorGuardado() + ".sig",
                                    Chave::nova().assinar("1|999.0|http://h/setup.sh\r\n"));
         }},
    };
    // Each case rebuilds its files, since the case before deleted them all.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        dialogos->responderMensagem(Resposta::Ok); // the announcement
        dialogos->responderMensagem(Resposta::Ok); // the refusal
        // An earlier case's announcement wrote the stamp; deleting it puts every case back on the
        // announcement path rather than the retry question.
        Utilvar::fApagaConfig(kTitulo, "1");
        // A refused installer makes the check return ChamadaInvalida.
        EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), Com::Erros::ChamadaInvalida);
        EXPECT_EQ(dialogos->textosMensagens().last(),
                  "O instalador da atualização não pôde ser confirmado como original do "
                  "fornecedor e foi apagado. Ele não será executado.");
        EXPECT_TRUE(execucoes.isEmpty());
        EXPECT_TRUE(saidas.isEmpty()) << "the program does not end";
        confereNadaFicou();
        EXPECT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                        .entryList({"ortavo-instalador-*"}, QDir::Files | QDir::Hidden)
                        .isEmpty())
            << "no copy is left";
    }
}

// An installer many pieces long, its end not on a piece's edge, is checked and copied whole.
TEST_F(Atualizacao, InstaladorDeVariosPedacosECopiadoInteiro)
{
    colocarInstalador();
    QByteArray grande = kInstalador;
    // Fills up to 3 pieces + 1000 bytes, so the end falls inside the fourth piece.
    for (qint64 i = grande.size(); i < 3 * kPedacoInstalador + 1000; ++i)
        grande += char('a' + i % 26);
    Teste::escreverArquivo(instalador(), grande);
    // Signed anew, since the default signature is for the short installer.
    Teste::escreverArquivo(instalador() + ".sig", assinarInstalador(grande));
    dialogos->responderMensagem(Resposta::Ok);
    ASSERT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(execucoes.size(), 1);
    EXPECT_EQ(Teste::lerArquivo(execucoes[0][0]), grande);
    QFile::remove(execucoes[0][0]);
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
    // The copy is made in the user's runtime folder.
    EXPECT_EQ(pasta, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // A file of another name in that folder, which the cleanup must leave alone.
    Teste::escreverArquivo(pasta + "/ortavo-outro", "de outro");

    // The next start, with an updater of its own (the shutdown released the first): the
    // installer finished and recorded it.
    criarUpdate();
    ASSERT_NE(gUpdate(), nullptr);
    // State "1": the installer finished.
    gravarConfig("2", "1");
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_TRUE(QFile::exists(pasta + "/ortavo-outro"));
    // Still only the one exit from the first start: the second start does not end the program.
    EXPECT_EQ(saidas, QList<int>{0});
}

// A failed open gives the error of its cause, not always "file not found".
TEST_F(Atualizacao, InstaladorQueNaoAbreDaOErroDaCausa)
{
    colocarInstalador();
    // Write-only, so opening it for reading fails with a permission error.
    ASSERT_TRUE(QFile(instalador()).setPermissions(QFileDevice::WriteOwner));
    dialogos->responderMensagem(Resposta::Ok);
    int resultado = -1;
    {
        const SemLeituraDeRoot semRoot;
        // Without the two capabilities even root is refused; the test stops if they could not be
        // dropped.
        ASSERT_TRUE(semRoot.ativo());
        resultado = gUpdate()->fVerificaAtualizacao();
    }
    EXPECT_EQ(resultado, Com::Erros::PermissaoNegada);
    EXPECT_TRUE(execucoes.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
    EXPECT_TRUE(QFile::exists(instalador())) << "an installer that could not be read is kept";
}

// ddl.xml: every real connection, each in its own transaction; "Criar Nova" skipped.
TEST_F(Atualizacao, DdlEmCadaConexaoETransacaoPorConexao)
{
    // Builds two SQLite files in which only a has the table Extra.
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
        // An entry with no connection string, which the update must skip.
        l.fAdd("Criar Nova", QString());
        l.fAdd("Segunda", "Provider=SQLite;Data Source=" + b);
        ASSERT_TRUE(l.fSalvar());
    }
    // The second command fails on b, which has no table Extra.
    Conexil::Registros ddl(QStringList{"Comando"}, {{"ALTER TABLE Musicas ADD COLUMN Autor TEXT"},
                                                    {"INSERT INTO Extra (x) VALUES (1)"}});
    // The commands go to the DDL file that the start applies before the installer.
    ASSERT_TRUE(ddl.fSalvarArquivo(gConfiguracao().DDLPath()));
    colocarInstalador();
    dialogos->responderMensagem(Resposta::Ok);

    // Any non-zero result passes; the cause is not checked.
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
    // a's transaction was committed before b's failed.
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
        // chopped(1) drops the URL's trailing slash, leaving the server's base address.
        Utilvar::fGravaConfig(kTitulo, "servidor", Update::kSecaoAtualizacao,
                              servidor.url("/").chopped(1));
    }
    // The descriptor and, after it, its signature by the publisher's key.
    void publicar(const QByteArray& linha) { publicar(linha, chave.assinar(linha)); }
    // The server answers queued handlers in order, so the descriptor must be queued before its
    // signature.
    void publicar(const QByteArray& linha, const QByteArray& assinatura)
    {
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", linha));
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", assinatura));
    }
    QString descritor() const { return pastaPrograma() + "/update.txt"; }
    // Offers 999.0 from the local server, newer than 2.5.0.
    QByteArray ofertaNova() const { return "1|999.0|" + servidor.url("/setup.sh").toUtf8(); }

    Teste::ServidorTeste servidor;
};

TEST_F(AtualizacaoOnline, VersaoNovaBaixadaVerificadaEReiniciada)
{
    // The line ends in CR LF, so the stored copies must keep it byte for byte.
    const QByteArray linha = "1|999.0|" + servidor.url("/setup.sh").toUtf8() + "\r\n";
    publicar(linha);
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", kInstalador));
    servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", assinarInstalador(kInstalador)));
    // Answers Yes to the download, then Ok.
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);

    gUpdate()->fUpdate();

    // Descriptor, its signature, installer, its signature, in that order; the descriptor path is
    // the server base plus /Ortavo/update.txt.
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
    EXPECT_EQ(Teste::lerArquivo(descritorGuardado()), linha) << "kept with the installer";
    EXPECT_EQ(Teste::lerArquivo(descritorGuardado() + ".sig"), chave.assinar(linha));
    ASSERT_EQ(execucoes.size(), 1);
    // After the download the program restarts itself with -update instead of running the
    // installer.
    EXPECT_EQ(execucoes[0].mid(1), QStringList{"-update"});
    EXPECT_EQ(saidas, QList<int>{0});

    // The restarted copy checks the installer against the descriptor kept with it, whatever
    // is beside the program by then (a later check replaces or removes "update.txt").
    criarUpdate();
    // A newer signed descriptor beside the program must not change what the kept one vouches for.
    Teste::escreverArquivo(descritor(), "1|1000.0|u");
    Teste::escreverArquivo(descritor() + ".sig", chave.assinar("1|1000.0|u"));
    dialogos->responderMensagem(Resposta::Ok);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(execucoes.size(), 2);
    EXPECT_EQ(execucoes[1].mid(1), (QStringList{"/SP-", "/NOCANCEL", "/SILENT"}));
    EXPECT_EQ(Teste::lerArquivo(execucoes[1][0]), kInstalador);
    QFile::remove(execucoes[1][0]);
}

// The installer served must be the one the publisher signed for the release the signed
// descriptor announces: an older release's installer with its genuine signature is not.
TEST_F(AtualizacaoOnline, AssinaturaQueNaoConfereApagaONovoInstalador)
{
    const QByteArray antigo = "#!/bin/sh\necho 2.0\n";
    const struct
    {
        const char* nome;
        QByteArray instalador;
        QByteArray assinatura;
    } casos[] = {
        {"changed", kInstalador + "x", assinarInstalador(kInstalador)},
        {"an older release's, signed for it", antigo, assinarInstalador(antigo, "2.0")},
        {"empty, with a signature for another", QByteArray(), assinarInstalador(kInstalador)},
        {"its bytes signed, not its statement", kInstalador, chave.assinar(kInstalador)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counted before each case, since the dialog log keeps growing.
        const qsizetype antes = dialogos->chamadas().size();
        publicar("1|999.0|" + servidor.url("/setup.sh").toUtf8());
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", c.instalador));
        servidor.enfileirar(Teste::ServidorTeste::responder(200, "OK", c.assinatura));
        // Answers Yes to the download, then Ok twice; the last message is the refusal.
        dialogos->responderMensagem(Resposta::Sim);
        dialogos->responderMensagem(Resposta::Ok);
        dialogos->responderMensagem(Resposta::Ok);

        gUpdate()->fUpdate();

        ASSERT_EQ(dialogos->chamadas().size(), antes + 3);
        EXPECT_EQ(dialogos->chamadas().last().texto,
                  "A atualização baixada não pôde ser confirmada como original do fornecedor e "
                  "foi apagada. Tente novamente mais tarde.");
        EXPECT_EQ(dialogos->chamadas().last().icone, Utilvar::Icone::Critico);
        confereNadaFicou();
        EXPECT_TRUE(execucoes.isEmpty());
        EXPECT_TRUE(saidas.isEmpty()) << "no restart; the start goes on";
    }
}

// The README's commands for the publisher make signatures the program accepts, from the
// descriptor to the installer the restarted copy starts.
TEST_F(AtualizacaoOnline, AssinaturasFeitasComOsComandosDoReadme)
{
    // Finds the openssl command-line tool on the search path.
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        GTEST_SKIP() << "the openssl command is not installed (Debian package openssl)";
    const QString pasta = pastaPrograma() + "/publicacao";
    ASSERT_TRUE(QDir().mkpath(pasta));
    // Runs openssl in the folder, waits up to 60 s, records a failure with its error output, and
    // returns what it printed.
    auto rodar = [&](const QStringList& argumentos) {
        QProcess p;
        p.setWorkingDirectory(pasta);
        p.start(openssl, argumentos);
        const bool terminou = p.waitForFinished(60000);
        EXPECT_TRUE(terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            << argumentos.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput();
    };
    const QByteArray linha = "1|999.0|" + servidor.url("/ortavo-999.0.sh").toUtf8() + "\n";
    Teste::escreverArquivo(pasta + "/update.txt", linha);
    Teste::escreverArquivo(pasta + "/ortavo-999.0.sh", kInstalador);

    rodar({"genpkey", "-algorithm", "ed25519", "-out", "privada.pem"});
    rodar({"pkey", "-in", "privada.pem", "-pubout", "-out", "publica.pem"});
    // -rawin makes pkeyutl sign the file's bytes themselves, as Ed25519 needs.
    rodar({"pkeyutl", "-sign", "-rawin", "-inkey", "privada.pem", "-in", "update.txt", "-out",
           "update.txt.sig"});
    // dgst -r prints the hex digest first; its 64 characters are the 32-byte SHA-256.
    const QByteArray soma = rodar({"dgst", "-sha256", "-r", "ortavo-999.0.sh"}).left(64);
    // The statement in the same form that declaracao builds.
    Teste::escreverArquivo(pasta + "/declaracao.txt", "ortavo-instalador " + soma + " 999.0\n");
    rodar({"pkeyutl", "-sign", "-rawin", "-inkey", "privada.pem", "-in", "declaracao.txt", "-out",
           "ortavo-999.0.sh.sig"});
    // Stops before serving anything if a command failed.
    ASSERT_FALSE(HasFailure());
    // The public key made by openssl replaces the fixture's key.
    Utilvar::fGravaConfig(kTitulo, "chave_publica", Update::kSecaoAtualizacao,
                          QString::fromUtf8(Teste::lerArquivo(pasta + "/publica.pem")));

    // Served in the order they are fetched.
    for (const char* arquivo :
         {"update.txt", "update.txt.sig", "ortavo-999.0.sh", "ortavo-999.0.sh.sig"})
        servidor.enfileirar(
            Teste::ServidorTeste::responder(200, "OK", Teste::lerArquivo(pasta + "/" + arquivo)));
    dialogos->responderMensagem(Resposta::Sim);
    dialogos->responderMensagem(Resposta::Ok);
    gUpdate()->fUpdate();
    ASSERT_EQ(execucoes.size(), 1) << "restarted after the download";
    EXPECT_EQ(execucoes[0].mid(1), QStringList{"-update"});

    criarUpdate();
    dialogos->responderMensagem(Resposta::Ok);
    EXPECT_EQ(gUpdate()->fVerificaAtualizacao(), 0);
    ASSERT_EQ(execucoes.size(), 2) << "the installer is started";
    EXPECT_EQ(Teste::lerArquivo(execucoes[1][0]), kInstalador);
    QFile::remove(execucoes[1][0]);
}

struct CasoSemOferta
{
    const char* nome;
    QByteArray linha;
    bool emIDE;
};

TEST_F(AtualizacaoOnline, NadaOferecidoNaoPerguntaNada)
{
    // Against 2.5.0: an equal version, an older one, 2.5 (equal without its last part), the flag
    // alone, a flag after a blank, a test flag in a delivered build, and an empty line.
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
    // Two requests per case.
    EXPECT_EQ(servidor.pedidos().size(), 2 * casos.size())
        << "only the descriptor and its signature are fetched";
}

TEST_F(AtualizacaoOnline, VersaoDeTesteSoEmDesenvolvimentoENaoAQuestaoRecusada)
{
    // In the IDE a test release (flag 2) is offered; No stops before any download.
    gEmIDE = true;
    publicar("2|999.0|" + servidor.url("/setup.sh").toUtf8());
    dialogos->responderMensagem(Resposta::Nao);
    gUpdate()->fUpdate();
    // Reset before the ASSERT below, which would otherwise end the test with the flag still set.
    gEmIDE = false;
    ASSERT_EQ(dialogos->chamadas().size(), 1);
    EXPECT_EQ(dialogos->chamadas()[0].texto,
              "Existe uma nova versão. Deseja fazer o download da nova versão?");
    EXPECT_EQ(servidor.pedidos().size(), 2);
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(AtualizacaoOnline, SemServidorConfiguradoNaoHaCheck)
{
    // Without a server setting no address is built and nothing is fetched.
    Utilvar::fApagaConfig(kTitulo, Update::kSecaoAtualizacao, "servidor");
    EXPECT_TRUE(Update::enderecoDescritor().isEmpty());
    gUpdate()->fUpdate();
    EXPECT_TRUE(servidor.pedidos().isEmpty());
    Utilvar::fGravaConfig(kTitulo, "servidor", Update::kSecaoAtualizacao, "atualiza.example/");
    EXPECT_EQ(Update::enderecoDescritor(), "https://atualiza.example/Ortavo/update.txt");
}

TEST_F(AtualizacaoOnline, DescritorAntigoNuncaELido)
{
    // A stale descriptor beside the program, announcing 999.0.
    Teste::escreverArquivo(pastaPrograma() + "/update.txt", "1|999.0|http://velho/x");
    // The fetch fails with 404; the old file is deleted and nothing is offered.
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
             // A signature followed by 300 KiB more, far past what a signature can be.
             servidor.enfileirar(Teste::ServidorTeste::responder(
                 200, "OK", chave.assinar(linha) + QByteArray(300 * 1024, 'x')));
         }},
    };
    qsizetype pedidos = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Serves the same descriptor each time; only its signature changes.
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
        // Each case adds exactly the descriptor and its signature, the signature being fetched
        // last.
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
    // Pads with '#' to one byte past kMaximoDescritor.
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
             // Here the length is not announced, and the body ends when the connection closes.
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
        // One request only: the signature is never asked for.
        EXPECT_EQ(servidor.pedidos().size(), antes + 1);
    }
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(AtualizacaoOnline, DescritorDoTamanhoMaximoAindaELido)
{
    QByteArray linha = ofertaNova() + "\r\n";
    // Exactly kMaximoDescritor bytes, the largest accepted; the padding after the line end is not
    // part of the fields.
    linha += QByteArray(int(Update::kMaximoDescritor) - linha.size(), '#');
    publicar(linha);
    // No answers the offer, so nothing is downloaded.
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
        // The fake clock replaces the real one for the check's timing; the deadline is 15000 ms
        // for the whole check.
        Com::instalarRelogio(&relogio);
        gUpdate()->setPrazoVerificacao(15000);
    }
    void TearDown() override
    {
        // Uninstalled before the rest is torn down.
        Com::instalarRelogio(nullptr);
        AtualizacaoOnline::TearDown();
    }

    // The body one byte at a time, the clock moving 25 s before each.
    Teste::ServidorTeste::Tratador gotejar(const QByteArray& corpo)
    {
        return [this, corpo](const Teste::Pedido&, QTcpSocket* s) {
            // The header announces the full body length, so the client keeps waiting for more.
            s->write(Teste::ServidorTeste::cabecalho(200, "OK", {}, corpo.size()));
            // Parented to the socket, so the timer goes with it.
            auto* gota = new QTimer(s);
            QObject::connect(gota, &QTimer::timeout, s, [this, corpo, s, gota] {
                // Stops once the body is sent or the client has gone.
                if (enviados == corpo.size() || s->state() != QAbstractSocket::ConnectedState) {
                    gota->stop();
                    return;
                }
                // 25 s before each byte: the first byte alone puts the clock past the 15 s
                // deadline.
                relogio.avancar(25000);
                s->write(corpo.mid(enviados++, 1));
            });
            // A zero interval fires on each pass of the event loop.
            gota->start(0);
        };
    }

    Com::RelogioFalso relogio;
    // Counts the bytes of the body sent so far; the timer's callbacks share it.
    qsizetype enviados = 0;
};

TEST_F(AtualizacaoComRelogio, DescritorGotejadoPassaDoPrazo)
{
    const QByteArray linha = ofertaNova();
    servidor.enfileirar(gotejar(linha));
    // The signature is queued but never asked for.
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
    // The handler moves the clock by the whole deadline and never answers.
    servidor.enfileirar([this](const Teste::Pedido&, QTcpSocket*) { relogio.avancar(15000); });
    gUpdate()->fUpdate();
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
    // Both requests were made; the second never returned.
    EXPECT_EQ(servidor.pedidos().size(), 2);
    EXPECT_TRUE(saidas.isEmpty());
}

} // namespace
