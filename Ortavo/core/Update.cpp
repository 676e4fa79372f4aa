/*
 * Updates the program itself and imports an older release's database. At start fUpdate() first
 * deals with an installer left by an earlier run (fVerificaAtualizacao), then checks online.
 * Online, a descriptor whose signature holds names the version and the installer address; an
 * accepted installer is downloaded with its signature and kept beside that descriptor and its
 * signature before fFinaliza(true). Running it goes through copiaVerificada(), which checks the
 * kept descriptor and the installer's signature again while copying the bytes to a private file,
 * and only that copy is started. The import reads exercises, songs and users into the current
 * database inside one transaction, behind a modal progress window.
 */
#include "Update.h"

#include "AssinaturaInstalador.h"
#include "Configuracao.h"
#include "Declaracoes.h"
#include "DescritorAtualizacao.h"
#include "Exercicio.h"
#include "FiltroPermissoes.h"
#include "Funcoes.h"
#include "Gravacao.h"
#include "JanelaProgresso.h"
#include "Musica.h"
#include "Usuario.h"
#include "UsuarioExercicio.h"

#include <Com/ErroArquivo.h>
#include <Com/ErroCom.h>
#include <Com/Relogio.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/Conexoes.h>
#include <Conexil/Registros.h>
#include <Trazid/Download.h>
#include <Utilvar/Dialogos.h>
#include <Utilvar/Lancador.h>
#include <Utilvar/UtilArquivos.h>
#include <Utilvar/UtilConfig.h>
#include <Utilvar/UtilJanelas.h>
#include <Utilvar/UtilMensagens.h>
#include <Utilvar/UtilValores.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cmath>
#include <optional>

namespace Ortavo {

// Holds the server address and the public key that enderecoDescritor and chavePublica read.
const QString Update::kSecaoAtualizacao = QStringLiteral("atualizacao");

namespace {

// Source name given to every error raised here.
const QString kObjeto = QStringLiteral("Update");
// Section and keys of the pending update: the program date last handled and a state where "1"
// makes the next start discard the installer.
const QString kSecao = QStringLiteral("1");
const QString kChaveData = QStringLiteral("1");
const QString kChaveEstado = QStringLiteral("2");
// Written by fVerificaAtualizacao and parsed back by dataDoCarimbo, so both sides must keep this
// exact format.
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
    // The full format is tried first, then date only, so the default "01/01/1900" parses as
    // midnight.
    for (const QString& formato : {kFormatoData, QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime d = QDateTime::fromString(texto.trimmed(), formato);
        if (d.isValid())
            return d;
    }
    // Any other text is an error, which fVerificaAtualizacao turns into its return code.
    throw Com::erroVb(Com::Erros::TiposIncompativeis, kObjeto);
}

// Linux times carry fractions of a second that the stored text cannot hold.
QDateTime dataDoPrograma()
{
    const QFileInfo programa(gConfiguracao().EXEPath());
    if (!programa.exists())
        throw Com::erroVb(Com::Erros::ArquivoNaoEncontrado, kObjeto);
    QDateTime d = programa.lastModified();
    d.setTime(QTime(d.time().hour(), d.time().minute(), d.time().second()));
    return d;
}

// A small file whole, at most "maximo" bytes: a longer one is an error.
QByteArray lerArquivo(const QString& caminho, qint64 maximo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Com::erroDeArquivo(f, kObjeto);
    // One byte past the limit is asked for: a file of exactly maximo bytes passes, a longer one is
    // caught without reading it whole.
    const QByteArray dados = f.read(maximo + 1);
    if (f.error() != QFileDevice::NoError)
        throw Com::erroDeArquivo(f, kObjeto);
    if (dados.size() > maximo)
        throw Com::erroVb(Com::Erros::ChamadaInvalida, kObjeto);
    return dados;
}

// A file that only a signature check reads: an absent, unreadable or longer one comes back
// as something no check accepts.
QByteArray lerParaVerificar(const QString& caminho, qint64 maximo)
{
    try {
        return lerArquivo(caminho, maximo);
    } catch (const Com::ErroCom&) {
        return QByteArray();
    }
}

QString assinaturaDe(const QString& arquivo)
{
    return arquivo + QLatin1String(".sig");
}

// The descriptor that announced the installer, kept beside it with its signature: the start
// that runs the installer checks it against that version, whatever later checks downloaded.
QString descritorDoInstalador(const QString& instalador)
{
    return instalador + QLatin1String(".descritor");
}

// The installer and everything kept beside it.
void apagarInstalador(const QString& instalador)
{
    const QString descritor = descritorDoInstalador(instalador);
    for (const QString& arquivo :
         {instalador, assinaturaDe(instalador), descritor, assinaturaDe(descritor)})
        Utilvar::fApagaArquivo(arquivo);
}

// Written whole or not at all.
void gravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QSaveFile f(caminho);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier
    // file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw Com::erroDeArquivo(f, kObjeto);
}

// The version the kept descriptor announces, read only when the publisher's signature of it
// holds; nothing otherwise.
std::optional<QString> versaoAnunciada(const QString& instalador)
{
    const QString descritor = descritorDoInstalador(instalador);
    const QByteArray dados = lerParaVerificar(descritor, Update::kMaximoDescritor);
    // Both files are capped in size, and the descriptor's text is parsed only after its signature
    // holds.
    if (!assinaturaValida(dados,
                          lerParaVerificar(assinaturaDe(descritor), Update::kMaximoAssinatura),
                          Update::chavePublica()))
        return std::nullopt;
    return DescritorAtualizacao::ler(QString::fromUtf8(dados)).versao;
}

// Where the checked copy of the installer is written and started from.
QString pastaDasCopias()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Falls back to the system temporary folder when no runtime folder is reported.
    return pasta.isEmpty() ? QDir::tempPath() : pasta;
}

