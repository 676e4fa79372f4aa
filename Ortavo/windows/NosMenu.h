// The tree menu's node collection, by key: what a host removes, finds, ticks or clears.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ortavo {

class NosMenu
{
public:
    explicit NosMenu(QTreeWidget* arvore) : m_arvore(arvore) {}

    // Adds a node under the parent's key (empty: top level). A key already held, or a parent
    // that is not there, raises the tree's error; nothing is added then.
    QTreeWidgetItem* Add(const QString& chavePai, const QString& chave, const QString& texto,
                         const QIcon& icone = QIcon());
    // Removes the node and everything under it; an unknown key raises "element not found".
    void Remove(const QString& chave);
    void Clear();

    int Count() const { return int(m_nos.size()); }
    bool Exists(const QString& chave) const;
    // Null when the key is not there.
    QTreeWidgetItem* Item(const QString& chave) const;
    // Keys in tree order (depth first).
    QStringList chaves() const;
    QString chave(const QTreeWidgetItem* no) const;

    // Check state by key, changed without the tick handling (as code, not the user, does it).
    bool Checked(const QString& chave) const;
    void setChecked(const QString& chave, bool marcado);

private:
    QTreeWidgetItem* exigir(const QString& chave) const;
    void esquecer(QTreeWidgetItem* no);

    QTreeWidget* m_arvore;
    QHash<QString, QTreeWidgetItem*> m_nos; // by lower-case key
};

} // namespace Ortavo
