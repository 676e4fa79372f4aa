/*
 * Checks that an installed fake clock and a replaced random source are used until they are reset
 * with nullptr or an empty function.
 */
#include <Com/Aleatorio.h>
#include <Com/Relogio.h>

#include <gtest/gtest.h>

using namespace Com;

TEST(Relogio, InstalledFakeClockIsUsedUntilRemoved)
{
    RelogioFalso falso;
    instalarRelogio(&falso);
    const auto antes = relogio().agora();
    falso.avancar(1500);
    EXPECT_EQ(relogio().milissegundos(), 1500);
    // avancar moves both the tick count and the date by the same 1500 ms.
    EXPECT_EQ(antes.msecsTo(relogio().agora()), 1500);
    instalarRelogio(nullptr);
    EXPECT_NE(&relogio(), &falso);
}

TEST(Aleatorio, SourceCanBeReplaced)
{
    instalarAleatorio([] { return 0.25; });
    EXPECT_EQ(rnd(), 0.25);
    instalarAleatorio({});
    const double r = rnd();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
