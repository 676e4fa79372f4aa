/*
 * Builds the application database from two SQL scripts in the program's "banco" folder and a first
 * administrator named in the installer's INI file. instalar returns at once when the database file
 * exists; otherwise it reads the settings, creates an empty temporary file beside the target, and
 * has construir fill it. construir runs every statement through the global connection, which
 * ConexaoInstalacao points at that file only while it works, inside one transaction, and instalar
 * then renames the file into place. dividirScript turns each script into statements the connection
 * runs one at a time. Failures here raise ErroCom through falha, with vbObjectError and
 * "InstaladorBanco" as source.
 */
#include "InstaladorBanco.h"

#include "Configuracao.h"
#include "Usuario.h"

#include <Conexil/Conexao.h>
#include <Com/ErroCom.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Conexil/StringConexao.h>
#include <Utilvar/UtilConfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Ortavo {

namespace {

const QString kOrigem = QStringLiteral("InstaladorBanco");

[[noreturn]] void falha(const QString& descricao)
{
    throw Com::ErroCom(Com::vbObjectError, kOrigem, descricao);
}

// Points the application's connection (and the function library's) at a database file for
// the life of the object; closes it afterwards.
class ConexaoInstalacao
{
public:
    // Closes whatever the global connection had open so that fAbrir opens the new file. The
    // function library's connection is saved only after fAbrir succeeds; if opening throws, the
    // destructor never runs and that connection is untouched.
    explicit ConexaoInstalacao(const QString& arquivo)
    {
        Conexil::Conexao& global = Conexil::conexaoGlobal();
        global.fFechar();
        global.StringConexao =
            Conexil::StringConexao::montar(Conexil::StringConexao::ProvedorSQLite, arquivo);
        global.fAbrir();
        m_anterior = Utilvar::global().Conexao();
        Utilvar::global().setConexao(&global.Cnn());
    }
    // Runs when construir's scope ends, on success or exception, so the file is closed before
    // instalar renames or deletes it.
    ~ConexaoInstalacao()
    {
        Utilvar::global().setConexao(m_anterior);
        Conexil::conexaoGlobal().fFechar();
    }
    ConexaoInstalacao(const ConexaoInstalacao&) = delete;
    ConexaoInstalacao& operator=(const ConexaoInstalacao&) = delete;

private:
    // The function library's connection before this object, restored by the destructor; may be
    // null.
    Conexil::ConexaoBD* m_anterior = nullptr;
};

} // namespace

QString ConfiguracaoInstalador::arquivo(const QString& pastaPrograma)
{
    return pastaPrograma + QStringLiteral("/banco/instalador.ini");
}

ConfiguracaoInstalador ConfiguracaoInstalador::ler(const QString& pastaPrograma)
{
    const QString caminho = arquivo(pastaPrograma);
    if (!QFileInfo(caminho).isFile())
        falha(QStringLiteral("O arquivo de configuração do instalador \"%1\" não foi encontrado.")
                  .arg(caminho));
    QSettings ini(caminho, QSettings::IniFormat);
    ConfiguracaoInstalador cfg;
    // The name is trimmed but the password is not, so spaces in a password are kept; a name of
    // only spaces becomes empty and fails the check below.
    cfg.nomeAdministrador = ini.value(QStringLiteral("administrador/nome")).toString().trimmed();
    cfg.senhaAdministrador = ini.value(QStringLiteral("administrador/senha")).toString();
    if (ini.status() != QSettings::NoError || cfg.nomeAdministrador.isEmpty() ||
        cfg.senhaAdministrador.isEmpty())
        falha(QStringLiteral("O arquivo \"%1\" precisa informar o nome e a senha do "
                             "administrador (seção [administrador], chaves nome e senha).")
                  .arg(caminho));
    return cfg;
}

InstaladorBanco::InstaladorBanco(QString pastaPrograma) : m_pasta(std::move(pastaPrograma))
{
    // Strips trailing slashes but keeps a lone "/", so "/opt/ortavo//" becomes "/opt/ortavo" and
    // the "/banco/..." suffixes never double the slash.
    while (m_pasta.size() > 1 && m_pasta.endsWith(QLatin1Char('/')))
        m_pasta.chop(1);
}

QString InstaladorBanco::arquivoBanco() const
{
    return m_pasta + QStringLiteral("/banco/Ortavo.ozw");
}

// Walks the text once, copying characters into the current statement: quoted text is copied whole
// with its semicolons, a "--" comment becomes a newline, a block comment a space, and a semicolon
// closes the statement. Example: "INSERT INTO t VALUES ('a;b'); -- x\n;" gives the single
// statement "INSERT INTO t VALUES ('a;b')", since the trailing " \n" trims to nothing and is
// dropped.
QStringList InstaladorBanco::dividirScript(const QString& script)
{
    QStringList comandos;
    QString atual;
    const auto fechar = [&] {
        if (!atual.trimmed().isEmpty())
            comandos << atual.trimmed();
        atual.clear();
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        const QChar proximo = i + 1 < script.size() ? script[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Up to the closing quote; a doubled quote stays inside.
            qsizetype fim = i + 1;
            // An unterminated quote runs to the end: fim reaches the size, mid takes the rest and
            // the outer loop ends.
            while (fim < script.size()) {
                if (script[fim] == c) {
                    if (fim + 1 < script.size() && script[fim + 1] == c) {
                        fim += 2;
                        continue;
                    }
                    break;
                }
                ++fim;
            }
            atual += script.mid(i, fim - i + 1);
            i = fim;
        } else if (c == QLatin1Char('-') && proximo == QLatin1Char('-')) {
            // Stops on the newline without consuming it; the loop's ++i skips it, and the appended
            // newline keeps the words around the comment apart.
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            atual += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && proximo == QLatin1Char('*')) {
            const qsizetype fim = script.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment swallows the rest of the script; otherwise i lands on the
            // closing "/" and ++i moves past it.
            i = fim < 0 ? script.size() : fim + 1;
            atual += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            fechar();
        } else {
            atual += c;
        }
    }
    // A last statement without a semicolon is still kept.
    fechar();
    return comandos;
}

