/*
 * Keeps the current host in a function-local owner and creates the default one on first use. The
 * default methods forward to the global connection, the global skin path and the modal-show
 * helper.
 */
#include "Anfitriao.h"

#include <Conexil/Conexao.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilJanelas.h>

namespace Ludarin {

namespace {

std::unique_ptr<Anfitriao>& atual()
{
    static std::unique_ptr<Anfitriao> a;
    return a;
}

} // namespace

Conexil::ConexaoBD& Anfitriao::conexao()
{
    return Conexil::conexaoGlobal().Cnn();
}

QString Anfitriao::pastaSkin() const
{
    return Utilvar::global().SkinPath();
}

void Anfitriao::mostrarModal(QWidget* janela)
{
    Utilvar::fMostraModal(janela);
}

Anfitriao& anfitriao()
{
    // Built on the first call, and built again after nullptr has been installed.
    if (!atual())
        atual() = std::make_unique<Anfitriao>();
    return *atual();
}

void instalarAnfitriao(std::unique_ptr<Anfitriao> novo)
{
    atual() = std::move(novo);
}

} // namespace Ludarin
