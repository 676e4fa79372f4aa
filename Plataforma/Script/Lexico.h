// Splits script text into tokens: words, literals, operators and statement ends.
#pragma once

#include "ScriptExport.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Script {

enum class T : std::uint8_t {
    Fim,
    NovaLinha,
    DoisPontos,
    Ident,
    Palavra, // reserved word, see Kw
    Inteiro,
    Real,
    Texto,
    Data,
    Mais,
    Menos,
    Vezes,
    Barra,
    BarraInv,
    Circ,
    EComercial,
    Igual,
    Menor,
    Maior,
    MenorIgual,
    MaiorIgual,
    Diferente,
    AbreP,
    FechaP,
    Virgula,
    Ponto,
};

enum class Kw : std::uint8_t {
    Nenhuma,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Exit,
    False,
    For,
    Function,
    If,
    Imp,
    In,
    Is,
    Loop,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Private,
    Property,
    Public,
    ReDim,
    Select,
    Set,
    Step,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

struct SCRIPT_EXPORT Token
{
    T tipo = T::Fim;
    Kw kw = Kw::Nenhuma;
    int linha = 1;  // from 1
    int coluna = 0; // from 0
    QString texto;  // identifier (as written) or string literal
    double numero = 0;
    std::int64_t inteiro = 0;
    bool longo = false; // a hex or octal literal of more than 16 bits: Long even when small
};

// Throws ErroExecucao (compile) on an unterminated string, a bad character or number.
SCRIPT_EXPORT std::vector<Token> tokenizar(const QString& fonte);

} // namespace Script
