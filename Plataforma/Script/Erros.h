// Error numbers and texts of the script language, and the exception that carries them.
#pragma once

#include "ScriptExport.h"

#include <QString>

#include <cstdint>
#include <exception>

namespace Script {

namespace Erro {
// Run-time.
inline constexpr int ChamadaInvalida = 5;
inline constexpr int Estouro = 6;
inline constexpr int SemMemoria = 7;
inline constexpr int Indice = 9;
inline constexpr int MatrizFixa = 10;
inline constexpr int DivisaoPorZero = 11;
inline constexpr int TiposIncompativeis = 13;
inline constexpr int SemPilha = 28;
inline constexpr int SubNaoDefinida = 35;
inline constexpr int ObjetoNaoDefinido = 91;
inline constexpr int UsoInvalidoDeNulo = 94;
inline constexpr int ObjetoNecessario = 424;
inline constexpr int NaoCriaObjeto = 429;
inline constexpr int SemMembro = 438;
inline constexpr int NaoSuportado = 445;
inline constexpr int NumeroDeArgumentos = 450;
inline constexpr int NaoEColecao = 451;
inline constexpr int ChaveRepetida = 457;
inline constexpr int VariavelIndefinida = 500;
inline constexpr int AtribuicaoIlegal = 501;
// Compile.
inline constexpr int Sintaxe = 1002;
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
inline constexpr int NumeroInvalido = 1031;
// The host's time limit ran out (the platform's "operation aborted").
inline constexpr std::int32_t TempoEsgotado = std::int32_t(0x80004004u);
} // namespace Erro

SCRIPT_EXPORT QString descricaoErro(int numero);
SCRIPT_EXPORT QString origemExecucao();
SCRIPT_EXPORT QString origemCompilacao();

// A script failure on its way up. `fatal` ones (time-out) pass every On Error handler.
struct SCRIPT_EXPORT ErroExecucao : std::exception
{
    explicit ErroExecucao(int n, QString detalhe = QString());
    ErroExecucao(int n, QString descricao, QString origem);

    int numero;
    QString descricao;
    QString origem;
    bool compilacao = false;
    bool fatal = false;
    int linha = 0;  // from 1; 0 = not known yet
    int coluna = 0; // from 0
    const char* what() const noexcept override { return "script error"; }
};

// A compile error at a position.
SCRIPT_EXPORT ErroExecucao erroCompilacao(int numero, int linha, int coluna);

} // namespace Script
