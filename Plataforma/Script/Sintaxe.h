// Parser: tokens to a Programa, or a single expression for Eval.
#pragma once

#include "ScriptExport.h"

#include "Ast.h"

namespace Script {

// Characters of code the engine compiles in one call; longer code is refused with error 7
// before it is read, as its tokens and tree are held outside the script's memory bound.
inline constexpr qsizetype fonteMaxima = qsizetype(1) << 20;

// Both throw ErroExecucao (compile) with the position of the offending token.
SCRIPT_EXPORT std::unique_ptr<Programa> analisarPrograma(const QString& fonte);
SCRIPT_EXPORT ExprP analisarExpressao(const QString& fonte);

} // namespace Script
