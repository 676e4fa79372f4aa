#include "Lancador.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Utilvar {

namespace {
std::unique_ptr<Lancador>& instalado()
{
    static std::unique_ptr<Lancador> l;
    return l;
}

// "http://...", "mailto:..." and the like; a one-letter scheme would be a drive letter.
bool ehEnderecoWeb(const QString& alvo)
{
    const QUrl url(alvo, QUrl::StrictMode);
    // A text that names an existing file or folder is treated as a path even when it also parses
    // as a URL.
    return url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(alvo);
}
} // namespace

bool Lancador::abrirUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool Lancador::iniciarPrograma(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

Lancador& Lancador::atual()
{
    if (!instalado())
        instalado() = std::make_unique<Lancador>();
    return *instalado();
}

Lancador* Lancador::instalar(std::unique_ptr<Lancador> lancador)
{
    instalado() = std::move(lancador);
    // Returning through atual means a nullptr argument yields a freshly built default, never a
    // null pointer.
    return &atual();
}

bool fExecuta(const QString& alvo, const QString& parametros)
{
    return fExecuta(alvo, QProcess::splitCommand(parametros));
}

bool fExecuta(const QString& alvo, const QStringList& argumentos)
{
    const QString limpo = alvo.trimmed();
    if (limpo.isEmpty())
        return false;
    auto& lancador = Lancador::atual();
    if (ehEnderecoWeb(limpo))
        return lancador.abrirUrl(QUrl(limpo, QUrl::StrictMode));
    if (limpo.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return lancador.abrirUrl(QUrl::fromUserInput(limpo));

    const QFileInfo info(limpo);
    if (info.isFile() && info.isExecutable())
        return lancador.iniciarPrograma(info.absoluteFilePath(), argumentos);
    if (info.exists())
        return lancador.abrirUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    // A bare program name is looked up on the PATH, as a command line would.
    if (!limpo.contains(QLatin1Char('/'))) {
        const QString programa = QStandardPaths::findExecutable(limpo);
        if (!programa.isEmpty())
            return lancador.iniciarPrograma(programa, argumentos);
    }
    return false;
}

} // namespace Utilvar
