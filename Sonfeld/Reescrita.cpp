#include "Reescrita.h"

#include <Com/ErroArquivo.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>

#include <unistd.h>

namespace Sonfeld {

namespace {
const QString origemReescrita = QStringLiteral("Sonfeld");
constexpr std::int64_t tamanhoBloco = 1024 * 1024;
} // namespace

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
    QTemporaryFile temporario(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() +
                              QStringLiteral(".XXXXXX"));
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
