// Parser: tokens to a Programa, or a single expression for Eval.
#pragma once

#include "ScriptExport.h"

#include "Ast.h"

namespace Script {

// Both throw ErroExecucao (compile) with the position of the offending token.
SCRIPT_EXPORT std::unique_ptr<Programa> analisarPrograma(const QString& fonte);
SCRIPT_EXPORT ExprP analisarExpressao(const QString& fonte);

} // namespace Script
