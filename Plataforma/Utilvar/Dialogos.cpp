/*
 * Holds one process-wide Dialogos in a function-local static and creates the Qt implementation
 * lazily on first use.
 */
#include "Dialogos.h"

#include "DialogosQt.h"

namespace Utilvar {

namespace {
std::unique_ptr<Dialogos>& instalado()
{
    static std::unique_ptr<Dialogos> d;
    return d;
}
} // namespace

Resposta Dialogos::mensagem(const QString& texto, const QString& titulo, Botoes botoes,
                            Icone icone, int botaoPadrao)
{
    return mensagem(Mensagem{texto, titulo, botoes, icone, botaoPadrao});
}

Dialogos& Dialogos::atual()
{
    if (!instalado())
        instalado() = std::make_unique<DialogosQt>();
    return *instalado();
}

Dialogos* Dialogos::instalar(std::unique_ptr<Dialogos> d)
{
    instalado() = std::move(d);
    // Going through atual() means instalar(nullptr) returns a freshly made DialogosQt rather than
    // null.
    return &atual();
}

} // namespace Utilvar
