#include <Ortavo/core/SenhaHash.h>

#include <QStringList>

#include <gtest/gtest.h>

using namespace Ortavo;

namespace {
// Made by an independent PBKDF2-HMAC-SHA256 implementation: salt bytes 0..15, 1000 rounds.
const QString kQiv = QStringLiteral("$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$"
                                    "ufoDkfwzBOEiTnTe7JyHPQfRlXiVTRDhvaHn+ljEV3k");
const QString kAcentuada = QStringLiteral("$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$"
                                          "ahzmd4wuT6yqnnPcndqWOHS/GAeUNaDgQ2JsJyT+Ss0");
} // namespace

TEST(SenhaHash, ConfereComHashFeitoPorOutraImplementacao)
{
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("qiv"), kQiv));
    EXPECT_FALSE(SenhaHash::confere(QStringLiteral("QIV"), kQiv));
    EXPECT_FALSE(SenhaHash::confere(QStringLiteral("qi"), kQiv));
    EXPECT_FALSE(SenhaHash::confere(QString(), kQiv));
    // the password is hashed as UTF-8
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("çãé"), kAcentuada));
}

TEST(SenhaHash, GeraFormaComMarcadorESalNovoACadaVez)
{
    const QString a = SenhaHash::gerar(QStringLiteral("segredo"));
    const QString b = SenhaHash::gerar(QStringLiteral("segredo"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(SenhaHash::kIteracoes)));
    EXPECT_TRUE(SenhaHash::ehHash(a));
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("segredo")));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("segredo"), a));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("segredo"), b));
    EXPECT_FALSE(SenhaHash::confere(QStringLiteral("Segredo"), a));
}

TEST(SenhaHash, ValorAntigoComparaSemDiferencaDeCaixa)
{
    EXPECT_FALSE(SenhaHash::ehHash(QStringLiteral("segredo")));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("SEGREDO"), QStringLiteral("segredo")));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("AÇÃO"), QStringLiteral("ação")));
    EXPECT_FALSE(SenhaHash::confere(QStringLiteral("segred"), QStringLiteral("segredo")));
    EXPECT_TRUE(SenhaHash::confere(QString(), QString()));
}

TEST(SenhaHash, HashMalFormadoNuncaConfereNemComOTextoGuardado)
{
    const QString sal = QStringLiteral("AAECAwQFBgcICQoLDA0ODw");
    const QString digest = QStringLiteral("ufoDkfwzBOEiTnTe7JyHPQfRlXiVTRDhvaHn+ljEV3k");
    const QString m = SenhaHash::kMarcador;
    const QStringList quebrados = {
        m,
        m + QStringLiteral("qiv"),
        m + QStringLiteral("1000$") + sal, // no digest
        m + QStringLiteral("1000$") + sal + QLatin1Char('$') + digest + QStringLiteral("$x"),
        m + QStringLiteral("mil$") + sal + QLatin1Char('$') + digest,       // count not a number
        m + QStringLiteral("01000$") + sal + QLatin1Char('$') + digest,     // not canonical
        m + QStringLiteral("999$") + sal + QLatin1Char('$') + digest,       // too few rounds
        m + QStringLiteral("999999999$") + sal + QLatin1Char('$') + digest, // too many rounds
        m + QStringLiteral("1000$") + sal.left(20) + QLatin1Char('$') + digest,    // short salt
        m + QStringLiteral("1000$") + sal + QLatin1Char('$') + digest.left(40),    // short digest
        m + QStringLiteral("1000$") + sal + QStringLiteral("$!!") + digest.mid(2), // not base64
        m + QStringLiteral("1000$") + sal + QLatin1Char('$') + QStringLiteral("v") + digest.mid(1),
    };
    for (const QString& armazenada : quebrados) {
        EXPECT_TRUE(SenhaHash::ehHash(armazenada));
        EXPECT_FALSE(SenhaHash::confere(QStringLiteral("qiv"), armazenada))
            << armazenada.toStdString();
        EXPECT_FALSE(SenhaHash::confere(armazenada, armazenada)) << armazenada.toStdString();
    }
}
