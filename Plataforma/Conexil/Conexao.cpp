/*
 * Implements a named connection whose ConexaoBD is created lazily by Cnn. Copies and assignments
 * carry only the name and string, never a live handle, so each copy opens its own database. fAbrir
 * hands StringConexao to the ConexaoBD, fPedeStringConexao builds a new string from a file the
 * user picks, and conexaoGlobal keeps one process-wide instance freed by a Qt post routine.
 */
#include "Conexao.h"

#include "StringConexao.h"

#include <Utilvar/Dialogos.h>
#include <Com/PastaPrograma.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace Conexil {

Conexao::Conexao(QString nome, QString stringConexao)
    : Nome(std::move(nome)), StringConexao(std::move(stringConexao))
{
}

Conexao::Conexao(const Conexao& outra) : Nome(outra.Nome), StringConexao(outra.StringConexao) {}

Conexao& Conexao::operator=(const Conexao& outra)
{
    if (this != &outra) {
        Nome = outra.Nome;
        StringConexao = outra.StringConexao;
        // Destroying the old live connection closes it, so the target starts closed even if it was
        // open before.
        m_cnn.reset();
    }
    return *this;
}

Conexao::~Conexao() = default;

QString Conexao::NomePadrao()
{
    return QStringLiteral("Padrão");
}

ConexaoBD& Conexao::Cnn()
{
    // Built on first access, so a Conexao that is only copied or named never creates a ConexaoBD.
    if (!m_cnn)
        m_cnn = std::make_unique<ConexaoBD>();
    return *m_cnn;
}

bool Conexao::fAbrir()
{
    return Cnn().fAbrir(StringConexao);
}

void Conexao::fFechar()
{
    // No ConexaoBD yet means nothing was ever opened, so there is nothing to close.
    if (m_cnn)
        m_cnn->fFechar();
}

QString Conexao::fPedeStringConexao(QWidget* pai) const
{
    // Start where the database most likely is: beside this connection's file, else in the
    // program's own database folder.
    const QString atual = StringConexao::ler(this->StringConexao).arquivo();
    QString pasta = atual.isEmpty() ? QString() : QFileInfo(atual).absolutePath();
    // Falls back when the string names no file or its folder is gone: first the program's "banco"
    // folder, then the program folder itself.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        pasta = Com::pastaPrograma() + QStringLiteral("/banco");
    if (!QFileInfo(pasta).isDir())
        pasta = Com::pastaPrograma();
    const QString arquivo = Utilvar::dialogos().abrirArquivo(
        QStringLiteral("Selecione o banco de dados"),
        QStringLiteral("Bancos de dados|*.ozw;*.mdb;*.db;*.sqlite|Todos os arquivos|*"), pasta,
        pai);
    // An empty path from the dialog returns an empty string, leaving the caller to keep its
    // current connection.
    if (arquivo.isEmpty())
        return QString();
    return StringConexao::paraArquivo(arquivo);
}

namespace {
Conexao* global = nullptr;

void liberarGlobal()
{
    delete global;
    global = nullptr;
}
} // namespace

Conexao& conexaoGlobal()
{
    // Created on first call rather than at load time; the post routine deletes it before the
    // application object goes away.
    if (!global) {
        global = new Conexao();
        // Qt SQL must let go of the connection while the application still exists.
        qAddPostRoutine(liberarGlobal);
    }
    return *global;
}

} // namespace Conexil
