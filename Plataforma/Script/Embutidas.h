// The built-in functions and constants scripts can use without the outside world.
#pragma once

#include "ScriptExport.h"

#include "Valor.h"

#include <QString>

namespace Script {

class Interpretador;

struct SCRIPT_EXPORT Embutida
{
    const char* nome;
    int minimo;
    int maximo;
    Valor (*funcao)(Interpretador&, Args); // nullptr for a constant
    Valor constante;
};

// Index of the built-in with that lower-case name, or -1.
SCRIPT_EXPORT int acharEmbutida(const QString& chave);
SCRIPT_EXPORT const Embutida& embutida(int indice);

// The script's Err object, bound to an interpreter's error state.
SCRIPT_EXPORT Valor novoObjetoErr(Interpretador& in);

} // namespace Script
