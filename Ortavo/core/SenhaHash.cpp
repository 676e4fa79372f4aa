#include "SenhaHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace Ortavo::SenhaHash {

namespace {

constexpr int kBytesSal = 16;
constexpr int kBytesDigest = 32;
// Bounds a stored count must respect, so that a damaged row cannot stall the login.
constexpr int kIteracoesMin = 1000;
constexpr int kIteracoesMax = 10000000;

constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray derivar(const QString& senha, const QByteArray& sal, int iteracoes)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal,
                                              iteracoes, kBytesDigest);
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
    return kMarcador + QString::number(iteracoes) + QLatin1Char('$') +
           QString::fromLatin1(sal.toBase64(kBase64)) + QLatin1Char('$') +
           QString::fromLatin1(derivar(senha, sal, iteracoes).toBase64(kBase64));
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
