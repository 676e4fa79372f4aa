// Error numbers the data combo raises, kept as row set callers know them.
#pragma once

#include <Com/ErroCom.h>

namespace Selvano {

namespace Erros {
inline constexpr std::int32_t UsoInvalidoDeNull = Com::Erros::UsoInvalidoDeNull;
inline constexpr std::int32_t ArgumentosInvalidos = 3001;
inline constexpr std::int32_t SemRegistroAtual = 3021;
inline constexpr std::int32_t NaoPermitidoNoContexto = 3219;
inline constexpr std::int32_t ItemNaoEncontrado = 3265;
inline constexpr std::int32_t NaoPermitidoFechado = 3704;
inline constexpr std::int32_t NaoPermitidoAberto = 3705;
} // namespace Erros

// Raises the error with its Portuguese description; the source is "Selvano".
[[noreturn]] void lancar(std::int32_t numero, const QString& detalhe = QString());

} // namespace Selvano
