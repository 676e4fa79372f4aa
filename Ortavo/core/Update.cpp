#include "Update.h"

#include "AssinaturaInstalador.h"
#include "Configuracao.h"
#include "Declaracoes.h"
#include "DescritorAtualizacao.h"

#include <Com/ErroCom.h>
#include <Conexil/Conexoes.h>
#include <Conexil/Registros.h>
#include <Trazid/Download.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/Lancador.h>
#include <Utilvar/UtilArquivos.h>
#include <Utilvar/UtilConfig.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace Ortavo {

const QString Update::kSecaoAtualizacao = QStringLiteral("atualizacao");

namespace {

const QString kObjeto = QStringLiteral("Update");
const QString kSecao = QStringLiteral("1");
const QString kChaveData = QStringLiteral("1");
const QString kChaveEstado = QStringLiteral("2");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy HH:mm:ss");
const QStringList kChaves{QStringLiteral("/SP-"), QStringLiteral("/NOCANCEL"),
                          QStringLiteral("/SILENT")};

QString leConfig(const QString& chave, const QString& padrao)
{
    return Utilvar::fLeConfig(kTitulo, chave, kSecao, padrao);
}

// The stamp as stored, or the default "01/01/1900"; whole seconds, as the file date is compared.
QDateTime dataDoCarimbo(const QString& texto)
{
    for (const QString& formato : {kFormatoData, QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime d = QDateTime::fromString(texto.trimmed(), formato);
        if (d.isValid())
            return d;
    }
    throw Com::ErroCom(13, kObjeto, QStringLiteral("Data de atualização inválida: ") + texto);
}

// Linux times carry fractions of a second that the stored text cannot hold.
QDateTime dataDoPrograma()
{
    const QFileInfo programa(gConfiguracao().EXEPath());
    if (!programa.exists())
        throw Com::ErroCom(53, kObjeto,
                           QStringLiteral("Arquivo não encontrado: ") + programa.filePath());
    QDateTime d = programa.lastModified();
    d.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
    return d;
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Com::ErroCom(53, kObjeto, QStringLiteral("Arquivo não encontrado: ") + caminho);
    return f.readAll();
}

} // namespace

Update::Update(QObject* pai) : QObject(pai), m_download(std::make_unique<Trazid::Download>())
{
    m_download->setInteractive(true);
}

Update::~Update() = default;

QString Update::enderecoDescritor()
{
    QString servidor =
        Utilvar::fLeConfig(kTitulo, QStringLiteral("servidor"), kSecaoAtualizacao, QString())
            .trimmed();
    if (servidor.isEmpty())
        return QString();
    if (!servidor.contains(QLatin1String("://")))
        servidor.prepend(QLatin1String("https://"));
    while (servidor.endsWith(QLatin1Char('/')))
        servidor.chop(1);
    return servidor + QLatin1String("/Ortavo/update.txt");
}

QByteArray Update::chavePublica()
{
    const QString chave =
        Utilvar::fLeConfig(kTitulo, QStringLiteral("chave_publica"), kSecaoAtualizacao, QString());
    return chave.trimmed().isEmpty() ? QByteArray(kChavePublicaPadrao) : chave.toUtf8();
}

void Update::fUpdate()
{
    try {
        // Ending the program releases this object: nothing of it is touched after that.
        if (fVerificaAtualizacao() == 5 || gFinalizando)
            return;
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kObjeto, QStringLiteral("fUpdate"),
                            QStringLiteral("Update - Linha: 0"), true);
        return;
    }
    try {
        verificarOnline();
    } catch (...) {
        // The online part never stops the start.
    }
}

