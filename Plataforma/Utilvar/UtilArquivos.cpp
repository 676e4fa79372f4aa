/*
 * Thin file-system helpers that reject an empty path before touching the disk, plus file and
 * folder choosers that forward to the dialog seam.
 */
#include "UtilArquivos.h"

#include "Dialogos.h"

#include <Com/PastaPrograma.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Utilvar {

QString pastaPrograma()
{
    return Com::pastaPrograma();
}

bool fExisteArquivo(const QString& caminho)
{
    return !caminho.isEmpty() && QFileInfo(caminho).isFile();
}

bool fExistePasta(const QString& caminho)
{
    return !caminho.isEmpty() && QFileInfo(caminho).isDir();
}

bool fApagaArquivo(const QString& caminho)
{
    // With no regular file there, success means nothing exists at the path; a folder at the path
    // gives false and is left in place.
    if (!fExisteArquivo(caminho))
        return !QFileInfo::exists(caminho);
    // QFile::remove's own result is returned, so a file that cannot be deleted gives false.
    return QFile::remove(caminho);
}

QStringList fListaArquivos(const QString& pasta, const QString& padrao)
{
    if (!fExistePasta(pasta))
        return {};
    // Without QDir::CaseSensitive the name filters ignore letter case, as skin folders expect.
    return QDir(pasta).entryList({padrao.isEmpty() ? QStringLiteral("*") : padrao}, QDir::Files,
                                 QDir::Name | QDir::IgnoreCase);
}

QString fAbreArquivo(const QString& titulo, const QString& filtro)
{
    return dialogos().abrirArquivo(titulo, filtro);
}

QString fEscolhePasta(const QString& titulo, const QString& pastaInicial)
{
    return dialogos().escolherPasta(titulo, pastaInicial);
}

} // namespace Utilvar
