// OLE colours: 0x00BBGGRR, or a system colour index with the top bit set.
#pragma once

#include "ComExport.h"

#include <QColor>

#include <cstdint>

namespace Com {

using CorOle = std::uint32_t;

inline constexpr CorOle corSistema(int indice) { return 0x80000000u | CorOle(indice); }

// Windows system colour indexes used by the controls' defaults.
namespace CorSistema {
inline constexpr CorOle BarraRolagem = corSistema(0);
inline constexpr CorOle AreaTrabalho = corSistema(1);
inline constexpr CorOle TituloAtivo = corSistema(2);
inline constexpr CorOle TituloInativo = corSistema(3);
inline constexpr CorOle Menu = corSistema(4);
inline constexpr CorOle Janela = corSistema(5);
inline constexpr CorOle MolduraJanela = corSistema(6);
inline constexpr CorOle TextoMenu = corSistema(7);
inline constexpr CorOle TextoJanela = corSistema(8);
inline constexpr CorOle TextoTitulo = corSistema(9);
inline constexpr CorOle BordaAtiva = corSistema(10);
inline constexpr CorOle BordaInativa = corSistema(11);
inline constexpr CorOle FundoAplicativo = corSistema(12);
inline constexpr CorOle Realce = corSistema(13);
inline constexpr CorOle TextoRealce = corSistema(14);
inline constexpr CorOle FaceBotao = corSistema(15);
inline constexpr CorOle SombraBotao = corSistema(16);
inline constexpr CorOle TextoCinza = corSistema(17);
inline constexpr CorOle TextoBotao = corSistema(18);
inline constexpr CorOle TextoTituloInativo = corSistema(19);
inline constexpr CorOle LuzBotao = corSistema(20);
inline constexpr CorOle SombraEscura3D = corSistema(21);
inline constexpr CorOle Luz3D = corSistema(22);
inline constexpr CorOle TextoDica = corSistema(23);
inline constexpr CorOle FundoDica = corSistema(24);
} // namespace CorSistema

// RGB of an OLE colour; system colours come from the application palette.
COM_EXPORT QColor resolverCorOle(CorOle cor);
// The OLE form (always RGB) of a colour.
COM_EXPORT CorOle paraCorOle(const QColor& cor);
// The RGB value (0x00BBGGRR) after resolving a system colour.
COM_EXPORT CorOle rgbDeCorOle(CorOle cor);

} // namespace Com