// Shared by the copies copiaVerificada makes and the name filter that apagarCopiasAntigas removes
// them by.
const QString kPrefixoCopia = QStringLiteral("ortavo-instalador-");

// The copies earlier starts left: each was needed only until its installer had started, and
// a script's interpreter opens the file after the start returned, so they go at the next
// start, never right after the one that made them.
void apagarCopiasAntigas()
{
    const QDir pasta(pastaDasCopias());
    for (const QString& nome :
         pasta.entryList({kPrefixoCopia + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(pasta.filePath(nome));
}

} // namespace

// One owned Download serves the descriptor, the installer and every signature fetched below.
Update::Update(QObject* pai) : QObject(pai), m_download(std::make_unique<Trazid::Download>())
{
    m_download->setInteractive(true);
}

Update::~Update() = default;

QString Update::enderecoDescritor()
{
    // A blank server setting means no online check at all.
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
    // A blank setting falls back to kChavePublicaPadrao; otherwise the text is used as UTF-8
    // bytes.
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
    // The splash waits for no more than this; past it the start goes on without the check.
    const qint64 prazo = Com::relogio().milissegundos() + m_prazoVerificacao;
    const QString descritor = Utilvar::pastaPrograma() + QLatin1String("/update.txt");
    const QString assinatura = assinaturaDe(descritor);
    // Old files go first, so a failed download cannot leave an earlier descriptor or signature to
    // be read as current.
    for (const QString& antigo : {descritor, assinatura})
        if (Utilvar::fExisteArquivo(antigo))
            Utilvar::fApagaArquivo(antigo);
    if (!m_download->baixarSilencioso(endereco, descritor, kMaximoDescritor, prazo))
        return;
    // The version and the installer's address decide what is installed: they are read only
    // from the bytes the publisher signed.
    const QByteArray servido = lerArquivo(descritor, kMaximoDescritor);
    // Empty when the deadline passed or the signature did not hold; in the second case the user
    // has already been told.
    const QByteArray assinado = assinaturaDoDescritor(endereco, assinatura, servido, prazo);
    if (assinado.isEmpty())
        return;
    const DescritorAtualizacao d = DescritorAtualizacao::ler(QString::fromUtf8(servido));
    // Whether the descriptor offers the update here is decided by DescritorAtualizacao, given
    // gEmIDE.
    if (!d.oferecido(gEmIDE))
        return;
    // Compares the announced version with the running one.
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
            // The installer goes to the path the configuration names, fetched from the address the
            // signed descriptor gave.
            if (m_download->f_DownloadFile(instalador, d.endereco, QString(), QString())) {
                // The signature travels beside the installer; without a good one for the
                // version announced there is nothing to restart for.
                if (!assinaturaBaixadaValida(instalador, d.endereco, d.versao)) {
                    apagarInstalador(instalador);
                    dlg.mensagem(QStringLiteral("A atualização baixada não pôde ser confirmada "
                                                "como original do fornecedor e foi apagada. "
                                                "Tente novamente mais tarde."),
                                 QStringLiteral("Atualização"), Utilvar::Botoes::Ok,
                                 Utilvar::Icone::Critico);
                    return;
                }
                try {
                    const QString guardado = descritorDoInstalador(instalador);
                    // The served bytes and their signature are kept for the start that runs the
                    // installer. If either write fails, the installer is removed too, so none
                    // stays without its descriptor.
                    gravarArquivo(guardado, servido);
                    gravarArquivo(assinaturaDe(guardado), assinado);
                } catch (...) {
                    apagarInstalador(instalador);
                    throw;
                }
                // Everything is now kept beside the installer; on the next start
                // fVerificaAtualizacao finds it and runs it.
                fFinaliza(true);
                return;
            }
        }
    }
    // Reached when no newer version is offered, the user declines, or the installer download
    // fails.
    Utilvar::fAguarda(10, true);
}

