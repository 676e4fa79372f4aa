/*
 * Path and file helpers for the public class, built on Qt and std::filesystem, plus three settings
 * kept once per thread. fCleanName reads the CHARS_REMOVE setting, so what it strips depends on
 * the calling thread.
 */
#include "ModMain.h"

#include "TextoTag.h"
#include <Com/ErroArquivo.h>

#include <Com/ErroCom.h>
#include <Vb/Numeros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace Sonfeld {

namespace {

const QString caracteresInvalidos = QStringLiteral("\\/:*?\"<>|");

// A path with "\" turned into the "/" separator.
QString comBarras(QString caminho)
{
    return caminho.replace(u'\\', u'/');
}

} // namespace

double fCDblSafe(const QVariant& valor)
{
    try {
        return Vb::CDbl(valor);
    } catch (const Com::ErroCom&) {
        return 0;
    }
}

bool fDeleteFile(const QString& caminho)
{
    QFile arquivo(caminho);
    const QFileInfo info(caminho);
    // A folder or a missing path is refused before any permission change; owner read and write are
    // added so that a read-only file can still be removed.
    if (!info.exists() || info.isDir())
        return false;
    if (!arquivo.setPermissions(arquivo.permissions() | QFileDevice::WriteOwner |
                                QFileDevice::ReadOwner))
        return false;
    return arquivo.remove();
}

bool fDirExists(const QString& caminho)
{
    const QFileInfo info(caminho);
    // A folder that cannot be entered does not count as existing.
    return !caminho.isEmpty() && info.isDir() && info.isExecutable();
}

bool fFileExists(const QString& caminho)
{
    if (caminho.isEmpty() || QFileInfo(caminho).isDir())
        return false;
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly);
}

QString fCreateDirectory(const QString& caminho)
{
    const QString p = comBarras(caminho);
    // The path is built one part at a time, keeping a leading root and skipping empty parts:
    // "/m/a" tries "/m/" and then "/m/a/". Folders already there are passed over.
    QString acumulado = p.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString& parte : p.split(u'/')) {
        if (parte.isEmpty())
            continue;
        acumulado += parte + u'/';
        if (fDirExists(acumulado))
            continue;
        std::error_code erro;
        std::filesystem::create_directory(
            std::filesystem::path(QFile::encodeName(acumulado).toStdString()), erro);
        if (erro) {
            const Com::ErroCom e = Com::erroDeSistema(erro, QStringLiteral("fCreateDirectory"));
            return QStringLiteral("%1 - %2").arg(e.numero).arg(e.descricao);
        }
        // A folder created without error but still not enterable reports FALSE.
        if (!fDirExists(acumulado))
            return QStringLiteral("fCreateDirectory: FALSE");
    }
    return QString();
}

QString fRemoveInvalidChars(const QString& caminho)
{
    QStringList partes = comBarras(caminho).split(u'/');
    // The first part keeps its characters, so "C:/a?b" becomes "C:/ab".
    for (qsizetype i = 1; i < partes.size(); ++i)
        for (QChar c : caracteresInvalidos)
            partes[i].remove(c);
    return partes.join(u'/');
}

QString fCleanName(const QString& texto)
{
    QString r = texto;
    r.replace(u'\\', u'-').replace(u'/', u'-');
    if (!r.isEmpty())
        for (QChar c : CHARS_REMOVE())
            r.remove(c, Qt::CaseSensitive);
    r.remove(QChar(u'\0'));
    return aparaEspacos(r);
}

QString fGetFileName(const QString& caminho, bool comExtensao)
{
    if (caminho.isEmpty())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("fGetFileName"));
    const QString parte = caminho.split(u'/').last();
    if (comExtensao)
        return parte;
    const qsizetype ponto = parte.lastIndexOf(u'.');
    // The name is cut at its last dot: "b.tar.gz" gives "b.tar", and ".x" gives an empty name.
    return ponto < 0 ? parte : parte.left(ponto);
}

QString& CHARS_REMOVE()
{
    // The value is thread_local, so each thread has its own, shared by every caller in that
    // thread.
    thread_local QString valor;
    return valor;
}

QString& StringFormat()
{
    thread_local QString valor;
    return valor;
}

QString& DirBase()
{
    thread_local QString valor;
    return valor;
}

QString charsRemovePadrao()
{
    return QStringLiteral("\\/:*?\"<>|,!@#$%\u00A8*()+=}]{[`\u00B4^~;\u00FF\u00FE");
}

} // namespace Sonfeld
