// The program as host of the games library: its open connection, its skin and its dialogs
// centred over the game being played.
#pragma once

#include <Ludarin/Anfitriao.h>

namespace Ortavo {

class AnfitriaoJogos : public Ludarin::Anfitriao
{
public:
    Conexil::ConexaoBD& conexao() override;
    void mostrarModal(QWidget* janela) override;
};

} // namespace Ortavo
