// Parser: tokens to a Programa, or a single expression for Eval.
#pragma once

#include "Ast.h"

namespace Script {

// Both throw ErroExecucao (compile) with the position of the offending token.
std::unique_ptr<Programa> analisarPrograma(const QString& fonte);
ExprP analisarExpressao(const QString& fonte);

} // namespace Script
