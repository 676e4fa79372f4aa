// The falling-letters game without a window: draws, the fall in twips, keys, levels and the
// timer it asks for.
#include <Ludarin/LetrasCadentes.h>

#include <Testes/TestSupport.h>

#include <QList>

using Ludarin::LetrasCadentes;
using Aviso = LetrasCadentes::Aviso;

namespace {

// Hands out the given numbers in order, then repeats the last one.
struct Sorteios
{
    QList<double> valores;
    int usados = 0;
    double operator()()
    {
        const double v = valores.value(usados, valores.isEmpty() ? 0.0 : valores.last());
        ++usados;
        return v;
    }
};

LetrasCadentes jogoCom(const QString& caracteres, std::shared_ptr<Sorteios> s)
{
    LetrasCadentes jogo([s] { return (*s)(); });
    jogo.setParametros(caracteres);
    return jogo;
}

TEST(LetrasCadentesTest, LevelAndIntervalFollowThePointsShown)
{
    struct Caso
    {
        qint32 pontos, nivel;
        int intervalo;
    };
    const Caso casos[] = {{-10, 0, 800},  {500, 0, 800},  {501, 1, 700},  {1000, 1, 700},
                          {1001, 2, 600}, {3000, 5, 300}, {3001, 6, 200}, {3500, 6, 200},
                          {3501, 7, 100}, {5000, 7, 100}, {5001, 8, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pontos);
        EXPECT_EQ(LetrasCadentes::nivelPara(c.pontos), c.nivel);
        EXPECT_EQ(LetrasCadentes::intervaloPara(c.nivel), c.intervalo);

        // Continuing a stored result shows its level and speed at once.
        auto s = std::make_shared<Sorteios>(Sorteios{{0.1}});
        LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
        const Aviso aviso = jogo.iniciaJogo(c.pontos, 0);
        EXPECT_EQ(jogo.nivel(), c.nivel);
        EXPECT_EQ(jogo.intervalo(), c.intervalo);
        // The top level stops the game: the timer never runs at interval 0.
        EXPECT_EQ(aviso, c.nivel == 8 ? Aviso::NivelMaximo : Aviso::Nenhum);
        EXPECT_EQ(jogo.rodando(), c.nivel < 8);
        EXPECT_EQ(jogo.timerLigado(), c.nivel < 8);
    }
}

TEST(LetrasCadentesTest, DrawPicksTheCharacterAndASpotInTheUpperHalf)
{
    struct Caso
    {
        QList<double> sorteios; // character (with redraws), left, top
        QString letra;
        int esquerda, topo;
    };
    // "abcd": position = r x 4 rounded (halves to even) + 1; 5 is past the end and draws again.
    const Caso casos[] = {
        {{0.1, 0.0, 0.0}, "a", 0, 0},
        {{0.125, 0.5, 0.5}, "a", 2922, 885},           // 0.5 -> 0; 2922.5 -> 2922
        {{0.375, 1.0 - 1e-7, 0.999}, "c", 5845, 1768}, // 1.5 -> 2
        {{0.625, 0.25, 0.25}, "c", 1461, 442},         // 2.5 -> 2; 1461.25; 442.5 -> 442
        {{0.9, 0.95, 0.3, 0.1, 0.1},
         "b",
         585,
         177}, // 3.6, 3.8 -> 4: past the end twice; single 0.1 is a hair above
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.letra.toStdString() + " " + std::to_string(c.sorteios.first()));
        auto s = std::make_shared<Sorteios>(Sorteios{c.sorteios});
        LetrasCadentes jogo = jogoCom(QStringLiteral("abcd"), s);
        EXPECT_EQ(jogo.novaLetra(), Aviso::Nenhum);
        EXPECT_EQ(jogo.letra(), c.letra);
        EXPECT_EQ(jogo.esquerda(), c.esquerda);
        EXPECT_EQ(jogo.topo(), c.topo);
        EXPECT_EQ(s->usados, c.sorteios.size());
    }
}

TEST(LetrasCadentesTest, LetterFallsOneHeightPerTickAndIsLostOnTheNinth)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
    LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
    jogo.iniciaJogo(100, 0);
    jogo.moverLetra(1200, 0);
    for (int tique = 1; tique <= 8; ++tique) {
        SCOPED_TRACE(tique);
        const int partidas = jogo.partidasTimer();
        jogo.tick();
        EXPECT_GT(jogo.partidasTimer(), partidas);
        EXPECT_EQ(jogo.topo(), 375 * tique);
        EXPECT_EQ(jogo.esquerda(), 1200);
        EXPECT_EQ(jogo.pontos(), 100);
        EXPECT_TRUE(jogo.timerLigado());
    }
    // 3375 no longer fits above 3540 - 375 = 3165: lost, a point less, a new letter up top.
    s->valores = {0.1, 0.5, 0.5};
    s->usados = 0;
    jogo.tick();
    EXPECT_EQ(jogo.pontos(), 99);
    EXPECT_EQ(jogo.topo(), 885);
    EXPECT_EQ(jogo.esquerda(), 2922);
    EXPECT_TRUE(jogo.timerLigado());
}

