// The search list: a filter over the rows of a ListaPesquisa and the row the user picks.
#pragma once

#include "UtilvarExport.h"

#include "Dialogos.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace Utilvar {

class UTILVAR_EXPORT JanelaPesquisa : public QDialog
{
    Q_OBJECT

public:
    explicit JanelaPesquisa(const ListaPesquisa& lista, QWidget* pai = nullptr);

    // Hides the rows where no column contains the text (any case); the first row still shown
    // becomes the current one, so Enter and OK always answer a visible row.
    void filtrar(const QString& texto);
    // The current row when it is shown and selected, else -1.
    int linhaEscolhida() const;

    QLineEdit* filtro() const { return m_filtro; }
    QTableWidget* tabela() const { return m_tabela; }

private:
    QLineEdit* m_filtro;
    QTableWidget* m_tabela;
};

} // namespace Utilvar
