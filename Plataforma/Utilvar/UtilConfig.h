// Per-user settings: an INI file in the user's configuration folder, organisation "Ortavo",
// application = the application name given; section = group, key = key.
#pragma once

#include "UtilvarExport.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace Utilvar {

// The store the functions below use; direct readers (the "cfg" keys) open the same one.
UTILVAR_EXPORT std::unique_ptr<QSettings> abreConfig(const QString& aplicacao);

// The stored text, or the default when the key is absent.
UTILVAR_EXPORT QString fLeConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& padrao = QString());
UTILVAR_EXPORT void fGravaConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& valor);
// Removes one key, or the whole section when the key is empty.
UTILVAR_EXPORT void fApagaConfig(const QString& aplicacao, const QString& secao, const QString& chave = QString());

} // namespace Utilvar
