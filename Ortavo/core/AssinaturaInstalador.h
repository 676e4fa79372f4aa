// The publisher's Ed25519 signatures: of the descriptor's bytes ("update.txt.sig"), and of a
// one-line statement that ties an installer's SHA-256 to the version the descriptor announces
// ("<installer>.sig"). Each signature file holds the 64 raw bytes.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Ortavo {

// The publisher's public key (PEM) when the settings give none.
extern const char* const kChavePublicaPadrao;

// True when the signature is a valid Ed25519 signature of the data under the PEM public key.
bool assinaturaValida(const QByteArray& dados, const QByteArray& assinatura,
                      const QByteArray& chavePublicaPem);

// An installer is read this many bytes at a time: memory stays flat whatever its size.
inline constexpr qint64 kPedacoInstalador = 64 * 1024;

// The SHA-256 of what is left on "origem", read to its end in pieces of kPedacoInstalador
// bytes; each piece also goes to "copia" when one is given, so the digest is that of the copy.
// Empty when a read or a write fails (the failing device keeps its error).
QByteArray resumoInstalador(QIODevice& origem, QIODevice* copia = nullptr);

// What the publisher signs for an installer: "ortavo-instalador <sha256> <version>\n", the
// digest in lowercase hex and the version exactly as the descriptor's second field gives it.
// The fixed word keeps it apart from anything else the same key signs.
QByteArray declaracaoInstalador(const QByteArray& resumo, const QString& versao);

// True when the signature is the publisher's over the statement for this digest and version.
bool instaladorAssinado(const QByteArray& resumo, const QString& versao,
                        const QByteArray& assinatura, const QByteArray& chavePublicaPem);

} // namespace Ortavo
