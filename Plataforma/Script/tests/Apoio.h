// Test helpers for the script engine.
#pragma once

#include <Valor.h>

#include <QString>

namespace Teste {

// "Type:text" ("Integer:64", "String:ab"), "Empty", "Null", "Nothing", "Object:Class" or
// "Array(item,item)".
QString descrever(const Script::Valor& v);

} // namespace Teste
