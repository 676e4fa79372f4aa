/*
 * Returns ORTAVO_PASTA, normalised by cleanPath when non-empty, else the executable's folder.
 */
#include "PastaPrograma.h"

#include <QCoreApplication>
#include <QDir>

namespace Com {

QString pastaPrograma()
{
    const QString pasta = qEnvironmentVariable("ORTAVO_PASTA");
    if (!pasta.isEmpty())
        return QDir::cleanPath(pasta);
    return QCoreApplication::applicationDirPath();
}

} // namespace Com
