// Error numbers of the connection library and the helper that raises them.
#pragma once

#include "ConexilExport.h"

#include <Com/ErroCom.h>

namespace Conexil {

namespace Erros {
// Row set errors keep the numbers callers of row sets know.
inline constexpr std::int32_t SemRegistroAtual = 3021;
inline constexpr std::int32_t ItemNaoEncontrado = 3265;
inline constexpr std::int32_t ChaveDuplicada = 457;
// Our own, above the object-defined base.
inline constexpr std::int32_t Conexao = Com::vbObjectError + 0x1001;
inline constexpr std::int32_t Sql = Com::vbObjectError + 0x1002;
inline constexpr std::int32_t SomenteLeitura = Com::vbObjectError + 0x1003;
inline constexpr std::int32_t Transacao = Com::vbObjectError + 0x1004;
inline constexpr std::int32_t Arquivo = Com::vbObjectError + 0x1005;
inline constexpr std::int32_t Configuracao = Com::vbObjectError + 0x1006;
} // namespace Erros

[[noreturn]] CONEXIL_EXPORT void lancar(std::int32_t numero, const QString& origem, const QString& descricao);

} // namespace Conexil
