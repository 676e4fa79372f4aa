#include "ServicosMain.h"

#include <Usuario.h>

namespace Ortavo {

ServicosMain& servicosMain()
{
    static ServicosMain servicos = servicosPrograma();
    return servicos;
}

ServicosMain servicosPrograma()
{
    ServicosMain s;
    s.abrirJanela = [](const QString&) {};
    s.chamarServico = [](const QString&) {};
    s.permissoes = [] { return gUsuario().Permissoes; };
    s.legenda = [] { return QStringLiteral("Ortavo"); };
    s.finalizar = [] {};
    return s;
}

} // namespace Ortavo
