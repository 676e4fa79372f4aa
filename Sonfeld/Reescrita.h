// Replacing a file's content safely: a temporary file in the same folder, then an atomic rename.
#pragma once

#include "SonfeldGlobal.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <functional>

namespace Sonfeld {

class LeitorArquivo;

// Calls escrever with a temporary file beside caminho, then renames it over the file,
// keeping the file's permissions. On any failure the temporary file is removed, the
// file is left as it was and ErroCom is thrown.
SONFELD_EXPORT void reescreverArquivo(const QString& caminho,
                                      const std::function<void(QFileDevice&)>& escrever);

// The QTemporaryFile template for a temporary file beside alvo: hidden, and marked as ours so
// that only our own leftovers are ever removed.
SONFELD_EXPORT QString modeloTemporario(const QFileInfo& alvo);

// Copies n bytes from offset de of the source into destino, in blocks. Throws ErroCom.
SONFELD_EXPORT void copiarTrecho(const QString& origem, std::int64_t de, std::int64_t n,
                                 QFileDevice& destino);

// Writes all bytes or throws ErroCom.
SONFELD_EXPORT void escreverTudo(QFileDevice& destino, const QByteArray& dados);

} // namespace Sonfeld
