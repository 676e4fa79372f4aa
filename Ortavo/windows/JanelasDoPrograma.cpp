/*
 * Fills the window registry from the core Janelas header, so the form loader and the menu can
 * create each window class from its string name. It also registers the progress window by type and
 * installs the games host for the Ludarin library. The names are looked up as exact strings.
 */
#include "JanelasDoPrograma.h"

#include "AnfitriaoJogos.h"
#include "frmAtualizacoes.h"
#include "frmCadJogos.h"
#include "frmConfig.h"
#include "frmDuzurirereda.h"
#include "frmExerMusical.h"
#include "frmExercicios.h"
#include "frmFirstTime.h"
#include "frmJogos.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmPianoVirtual.h"
#include "frmPosDedos.h"
#include "frmProgress.h"
#include "frmSplash.h"
#include "frmUsuarios.h"
#include "frmteclado.h"

#include <Ortavo/core/Janelas.h>

namespace Ortavo {

void registrarJanelasDoPrograma()
{
    registrarJanela<frmSplash>(QStringLiteral("frmSplash"));
    registrarJanela<frmFirstTime>(QStringLiteral("frmFirstTime"));
    registrarJanela<frmLogin>(QStringLiteral("frmLogin"));
    registrarJanela<frmMain>(QStringLiteral("frmMain"));
    registrarJanela<frmPosDedos>(QStringLiteral("frmPosDedos"));
    registrarJanela<frmDuzurirereda>(QStringLiteral("frmDuzurirereda"));
    registrarJanela<frmCadJogos>(QStringLiteral("frmCadJogos"));
    // These two names carry accented letters that their class names lack, so lookups must use the
    // accented spelling.
    registrarJanela<frmExercicios>(QStringLiteral("frmExercícios"));
    registrarJanela<frmUsuarios>(QStringLiteral("frmUsuários"));
    registrarJanela<frmExerMusical>(QStringLiteral("frmExerMusical"));
    registrarJanela<frmConfig>(QStringLiteral("frmConfig"));
    registrarJanela<frmAtualizacoes>(QStringLiteral("frmAtualizacoes"));
    // The progress window is registered by type through JanelaProgresso, not under a name in the
    // common registry.
    JanelaProgresso::registrar<frmProgress>();
    registrarJanela<frmJogos>(QStringLiteral("frmJogos"));
    // The games library reaches the database and shows its games through the program.
    Ludarin::instalarAnfitriao(std::make_unique<AnfitriaoJogos>());
    registrarJanela<frmteclado>(QStringLiteral("frmteclado"));
    registrarJanela<frmPianoVirtual>(QStringLiteral("frmPianoVirtual"));
}

} // namespace Ortavo
