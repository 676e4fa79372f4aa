// The combo's list model without any widget: binding, columns, searches, the temporary row
// and the choice of a row. The control adapts its widgets and events to it.
#pragma once

#include "ElementoLista.h"
#include "RowSet.h"
#include "SelvanoExport.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace Conexil {
class ConexaoBD;
}

namespace Selvano {

class SELVANO_EXPORT ListaCombo
{
public:
    ListaCombo();

    // The element in use; it also receives the shown column.
    void setElemento(ElementoLista* elemento);
    ElementoLista* elemento() const { return m_elemento; }

    // What a choice tells the control.
    std::function<void(int LastRow, short* Cancel)> aoBeforeClick;
    std::function<void()> aoAgendarClick; // the deferred Click
    std::function<void()> aoClick;        // Click at once (Search)
    std::function<void()> aoTerminarEscolha;

    bool RaiseBeforeClick() const { return mRaiseBeforeClick; }
    void setRaiseBeforeClick(bool v) { mRaiseBeforeClick = v; }
    bool RaiseClick() const { return mRaiseClick; }
    void setRaiseClick(bool v) { mRaiseClick = v; }
    bool AutoSelect() const { return mAutoSelect; }
    void setAutoSelect(bool v) { mAutoSelect = v; }

    QString ShowColumn() const { return mShowColumn; }
    void setShowColumn(const QString& coluna);
    QString GuidColumn() const { return mGuidColumn; }
    void setGuidColumn(const QString& coluna);

    const RowSet& DataSource() const { return *mRecordset; }
    // Binds a copy of the rows; nullptr or a closed set leaves the list as it was.
    void setDataSource(const RowSet* linhas);
    // Runs the query (each "?" takes the next value, bound) and binds a copy of its rows.
    // When the query fails the list stays as it was.
    void OpenRs(const QString& pSelect, Conexil::ConexaoBD* pCnn, int pCursorType = 2,
                int pLockType = 3, const QVariantList& valores = {});

    int ListCount() const;
    int ColumnCount() const { return mRecordset->FieldCount(); }

    QString Text() const;
    void setText(const QString& texto);
    int ListIndex() const;
    void setListIndex(int posicao);

    void Clear();
    void Limpa();
    void setText(const QString& pCodigo, const QString& pCaption);
    bool AddItem(const QVariantList& vtrValores);
    bool AddColumn(short pIndex);
    int Search(const QString& pValor, const QString& pColumn = QString(), bool pMove = false,
               bool pRaiseClick = false);
    QString GetGuid();
    QString GetField(const QString& pColumn, int pRow = -1);
    QStringList GetLine(int pLine = -1) const;
    bool MatchList() const;
    void Change(const QString& pColuna, const QString& pValor);

    // The user picked item linha (0-based) showing texto in the element.
    void escolha(int linha, const QString& texto);
    // The user changed the element's text (typing).
    void textoDigitado();
    // The deferred Click is about to be raised.
    void terminarClickAdiado() { mBusy = false; }

    int lastRow() const { return mLastRow; }
    bool ocupado() const { return mBusy; }
    QString tempKey() const { return mTempKey; }

private:
    // The shown column as a field name (a bare number names "C" and the number).
    QString colunaExibida() const;
    QString textoDaLinhaAtual() const;
    void mostrarLinhaAtual();
    void rebind();
    void SyncPosition();
    void RemoveTemporaryRow();
    void ApplyAutoSelect();
    void voltarPara(int posicao);

    ElementoLista* m_elemento = nullptr;
    std::shared_ptr<RowSet> mRecordset;
    QString mShowColumn;
    QString mGuidColumn;
    QString mTempKey;
    int mLastRow = 0;
    bool mBusy = false;
    bool mRaiseBeforeClick = true;
    bool mRaiseClick = true;
    bool mAutoSelect = false;
};

} // namespace Selvano
