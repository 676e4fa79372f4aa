#include "Reescrita.h"

#include <Com/ErroArquivo.h>

#include <Com/Relogio.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace Sonfeld {

namespace {
const QString origemReescrita = QStringLiteral("Sonfeld");
constexpr std::int64_t tamanhoBloco = 1024 * 1024;
// A temporary untouched this long belongs to a rewrite that died, not to one under way.
constexpr qint64 idadeAbandonoSegundos = 60 * 60;

// Our own mark in the name of a temporary file: nobody names a file so, so a file of the user's
// beside the song is never taken for one of ours.
const QString marcaTemporario = QStringLiteral(".~sonfeld~");
constexpr qsizetype letrasUnicas = 6; // QTemporaryFile's XXXXXX
constexpr qsizetype maiorNome = 255;  // bytes in one name on the usual file systems

// A temporary file's name without its unique letters: a dot, the file's name, our mark. The
// file's name is cut where the whole would not fit in one name.
QString prefixoTemporario(const QFileInfo& alvo)
{
    QString nome = alvo.fileName();
    while (!nome.isEmpty() &&
           QFile::encodeName(QStringLiteral(".") + nome + marcaTemporario).size() + letrasUnicas >
               maiorNome)
        nome.chop(1);
    return QStringLiteral(".") + nome + marcaTemporario;
}

// Removes what earlier rewrites of this file left behind when they were killed half-way: only
// names of ours, that is our prefix and six letters or digits.
void removerTemporariosAbandonados(const QFileInfo& alvo)
{
    const QString prefixo = prefixoTemporario(alvo);
    const QDateTime limite = Com::relogio().agora().addSecs(-idadeAbandonoSegundos);
    const QFileInfoList achados =
        QDir(alvo.absolutePath())
            .entryInfoList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : achados) {
        const QString resto = f.fileName().mid(prefixo.size());
        const bool nosso = f.fileName().startsWith(prefixo) && resto.size() == letrasUnicas &&
                           std::all_of(resto.begin(), resto.end(), [](QChar c) {
                               return c.unicode() < 128 && c.isLetterOrNumber();
                           });
        if (nosso && !f.isSymLink() && f.lastModified() < limite)
            QFile::remove(f.absoluteFilePath());
    }
}
} // namespace

QString modeloTemporario(const QFileInfo& alvo)
{
    return alvo.absolutePath() + u'/' + prefixoTemporario(alvo) + QString(letrasUnicas, u'X');
}

void escreverTudo(QFileDevice& destino, const QByteArray& dados)
{
    if (destino.write(dados) != dados.size())
        throw Com::erroDeArquivo(destino, destino.fileName());
}

void copiarTrecho(const QString& origem, std::int64_t de, std::int64_t n, QFileDevice& destino)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Com::erroDeArquivo(arquivo, origem);
    if (!arquivo.seek(de))
        throw Com::erroVb(Com::Erros::DispositivoES, origem);
    while (n > 0) {
        const QByteArray bloco = arquivo.read(std::min(n, tamanhoBloco));
        if (bloco.isEmpty())
            throw Com::erroVb(Com::Erros::DispositivoES, origem);
        escreverTudo(destino, bloco);
        n -= bloco.size();
    }
}

void reescreverArquivo(const QString& caminho, const std::function<void(QFileDevice&)>& escrever)
{
    const QFileInfo info(caminho);
    if (!info.exists() || info.isDir())
        throw Com::erroVb(
            info.isDir() ? Com::Erros::AcessoCaminho : Com::Erros::ArquivoNaoEncontrado, caminho);
    // A link is kept: its target receives the new content.
    const QFileInfo alvo(info.canonicalFilePath());
    removerTemporariosAbandonados(alvo);
    QTemporaryFile temporario(modeloTemporario(alvo));
    if (!temporario.open())
        throw Com::erroVb(QFileInfo(alvo.absolutePath()).isWritable() ? Com::Erros::AcessoCaminho
                                                                      : Com::Erros::PermissaoNegada,
                          caminho);
    escrever(temporario);
    if (!temporario.flush() || ::fsync(temporario.handle()) != 0)
        throw Com::erroVb(Com::Erros::DispositivoES, caminho);
    temporario.close();
    QFile::setPermissions(temporario.fileName(), alvo.permissions());
    std::error_code erro;
    std::filesystem::rename(
        std::filesystem::path(QFile::encodeName(temporario.fileName()).toStdString()),
        std::filesystem::path(QFile::encodeName(alvo.absoluteFilePath()).toStdString()), erro);
    if (erro)
        throw Com::erroDeSistema(erro, caminho);
    temporario.setAutoRemove(false);
}

} // namespace Sonfeld
