#include "JanelasDoPrograma.h"

#include "frmCadJogos.h"
#include "frmDuzurirereda.h"
#include "frmExerMusical.h"
#include "frmExercicios.h"
#include "frmFirstTime.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmPianoVirtual.h"
#include "frmPosDedos.h"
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
    registrarJanela<frmExercicios>(QStringLiteral("frmExercícios"));
    registrarJanela<frmUsuarios>(QStringLiteral("frmUsuários"));
    registrarJanela<frmExerMusical>(QStringLiteral("frmExerMusical"));
    registrarJanela<frmteclado>(QStringLiteral("frmteclado"));
    registrarJanela<frmPianoVirtual>(QStringLiteral("frmPianoVirtual"));
}

} // namespace Ortavo
