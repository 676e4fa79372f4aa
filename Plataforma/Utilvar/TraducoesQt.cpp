/*
 * Installs two translators on the application: Qt's own pt-BR catalogue when it loads, and a
 * TraducoesQt. The TraducoesQt answers a fixed table of context/source pairs and returns empty
 * text for everything else, so those lookups fall through to the catalogue.
 */
#include "TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <memory>

namespace Utilvar {

namespace {

struct Texto
{
    const char* contexto;
    const char* origem;
    const char* traducao;
};

// The file chooser's "Type" column of folders and the like, missing from Qt's catalogue.
constexpr Texto kTextos[] = {
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Unknown", "Desconhecido"},
};

} // namespace

void TraducoesQt::instalar()
{
    auto* app = QCoreApplication::instance();
    // The TraducoesQt is created as a direct child of the application, so finding one shows an
    // earlier call already ran.
    if (!app || app->findChild<TraducoesQt*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto catalogo = std::make_unique<QTranslator>();
    if (catalogo->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        catalogo->setParent(app);
        // release hands the catalogue to the application as its parent; when load fails, the
        // unique_ptr deletes it instead.
        QCoreApplication::installTranslator(catalogo.release());
    }
    // Installed last, asked first: it answers only its own texts.
    QCoreApplication::installTranslator(new TraducoesQt(app));
}

QString TraducoesQt::translate(const char* contexto, const char* origem, const char*, int) const
{
    for (const Texto& t : kTextos)
        if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(origem, t.origem) == 0)
            return QString::fromUtf8(t.traducao);
    return QString();
}

} // namespace Utilvar
