/*
 * Checks the single-instance rules in two ways. A decision table tests whether a second start may
 * go on. The fixture tests take the per-user lock file in the runtime folder. A separate QLockFile
 * on the same path plays the other process, so that path must match the one travarInstancia locks.
 * Main is then run with that lock held, once with no arguments to see it only warns and exits, and
 * once with -UPDATE to see it starts anyway.
 */
#include "AmbienteInicio.h"

#include <Ortavo/core/Configuracao.h>
#include <Ortavo/core/Declaracoes.h>
#include <Utilvar/UtilConfig.h>

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Ortavo;

TEST(Instancia, TabelaDeDecisao)
{
    struct Caso
    {
        bool outra;
        QStringList argumentos;
        bool segue;
    };
    // With no other instance, any arguments pass. With one running, only a list holding exactly
    // one "-update" (any letter case) passes. For example, {"-update", "x"} fails on the count,
    // and "/update" or "update" fails on the prefix.
    const Caso casos[] = {
        {false, {}, true},          {false, {"qualquer"}, true},     {true, {}, false},
        {true, {"-update"}, true},  {true, {"-UPDATE"}, true},       {true, {"-Update"}, true},
        {true, {"update"}, false},  {true, {"-update", "x"}, false}, {true, {"-updatex"}, false},
        {true, {"/update"}, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(permiteNovaInstancia(c.outra, c.argumentos), c.segue)
            << c.outra << " " << c.argumentos.join(' ').toStdString();
}

class InstanciaUnica : public TesteInicio::Ambiente
{
};

TEST_F(InstanciaUnica, TravaEDoProcessoAteOFim)
{
    ASSERT_TRUE(travarInstancia());
    EXPECT_TRUE(travarInstancia()); // already held: still ours
    QLockFile outra(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                    "/FABRILO_ORTAVO.lock");
    // Zero turns off stale-lock detection, so tryLock cannot break the held lock just because it
    // looks old.
    outra.setStaleLockTime(0);
    EXPECT_FALSE(outra.tryLock(0));
    liberarTravaInstancia();
    // Once released, the same file can be taken by the next locker.
    EXPECT_TRUE(outra.tryLock(0));
}

TEST_F(InstanciaUnica, SegundaInstanciaAvisaETerminaSemTocarEmNada)
{
    QLockFile primeira(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                       "/FABRILO_ORTAVO.lock");
    ASSERT_TRUE(primeira.tryLock(0));
    // Another process's lock: ours may not take it over.
    dialogos->responderMensagem(Utilvar::Resposta::Ok);
    // An empty argument list, which the decision table refuses while another instance holds the
    // lock.
    Main({});

    ASSERT_EQ(dialogos->chamadas().size(), 1);
    const auto& aviso = dialogos->chamadas().first();
    EXPECT_EQ(aviso.texto, QStringLiteral("Já existe uma instancia do ortavo sendo executada."));
    EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso!"));
    EXPECT_EQ(aviso.icone, Utilvar::Icone::Critico);
    // Exactly one exit, with code 0, is recorded.
    EXPECT_EQ(saidas, QList<int>{0});
    // Neither the config file nor the first-run key exists, so the refused start wrote no settings
    // at all.
    EXPECT_FALSE(QFileInfo::exists(pastaPrograma() + "/Config.xml"));
    EXPECT_EQ(Utilvar::fLeConfig(kTitulo, "firsttime", "cfg", "ausente"),
              QStringLiteral("ausente"));
}

TEST_F(InstanciaUnica, UpdateEmMaiusculasDeixaASegundaIniciar)
{
    QLockFile primeira(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                       "/FABRILO_ORTAVO.lock");
    ASSERT_TRUE(primeira.tryLock(0));
    registrarJanelasFalsas();
    // These settings are stored before Main runs, and with them the run reaches the login shown
    // once below.
    Utilvar::fGravaConfig(kTitulo, "firsttime", "cfg", "1");
    Utilvar::fGravaConfig(kTitulo, "install_bd", "config_bd", "1");
    Main({"-UPDATE"});
    EXPECT_EQ(TesteInicio::registro().loginsMostrados, 1);
    EXPECT_TRUE(saidas.isEmpty()); // the splash is still open: the program goes on
    EXPECT_TRUE(dialogos->chamadas().isEmpty());
}
