// A table model over the combo's rows, so a Qt list view (and a screen reader) can show them.
#pragma once

#include "RowSet.h"
#include "SelvanoExport.h"

#include <QAbstractTableModel>

#include <memory>

namespace Selvano {

class SELVANO_EXPORT RowSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RowSetModel(QObject* parent = nullptr);

    // The rows shown; nullptr shows nothing. Every call resets the model.
    void setRowSet(std::shared_ptr<const RowSet> linhas);
    const std::shared_ptr<const RowSet>& rowSet() const { return m_linhas; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const RowSet> m_linhas;
};

} // namespace Selvano
