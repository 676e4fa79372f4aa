/*
 * A modal picker that shows a ListaPesquisa as a read-only table under a filter box, with one
 * whole row selected at a time. The constructor creates an item for every cell, so filtrar can
 * read any item without a null check. It then runs filtrar once with empty text so the first row
 * starts selected. Typing in the box calls filtrar again, which hides rows and moves the
 * selection. OK or a double-click accepts, and linhaEscolhida then reports the current row only if
 * it is both visible and selected.
 */
#include "JanelaPesquisa.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Utilvar {

JanelaPesquisa::JanelaPesquisa(const ListaPesquisa& lista, QWidget* pai)
    : QDialog(pai), m_filtro(new QLineEdit(this)),
      m_tabela(new QTableWidget(int(lista.linhas.size()), int(lista.colunas.size()), this))
{
    setWindowTitle(lista.titulo.isEmpty() ? QStringLiteral("Pesquisa") : lista.titulo);
    resize(560, 380);
    m_filtro->setPlaceholderText(QStringLiteral("Filtrar..."));
    m_filtro->setAccessibleName(QStringLiteral("Filtro da pesquisa"));
    m_tabela->setHorizontalHeaderLabels(lista.colunas);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->verticalHeader()->hide();
    m_tabela->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < lista.linhas.size(); ++r)
        for (int c = 0; c < lista.colunas.size(); ++c)
            m_tabela->setItem(r, c, new QTableWidgetItem(lista.linhas[r].value(c)));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filtro);
    layout->addWidget(m_tabela);
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_tabela, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(m_filtro, &QLineEdit::textChanged, this, &JanelaPesquisa::filtrar);
    filtrar(QString());
}

void JanelaPesquisa::filtrar(const QString& texto)
{
    // primeira records the first row left visible; it stays -1 when every row is hidden.
    int primeira = -1;
    for (int r = 0; r < m_tabela->rowCount(); ++r) {
        bool mostra = texto.isEmpty();
        // The loop stops at the first matching column; with empty text it never runs, and every
        // row is shown.
        for (int c = 0; !mostra && c < m_tabela->columnCount(); ++c)
            mostra = m_tabela->item(r, c)->text().contains(texto, Qt::CaseInsensitive);
        m_tabela->setRowHidden(r, !mostra);
        if (mostra && primeira < 0)
            primeira = r;
    }
    // With no visible row the current index is also cleared, so linhaEscolhida returns -1 instead
    // of a hidden row.
    if (primeira < 0) {
        m_tabela->clearSelection();
        m_tabela->setCurrentIndex(QModelIndex());
        return;
    }
    m_tabela->selectRow(primeira);
    // Scrolls so the newly selected row is in view even after earlier rows were hidden.
    m_tabela->scrollTo(m_tabela->model()->index(primeira, 0));
}

int JanelaPesquisa::linhaEscolhida() const
{
    const int linha = m_tabela->currentRow();
    // All three checks are needed: the current row can stay set on a row that was later hidden or
    // deselected.
    if (linha < 0 || m_tabela->isRowHidden(linha) ||
        !m_tabela->selectionModel()->isRowSelected(linha, QModelIndex()))
        return -1;
    return linha;
}

} // namespace Utilvar
