// File-system failures as run-time errors with their usual numbers and Portuguese texts.
#pragma once

#include <Com/ErroCom.h>

#include <QFileDevice>
#include <QString>

#include <system_error>

namespace Sonfeld {

inline constexpr std::int32_t erroDispositivoES = 57;
inline constexpr std::int32_t erroDiscoCheio = 61;
inline constexpr std::int32_t erroPermissaoNegada = 70;
inline constexpr std::int32_t erroAcessoCaminho = 75;
inline constexpr std::int32_t erroCaminhoNaoEncontrado = 76;

QString descricaoErroArquivo(std::int32_t numero);
Com::ErroCom erroArquivo(std::int32_t numero, const QString& origem);
// The run-time error that matches a system error code.
Com::ErroCom erroDeSistema(const std::error_code& codigo, const QString& origem);
// The error of a file that failed to open or to be read or written.
Com::ErroCom erroDeArquivo(const QFileDevice& arquivo, const QString& origem);

} // namespace Sonfeld