QString InstaladorBanco::lerScript(const QString& nome) const
{
    QFile f(m_pasta + QStringLiteral("/banco/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        falha(QStringLiteral("O arquivo \"%1\" não pôde ser lido: %2")
                  .arg(f.fileName(), f.errorString()));
    return QString::fromUtf8(f.readAll());
}

void InstaladorBanco::construir(const QString& arquivo, const ConfiguracaoInstalador& cfg) const
{
    // Both scripts are read and split before the connection changes, so a missing script fails
    // with nothing opened; the schema's statements run before the course's.
    const QStringList comandos = dividirScript(lerScript(QStringLiteral("schema.sql"))) +
                                 dividirScript(lerScript(QStringLiteral("curso.sql")));

    ConexaoInstalacao conexao(arquivo);
    Conexil::ConexaoBD& cnn = Conexil::conexaoGlobal().Cnn();
    // Nothing is committed unless every statement and the administrator's save succeed; on an
    // exception instalar deletes the temporary file.
    cnn.fIniciaTransacao();
    for (const QString& sql : comandos)
        cnn.fExecuta(sql);

    // The first administrator starts each type at its first exercise.
    Usuario admin;
    admin.Nome = cfg.nomeAdministrador;
    admin.Nome_Completo = QStringLiteral("Administrador");
    admin.Senha = cfg.senhaAdministrador;
    admin.Administrador = true;
    for (int tipo : {int(e_Digitacao), int(e_Musical)}) {
        // For each exercise type, the lowest positive exercise ID; when the query gives no valid
        // value, that type gets no starting link.
        Conexil::Registros r = cnn.fExecuta(
            QStringLiteral("SELECT MIN(ID) AS M FROM tblExercicios WHERE Tipo = ? AND ID > 0"),
            {tipo});
        if (!r.Valor(QStringLiteral("M")).isValid())
            continue;
        UsuarioExercicio link;
        link.ID_Exercicio = r.Valor(QStringLiteral("M")).toInt();
        link.Tipo = tipo;
        admin.UsuarioExercicios().Add(link);
    }
    // The administrator and its links are saved inside the open transaction.
    admin.fGravar(true);
    cnn.fConfirmaTransacao();
}

InstaladorBanco::Resultado InstaladorBanco::instalar()
{
    const QString destino = arquivoBanco();
    // Writes "1" under install_bd/config_bd; with sempre false only when no value is there yet, so
    // an existing setting stays.
    const auto marcarInstalacaoLocal = [](bool sempre) {
        if (sempre ||
            Utilvar::fLeConfig(kTitulo, QStringLiteral("install_bd"), QStringLiteral("config_bd"))
                .isEmpty())
            Utilvar::fGravaConfig(kTitulo, QStringLiteral("install_bd"),
                                  QStringLiteral("config_bd"), QStringLiteral("1"));
    };
    // An existing database ends the install before the INI file is even required.
    if (QFileInfo::exists(destino)) {
        // A connection the user configured since stays as it is.
        marcarInstalacaoLocal(false);
        return Resultado::JaExistia;
    }

    // Settings are read before any folder or file is created, so a missing INI leaves nothing on
    // disk.
    const ConfiguracaoInstalador cfg = ConfiguracaoInstalador::ler(m_pasta);
    if (!QDir().mkpath(QFileInfo(destino).path()))
        falha(QStringLiteral("A pasta \"%1\" não pôde ser criada.").arg(QFileInfo(destino).path()));

    // The process id keeps two concurrent installers from sharing a file, e.g.
    // "Ortavo.ozw.novo-4312"; leftovers of that name, with SQLite's "-journal" file, are deleted
    // first.
    const QString temporario =
        destino + QStringLiteral(".novo-%1").arg(QCoreApplication::applicationPid());
    const auto apagarTemporario = [&] {
        QFile::remove(temporario);
        QFile::remove(temporario + QStringLiteral("-journal"));
    };
    apagarTemporario();
    {
        // The empty file is created before the connection opens it; failing here raises before the
        // connection changes.
        QFile vazio(temporario);
        if (!vazio.open(QIODevice::WriteOnly))
            falha(QStringLiteral("O arquivo \"%1\" não pôde ser criado: %2")
                      .arg(temporario, vazio.errorString()));
    }
    // Any exception, a failed rename included, deletes the temporary file and its journal before
    // it propagates.
    try {
        construir(temporario, cfg);
        // rename() refuses an existing target: a database made meanwhile is kept.
        if (!QFile::rename(temporario, destino))
            falha(QStringLiteral("O banco de dados não pôde ser colocado em \"%1\".").arg(destino));
    } catch (...) {
        apagarTemporario();
        throw;
    }
    marcarInstalacaoLocal(true);
    return Resultado::Criado;
}

} // namespace Ortavo
