// File-system failures as run-time errors with their usual numbers and Portuguese texts.
#pragma once

#include "ComExport.h"
#include "ErroCom.h"

#include <QFileDevice>
#include <QString>

#include <system_error>

namespace Com {

// The run-time error that matches a system error code.
COM_EXPORT ErroCom erroDeSistema(const std::error_code& codigo, const QString& origem);
// The error of a file that failed to open or to be read or written.
COM_EXPORT ErroCom erroDeArquivo(const QFileDevice& arquivo, const QString& origem);

} // namespace Com