QByteArray Update::assinaturaDoDescritor(const QString& endereco, const QString& assinatura,
                                         const QByteArray& servido, qint64 prazo) const
{
    // The signature's address is the descriptor's address plus ".sig".
    const bool baixada =
        m_download->baixarSilencioso(assinaturaDe(endereco), assinatura, kMaximoAssinatura, prazo);
    // A download that failed past the deadline ends silently; one that failed within it, or a
    // signature that does not hold, gets the message below.
    if (!baixada && Com::relogio().milissegundos() >= prazo)
        return QByteArray();
    if (baixada) {
        const QByteArray lida = lerParaVerificar(assinatura, kMaximoAssinatura);
        // The signature bytes are returned so verificarOnline can store them beside the installer.
        if (assinaturaValida(servido, lida, chavePublica()))
            return lida;
    }
    // Once for this check: nothing else of it is shown after this.
    Utilvar::dialogos().mensagem(
        QStringLiteral("Não foi possível confirmar que as informações de atualização vieram do "
                       "fornecedor do Ortavo. Nenhuma atualização será feita agora."),
        QStringLiteral("Atualização"), Utilvar::Botoes::Ok, Utilvar::Icone::Exclamacao);
    return QByteArray();
}

bool Update::assinaturaBaixadaValida(const QString& instalador, const QString& origem,
                                     const QString& versao) const
{
    // Published beside the installer, under its address plus ".sig".
    const QString assinatura = assinaturaDe(instalador);
    // Removed first, so a leftover signature can never vouch for a new download.
    QFile::remove(assinatura);
    const qint64 prazo = Com::relogio().milissegundos() + m_prazoVerificacao;
    // No installer address means no signature address either.
    if (origem.isEmpty() ||
        !m_download->baixarSilencioso(assinaturaDe(origem), assinatura, kMaximoAssinatura, prazo))
        return false;
    QFile i(instalador);
    if (!i.open(QIODevice::ReadOnly))
        return false;
    // The installer's digest and the announced version are checked together against the downloaded
    // signature and the public key.
    return instaladorAssinado(resumoInstalador(i), versao,
                              lerParaVerificar(assinatura, kMaximoAssinatura), chavePublica());
}

int Update::fVerificaAtualizacao()
{
    try {
        // Runs at every start, even when no installer is pending.
        apagarCopiasAntigas();
        const QString instalador = gConfiguracao().UpdateFile();
        // No pending installer: 0, so the online check follows.
        if (!Utilvar::fExisteArquivo(instalador))
            return 0;
        // State "1" discards the installer and everything kept beside it, and clears kSecao, which
        // resets the date stamp too.
        if (leConfig(kChaveEstado, QStringLiteral("0")) == QLatin1String("1")) {
            apagarInstalador(instalador);
            Utilvar::fApagaConfig(kTitulo, kSecao);
            return 0;
        }
        const QDateTime programa = dataDoPrograma();
        // A stored stamp older than the program file's date, or the 1900 default, triggers the
        // installer run. The date and state are written before it starts, so the next start
        // compares against this program date.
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
        // Otherwise the stamp already equals this program's date while the installer is still
        // here, so the user is asked whether to run it again.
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
        // An error's own number is returned and 0 becomes 5; fUpdate stops only on 5.
        return e.numero != 0 ? int(e.numero) : 5;
    } catch (...) {
        return 5;
    }
}