TEST(LetrasCadentesTest, OnlyTheExactCharacterScores)
{
    struct Caso
    {
        QChar tecla;
        qint32 pontos;
        bool novaLetra;
    };
    const Caso casos[] = {
        {u'a', 11, true}, {u'A', 9, false}, {u'b', 9, false}, {u' ', 9, false}, {u'á', 9, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString(c.tecla).toStdString());
        auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
        LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
        jogo.iniciaJogo(10, 0);
        jogo.moverLetra(600, 1500);
        s->valores = {0.1, 0.5, 0.5};
        s->usados = 0;
        const int partidas = jogo.partidasTimer();
        jogo.tecla(c.tecla);
        EXPECT_EQ(jogo.pontos(), c.pontos);
        EXPECT_EQ(jogo.topo(), c.novaLetra ? 885 : 1500);
        EXPECT_EQ(jogo.letra(), QStringLiteral("a"));
        // Only a new letter starts the fall's wait again; a wrong key leaves the tick be.
        EXPECT_TRUE(jogo.timerLigado());
        EXPECT_EQ(jogo.partidasTimer() != partidas, c.novaLetra);
    }
}

TEST(LetrasCadentesTest, KeyCrossingALevelWaitsForTheNextTick)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
    LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
    jogo.iniciaJogo(500, 0);
    jogo.tecla(u'a');
    EXPECT_EQ(jogo.pontos(), 501);
    EXPECT_EQ(jogo.nivel(), 0);
    EXPECT_EQ(jogo.intervalo(), 800);
    jogo.tick();
    EXPECT_EQ(jogo.nivel(), 1);
    EXPECT_EQ(jogo.intervalo(), 700);
}

TEST(LetrasCadentesTest, PointsBelowZeroStayAtLevelZero)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
    LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
    jogo.iniciaJogo(0, 0);
    jogo.tecla(u'x');
    jogo.tecla(u'y');
    jogo.tick();
    EXPECT_EQ(jogo.pontos(), -2);
    EXPECT_EQ(jogo.nivel(), 0);
    EXPECT_EQ(jogo.intervalo(), 800);
}

TEST(LetrasCadentesTest, TopLevelStopsTheGameAndItsKeys)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
    LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
    jogo.iniciaJogo(5000, 7);
    jogo.moverLetra(0, 3000);
    // Lost letter: 4999. Then hits take it over 5000 on the next tick.
    jogo.tick();
    EXPECT_EQ(jogo.pontos(), 4999);
    jogo.tecla(u'a');
    jogo.tecla(u'a');
    EXPECT_EQ(jogo.tick(), Aviso::NivelMaximo);
    EXPECT_EQ(jogo.nivel(), 8);
    EXPECT_FALSE(jogo.rodando());
    EXPECT_FALSE(jogo.timerLigado());
    EXPECT_EQ(jogo.intervalo(), 0);
    jogo.tecla(u'z');
    EXPECT_EQ(jogo.pontos(), 5001);

    // "Novo Jogo" arms it again at level 0; the fall starts with the next hit.
    jogo.zeraPlacar();
    EXPECT_TRUE(jogo.rodando());
    EXPECT_FALSE(jogo.timerLigado());
    EXPECT_EQ(jogo.intervalo(), 800);
    EXPECT_EQ(jogo.pontos(), 0);
    jogo.tecla(u'a');
    EXPECT_EQ(jogo.pontos(), 1);
    EXPECT_TRUE(jogo.timerLigado());
}

TEST(LetrasCadentesTest, EmptyCharacterSetRefusesToStartInsteadOfDrawingForever)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1}});
    LetrasCadentes jogo = jogoCom(QString(), s);
    EXPECT_EQ(jogo.iniciaJogo(300, 0), Aviso::SemCaracteres);
    EXPECT_FALSE(jogo.rodando());
    EXPECT_FALSE(jogo.timerLigado());
    EXPECT_TRUE(jogo.letra().isEmpty());
    jogo.tecla(u'a');
    EXPECT_EQ(jogo.pontos(), 0);
}

TEST(LetrasCadentesTest, NothingIsPlayedUntilAButtonATickOrAScoredKey)
{
    auto s = std::make_shared<Sorteios>(Sorteios{{0.1, 0.0, 0.0}});
    LetrasCadentes jogo = jogoCom(QStringLiteral("a"), s);
    jogo.tecla(u'a'); // no letter yet
    EXPECT_FALSE(jogo.jogou());
    jogo.zeraPlacar();
    EXPECT_TRUE(jogo.jogou());
}

} // namespace
