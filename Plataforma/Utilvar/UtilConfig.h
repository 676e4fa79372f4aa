// Per-user settings: an INI file in the user's configuration folder, organisation "Ortavo",
// application = the application name given; section = group, key = key.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace Utilvar {

// The store the functions below use; direct readers (the "cfg" keys) open the same one.
std::unique_ptr<QSettings> abreConfig(const QString& aplicacao);

// The stored text, or the default when the key is absent.
QString fLeConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& padrao = QString());
void fGravaConfig(const QString& aplicacao, const QString& chave, const QString& secao,
                  const QString& valor);
// Removes one key, or the whole section when the key is empty.
void fApagaConfig(const QString& aplicacao, const QString& secao, const QString& chave = QString());

} // namespace Utilvar
