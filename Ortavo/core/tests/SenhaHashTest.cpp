/*
 * Tests SenhaHash and its stored form "$pbkdf2-sha256$<rounds>$<salt>$<key>", where salt and key
 * are base64 without trailing '='. Keys are checked against Qt's QPasswordDigestor and against
 * fixed strings made by another implementation. gerar draws a fresh salt on each call, and confere
 * checks a password against a stored value. ehHash tells the hashed form apart from an old plain
 * value, which confere compares ignoring case. Malformed hashed forms never match. A round count
 * that the derivation refuses raises Com::ErroCom instead of producing a stored form.
 */
#include <Ortavo/core/SenhaHash.h>

#include <Com/ErroCom.h>
#include <Testes/TestSupport.h>

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Ortavo;

namespace {
// Made by an independent PBKDF2-HMAC-SHA256 implementation: salt bytes 0..15, 1000 rounds.
const QString kQiv = QStringLiteral("$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$"
                                    "ufoDkfwzBOEiTnTe7JyHPQfRlXiVTRDhvaHn+ljEV3k");
// Same salt and round count as kQiv but an accented password, so a match shows the password is
// hashed as UTF-8.
const QString kAcentuada = QStringLiteral("$pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw$"
                                          "ahzmd4wuT6yqnnPcndqWOHS/GAeUNaDgQ2JsJyT+Ss0");

// Without padding, 16 salt bytes take 22 characters instead of 24, and a 32-byte key takes 43
// instead of 44. These are the lengths of the salt and digest strings used below.
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// Qt's derivation of a 32-byte key from the UTF-8 bytes of the password, used as the reference
// result.
QByteArray derivadaPeloQt(const QString& senha, const QByteArray& sal, int iteracoes)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha.toUtf8(), sal,
                                              iteracoes, 32);
}
} // namespace

// Rows saved by earlier versions were hashed with Qt's digestor; they must keep logging in, and
// what is stored now must be the same key Qt derives.
TEST(SenhaHash, MesmaChaveQueODigestorDoQt)
{
    const QByteArray sal = QByteArray::fromHex("f00dbabe0123456789abcdef55aa33cc");
    const struct
    {
        QString senha;
        int iteracoes;
    } casos[] = {
        {QStringLiteral("segredo"), SenhaHash::kIteracoes},
        {QStringLiteral("ação Ñ €"), 1000},
        {QString(), 1000},
        {QString(300, QLatin1Char('x')), 2000}, // longer than a SHA-256 block
    };
    for (const auto& c : casos) {
        // The stored form is built by hand from its parts, so confere is checked on values that
        // gerar did not produce.
        const QString armazenada =
            SenhaHash::kMarcador + QString::number(c.iteracoes) + QLatin1Char('$') +
            QString::fromLatin1(sal.toBase64(kBase64)) + QLatin1Char('$') +
            QString::fromLatin1(derivadaPeloQt(c.senha, sal, c.iteracoes).toBase64(kBase64));
        EXPECT_TRUE(SenhaHash::confere(c.senha, armazenada)) << c.senha.toStdString();
        // A single extra character must already make the check fail.
        EXPECT_FALSE(SenhaHash::confere(c.senha + QLatin1Char('!'), armazenada));
    }

    // Removing the marker leaves rounds, salt and key, separated by '$'.
    const QStringList nova = SenhaHash::gerar(QStringLiteral("çãé"), 1000)
                                 .mid(SenhaHash::kMarcador.size())
                                 .split(QLatin1Char('$'));
    ASSERT_EQ(nova.size(), 3);
    // Decoding the new salt lets Qt recompute the key, which must equal the stored one.
    const QByteArray salNovo = QByteArray::fromBase64(nova[1].toLatin1(), kBase64);
    EXPECT_EQ(nova[2].toLatin1(),
              derivadaPeloQt(QStringLiteral("çãé"), salNovo, 1000).toBase64(kBase64));
}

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
    // Same password twice, but the salt is new each time, so the stored forms differ.
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("segredo")));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("segredo"), a));
    EXPECT_TRUE(SenhaHash::confere(QStringLiteral("segredo"), b));
    EXPECT_FALSE(SenhaHash::confere(QStringLiteral("Segredo"), a));
}

TEST(SenhaHash, ValorAntigoComparaSemDiferencaDeCaixa)
{
    EXPECT_FALSE(SenhaHash::ehHash(QStringLiteral("segredo")));
    // Old plain values compare case-insensitively, including accented letters. A shorter password
    // still fails, and two empty strings match.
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
    // Every entry starts with the marker, so ehHash accepts each one, yet confere must refuse them
    // all.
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
        // The stored text itself as the password must also fail, so a malformed hash is never
        // compared as an old plain value.
        EXPECT_FALSE(SenhaHash::confere(armazenada, armazenada)) << armazenada.toStdString();
    }
}

// A count the derivation refuses gives no stored form (it would lock the user out) but the
// run-time error of an invalid argument.
TEST(SenhaHash, ContagemRecusadaDaErroDeArgumentoInvalido)
{
    // A zero and a negative round count.
    for (const int iteracoes : {0, -1}) {
        // Captures the ErroCom thrown by the call so its number, origin and text can be checked.
        const Com::ErroCom e =
            Teste::erroDe([&] { SenhaHash::gerar(QStringLiteral("x"), iteracoes); });
        EXPECT_EQ(e.numero, Com::Erros::ChamadaInvalida) << iteracoes;
        EXPECT_EQ(e.origem, QStringLiteral("SenhaHash"));
        EXPECT_EQ(e.descricao, QStringLiteral("A senha não pôde ser cifrada."));
    }
}
