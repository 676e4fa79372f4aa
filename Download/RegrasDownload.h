// The transfer's rules that need no window: resume offsets, sizes, status answers and texts.
#pragma once

#include "TrazidGlobal.h"

#include <Utilvar/Dialogos.h>

#include <QString>

#include <optional>

namespace Com {
struct ErroCom;
}

namespace Trazid::Regras {

// Bytes taken back before the break point, so a torn tail is fetched again.
inline constexpr qint64 recuoRetomada = 4096;

// Where a resumed attempt starts.
TRAZID_EXPORT qint64 posicaoRetomada(qint64 posicao);

// The expected size from a Content-Length text; a text that does not start with a number is 0.
TRAZID_EXPORT qint64 tamanhoEsperado(const QString& contentLength);

// The start of a "Content-Range: bytes a-b/c" value; nullopt when it does not hold one.
TRAZID_EXPORT std::optional<qint64> inicioDoIntervalo(const QString& contentRange);

// A failure as reported to the user: text, box title and icon.
struct Falha
{
    QString texto;
    QString titulo;
    Utilvar::Icone icone = Utilvar::Icone::Critico;
};

// The failure for an answer other than 200/206. status 0 = no answer at all; cabecalho is the
// whole answer header, status line first, lines ended by CR LF.
TRAZID_EXPORT Falha falhaDoStatus(int status, const QString& url, const QString& cabecalho);
TRAZID_EXPORT Falha falhaDiscoCheio();

// Question texts.
TRAZID_EXPORT QString textoSemResume();
TRAZID_EXPORT QString textoRepetir(float segundosRestantes);

// Run-time failure texts: before the file is touched, and from then on.
TRAZID_EXPORT QString textoErro(const Com::ErroCom& erro);
TRAZID_EXPORT QString textoErroArquivo(const Com::ErroCom& erro);

// Window caption and time line while receiving; total < 0 means unknown.
TRAZID_EXPORT QString legenda(const QString& titulo, qint64 posicao, qint64 total,
                              const QString& nomeDestino);
TRAZID_EXPORT QString textoTempo(float segundosRestantes, qint64 posicao, qint64 total);

// The deepest folder of an absolute file path that exists; empty for a relative path.
TRAZID_EXPORT QString pastaExistenteMaisProxima(const QString& arquivo);

// The library file's folder and base name without the platform's "lib" prefix and suffix.
TRAZID_EXPORT QString caminhoExe(const QString& arquivoBiblioteca);

} // namespace Trazid::Regras
