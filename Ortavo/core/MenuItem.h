// One entry of the program's menu.
#pragma once

#include <QString>

namespace Ortavo {

class MenuItem
{
public:
    // Values of TypeMenu.
    enum { Grupo = -1, Janela = 0, Servico = 1 };

    // The window or services method the entry opens; unique in its collection.
    QString key;
    QString Descricao;
    // Key of the group holding the entry; empty at the top level.
    QString ParentKey;
    int TypeMenu = Janela;
    // Image keys of the tree node; left empty here, filled by the tree menu.
    QString Image;
    QString SelectedImage;

    MenuItem fCopy() const { return *this; }

    bool operator==(const MenuItem&) const = default;
};

} // namespace Ortavo
