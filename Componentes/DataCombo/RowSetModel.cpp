/*
 * Exposes a shared read-only RowSet as a flat table: rows from RecordCount, columns from
 * FieldCount, and each cell's text from RowSet::textoExibido, so Null shows as empty. Replacing
 * the set resets the whole model.
 */
#include "RowSetModel.h"

namespace Selvano {

RowSetModel::RowSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RowSetModel::setRowSet(std::shared_ptr<const RowSet> linhas)
{
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}

int RowSetModel::rowCount(const QModelIndex& parent) const
{
    // A closed set still has columns but no rows, since RecordCount would raise on it.
    if (parent.isValid() || !m_linhas || !m_linhas->isOpen())
        return 0;
    return m_linhas->RecordCount();
}

int RowSetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_linhas)
        return 0;
    return m_linhas->FieldCount();
}

QVariant RowSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        // valorEm takes 1-based positions, so view row 0 is position 1.
        return RowSet::textoExibido(m_linhas->valorEm(index.row() + 1, index.column()));
    default:
        return QVariant();
    }
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_linhas)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_linhas->FieldCount() ? m_linhas->coluna(section).nome
                                                                : QVariant();
    // Vertical headers number rows from 1, matching RowSet positions.
    return section + 1;
}

} // namespace Selvano
