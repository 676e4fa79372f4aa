#include "JanelasDoPrograma.h"

#include "frmCadJogos.h"
#include "frmDuzurirereda.h"
#include "frmFirstTime.h"
#include "frmLogin.h"
#include "frmMain.h"
#include "frmPosDedos.h"
#include "frmSplash.h"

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
}

} // namespace Ortavo
