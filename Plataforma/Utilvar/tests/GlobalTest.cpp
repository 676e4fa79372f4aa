/*
 * Checks the process-wide object that global() returns. ChangeSkinPath fires only when the skin
 * path really changes, whether it is set by setSkinPath or through the SkinPath property. A
 * handler that writes the same value back must not recurse. Each test clears the path first and
 * last because the object outlives every test.
 */
#include <Utilvar/ObjetoGlobal.h>

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Utilvar;

TEST(Global, ChangeSkinPathOnlyWhenTheFolderChanges)
{
    auto& g = global();
    g.setSkinPath("");
    QSignalSpy spy(&g, &ObjetoGlobal::ChangeSkinPath);
    g.setSkinPath("/opt/Fabrilo/Ortavo/Skins/Default");
    g.setSkinPath("/opt/Fabrilo/Ortavo/Skins/Default");
    g.setSkinPath("/opt/Fabrilo/Ortavo/Skins/Azul");
    g.setProperty("SkinPath", "/opt/Fabrilo/Ortavo/Skins/Azul");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toString(), "/opt/Fabrilo/Ortavo/Skins/Default");
    EXPECT_EQ(spy[1][0].toString(), "/opt/Fabrilo/Ortavo/Skins/Azul");
    EXPECT_EQ(g.property("SkinPath").toString(), "/opt/Fabrilo/Ortavo/Skins/Azul");
    g.setSkinPath("");
}

TEST(Global, AHandlerWritingTheValueBackDoesNotLoop)
{
    auto& g = global();
    g.setSkinPath("");
    int chamadas = 0;
    auto c = QObject::connect(&g, &ObjetoGlobal::ChangeSkinPath, [&](const QString& p) {
        ++chamadas;
        // Setting the value just received must not emit again, so the count stays at one.
        global().setSkinPath(p);
    });
    g.setSkinPath("/skins/x");
    QObject::disconnect(c);
    EXPECT_EQ(chamadas, 1);
    g.setSkinPath("");
}

TEST(Global, OneObjectForTheWholeProcess)
{
    EXPECT_EQ(&global(), &global());
}