void Update::fExecutaAtualizacao()
{
    // When a DDL file is present, its commands run on every connection before the installer
    // starts.
    if (Utilvar::fExisteArquivo(gConfiguracao().DDLPath()))
        fAtualizaDDL();
    const QString copia = copiaVerificada();
    // The checked copy is started, never the downloaded file; a failed start throws.
    if (!Utilvar::Lancador::atual().iniciarPrograma(copia, kChaves))
        throw Com::erroVb(Com::Erros::ChamadaInvalida, kObjeto);
}

QString Update::copiaVerificada()
{
    const QString instalador = gConfiguracao().UpdateFile();
    // Deletes the installer and its kept files, tells the user, and returns the error for the
    // caller to throw.
    auto recusar = [&instalador] {
        apagarInstalador(instalador);
        Utilvar::dialogos().mensagem(
            QStringLiteral("O instalador da atualização não pôde ser confirmado como original do "
                           "fornecedor e foi apagado. Ele não será executado."),
            QStringLiteral("Atualização"), Utilvar::Botoes::Ok, Utilvar::Icone::Critico);
        return Com::erroVb(Com::Erros::ChamadaInvalida, kObjeto);
    };
    // Without a signed descriptor kept beside the installer there is no version to check it
    // against.
    const std::optional<QString> versao = versaoAnunciada(instalador);
    if (!versao)
        throw recusar();
    QFile origem(instalador);
    if (!origem.open(QIODevice::ReadOnly))
        throw Com::erroDeArquivo(origem, kObjeto);
    // What is started is the checked bytes, in a file only this user can reach: the
    // downloaded file could be changed between the check and the start. The digest is taken
    // of the bytes as they go into that copy.
    QTemporaryFile copia(pastaDasCopias() + QLatin1Char('/') + kPrefixoCopia +
                         QLatin1String("XXXXXX"));
    // The file must outlive this object for the installer that is started; apagarCopiasAntigas
    // removes it at a later start.
    copia.setAutoRemove(false);
    if (!copia.open())
        throw Com::erroDeArquivo(copia, kObjeto);
    // resumoInstalador also writes each byte into the copy as it digests; an empty digest or a
    // failed flush counts as a failure.
    const QByteArray resumo = resumoInstalador(origem, &copia);
    if (resumo.isEmpty() || !copia.flush()) {
        // The error names whichever file reports a fault, the source first.
        const Com::ErroCom erro = origem.error() != QFileDevice::NoError
                                      ? Com::erroDeArquivo(origem, kObjeto)
                                      : Com::erroDeArquivo(copia, kObjeto);
        copia.remove();
        throw erro;
    }
    if (!instaladorAssinado(resumo, *versao,
                            lerParaVerificar(assinaturaDe(instalador), kMaximoAssinatura),
                            chavePublica())) {
        copia.remove();
        throw recusar();
    }
    // Owner-only access, executable, set before the name is handed out.
    copia.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copia.close();
    return copia.fileName();
}

void Update::fAtualizaDDL()
{
    Conexil::Registros comandos;
    if (!comandos.fAbrirArquivo(gConfiguracao().DDLPath()))
        throw Com::erroVb(Com::Erros::ChamadaInvalida, kObjeto);
    Conexil::Conexoes lista;
    // Each connection gets a transaction of its own. A failing command cancels only that one and
    // stops the loop, while connections already confirmed keep their changes.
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
            // The commands run in the order of the file's records, read from the "Comando" column.
            for (comandos.MoveFirst(); !comandos.Eof(); comandos.MoveNext())
                cnn.fExecuta(comandos.Valor(QStringLiteral("Comando")).toString());
            cnn.fConfirmaTransacao();
        } catch (...) {
            cnn.fCancelaTransacao();
            throw;
        }
    }
}

// ---- import of the older release's database ----

