/*
 * Maps file-system failures to the run-time error numbers in Erros, each built by erroVb with the
 * caller's source text. It translates errno values from a std::error_code and QFileDevice error
 * kinds, with AcessoCaminho as the fallback for both.
 */
#include "ErroArquivo.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace Com {

ErroCom erroDeSistema(const std::error_code& codigo, const QString& origem)
{
    switch (codigo.value()) {
    case ENOENT:
        return erroVb(Erros::ArquivoNaoEncontrado, origem);
    case ENOTDIR:
        return erroVb(Erros::CaminhoNaoEncontrado, origem);
    case EACCES:
    case EPERM:
    case EROFS:
        return erroVb(Erros::PermissaoNegada, origem);
    case ENOSPC:
    case EDQUOT:
        return erroVb(Erros::DiscoCheio, origem);
    case EIO:
        return erroVb(Erros::DispositivoES, origem);
    case EEXIST:
        return erroVb(Erros::ArquivoJaExiste, origem);
    // Any other errno, including 0, becomes the generic path/file access error.
    default:
        return erroVb(Erros::AcessoCaminho, origem);
    }
}

ErroCom erroDeArquivo(const QFileDevice& arquivo, const QString& origem)
{
    switch (arquivo.error()) {
    // A failed open carries no reason, so the file's state is probed. A missing file in an
    // existing folder is not-found, and a missing folder is path-not-found. A folder gives a path
    // access error, and anything else is taken as denied permission.
    case QFileDevice::OpenError: {
        const QFileInfo info(arquivo.fileName());
        if (!info.exists())
            return erroVb(info.dir().exists() ? Erros::ArquivoNaoEncontrado
                                              : Erros::CaminhoNaoEncontrado,
                          origem);
        if (info.isDir())
            return erroVb(Erros::AcessoCaminho, origem);
        return erroVb(Erros::PermissaoNegada, origem);
    }
    case QFileDevice::PermissionsError:
        return erroVb(Erros::PermissaoNegada, origem);
    case QFileDevice::ResourceError:
        return erroVb(Erros::DiscoCheio, origem);
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        return erroVb(Erros::DispositivoES, origem);
    default:
        return erroVb(Erros::AcessoCaminho, origem);
    }
}

} // namespace Com