void Update::verificarOnline()
{
    if (!m_download->InternetIsON())
        return;
    const QString endereco = enderecoDescritor();
    if (endereco.isEmpty())
        return;
    const QString descritor = Utilvar::pastaPrograma() + QLatin1String("/update.txt");
    if (Utilvar::fExisteArquivo(descritor))
        Utilvar::fApagaArquivo(descritor);
    if (!m_download->f_SilentDownload(endereco, descritor))
        return;
    const DescritorAtualizacao d =
        DescritorAtualizacao::ler(QString::fromUtf8(lerArquivo(descritor)));
    if (!d.oferecido(gEmIDE))
        return;
    if (fNovaVersao(d.versao, fVersao())) {
        Utilvar::Dialogos& dlg = Utilvar::dialogos();
        if (dlg.mensagem(QStringLiteral("Existe uma nova versão. Deseja fazer o download da nova "
                                        "versão?"),
                         QStringLiteral("Atualização"), Utilvar::Botoes::SimNao,
                         Utilvar::Icone::Pergunta) == Utilvar::Resposta::Sim) {
            dlg.mensagem(QStringLiteral("O sistema irá fazer o download da atualização. O mesmo "
                                        "será reinciado para completar o processo de "
                                        "atualização."),
                         kTitulo, Utilvar::Botoes::Ok, Utilvar::Icone::Informacao);
            const QString instalador = gConfiguracao().UpdateFile();
            if (m_download->f_DownloadFile(instalador, d.endereco, QString(), QString())) {
                // The signature travels beside the installer; without a good one there is
                // nothing to restart for.
                if (!assinaturaBaixadaValida(instalador)) {
                    QFile::remove(instalador);
                    QFile::remove(instalador + QLatin1String(".sig"));
                    dlg.mensagem(QStringLiteral("A atualização baixada não pôde ser confirmada "
                                                "como original do fornecedor e foi apagada. "
                                                "Tente novamente mais tarde."),
                                 QStringLiteral("Atualização"), Utilvar::Botoes::Ok,
                                 Utilvar::Icone::Critico);
                    return;
                }
                fFinaliza(true);
                return;
            }
        }
    }
    Utilvar::fAguarda(10, true);
}

bool Update::assinaturaBaixadaValida(const QString& instalador) const
{
    const QString assinatura = instalador + QLatin1String(".sig");
    QFile::remove(assinatura);
    // The installer's address answered with the same name plus ".sig".
    QString origem;
    const QString descritor = Utilvar::pastaPrograma() + QLatin1String("/update.txt");
    QFile f(descritor);
    if (f.open(QIODevice::ReadOnly))
        origem = DescritorAtualizacao::ler(QString::fromUtf8(f.readAll())).endereco;
    if (origem.isEmpty() ||
        !m_download->f_SilentDownload(origem + QLatin1String(".sig"), assinatura))
        return false;
    QFile a(assinatura), i(instalador);
    if (!a.open(QIODevice::ReadOnly) || !i.open(QIODevice::ReadOnly))
        return false;
    return assinaturaValida(i.readAll(), a.readAll(), chavePublica());
}

int Update::fVerificaAtualizacao()
{
    try {
        const QString instalador = gConfiguracao().UpdateFile();
        if (!Utilvar::fExisteArquivo(instalador))
            return 0;
        if (leConfig(kChaveEstado, QStringLiteral("0")) == QLatin1String("1")) {
            Utilvar::fApagaArquivo(instalador);
            QFile::remove(instalador + QLatin1String(".sig"));
            Utilvar::fApagaConfig(kTitulo, kSecao);
            return 0;
        }
        const QDateTime programa = dataDoPrograma();
        if (dataDoCarimbo(leConfig(kChaveData, QStringLiteral("01/01/1900"))) < programa) {
            Utilvar::dialogos().mensagem(
                QStringLiteral("O ortavo irá completar o processo de atualização agora."),
                QStringLiteral("Aviso!"), Utilvar::Botoes::Ok, Utilvar::Icone::Informacao);
            Utilvar::fGravaConfig(kTitulo, kChaveData, kSecao, programa.toString(kFormatoData));
            Utilvar::fGravaConfig(kTitulo, kChaveEstado, kSecao, QStringLiteral("0"));
            fExecutaAtualizacao();
            fFinaliza(false);
            return 0;
        }
        if (Utilvar::dialogos().mensagem(
                QStringLiteral("Foram encontrados erros durante a última atualização ou processo "
                               "foi cancelado.\nDeseja atualizar agora?"),
                QStringLiteral("Atualização"), Utilvar::Botoes::SimNao,
                Utilvar::Icone::Pergunta) == Utilvar::Resposta::Sim) {
            fExecutaAtualizacao();
            fFinaliza(false);
            return 0;
        }
        Utilvar::fAguarda(10, true);
        return 0;
    } catch (const Com::ErroCom& e) {
        return e.numero != 0 ? int(e.numero) : 5;
    } catch (...) {
        return 5;
    }
}

