// The parsed program: expressions, statements and procedures.
#pragma once

#include "ScriptExport.h"

#include "Valor.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Script {

enum class Op : std::uint8_t {
    Potencia,
    Vezes,
    Dividir,
    DivInteira,
    Mod,
    Mais,
    Menos,
    Concatenar,
    Igual,
    Diferente,
    Menor,
    Maior,
    MenorIgual,
    MaiorIgual,
    Is,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
    Negativo,
    Positivo,
    Not,
};

struct SCRIPT_EXPORT No
{
    int linha = 0;
    int coluna = 0;
};

enum class TipoExpr : std::uint8_t { Literal, Nome, Chamada, Membro, Binario, Unario, Parenteses };

struct SCRIPT_EXPORT Expr : No
{
    explicit Expr(TipoExpr t) : tipo(t) {}
    virtual ~Expr() = default;
    TipoExpr tipo;
    int altura = 1; // of the subtree, bounded by the parser
};
using ExprP = std::unique_ptr<Expr>;

struct SCRIPT_EXPORT ELiteral : Expr
{
    ELiteral() : Expr(TipoExpr::Literal) {}
    Valor valor;
};

// What a name stands for, found on first use and kept until the names change.
struct SCRIPT_EXPORT Resolucao
{
    enum Tipo : std::uint8_t {
        Nada,
        Global,
        Procedimento,
        Publicado,       // an object given by the host
        MembroPublicado, // a member of such an object, visible as a global name
        Embutida,        // built-in function or constant
        Local,           // implicit local of a procedure
    };
    std::uint32_t geracao = 0;
    Tipo tipo = Nada;
    int indice = -1;
};

struct SCRIPT_EXPORT ENome : Expr
{
    ENome() : Expr(TipoExpr::Nome) {}
    QString nome;
    QString chave;          // lower case
    int slot = -1;          // declared local (or parameter) of the enclosing procedure
    int slotImplicito = -1; // slot used when the name turns out to be an implicit local
    bool retorno = false;   // the enclosing function's own name: its result
    bool explicito = false; // Option Explicit in force
    Resolucao cache;
};

struct SCRIPT_EXPORT EChamada : Expr
{
    EChamada() : Expr(TipoExpr::Chamada) {}
    ExprP alvo;
    std::vector<ExprP> args;
};

struct SCRIPT_EXPORT EMembro : Expr
{
    EMembro() : Expr(TipoExpr::Membro) {}
    ExprP objeto;
    QString nome;
};

struct SCRIPT_EXPORT EBinario : Expr
{
    EBinario() : Expr(TipoExpr::Binario) {}
    Op op;
    ExprP a, b;
    bool literalA = false, literalB = false; // written as constants (comparison rule)
};

struct SCRIPT_EXPORT EUnario : Expr
{
    EUnario() : Expr(TipoExpr::Unario) {}
    Op op;
    ExprP a;
};

struct SCRIPT_EXPORT EParenteses : Expr
{
    EParenteses() : Expr(TipoExpr::Parenteses) {}
    ExprP a;
};

enum class TipoInstr : std::uint8_t {
    Atribuir,
    Chamar,
    Dim,
    ReDim,
    Erase,
    Const,
    If,
    For,
    ForEach,
    Do,
    Select,
    Exit,
    OnError,
    Nada,
};

struct SCRIPT_EXPORT Instr : No
{
    explicit Instr(TipoInstr t) : tipo(t) {}
    virtual ~Instr() = default;
    TipoInstr tipo;
};
using InstrP = std::unique_ptr<Instr>;
using Bloco = std::vector<InstrP>;

struct SCRIPT_EXPORT SAtribuir : Instr
{
    SAtribuir() : Instr(TipoInstr::Atribuir) {}
    ExprP alvo, valor;
    bool set = false;
    // name = name & a & b ...: the parts appended in place when none of them can touch name.
    bool anexar = false;
    std::vector<const Expr*> partes;
};

struct SCRIPT_EXPORT SChamar : Instr
{
    SChamar() : Instr(TipoInstr::Chamar) {}
    ExprP chamada;
};

struct SCRIPT_EXPORT Declaracao
{
    std::unique_ptr<ENome> nome;
    std::vector<ExprP> dims;
    bool matriz = false; // declared with parentheses
};

struct SCRIPT_EXPORT SDim : Instr
{
    SDim() : Instr(TipoInstr::Dim) {}
    std::vector<Declaracao> itens;
};

struct SCRIPT_EXPORT SReDim : Instr
{
    SReDim() : Instr(TipoInstr::ReDim) {}
    bool preserve = false;
    std::vector<Declaracao> itens;
};

struct SCRIPT_EXPORT SErase : Instr
{
    SErase() : Instr(TipoInstr::Erase) {}
    std::vector<std::unique_ptr<ENome>> nomes;
};

struct SCRIPT_EXPORT SConst : Instr
{
    SConst() : Instr(TipoInstr::Const) {}
    std::vector<std::pair<std::unique_ptr<ENome>, ExprP>> itens;
};

struct SCRIPT_EXPORT SIf : Instr
{
    SIf() : Instr(TipoInstr::If) {}
    std::vector<std::pair<ExprP, Bloco>> ramos;
    Bloco senao;
};

struct SCRIPT_EXPORT SFor : Instr
{
    SFor() : Instr(TipoInstr::For) {}
    std::unique_ptr<ENome> var;
    ExprP inicio, fim, passo;
    Bloco corpo;
};

struct SCRIPT_EXPORT SForEach : Instr
{
    SForEach() : Instr(TipoInstr::ForEach) {}
    std::unique_ptr<ENome> var;
    ExprP grupo;
    Bloco corpo;
};

struct SCRIPT_EXPORT SDo : Instr
{
    enum Cond : std::uint8_t { Sem, AntesWhile, AntesUntil, DepoisWhile, DepoisUntil };
    SDo() : Instr(TipoInstr::Do) {}
    Cond cond = Sem;
    bool wend = false; // While/Wend: Exit Do passes through it
    ExprP teste;
    Bloco corpo;
};

struct SCRIPT_EXPORT TesteCaso
{
    enum Tipo : std::uint8_t { Valor, Faixa, Is };
    Tipo tipo = Valor;
    Op op = Op::Igual;
    ExprP a, b;
};

struct SCRIPT_EXPORT SSelect : Instr
{
    SSelect() : Instr(TipoInstr::Select) {}
    ExprP teste;
    std::vector<std::pair<std::vector<TesteCaso>, Bloco>> casos;
    Bloco senao;
};

struct SCRIPT_EXPORT SExit : Instr
{
    enum Alvo : std::uint8_t { Do, For, Procedimento };
    SExit() : Instr(TipoInstr::Exit) {}
    Alvo alvo = Do;
};

struct SCRIPT_EXPORT SOnError : Instr
{
    SOnError() : Instr(TipoInstr::OnError) {}
    bool resumeNext = false;
};

struct SCRIPT_EXPORT Procedimento
{
    QString nome;
    bool funcao = false;
    struct Parametro
    {
        QString nome;
        bool byRef = true;
    };
    std::vector<Parametro> params; // slots 1..n; slot 0 is the function's result
    int espacos = 1;               // frame size in values
    Bloco corpo;
    int linha = 0, coluna = 0;
};

struct SCRIPT_EXPORT Programa
{
    bool explicito = false;
    std::vector<std::unique_ptr<Procedimento>> procedimentos;
    std::vector<QString> globais; // names declared at script level (Dim, Public, Private, Const)
    Bloco corpo;
};

} // namespace Script
