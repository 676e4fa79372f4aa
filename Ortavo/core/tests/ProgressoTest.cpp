/*
 * Checks the progress tracker's percentage label and bar value across a run of fProgress steps
 * over a total set with setTotal, together with the static helpers valor and rotulo and the
 * fTerminate call. The label has two decimals and a comma separator. The bar reaches exactly 100
 * on the last step and stays there on later steps. With no total, a single step fills the bar
 * while the label stays at "0,00%".
 */
#include <Ortavo/core/Progresso.h>

#include <Testes/TestSupport.h>

#include <QStringList>

#include <gtest/gtest.h>

using Ortavo::Progresso;

namespace {

// The labels after each step of a run of `passos` steps over `total`.
QStringList rotulosDe(qint32 total, int passos)
{
    // A fresh tracker on each call keeps the cases from sharing a step count.
    Progresso p;
    p.setTotal(total);
    QStringList rotulos;
    for (int i = 0; i < passos; ++i) {
        // The step comes before the read, so the list holds the labels after steps 1 to passos and
        // never the starting "0,00%".
        p.fProgress();
        rotulos << p.textoRotulo();
    }
    return rotulos;
}

} // namespace

TEST(Progresso, StartsAtZero)
{
    Progresso p;
    EXPECT_EQ(p.textoRotulo(), QStringLiteral("0,00%"));
    EXPECT_EQ(p.valorBarra(), 0.0);
}

TEST(Progresso, LabelsOfEveryStep)
{
    struct Caso
    {
        qint32 total;
        QStringList rotulos;
    };
    // Worked example for total 7: step 2 gives 200/7 = 28.571…, shown as "28,57%", and step 3
    // gives 42.857…, shown as "42,86%".
    const Caso casos[] = {
        // No total: the bar jumps to 100 and the label keeps its text.
        {0, {"0,00%", "0,00%"}},
        {3, {"33,33%", "66,67%", "100,00%"}},
        {7, {"14,29%", "28,57%", "42,86%", "57,14%", "71,43%", "85,71%", "100,00%"}},
        {8, {"12,50%", "25,00%", "37,50%", "50,00%", "62,50%", "75,00%", "87,50%", "100,00%"}},
        {1, {"100,00%"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(rotulosDe(c.total, int(c.rotulos.size())), c.rotulos) << c.total;
}

TEST(Progresso, LastStepIsExactlyOneHundredForEveryTotal)
{
    // Adding 100/total step by step misses 100 (above or below) for many totals.
    for (qint32 total = 1; total <= 2000; ++total) {
        const std::optional<double> v = Progresso::valor(total, total);
        ASSERT_TRUE(v.has_value()) << total;
        ASSERT_EQ(*v, 100.0) << total;
        // The step before the last must still be below 100, so the last step is the first one to
        // reach 100.
        ASSERT_LT(*Progresso::valor(total - 1, total), 100.0) << total;
    }
}

TEST(Progresso, StepsPastTheTotalKeepTheLabelAndFillTheBar)
{
    Progresso p;
    p.setTotal(2);
    p.fProgress();
    p.fProgress();
    p.fProgress();
    EXPECT_EQ(p.textoRotulo(), QStringLiteral("100,00%"));
    EXPECT_EQ(p.valorBarra(), 100.0);

    Progresso semTotal;
    semTotal.fProgress();
    EXPECT_EQ(semTotal.valorBarra(), 100.0);
    EXPECT_EQ(semTotal.textoRotulo(), QStringLiteral("0,00%"));
    // A negative total yields no value at all, not a percentage.
    EXPECT_FALSE(Progresso::valor(1, -5).has_value());
}

TEST(Progresso, LabelFormat)
{
    EXPECT_EQ(Progresso::rotulo(0.5), QStringLiteral("0,50%"));
    EXPECT_EQ(Progresso::rotulo(12.5), QStringLiteral("12,50%"));
    EXPECT_EQ(Progresso::rotulo(100), QStringLiteral("100,00%"));
}

TEST(Progresso, TerminateFillsTheBarAndKeepsTheLabel)
{
    Progresso p;
    p.setTotal(4);
    p.fProgress();
    // Terminating after 1 of 4 steps fills the bar, but the label keeps the 25% it had reached.
    p.fTerminate();
    EXPECT_EQ(p.valorBarra(), 100.0);
    EXPECT_EQ(p.textoRotulo(), QStringLiteral("25,00%"));
}