namespace {

// Where the import's outcome is stored: any non-empty value ends the offer at start, "6" after
// success and "7" after a refusal or a failure.
const QString kSecaoImportacao = QStringLiteral("0");
const QString kChaveImportacao = QStringLiteral("0");

void gravarImportacao(const QString& valor)
{
    Utilvar::fGravaConfig(kTitulo, kChaveImportacao, kSecaoImportacao, valor);
}

// A value the old database may leave empty is an error where it becomes text or a number.
QVariant valorObrigatorio(const Conexil::Registros& rs, const QString& coluna)
{
    const QVariant v = rs.Valor(coluna);
    // A missing column and a null value are both errors.
    if (!v.isValid() || v.isNull())
        throw Com::erroVb(Com::Erros::UsoInvalidoDeNull, kObjeto);
    return v;
}

QString textoDe(const Conexil::Registros& rs, const QString& coluna)
{
    return Gravacao::lerTexto(rs.Valor(coluna));
}

double numeroDe(const Conexil::Registros& rs, const QString& coluna)
{
    bool ok = false;
    const double n = valorObrigatorio(rs, coluna).toDouble(&ok);
    if (!ok)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, kObjeto);
    return n;
}

// One row done: the window counts it and runs its events, where its cancel button is heard.
bool continuar(JanelaProgresso& progresso)
{
    progresso.fProgress();
    return !progresso.Cancelar();
}

void terminar(const QPointer<QWidget>& janela)
{
    // Ends the window only when JanelaProgresso::de finds one behind the pointer.
    if (JanelaProgresso* progresso = JanelaProgresso::de(janela))
        progresso->fTerminate();
}

} // namespace

int Update::fConverteTempo(const QString& tempo)
{
    // For example "01:30:00" gives 1 × 60 + 30 = 90 minutes. A third part must exist but is
    // ignored, and fewer than three parts is an error.
    const QStringList partes = tempo.split(QLatin1Char(':'));
    if (partes.size() < 3)
        throw Com::ErroCom(Com::Erros::IndiceForaDoIntervalo, kObjeto,
                           QStringLiteral("Tempo inválido: ") + tempo);
    bool okHoras = false, okMinutos = false;
    const double horas = partes[0].trimmed().toDouble(&okHoras);
    const double minutos = partes[1].trimmed().toDouble(&okMinutos);
    if (!okHoras || !okMinutos)
        throw Com::erroVb(Com::Erros::TiposIncompativeis, kObjeto);
    // Hours are truncated and the sum is rounded: "0:2.6:0" gives 3.
    return int(std::lround(std::trunc(horas) * 60 + minutos));
}

int Update::moduloAntigo(const QString& modulo)
{
    // An empty module is an error; the names compare without case, and any other text counts as
    // Iniciante.
    if (modulo.isEmpty())
        throw Com::erroVb(Com::Erros::UsoInvalidoDeNull, kObjeto);
    if (modulo.compare(QStringLiteral("avançado"), Qt::CaseInsensitive) == 0)
        return e_Avancado;
    if (modulo.compare(QStringLiteral("intermediário"), Qt::CaseInsensitive) == 0)
        return e_Intermediario;
    return e_Iniciante;
}

void Update::fAtualizaDadosAntigos()
{
    // Any recorded value means the import was done or refused.
    if (!Utilvar::fLeConfig(kTitulo, kChaveImportacao, kSecaoImportacao, QString()).isEmpty())
        return;
    // Offered at start only to whom the import's menu entry is open.
    const std::unique_ptr<MenuItens> menu = Funcoes::fCriaMenu();
    if (FiltroPermissoes(gUsuario().Permissoes).negado(QStringLiteral("fSincozw10"), *menu))
        return;
    Utilvar::Dialogos& dlg = Utilvar::dialogos();
    const Utilvar::Resposta r =
        dlg.mensagem(QStringLiteral("LEIA COM ATENÇÃO\nSe vc é usuário de versões anteriores do "
                                    "ortavo, é recomendado que você atualize o seu banco de dados "
                                    "para a nova versão.\nDeseja atualizar?"),
                     QStringLiteral("Atualização do Banco de Dados!"),
                     Utilvar::Botoes::SimNaoCancelar, Utilvar::Icone::Pergunta);
    // Cancelar records nothing, so the offer comes back at the next start.
    if (r == Utilvar::Resposta::Sim) {
        fAtualizaBanco();
    } else if (r == Utilvar::Resposta::Nao) {
        dlg.mensagem(QStringLiteral("O ortavo não usará o banco de dados da versão anterior.\n"
                                    "Para fazer esta atualização futuramente siga os seguintes "
                                    "passos: \nVá até o menu Administração, selecione Atualização "
                                    "e clique no botão \"Atualizar Banco Antigo\""),
                     kTitulo, Utilvar::Botoes::Ok, Utilvar::Icone::Critico);
        gravarImportacao(QStringLiteral("7"));
    }
}