void Update::fExecutaAtualizacao()
{
    if (Utilvar::fExisteArquivo(gConfiguracao().DDLPath()))
        fAtualizaDDL();
    const QString copia = copiaVerificada();
    if (!Utilvar::Lancador::atual().iniciarPrograma(copia, kChaves))
        throw Com::ErroCom(5, kObjeto,
                           QStringLiteral("Não foi possível iniciar o instalador: ") + copia);
}

QString Update::copiaVerificada()
{
    const QString instalador = gConfiguracao().UpdateFile();
    const QByteArray dados = lerArquivo(instalador);
    QByteArray assinatura;
    QFile sig(instalador + QLatin1String(".sig"));
    if (sig.open(QIODevice::ReadOnly))
        assinatura = sig.readAll();
    if (!assinaturaValida(dados, assinatura, chavePublica())) {
        QFile::remove(instalador);
        QFile::remove(sig.fileName());
        Utilvar::dialogos().mensagem(
            QStringLiteral("O instalador da atualização não pôde ser confirmado como original do "
                           "fornecedor e foi apagado. Ele não será executado."),
            QStringLiteral("Atualização"), Utilvar::Botoes::Ok, Utilvar::Icone::Critico);
        throw Com::ErroCom(5, kObjeto, QStringLiteral("Assinatura do instalador inválida."));
    }
    // What is started is the checked bytes, in a file only this user can reach: the
    // downloaded file could be changed between the check and the start.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    QTemporaryFile copia(pasta + QLatin1String("/ortavo-instalador-XXXXXX"));
    copia.setAutoRemove(false);
    if (!copia.open() || copia.write(dados) != dados.size() || !copia.flush())
        throw Com::ErroCom(75, kObjeto, QStringLiteral("Não foi possível preparar o instalador."));
    copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copia.close();
    return copia.fileName();
}

void Update::fAtualizaDDL()
{
    Conexil::Registros comandos;
    if (!comandos.fAbrirArquivo(gConfiguracao().DDLPath()))
        throw Com::ErroCom(5, kObjeto, QStringLiteral("Não foi possível ler o ddl.xml."));
    Conexil::Conexoes lista;
    for (Conexil::Conexao& conexao : lista) {
        // "Criar Nova" and connections that no longer open have no database to change.
        if (conexao.StringConexao.trimmed().isEmpty())
            continue;
        try {
            conexao.fAbrir();
        } catch (const Com::ErroCom&) {
            continue;
        }
        Conexil::ConexaoBD& cnn = conexao.Cnn();
        cnn.fIniciaTransacao();
        try {
            for (comandos.MoveFirst(); !comandos.Eof(); comandos.MoveNext())
                cnn.fExecuta(comandos.Valor(QStringLiteral("Comando")).toString());
            cnn.fConfirmaTransacao();
        } catch (...) {
            cnn.fCancelaTransacao();
            throw;
        }
    }
}

namespace {
std::unique_ptr<Update>& instancia()
{
    static std::unique_ptr<Update> u;
    return u;
}
} // namespace

Update* gUpdate()
{
    return instancia().get();
}

void criarUpdate()
{
    instancia() = std::make_unique<Update>();
}

void liberarUpdate()
{
    instancia().reset();
}

} // namespace Ortavo
