/*
 * Checks case-insensitive keys, reads of missing keys, the skipping of values equal to the
 * default, and a QDataStream round trip.
 */
#include <Com/PropertyBag.h>

#include <QBuffer>
#include <gtest/gtest.h>

using namespace Com;

TEST(PropertyBag, MissingKeyReadsAsDefault)
{
    PropertyBag b;
    EXPECT_EQ(b.ReadProperty("Caption", "x").toString(), QStringLiteral("x"));
    EXPECT_FALSE(b.ReadProperty("Caption").isValid());
}

TEST(PropertyBag, KeysIgnoreCase)
{
    PropertyBag b;
    b.WriteProperty("BackColor", 255, 0);
    EXPECT_EQ(b.ReadProperty("backcolor", 0).toInt(), 255);
    EXPECT_TRUE(b.contem("BACKCOLOR"));
    EXPECT_EQ(b.chaves(), QStringList{"BackColor"});
}

TEST(PropertyBag, ValueEqualToDefaultIsNotStored)
{
    struct Caso
    {
        QVariant valor, padrao;
        bool guardado;
    };
    // The rows mix types on purpose. qint64(5) against int 5, and 5.0 against 5, compare
    // numerically, while an invalid default means the value is kept.
    const Caso casos[] = {
        {5, 5, false},
        {5, 6, true},
        {qint64(5), 5, false},
        {5.0, 5, false},
        {true, true, false},
        {QString(), QString(""), false},
        {QString("a"), QString(), true},
        {QString("a"), QVariant(), true},
    };
    for (const auto& c : casos) {
        PropertyBag b;
        b.WriteProperty("k", c.valor, c.padrao);
        EXPECT_EQ(b.contem("k"), c.guardado) << c.valor.toString().toStdString();
    }
}

TEST(PropertyBag, WritingTheDefaultRemovesAnEarlierValue)
{
    PropertyBag b;
    b.WriteProperty("Value", true, false);
    // A different case hits the same key, and writing the default removes the value stored before.
    b.WriteProperty("value", false, false);
    EXPECT_TRUE(b.vazio());
}

TEST(PropertyBag, StreamRoundTrip)
{
    PropertyBag b;
    // Both values differ from their defaults, so both are stored and streamed.
    b.WriteProperty("Caption", QStringLiteral("Olá"), QString());
    b.WriteProperty("Width", 1200, 0);
    QByteArray dados;
    {
        QDataStream s(&dados, QIODevice::WriteOnly);
        s << b;
    }
    PropertyBag lido;
    QDataStream s(dados);
    s >> lido;
    EXPECT_EQ(lido.ReadProperty("caption").toString(), QStringLiteral("Olá"));
    // Keys are read back in other cases, which shows that deMapa rebuilds the lower-case index.
    EXPECT_EQ(lido.ReadProperty("WIDTH", 0).toInt(), 1200);
}
