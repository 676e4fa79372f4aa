/*
 * Checks that a Registro creates by name regardless of case, gives null for unknown names, and
 * lists names as registered.
 */
#include <Com/Registro.h>

#include <QObject>
#include <gtest/gtest.h>

using namespace Com;

TEST(Registro, CreatesByNameIgnoringCase)
{
    Registro<QObject, QObject*> r;
    r.registrar("frmMain", [](QObject* pai) {
        auto o = std::make_unique<QObject>(pai);
        o->setObjectName("frmMain");
        return o;
    });
    EXPECT_TRUE(r.contem("FRMMAIN"));
    auto o = r.criar("frmmain", nullptr);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(r.criar("frmOutro", nullptr), nullptr);
    // nomes returns the spelling passed to registrar, not the lower-cased key.
    EXPECT_EQ(r.nomes(), QStringList{"frmMain"});
}
