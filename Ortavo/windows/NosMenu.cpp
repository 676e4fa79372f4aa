/*
 * Keeps a key-to-item hash beside the tree widget, so lookups by key ignore case and need no walk
 * of the tree; Add, Remove and Clear change both together. chaves walks the tree itself, so it
 * reports tree order rather than hash order. Each edit of the tree runs with the tree's signals
 * blocked, so changes made by code do not reach handlers connected to the tree.
 */
#include "NosMenu.h"

#include <Com/ErroCom.h>

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace Ortavo {

namespace {
const QString kOrigem = QStringLiteral("TreeView");
// The key is stored on the item itself under this role, so chave and esquecer can read it back
// from an item alone.
constexpr int kPapelChave = Qt::UserRole + 1;

Com::ErroCom naoEncontrado()
{
    return Com::ErroCom(35601, kOrigem, QStringLiteral("Elemento não encontrado"));
}
} // namespace

// Used by every operation that must find its node: an absent key throws the not-found error
// instead of handing back null.
QTreeWidgetItem* NosMenu::exigir(const QString& chave) const
{
    QTreeWidgetItem* no = Item(chave);
    if (!no)
        throw naoEncontrado();
    return no;
}

QTreeWidgetItem* NosMenu::Add(const QString& chavePai, const QString& chave, const QString& texto,
                              const QIcon& icone)
{
    // Both checks run before any item is built, so a duplicate key or a missing parent throws with
    // the tree and the hash unchanged.
    if (Exists(chave))
        throw Com::ErroCom(35602, kOrigem, QStringLiteral("A chave não é exclusiva na coleção"));
    QTreeWidgetItem* pai = chavePai.isEmpty() ? nullptr : exigir(chavePai);

    const QSignalBlocker bloqueio(m_arvore);
    auto no = std::make_unique<QTreeWidgetItem>(QStringList{texto});
    no->setData(0, kPapelChave, chave);
    no->setIcon(0, icone);
    // The raw pointer is taken before release, because ownership passes to the parent or the tree
    // on the next lines.
    QTreeWidgetItem* bruto = no.get();
    if (pai)
        pai->addChild(no.release());
    else
        m_arvore->addTopLevelItem(no.release());
    // The hash key is lower-cased, so "Abc" and "abc" clash as one key; the item keeps the key as
    // it was given.
    m_nos.insert(chave.toLower(), bruto);
    return bruto;
}

// Children go first, so every key of the subtree leaves the hash before Remove deletes the
// subtree; left behind, they would point at deleted items.
void NosMenu::esquecer(QTreeWidgetItem* no)
{
    for (int i = 0; i < no->childCount(); ++i)
        esquecer(no->child(i));
    m_nos.remove(chave(no).toLower());
}

void NosMenu::Remove(const QString& chave)
{
    QTreeWidgetItem* no = exigir(chave);
    // The keys are dropped while the items still exist, since esquecer reads each key from its
    // item.
    esquecer(no);
    const QSignalBlocker bloqueio(m_arvore);
    // The tree owns its items; taking one out hands it (and its children) to us.
    std::unique_ptr<QTreeWidgetItem> fora(
        no->parent() ? no->parent()->takeChild(no->parent()->indexOfChild(no))
                     : m_arvore->takeTopLevelItem(m_arvore->indexOfTopLevelItem(no)));
}

void NosMenu::Clear()
{
    const QSignalBlocker bloqueio(m_arvore);
    // clear deletes every item, and the hash is emptied right after, so no stored pointer outlives
    // its item.
    m_arvore->clear();
    m_nos.clear();
}

bool NosMenu::Exists(const QString& chave) const
{
    return m_nos.contains(chave.toLower());
}

QTreeWidgetItem* NosMenu::Item(const QString& chave) const
{
    return m_nos.value(chave.toLower(), nullptr);
}

QString NosMenu::chave(const QTreeWidgetItem* no) const
{
    return no ? no->data(0, kPapelChave).toString() : QString();
}

QStringList NosMenu::chaves() const
{
    QStringList r;
    for (QTreeWidgetItemIterator it(m_arvore); *it; ++it)
        r << chave(*it);
    return r;
}

bool NosMenu::Checked(const QString& chave) const
{
    return exigir(chave)->checkState(0) == Qt::Checked;
}

void NosMenu::setChecked(const QString& chave, bool marcado)
{
    QTreeWidgetItem* no = exigir(chave);
    const QSignalBlocker bloqueio(m_arvore);
    no->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

} // namespace Ortavo
