/*
 * Resolves test paths. The fixtures folder is ORTAVO_FIXTURES when that is set and non-empty, else
 * the build-time ORTAVO_FIXTURES_DIR, made absolute and cleaned.
 */
#include "TestSupport.h"

#include <QDir>

namespace Teste {

QString pastaFixtures()
{
    const QString nomeada = qEnvironmentVariable("ORTAVO_FIXTURES");
    return QDir::cleanPath(
        QDir(nomeada.isEmpty() ? QStringLiteral(ORTAVO_FIXTURES_DIR) : nomeada).absolutePath());
}

QString arquivoFixture(const QString& relativo)
{
    // Built without checking that the file exists; PULAR_SEM_FIXTURE does that check.
    return pastaFixtures() + '/' + relativo;
}

std::string semFixture(const QString& relativo)
{
    return QStringLiteral("fixture %1 not found in %2; set ORTAVO_FIXTURES to the fixtures folder")
        .arg(relativo, pastaFixtures())
        .toStdString();
}

QString pastaFontes()
{
    return QStringLiteral(ORTAVO_SOURCE_DIR);
}

} // namespace Teste
