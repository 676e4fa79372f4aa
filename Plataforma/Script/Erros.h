// Error numbers and texts of the script language, and the exception that carries them.
#pragma once

#include "ScriptExport.h"

#include <Com/ErroCom.h>

#include <QString>

#include <cstdint>
#include <exception>

namespace Script {

namespace Erro {
// Run-time: the platform's table.
inline constexpr int ChamadaInvalida = Com::Erros::ChamadaInvalida;
// Run-time numbers alias the platform's constants, so scripts and the platform's error table agree
// on them, and descricaoErro finds their texts there.
inline constexpr int Estouro = Com::Erros::Estouro;
inline constexpr int SemMemoria = Com::Erros::SemMemoria;
inline constexpr int Indice = Com::Erros::IndiceForaDoIntervalo;
inline constexpr int MatrizFixa = Com::Erros::MatrizFixa;
inline constexpr int DivisaoPorZero = Com::Erros::DivisaoPorZero;
inline constexpr int TiposIncompativeis = Com::Erros::TiposIncompativeis;
inline constexpr int SemPilha = Com::Erros::SemPilha;
inline constexpr int SubNaoDefinida = Com::Erros::SubNaoDefinida;
inline constexpr int ObjetoNaoDefinido = Com::Erros::ObjetoNaoDefinido;
inline constexpr int UsoInvalidoDeNulo = Com::Erros::UsoInvalidoDeNull;
inline constexpr int ObjetoNecessario = Com::Erros::ObjetoNecessario;
inline constexpr int NaoCriaObjeto = Com::Erros::NaoCriaObjeto;
inline constexpr int SemMembro = Com::Erros::SemMembro;
inline constexpr int NaoSuportado = Com::Erros::NaoSuportado;
inline constexpr int NumeroDeArgumentos = Com::Erros::NumeroDeArgumentos;
inline constexpr int NaoEColecao = Com::Erros::NaoEColecao;
inline constexpr int ChaveRepetida = Com::Erros::ChaveRepetida;
inline constexpr int VariavelIndefinida = Com::Erros::VariavelIndefinida;
inline constexpr int AtribuicaoIlegal = Com::Erros::AtribuicaoIlegal;
// Compile.
inline constexpr int Sintaxe = 1002;
// Compile-time numbers belong to the script language. Each needs an entry in descricaoErro's
// table, or its text falls through to the platform lookup.
inline constexpr int EsperadoAbreParentese = 1005;
inline constexpr int EsperadoFechaParentese = 1006;
inline constexpr int EsperadoIdentificador = 1010;
inline constexpr int EsperadoIgual = 1011;
inline constexpr int EsperadoIf = 1012;
inline constexpr int EsperadoTo = 1013;
inline constexpr int EsperadoEnd = 1014;
inline constexpr int EsperadoFunction = 1015;
inline constexpr int EsperadoSub = 1016;
inline constexpr int EsperadoThen = 1017;
inline constexpr int EsperadoWend = 1018;
inline constexpr int EsperadoLoop = 1019;
inline constexpr int EsperadoNext = 1020;
inline constexpr int EsperadoCase = 1021;
inline constexpr int EsperadoSelect = 1022;
inline constexpr int EsperadoExpressao = 1023;
inline constexpr int EsperadoInstrucao = 1024;
inline constexpr int EsperadoFimDeInstrucao = 1025;
inline constexpr int EsperadoConstanteInteira = 1026;
inline constexpr int EsperadoWhileUntil = 1027;
inline constexpr int CaractereInvalido = 1032;
inline constexpr int TextoNaoTerminado = 1033;
inline constexpr int LoopSemDo = 1038;
inline constexpr int ExitInvalido = 1039;
inline constexpr int NomeRedefinido = 1041;
inline constexpr int PrimeiraInstrucao = 1042;
inline constexpr int ParentesesEmSub = 1044;
inline constexpr int EsperadoLiteral = 1045;
inline constexpr int EsperadoIn = 1046;
// Listed out of numeric order; lookups go only by value.
inline constexpr int NumeroInvalido = 1031;
// The host's time limit ran out (the platform's "operation aborted").
inline constexpr std::int32_t TempoEsgotado = std::int32_t(0x80004004u);
} // namespace Erro

// Gives the text for any error number: the local table first, then the platform's.
SCRIPT_EXPORT QString descricaoErro(int numero);
// Origin labels stored in ErroExecucao::origem; they tell run-time failures apart from compile
// failures.
SCRIPT_EXPORT QString origemExecucao();
SCRIPT_EXPORT QString origemCompilacao();

// A script failure on its way up. `fatal` ones (time-out) pass every On Error handler.
struct SCRIPT_EXPORT ErroExecucao : std::exception
{
    // Fills descricao from descricaoErro(n) and sets the run-time origin; a non-empty detail is
    // appended in quotes.
    explicit ErroExecucao(int n, QString detalhe = QString());
    // Keeps both texts exactly as given.
    ErroExecucao(int n, QString descricao, QString origem);

    int numero;
    QString descricao;
    QString origem;
    // Set only by erroCompilacao.
    bool compilacao = false;
    // The interpreter sets this when the time limit runs out. executarBloco rethrows a fatal error
    // even under On Error Resume Next.
    bool fatal = false;
    // The statement loop copies the failing statement's position in only while this is 0, so the
    // innermost failing statement is the one recorded.
    int linha = 0;  // from 1; 0 = not known yet
    int coluna = 0; // from 0
    // Every instance returns the same fixed text; the real details are in the fields.
    const char* what() const noexcept override { return "script error"; }
};

// A compile error at a position.
SCRIPT_EXPORT ErroExecucao erroCompilacao(int numero, int linha, int coluna);

} // namespace Script
