// The error a COM member raises: number, source and description.
#pragma once

#include "ComExport.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace Com {

// Base of the object-defined error numbers (vbObjectError).
inline constexpr std::int32_t vbObjectError = static_cast<std::int32_t>(0x80040000u);

struct COM_EXPORT ErroCom : std::exception
{
    ErroCom(std::int32_t numero, QString origem, QString descricao);

    std::int32_t numero = 0;
    QString origem;
    QString descricao;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};

// The run-time errors of the language, one table for every library and the script engine.
namespace Erros {
inline constexpr std::int32_t ChamadaInvalida = 5;
inline constexpr std::int32_t Estouro = 6;
inline constexpr std::int32_t SemMemoria = 7;
inline constexpr std::int32_t IndiceForaDoIntervalo = 9;
inline constexpr std::int32_t MatrizFixa = 10;
inline constexpr std::int32_t DivisaoPorZero = 11;
inline constexpr std::int32_t TiposIncompativeis = 13;
inline constexpr std::int32_t SemPilha = 28;
inline constexpr std::int32_t SubNaoDefinida = 35;
inline constexpr std::int32_t ArquivoNaoEncontrado = 53;
inline constexpr std::int32_t DispositivoES = 57;
inline constexpr std::int32_t ArquivoJaExiste = 58;
inline constexpr std::int32_t DiscoCheio = 61;
inline constexpr std::int32_t PermissaoNegada = 70;
inline constexpr std::int32_t AcessoCaminho = 75;
inline constexpr std::int32_t CaminhoNaoEncontrado = 76;
inline constexpr std::int32_t ObjetoNaoDefinido = 91;
inline constexpr std::int32_t UsoInvalidoDeNull = 94;
inline constexpr std::int32_t ValorDePropriedadeInvalido = 380;
inline constexpr std::int32_t ObjetoNecessario = 424;
inline constexpr std::int32_t NaoCriaObjeto = 429;
inline constexpr std::int32_t SemMembro = 438;
inline constexpr std::int32_t NaoSuportado = 445;
inline constexpr std::int32_t NumeroDeArgumentos = 450;
inline constexpr std::int32_t NaoEColecao = 451;
inline constexpr std::int32_t ChaveRepetida = 457;
inline constexpr std::int32_t VariavelIndefinida = 500;
inline constexpr std::int32_t AtribuicaoIlegal = 501;
} // namespace Erros

// The run-time error with its usual Portuguese description.
COM_EXPORT ErroCom erroVb(std::int32_t numero, const QString& origem = QString());
COM_EXPORT QString descricaoErroVb(std::int32_t numero);

} // namespace Com
