#include "TestSupport.h"

#include <QDir>

namespace Teste {

QString pastaFixtures()
{
    const QString pasta = QDir::cleanPath(QStringLiteral(ORTAVO_FIXTURES_DIR));
    return QDir(pasta).exists() ? pasta : QString();
}

QString pastaFontes() { return QStringLiteral(ORTAVO_SOURCE_DIR); }

} // namespace Teste
