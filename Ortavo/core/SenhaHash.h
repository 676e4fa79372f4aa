// The stored form of a user's password: "$pbkdf2-sha256$<iterations>$<salt>$<digest>"
// (salt and digest in unpadded base64), or on rows written before, the password itself.
#pragma once

#include <QString>

namespace Ortavo::SenhaHash {

// The marker every hash form starts with.
inline const QString kMarcador = QStringLiteral("$pbkdf2-sha256$");
// New hashes use this many iterations; the count is stored, so it can grow later.
inline constexpr int kIteracoes = 120000;

// True when the value carries the marker (well formed or not).
bool ehHash(const QString& armazenada);

// The hash form of a password with a new random salt.
QString gerar(const QString& senha, int iteracoes = kIteracoes);

// True when the password matches the stored value. A hash form is checked in constant time;
// a malformed one never matches. A legacy value matches ignoring letter case.
bool confere(const QString& senha, const QString& armazenada);

} // namespace Ortavo::SenhaHash
