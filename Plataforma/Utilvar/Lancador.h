// Starts programs and opens documents and web addresses; tests install a recording one.
#pragma once

#include "UtilvarExport.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace Utilvar {

class UTILVAR_EXPORT Lancador
{
public:
    virtual ~Lancador() = default;

    // The desktop's handler for a document, folder or web address.
    virtual bool abrirUrl(const QUrl& url);
    // A detached process from an argument list; no shell is involved.
    virtual bool iniciarPrograma(const QString& programa, const QStringList& argumentos);

    static Lancador& atual();
    // Takes ownership; nullptr restores the real launcher. Returns the installed object.
    static Lancador* instalar(std::unique_ptr<Lancador> lancador);
};

// Opens a web address, a document or a folder with the desktop, or starts a program with the
// parameters split into arguments the way a command line quotes them (never through a shell).
// False when nothing could be started or the target does not exist.
UTILVAR_EXPORT bool fExecuta(const QString& alvo, const QString& parametros = QString());
UTILVAR_EXPORT bool fExecuta(const QString& alvo, const QStringList& argumentos);

} // namespace Utilvar
