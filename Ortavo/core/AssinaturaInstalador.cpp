/*
 * Checks the publisher's Ed25519 signatures through OpenSSL and builds the SHA-256 statement that
 * ties an installer to a version. The installer is hashed in fixed pieces by resumoInstalador,
 * optionally copied at the same time, and that digest goes into declaracaoInstalador.
 * instaladorAssinado then verifies that one-line statement with assinaturaValida. Nothing is
 * shared between calls: every key, context and buffer lives only for the call that made it.
 */
#include "AssinaturaInstalador.h"

#include <QCryptographicHash>
#include <QIODevice>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Ortavo {

const char* const kChavePublicaPadrao =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEAjW9CQmd+zIPTqoI+iBFvOZNoqymRAzlMmvzP6huHkNM=\n"
    "-----END PUBLIC KEY-----\n";

bool assinaturaValida(const QByteArray& dados, const QByteArray& assinatura,
                      const QByteArray& chavePublicaPem)
{
    // An Ed25519 signature is always 64 bytes, so any other length is rejected before the key is
    // parsed.
    if (assinatura.size() != 64 || chavePublicaPem.isEmpty())
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(chavePublicaPem.constData(), int(chavePublicaPem.size())), &BIO_free);
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    // Only an Ed25519 key: another kind of key must not widen what the check accepts.
    if (!chave || EVP_PKEY_id(chave.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 takes no separate digest, so the digest argument is null. It also has no streaming
    // mode, which is why the one-shot EVP_DigestVerify below gets the whole message.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chave.get()) != 1)
        return false;
    // Only a result of exactly 1 is a match. Zero (a mismatch) and negative values (errors) both
    // give false.
    return EVP_DigestVerify(
               ctx.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
               size_t(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
               size_t(dados.size())) == 1;
}

QByteArray resumoInstalador(QIODevice& origem, QIODevice* copia)
{
    QCryptographicHash sha(QCryptographicHash::Sha256);
    // Allocated once without zeroing and reused for every read. Only the first "lidos" bytes of
    // each piece are ever hashed or copied.
    QByteArray pedaco(int(kPedacoInstalador), Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = origem.read(pedaco.data(), kPedacoInstalador);
        // A negative read is an error and gives an empty result. An empty source still reaches
        // sha.result() and gives the 32-byte digest of no data, so empty always means failure.
        if (lidos < 0)
            return QByteArray();
        if (lidos == 0)
            break;
        sha.addData(QByteArrayView(pedaco.constData(), lidos));
        // A short write to the copy fails the whole call, so a digest is never returned for a copy
        // that is incomplete.
        if (copia && copia->write(pedaco.constData(), lidos) != lidos)
            return QByteArray();
    }
    return sha.result();
}

QByteArray declaracaoInstalador(const QByteArray& resumo, const QString& versao)
{
    // toHex gives lowercase hex. For example, a 32-byte digest and version "2.1" give
    // "ortavo-instalador " + 64 hex characters + " 2.1\n".
    return QByteArrayLiteral("ortavo-instalador ") + resumo.toHex() + ' ' + versao.toUtf8() + '\n';
}

bool instaladorAssinado(const QByteArray& resumo, const QString& versao,
                        const QByteArray& assinatura, const QByteArray& chavePublicaPem)
{
    // Ed25519 signs a whole message: the statement is small where the installer is not.
    return !resumo.isEmpty() &&
           assinaturaValida(declaracaoInstalador(resumo, versao), assinatura, chavePublicaPem);
}

} // namespace Ortavo
