// Files and folders, and the program's folder every "beside the program" path derives from.
#pragma once

#include "UtilvarExport.h"

#include <QString>
#include <QStringList>

namespace Utilvar {

// The folder of the executable, or ORTAVO_PASTA when that variable is set (tests, portable
// installs). No trailing separator.
UTILVAR_EXPORT QString pastaPrograma();

UTILVAR_EXPORT bool fExisteArquivo(const QString& caminho);
UTILVAR_EXPORT bool fExistePasta(const QString& caminho);
// Deletes the file when it is there; true when no file is left at the path.
UTILVAR_EXPORT bool fApagaArquivo(const QString& caminho);
// Names (without folder) of the files in the folder matching the wildcard pattern, letter case
// ignored, sorted by name; empty when the folder does not exist.
UTILVAR_EXPORT QStringList fListaArquivos(const QString& pasta, const QString& padrao = QStringLiteral("*"));

// Choosers through the dialog seam; empty when cancelled. The filter is "Name|pattern|...".
UTILVAR_EXPORT QString fAbreArquivo(const QString& titulo, const QString& filtro);
UTILVAR_EXPORT QString fEscolhePasta(const QString& titulo = QString(), const QString& pastaInicial = QString());

} // namespace Utilvar
