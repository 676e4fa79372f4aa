/*
 * Turns file-system failures into Com::ErroCom run-time errors that carry a number and a
 * Portuguese text. erroDeSistema maps a std::error_code, and erroDeArquivo maps a QFileDevice
 * error state. Both end in erroArquivo, which pairs the chosen number with descricaoErroArquivo's
 * text.
 */
#include "ErroArquivo.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace Sonfeld {

QString descricaoErroArquivo(std::int32_t numero)
{
    // Only the five file numbers declared in the header get local texts; any other number, such as
    // ArquivoNaoEncontrado, takes its text from Com::descricaoErroVb.
    switch (numero) {
    case erroDispositivoES:
        return QStringLiteral("Erro de E/S do dispositivo");
    case erroDiscoCheio:
        return QStringLiteral("Disco cheio");
    case erroPermissaoNegada:
        return QStringLiteral("Permissão negada");
    case erroAcessoCaminho:
        return QStringLiteral("Erro de acesso ao caminho/arquivo");
    case erroCaminhoNaoEncontrado:
        return QStringLiteral("Caminho não encontrado");
    default:
        return Com::descricaoErroVb(numero);
    }
}

Com::ErroCom erroArquivo(std::int32_t numero, const QString& origem)
{
    return Com::ErroCom(numero, origem, descricaoErroArquivo(numero));
}

Com::ErroCom erroDeSistema(const std::error_code& codigo, const QString& origem)
{
    // Only the numeric value is compared and the category is not consulted, so any code whose
    // value equals an errno constant maps the same way.
    switch (codigo.value()) {
    case ENOENT:
        return erroArquivo(Com::Erros::ArquivoNaoEncontrado, origem);
    case ENOTDIR:
        return erroArquivo(erroCaminhoNaoEncontrado, origem);
    case EACCES:
    case EPERM:
    case EROFS:
        return erroArquivo(erroPermissaoNegada, origem);
    case ENOSPC:
    case EDQUOT:
        return erroArquivo(erroDiscoCheio, origem);
    case EIO:
        return erroArquivo(erroDispositivoES, origem);
    case EEXIST:
        return erroArquivo(Com::Erros::ArquivoJaExiste, origem);
    default:
        // Any errno not listed here, for example EBUSY, falls back to 75.
        return erroArquivo(erroAcessoCaminho, origem);
    }
}

Com::ErroCom erroDeArquivo(const QFileDevice& arquivo, const QString& origem)
{
    switch (arquivo.error()) {
    // An open failure carries no reason of its own, so the file system is asked. A missing file
    // inside an existing folder is ArquivoNaoEncontrado, while a missing folder gives 76. A path
    // that names a folder gives 75, and an existing file that still would not open gives 70.
    case QFileDevice::OpenError: {
        const QFileInfo info(arquivo.fileName());
        if (!info.exists())
            return erroArquivo(info.dir().exists() ? Com::Erros::ArquivoNaoEncontrado
                                                   : erroCaminhoNaoEncontrado,
                               origem);
        if (info.isDir())
            return erroArquivo(erroAcessoCaminho, origem);
        return erroArquivo(erroPermissaoNegada, origem);
    }
    case QFileDevice::PermissionsError:
        return erroArquivo(erroPermissaoNegada, origem);
    case QFileDevice::ResourceError:
        // A resource error is reported as a full disk (61).
        return erroArquivo(erroDiscoCheio, origem);
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        return erroArquivo(erroDispositivoES, origem);
    default:
        return erroArquivo(erroAcessoCaminho, origem);
    }
}

} // namespace Sonfeld
