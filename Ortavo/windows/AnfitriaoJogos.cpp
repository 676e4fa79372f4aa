#include "AnfitriaoJogos.h"

#include <Conexil/Conexao.h>
#include <Utilvar/ObjetoGlobal.h>
#include <Utilvar/UtilJanelas.h>

#include <QPointer>
#include <QWidget>

namespace Ortavo {

Conexil::ConexaoBD& AnfitriaoJogos::conexao()
{
    // The connection handed to the function library after login; the global one before.
    if (Conexil::ConexaoBD* cnn = Utilvar::global().Conexao())
        return *cnn;
    return Conexil::conexaoGlobal().Cnn();
}

void AnfitriaoJogos::mostrarModal(QWidget* janela)
{
    // Messages of the game (the top level reached) centre over it, then over the games
    // window again.
    const QPointer<QWidget> antes = Utilvar::global().janelaRegistrada();
    Utilvar::fRegistraJanela(janela);
    Utilvar::fMostraModal(janela);
    if (antes)
        Utilvar::fRegistraJanela(antes);
}

} // namespace Ortavo
