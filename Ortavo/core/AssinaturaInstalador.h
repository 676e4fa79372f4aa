// The publisher's check of a downloaded installer: a detached Ed25519 signature of the file's
// bytes, kept beside it as "<installer>.sig" (the 64 raw bytes).
#pragma once

#include <QByteArray>
#include <QString>

namespace Ortavo {

// The publisher's public key (PEM) when the settings give none.
extern const char* const kChavePublicaPadrao;

// True when the signature is a valid Ed25519 signature of the data under the PEM public key.
bool assinaturaValida(const QByteArray& dados, const QByteArray& assinatura,
                      const QByteArray& chavePublicaPem);

} // namespace Ortavo
