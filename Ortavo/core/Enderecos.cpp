/*
 * Reads each address from the per-user settings under the program title, section "web", with its
 * compiled default passed as the fallback.
 */
#include "Enderecos.h"

#include "Configuracao.h"

#include <Utilvar/UtilConfig.h>

namespace Ortavo {

namespace {
QString ler(const char* chave, const char* padrao)
{
    return Utilvar::fLeConfig(kTitulo, QString::fromLatin1(chave), QStringLiteral("web"),
                              QString::fromLatin1(padrao));
}
} // namespace

QString enderecoForum()
{
    return ler("forum", "https://forum.fabrilo.example");
}

QString enderecoSite()
{
    return ler("site", "https://www.fabrilo.example");
}

QString emailApoio()
{
    return ler("apoio", "apoio@fabrilo.example");
}

} // namespace Ortavo
