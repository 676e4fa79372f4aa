// The language's operators over variants.
#pragma once

#include "ScriptExport.h"

#include "Ast.h"
#include "Valor.h"

namespace Script {

// `literalA`/`literalB`: the operand was written as a constant, which changes how a number
// and a text compare.
SCRIPT_EXPORT Valor operar(Op op, const Valor& a, const Valor& b, bool literalA = false, bool literalB = false);
SCRIPT_EXPORT Valor operarUnario(Op op, const Valor& a);

// -1, 0 or 1 for a comparison that is not Null; for Select Case and the built-ins.
SCRIPT_EXPORT bool iguais(const Valor& a, const Valor& b);

} // namespace Script