void Update::fAtualizaBanco()
{
    const QString arquivo = Utilvar::fAbreArquivo(QStringLiteral("Arquivo do ortavo antigo."),
                                                  QStringLiteral("Ortavo|Duzurirereda.mdb;*.mdb"));
    if (arquivo.isEmpty())
        return;
    Conexil::ConexaoBD& atual = Conexil::conexaoGlobal().Cnn();
    // The starting level lets the rollbacks below unwind every level the import opened, and no
    // further.
    const int nivelInicial = atual.NivelTransacao();
    // A QPointer, so a window deleted meanwhile reads as null.
    QPointer<QWidget> progresso;
    try {
        Conexil::ConexaoBD velho;
        velho.fAbrir(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=") +
                     arquivo);

        // Modal while the import runs: a save from another window would join the import's
        // transaction and share its fate.
        progresso = JanelaProgresso::criar();
        JanelaProgresso* etapas = JanelaProgresso::de(progresso);
        if (!etapas)
            throw Com::ErroCom(Com::Erros::NaoCriaObjeto, kObjeto,
                               QStringLiteral("A janela frmProgress não está disponível."));
        progresso->setWindowModality(Qt::ApplicationModal);
        bool pelaBiblioteca = true;
        gFuncoes().fLoadForm(progresso, 0, true, QStringLiteral("Sincronizando dados antigos"),
                             &pelaBiblioteca);

        // The transaction opens once the window is modal, before anything is written.
        atual.fIniciaTransacao();
        // Jet lets a query reuse its own column aliases (a+b+c); written out, it means the same.
        const QString exercicios = QStringLiteral("(SELECT Count(*) FROM tblExercícios)");
        const QString musicas = QStringLiteral("(SELECT Count(*) FROM tblMusicas)");
        const QString usuarios = QStringLiteral("(SELECT Count(*) FROM tblUsuários)");
        Conexil::Registros contagem =
            velho.fExecuta(QStringLiteral("SELECT %1 AS a, %2 AS b, %3 AS c, %1 + %2 + %3 AS total")
                               .arg(exercicios, musicas, usuarios));
        // The sum of the three counts sets the progress window's total, one step per row.
        etapas->setTotal(int(numeroDe(contagem, QStringLiteral("total"))));

        // && stops at the first stage the user cancels; false means canceled, not failed.
        const bool completo = importarExercicios(velho, *etapas) &&
                              importarMusicas(velho, *etapas) && importarUsuarios(velho, *etapas);
        if (!completo) {
            while (atual.NivelTransacao() > nivelInicial)
                atual.fCancelaTransacao();
            terminar(progresso);
            return;
        }
        atual.fConfirmaTransacao();
        Utilvar::dialogos().mensagem(QStringLiteral("Sincronização Concluída"),
                                     QStringLiteral("Aviso!"), Utilvar::Botoes::Ok,
                                     Utilvar::Icone::Informacao);
        // "6" marks the import done, so it is not offered again.
        gravarImportacao(QStringLiteral("6"));
        terminar(progresso);
    } catch (...) {
        Utilvar::fTrataErro(std::current_exception(), kObjeto, QStringLiteral("fAtualizaBanco"),
                            QStringLiteral("Não foi possível atualizar os dados antigos."), true);
        // A failure is recorded as "7" as well, so it is not offered at start again.
        gravarImportacao(QStringLiteral("7"));
        while (atual.NivelTransacao() > nivelInicial)
            atual.fCancelaTransacao();
        terminar(progresso);
    }
}

