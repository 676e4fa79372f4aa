// The tree menu's icons: "img_treemenu*.ico" from the skin folder, keyed by file name less
// ".ico", with the two default icons painted here when the folder has none.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace Ortavo {

class IconesMenu
{
public:
    static inline const QString kPadrao = QStringLiteral("img_treemenuimage");
    static inline const QString kPadraoSelecionado = QStringLiteral("img_treemenuimagesel");
    static inline const QString kPadraoArquivos = QStringLiteral("img_treemenu*.ico");

    // Keys in lower case. A folder without any matching icon first receives the two defaults;
    // a folder that cannot take them (read-only, missing) still gets them in memory, and so
    // does a folder whose own icons lack them. Unreadable files are skipped.
    static QHash<QString, QIcon> carregar(const QString& pastaSkin);

    // The default entry icons, drawn at `lado` pixels (the design is 16 x 16).
    static QImage desenharPadrao(bool selecionado, int lado = 16);
    // The sizes the defaults come in, so that scaled screens get sharp ones; 16 first.
    static QList<int> ladosPadrao() { return {16, 24, 32, 48}; }
};

} // namespace Ortavo
