#include "SenhaHash.h"

#include <Com/ErroCom.h>

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace Ortavo::SenhaHash {

namespace {

constexpr int kBytesSal = 16;
constexpr int kBytesDigest = 32;
// Bounds a stored count must respect, so that a damaged row cannot stall the login.
constexpr int kIteracoesMin = 1000;
constexpr int kIteracoesMax = 10000000;

constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// OpenSSL's PBKDF2 gives the same key as any other and is several times faster than Qt's,
// which matters at every login and for each user an import brings in.
QByteArray derivar(const QString& senha, const QByteArray& sal, int iteracoes)
{
    const QByteArray utf8 = senha.toUtf8();
    QByteArray chave(kBytesDigest, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                          iteracoes, EVP_sha256(), kBytesDigest,
                          reinterpret_cast<unsigned char*>(chave.data())) != 1)
        return QByteArray(); // matches no stored digest
    return chave;
}

bool decodificar(const QString& texto, int bytes, QByteArray* saida)
{
    const auto r = QByteArray::fromBase64Encoding(
        texto.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.size() != bytes)
        return false;
    *saida = r.decoded;
    return true;
}

bool iguaisTempoConstante(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diferenca = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diferenca == 0;
}

} // namespace

bool ehHash(const QString& armazenada)
{
    return armazenada.startsWith(kMarcador);
}

QString gerar(const QString& senha, int iteracoes)
{
    QByteArray sal(kBytesSal, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sal.data()),
                                          kBytesSal / sizeof(quint32));
    const QByteArray digest = derivar(senha, sal, iteracoes);
    // A stored form without its digest would lock the user out.
    if (digest.isEmpty())
        throw Com::ErroCom(Com::Erros::ChamadaInvalida, QStringLiteral("SenhaHash"),
                           QStringLiteral("A senha não pôde ser cifrada."));
    return kMarcador + QString::number(iteracoes) + QLatin1Char('$') +
           QString::fromLatin1(sal.toBase64(kBase64)) + QLatin1Char('$') +
           QString::fromLatin1(digest.toBase64(kBase64));
}

bool confere(const QString& senha, const QString& armazenada)
{
    if (!ehHash(armazenada))
        return senha.compare(armazenada, Qt::CaseInsensitive) == 0;

    const QStringList partes = armazenada.mid(kMarcador.size()).split(QLatin1Char('$'));
    if (partes.size() != 3)
        return false;
    bool ok = false;
    const int iteracoes = partes[0].toInt(&ok);
    if (!ok || partes[0] != QString::number(iteracoes) || iteracoes < kIteracoesMin ||
        iteracoes > kIteracoesMax)
        return false;
    QByteArray sal, digest;
    if (!decodificar(partes[1], kBytesSal, &sal) || !decodificar(partes[2], kBytesDigest, &digest))
        return false;
    return iguaisTempoConstante(derivar(senha, sal, iteracoes), digest);
}

} // namespace Ortavo::SenhaHash