bool Update::importarExercicios(Conexil::ConexaoBD& velho, JanelaProgresso& progresso)
{
    progresso.fPutMsg(QStringLiteral("Sincronizando Exercícios ..."));
    Conexil::Registros rs = velho.fExecuta(QStringLiteral("SELECT * FROM tblExercícios"));
    Exercicio ex;
    while (!rs.Eof()) {
        // Every row starts from a cleared record: a new exercise takes nothing of the last.
        ex.fClear();
        const QString texto = textoDe(rs, QStringLiteral("Texto"));
        // An exercise with the same text is loaded and updated; with no match ID stays 0, and
        // fGravar is told so.
        ex.fCarregar2(QStringLiteral("Exercicio = ?"), {texto});
        ex.setTipoIDX(e_Digitacao);
        ex.setModuloIDX(moduloAntigo(textoDe(rs, QStringLiteral("Módulo"))));
        ex.Descricao = textoDe(rs, QStringLiteral("Descrição"));
        ex.QdeErros = int(numeroDe(rs, QStringLiteral("QdeErros")));
        ex.TempoMax = fConverteTempo(textoDe(rs, QStringLiteral("TempoMax")));
        ex.Texto = texto;
        ex.Pontos = float(numeroDe(rs, QStringLiteral("Pontos")));
        ex.fGravar(ex.ID == 0);
        rs.MoveNext();
        if (!continuar(progresso))
            return false;
    }
    return true;
}

bool Update::importarMusicas(Conexil::ConexaoBD& velho, JanelaProgresso& progresso)
{
    progresso.fPutMsg(QStringLiteral("Sincronizando Músicas..."));
    Conexil::Registros rs = velho.fExecuta(QStringLiteral("SELECT * FROM tblMusicas"));
    Musica musica;
    while (!rs.Eof()) {
        musica.fClear();
        const QString texto = textoDe(rs, QStringLiteral("Musica"));
        // Songs are matched by their text in the same "Exercicio" column as exercises.
        musica.fCarregar2(QStringLiteral("Exercicio = ?"), {texto});
        musica.setTipoIDX(e_Musical);
        musica.Texto = texto;
        musica.Criador = textoDe(rs, QStringLiteral("Autor"));
        musica.Descricao = textoDe(rs, QStringLiteral("Nome"));
        musica.fGravar(musica.ID == 0);
        rs.MoveNext();
        if (!continuar(progresso))
            return false;
    }
    return true;
}

bool Update::importarUsuarios(Conexil::ConexaoBD& velho, JanelaProgresso& progresso)
{
    progresso.fPutMsg(QStringLiteral("Sincronizando Usuários..."));
    Conexil::Registros rs = velho.fExecuta(
        QStringLiteral("SELECT tblUsuários.*, tblExercícios.Texto FROM tblExercícios INNER JOIN "
                       "tblUsuários ON tblExercícios.Nro = tblUsuários.ModIniciante"));
    Usuario usuario;
    Musica inicial;
    while (!rs.Eof()) {
        // A null name becomes empty; rows with an empty name are skipped but still counted as
        // progress.
        const QString nome = Utilvar::fNz(rs.Valor(QStringLiteral("Nome"))).toString();
        // Found as the login finds it: an old "ANA" is the current "ana", not a second account.
        usuario.fCarregar2(Usuario::condicaoNome(), {nome});
        if (!nome.isEmpty()) {
            usuario.Nome = nome;
            usuario.Nome_Completo = nome;
            // The old plain password is stored only through fGravar, which keeps its hash.
            usuario.Senha = textoDe(rs, QStringLiteral("Senha"));
            usuario.Nota = Utilvar::fNumero(rs.Valor(QStringLiteral("NotaModIniciante")));
            usuario.Administrador = valorObrigatorio(rs, QStringLiteral("Administrador")).toBool();
            inicial.fClear();
            // The old user's starting exercise is found by the text the join brought in, through a
            // Musica record, and linked only when found.
            if (inicial.fCarregar2(QStringLiteral("Exercicio = ?"),
                                   {textoDe(rs, QStringLiteral("Texto"))})) {
                UsuarioExercicio link;
                link.ID_Exercicio = inicial.ID;
                link.ID_Usuario = usuario.ID;
                usuario.UsuarioExercicios().Add(link);
            }
            usuario.fGravar(usuario.ID == 0);
        }
        rs.MoveNext();
        if (!continuar(progresso))
            return false;
    }
    return true;
}

namespace {
std::unique_ptr<Update>& instancia()
{
    // Made by criarUpdate and released by liberarUpdate; outside that span gUpdate returns null.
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
