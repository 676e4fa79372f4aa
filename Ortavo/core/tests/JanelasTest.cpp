/*
 * Exercises the window registry. Factories are registered by name and looked up without regard to
 * case. Each created window is loaded once through its Form_Load and kept in the loaded list until
 * it is closed or unloaded. The counter cargas counts Form_Load calls within one test. The fixture
 * zeroes it, and on teardown it unloads every window, flushes deferred deletions and clears the
 * registry, so no test sees another's windows.
 */
#include <Ortavo/core/Janelas.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>

using namespace Ortavo;

namespace {

// Shared across JanelaContada instances; reset in SetUp so each test counts from zero.
int cargas = 0;

class JanelaContada : public QDialog
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets the registry call it by name through Qt's meta-object system; each call
    // bumps cargas.
    Q_INVOKABLE void Form_Load() { ++cargas; }
};

class Janelas : public ::testing::Test
{
protected:
    void SetUp() override { cargas = 0; }
    void TearDown() override
    {
        for (QWidget* w : janelasCarregadas())
            descarregarJanela(w);
        // Unloaded windows are freed by deferred deletion; sending those posted events here frees
        // them before the registry is cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        limparRegistroJanelas();
    }
};

} // namespace

TEST_F(Janelas, PorNomeSemDistinguirMaiusculas)
{
    registrarJanela<JanelaContada>("frmUsuários");
    EXPECT_TRUE(janelaRegistrada("FRMUSUÁRIOS"));
    EXPECT_FALSE(janelaRegistrada("frmMain"));
    EXPECT_EQ(criarJanela("frmMain"), nullptr);
    EXPECT_EQ(janela("frmMain"), nullptr);

    QWidget* w = janela("frmusuários");
    ASSERT_TRUE(w);
    // The window takes the spelling the caller asked for, not the registered one.
    EXPECT_EQ(w->objectName(), QStringLiteral("frmusuários"));
    EXPECT_EQ(cargas, 1);
    EXPECT_EQ(janela("frmUsuários"), w); // reused, not loaded again
    EXPECT_EQ(cargas, 1);
    EXPECT_EQ(janelasCarregadas(), QList<QWidget*>{w});
}

TEST_F(Janelas, CriarSempreFazOutraEAOrdemECarga)
{
    registrarJanela<JanelaContada>("frmA");
    registrarJanela<JanelaContada>("frmB");
    QWidget* a1 = criarJanela("frmA");
    QWidget* b = criarJanela("frmB");
    QWidget* a2 = criarJanela("frmA");
    EXPECT_NE(a1, a2);
    // Creation order is kept, and lookup by name returns the first loaded window of that name.
    EXPECT_EQ(janelasCarregadas(), (QList<QWidget*>{a1, b, a2}));
    EXPECT_EQ(janelaCarregada("frmA"), a1);
    EXPECT_EQ(cargas, 3);
    // Calling carregarJanela again on an already-loaded window does not rerun Form_Load.
    carregarJanela(a1); // only once per window
    EXPECT_EQ(cargas, 3);
}

TEST_F(Janelas, FecharDescarrega)
{
    registrarJanela<JanelaContada>("frmA");
    QPointer<QWidget> w = janela("frmA");
    EXPECT_FALSE(foiDescarregada(w));
    w->show();
    w->close();
    EXPECT_TRUE(foiDescarregada(w)); // before the deferred deletion ran
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(janelasCarregadas().isEmpty());
    EXPECT_NE(janela("frmA"), nullptr); // a fresh one next time
}

TEST_F(Janelas, FecharRecusadoNaoDescarrega)
{
    class Teimosa : public QDialog
    {
    protected:
        // Ignoring the close event keeps the window open, so it must stay loaded and visible.
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    registrarJanela<Teimosa>("frmT");
    QPointer<QWidget> w = janela("frmT");
    w->show();
    w->close();
    EXPECT_FALSE(foiDescarregada(w));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Janelas, DescarregarTiraDaColecao)
{
    registrarJanela<JanelaContada>("frmA");
    QPointer<QWidget> w = janela("frmA");
    w->show();
    // Unloading hides the window at once and schedules its deletion.
    descarregarJanela(w);
    EXPECT_TRUE(foiDescarregada(w));
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

#include "JanelasTest.moc"
