/*
 * Keeps the combo's rows in a shared RowSet and drives an ElementoLista from it: rows are bound as
 * copies, rebind hands the held set over again, and the set's current row is shown through
 * mostrarLinhaAtual. mBusy marks the list's own work, during which escolha, textoDigitado and
 * ApplyAutoSelect stand aside. One temporary row, keyed by mTempKey in the guid column, comes from
 * setText with a code and caption and goes at the next such call, at Limpa or at Clear. A pick
 * runs through escolha, which the host may cancel. Most members use the element unchecked, so
 * setElemento comes first.
 */
#include "ListaCombo.h"

#include "ErrosSelvano.h"
#include "NomesColuna.h"

#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Selvano {

namespace {

// The column types of a query's rows, read from the first value that is not Null.
QList<RowSet::Coluna> colunasDe(const Conexil::Registros& r)
{
    QList<RowSet::Coluna> colunas;
    const QStringList nomes = r.nomesColunas();
    for (int c = 0; c < nomes.size(); ++c) {
        RowSet::Tipo tipo = RowSet::Tipo::Texto;
        // A column that is Null in every row, or a query with no rows, leaves the column as Texto.
        for (const QVariantList& linha : r.linhas())
            if (c < linha.size() && linha[c].isValid()) {
                tipo = RowSet::tipoDoValor(linha[c]);
                break;
            }
        colunas.append({nomes[c], tipo});
    }
    return colunas;
}

} // namespace

// The list starts with an empty RowSet rather than null, so mRecordset can be dereferenced before
// any binding.
ListaCombo::ListaCombo() : mRecordset(std::make_shared<RowSet>()) {}

void ListaCombo::setElemento(ElementoLista* elemento)
{
    m_elemento = elemento;
    if (m_elemento)
        m_elemento->definirColunaExibida(colunaExibida());
}

QString ListaCombo::colunaExibida() const
{
    return NormalizeColumnName(mShowColumn);
}

void ListaCombo::setShowColumn(const QString& coluna)
{
    // mShowColumn keeps the stripped name; the element gets its colunaExibida form, and then
    // ApplyAutoSelect may show the current row.
    mShowColumn = StripTablePrefix(coluna);
    m_elemento->definirColunaExibida(colunaExibida());
    ApplyAutoSelect();
}

void ListaCombo::setGuidColumn(const QString& coluna)
{
    mGuidColumn = StripTablePrefix(coluna);
}

void ListaCombo::setDataSource(const RowSet* linhas)
{
    if (linhas && linhas->isOpen()) {
        // Copied first: the set handed over may be this very list, which Clear replaces.
        RowSet copia = linhas->Clone();
        // Inside rebind mBusy is set and Clear is skipped, so the element's text and mTempKey
        // survive; an outside call clears both.
        if (!mBusy)
            Clear();
        mRecordset = std::make_shared<RowSet>(std::move(copia));
        // The first column becomes the shown one when none was chosen.
        if (mShowColumn.isEmpty() && mRecordset->FieldCount() > 0)
            setShowColumn(mRecordset->coluna(0).nome);
        m_elemento->vincular(mRecordset);
        // mLastRow 0 means no row has been taken yet, which lets textoDigitado pass typing on to
        // escolha.
        mLastRow = 0;
    }
    ApplyAutoSelect();
}

void ListaCombo::rebind()
{
    // The held shared_ptr keeps the old set alive while setDataSource clones it and replaces
    // mRecordset; mBusy keeps Clear and ApplyAutoSelect from running.
    const QScopedValueRollback ocupado(mBusy, true);
    const std::shared_ptr<RowSet> atual = mRecordset;
    setDataSource(atual.get());
}

void ListaCombo::OpenRs(const QString& pSelect, Conexil::ConexaoBD* pCnn, int pCursorType,
                        int pLockType, const QVariantList& valores)
{
    // A null connection throws ObjetoNecessario before any query runs.
    if (!pCnn)
        throw Com::erroVb(Com::Erros::ObjetoNecessario, QStringLiteral("Selvano"));
    Conexil::Registros consulta;
    consulta.Open(pSelect, *pCnn, pCursorType, pLockType, valores);
    // A query that is not open throws NaoPermitidoFechado, and the current rows stay untouched.
    if (!consulta.aberto())
        lancar(Erros::NaoPermitidoFechado, QStringLiteral("a consulta não devolveu linhas"));
    auto novo = std::make_shared<RowSet>(colunasDe(consulta), consulta.linhas());
    if (mRecordset->isOpen())
        mRecordset->Close();
    mRecordset = std::move(novo);
    rebind();
}

int ListaCombo::ListCount() const
{
    // A closed set counts as empty.
    return mRecordset->isOpen() ? mRecordset->RecordCount() : 0;
}

QString ListaCombo::Text() const
{
    return m_elemento->texto();
}

QString ListaCombo::textoDaLinhaAtual() const
{
    return RowSet::texto(mRecordset->Value(colunaExibida()));
}

void ListaCombo::mostrarLinhaAtual()
{
    // AbsolutePosition is 1-based and the element's items are 0-based: position 3 shows item 2.
    m_elemento->mostrar(textoDaLinhaAtual(), mRecordset->AbsolutePosition() - 1);
}

void ListaCombo::setText(const QString& texto)
{
    const QScopedValueRollback ocupado(mBusy, true);
    // An empty text also forgets the last taken row.
    if (texto.isEmpty())
        mLastRow = 0;
    if (!mRecordset->isOpen()) {
        m_elemento->mostrar(texto);
        return;
    }
    if (texto.isEmpty()) {
        // An empty text shows nothing but parks the set on its first row.
        if (mRecordset->RecordCount() > 0)
            mRecordset->MoveFirst();
        m_elemento->mostrar(QString());
        return;
    }
    // No row shows the text: the set stands past its end and the read below raises.
    mRecordset->Find(colunaExibida(), texto);
    mostrarLinhaAtual();
}

int ListaCombo::ListIndex() const
{
    // The set's 1-based position, or 0 when the set is closed.
    return mRecordset->isOpen() ? mRecordset->AbsolutePosition() : 0;
}

void ListaCombo::setListIndex(int posicao)
{
    if (!mRecordset->isOpen())
        return;
    const QScopedValueRollback ocupado(mBusy, true);
    // A negative index empties the box and parks the set on its first row; any other index is a
    // 1-based position, as ListIndex returns it.
    if (posicao < 0) {
        mRecordset->MoveFirst();
        m_elemento->mostrar(QString());
        return;
    }
    mRecordset->setAbsolutePosition(posicao);
    mostrarLinhaAtual();
}

void ListaCombo::Clear()
{
    // Under mBusy, any escolha or textoDigitado call made meanwhile returns at once.
    const QScopedValueRollback ocupado(mBusy, true);
    m_elemento->vincular(nullptr);
    mRecordset = std::make_shared<RowSet>();
    // The temporary row went with the rows; its key must go too, or the next setText or
    // Limpa would look for it in the new list and fail.
    mTempKey.clear();
    m_elemento->mostrar(QString());
}

void ListaCombo::RemoveTemporaryRow()
{
    if (mTempKey.isEmpty())
        return;
    const QScopedValueRollback ocupado(mBusy, true);
    const QString coluna = NormalizeColumnName(mGuidColumn);
    // If the key is no longer found, SemRegistroAtual is thrown with the key, and mTempKey stays
    // set.
    if (!mRecordset->Find(coluna, mTempKey))
        lancar(Erros::SemRegistroAtual, mTempKey);
    mRecordset->Delete();
    mTempKey.clear();
    // Rebinding after Delete hands the element the shortened list.
    rebind();
}

void ListaCombo::Limpa()
{
    RemoveTemporaryRow();
    const QScopedValueRollback ocupado(mBusy, true);
    // The rows stay; only the temporary row and the shown text go.
    m_elemento->mostrar(QString());
}

void ListaCombo::setText(const QString& pCodigo, const QString& pCaption)
{
    // Asking again for the code already held as the temporary row changes nothing.
    if (pCodigo == mTempKey)
        return;
    const QScopedValueRollback ocupado(mBusy, true);
    RemoveTemporaryRow();
    // Search with pMove shows the row holding the code; a result below 1 means the code is absent
    // (0) or the set is closed (-1).
    if (Search(pCodigo, mGuidColumn, true, false) < 1) {
        // Checked before the row is added, so a bad column leaves no half-filled row.
        if (mRecordset->isOpen()) {
            if (mRecordset->indiceColuna(NormalizeColumnName(mGuidColumn)) < 0)
                lancar(Erros::ItemNaoEncontrado, mGuidColumn);
            if (mRecordset->indiceColuna(colunaExibida()) < 0)
                lancar(Erros::ItemNaoEncontrado, mShowColumn);
        }
        mRecordset->AddNew();
        mRecordset->setValue(NormalizeColumnName(mGuidColumn), pCodigo);
        mRecordset->setValue(colunaExibida(), pCaption);
        mRecordset->Update();
        rebind();
        // The key is kept only once the row is stored and rebound; MoveLast then puts the set on
        // the last row, whose caption is shown.
        mTempKey = pCodigo;
        mRecordset->MoveLast();
    }
    mostrarLinhaAtual();
    // SyncPosition realigns the set with the item the element now stands for.
    SyncPosition();
}

bool ListaCombo::AddItem(const QVariantList& vtrValores)
{
    const QScopedValueRollback ocupado(mBusy, true);
    // A closed set gets one column per value, named C0, C1 and so on, and is opened, so the first
    // AddItem defines the columns.
    if (!mRecordset->isOpen()) {
        for (int i = 0; i < vtrValores.size(); ++i)
            AddColumn(short(i));
        mRecordset->Open();
    }
    // More values than columns fail before the row is added, so no half-filled row stays.
    if (vtrValores.size() > mRecordset->FieldCount())
        lancar(Erros::ItemNaoEncontrado, QStringLiteral("C%1").arg(mRecordset->FieldCount()));
    // With three columns, four values fail naming C3 before this AddNew; fewer values fill only
    // the first fields.
    mRecordset->AddNew();
    for (int c = 0; c < vtrValores.size(); ++c)
        mRecordset->setValue(c, vtrValores[c]);
    mRecordset->Update();

    // The element's text and item are read before rebind and shown again after it; with AutoSelect
    // and an empty box, the new row, at its position minus one, is shown instead.
    QString texto = m_elemento->texto();
    int linha = m_elemento->linhaCasada();
    if (mAutoSelect && texto.isEmpty()) {
        texto = textoDaLinhaAtual();
        linha = mRecordset->AbsolutePosition() - 1;
    }
    rebind();
    m_elemento->mostrar(texto, linha);
    return true;
}

bool ListaCombo::AddColumn(short pIndex)
{
    // Fields are named C and the index, so AddColumn(2) adds C2; the first column added becomes
    // the shown column.
    mRecordset->Append(QStringLiteral("C%1").arg(pIndex));
    if (mRecordset->FieldCount() == 1)
        setShowColumn(mRecordset->coluna(0).nome);
    return true;
}

void ListaCombo::SyncPosition()
{
    // Nothing moves while the set is closed or the box is empty.
    if (!mRecordset->isOpen() || m_elemento->texto().isEmpty())
        return;
    // The item the element stands for decides, so of two rows showing the same text the one
    // chosen is taken; a text matching no item is looked up by value.
    const int linha = m_elemento->linhaCasada();
    // Item 4 puts the set on position 5.
    if (linha >= 0 && linha < mRecordset->RecordCount())
        mRecordset->setAbsolutePosition(linha + 1);
    else
        mRecordset->Find(colunaExibida(), m_elemento->texto());
}

int ListaCombo::Search(const QString& pValor, const QString& pColumn, bool pMove, bool pRaiseClick)
{
    // Returns -1 when closed, 0 when not found or when an empty value is sought in a numeric
    // column, otherwise the 1-based position.
    if (!mRecordset->isOpen())
        return -1;
    // An empty column name searches the shown column; a missing column throws ItemNaoEncontrado.
    const QString coluna = NormalizeColumnName(pColumn.isEmpty() ? mShowColumn : pColumn);
    const int indice = mRecordset->indiceColuna(coluna);
    if (indice < 0)
        lancar(Erros::ItemNaoEncontrado, coluna);
    if (pValor.isEmpty() && RowSet::numerico(mRecordset->coluna(indice).tipo))
        return 0;
    const int posicao = mRecordset->localizar(coluna, pValor);
    if (posicao == 0)
        return 0;
    // The move is made under mBusy; the immediate Click follows only with both pMove and
    // pRaiseClick, after mBusy is restored.
    if (pMove) {
        const QScopedValueRollback ocupado(mBusy, true);
        mRecordset->setAbsolutePosition(posicao);
        mostrarLinhaAtual();
    }
    if (pMove && pRaiseClick && aoClick)
        aoClick();
    return posicao;
}

// Restores a position GetField saved; 0 or less puts a non-empty set after its last row by
// MoveLast then MoveNext.
void ListaCombo::voltarPara(int posicao)
{
    if (posicao > 0)
        mRecordset->setAbsolutePosition(posicao);
    else if (mRecordset->RecordCount() > 0) {
        mRecordset->MoveLast();
        mRecordset->MoveNext();
    }
}

QString ListaCombo::GetField(const QString& pColumn, int pRow)
{
    const QString coluna = NormalizeColumnName(pColumn);
    // A negative row reads the current row after SyncPosition aligns it with the element's item.
    if (pRow < 0) {
        SyncPosition();
        return RowSet::texto(mRecordset->Value(coluna));
    }
    const int antes = mRecordset->AbsolutePosition();
    mRecordset->setAbsolutePosition(pRow);
    // The guard moves the set back even when Value throws.
    const auto volta = qScopeGuard([&] { voltarPara(antes); });
    return RowSet::texto(mRecordset->Value(coluna));
}

QString ListaCombo::GetGuid()
{
    return GetField(mGuidColumn);
}

QStringList ListaCombo::GetLine(int pLine) const
{
    // GetLine neither moves the set nor aligns it with the element.
    const int posicao = pLine < 0 ? mRecordset->AbsolutePosition() : pLine;
    QStringList textos;
    for (const QVariant& v : mRecordset->linha(posicao))
        textos << RowSet::texto(v);
    return textos;
}

bool ListaCombo::MatchList() const
{
    // A closed set throws NaoPermitidoFechado; an empty box never matches.
    if (!mRecordset->isOpen())
        lancar(Erros::NaoPermitidoFechado);
    const QString texto = m_elemento->texto();
    if (texto.isEmpty())
        return false;
    // An item held by the element counts as a match; otherwise the text is looked up in the shown
    // column.
    const int linha = m_elemento->linhaCasada();
    if (linha >= 0 && linha < mRecordset->RecordCount())
        return true;
    return mRecordset->localizar(colunaExibida(), texto) > 0;
}

void ListaCombo::Change(const QString& pColuna, const QString& pValor)
{
    // Writes one field of the current row and stores it at once.
    mRecordset->setValue(NormalizeColumnName(pColuna), pValor);
    mRecordset->Update();
}

void ListaCombo::ApplyAutoSelect()
{
    // AutoSelect fills only an empty box, and never during the list's own work.
    if (!mAutoSelect || mBusy || !m_elemento->texto().isEmpty())
        return;
    try {
        if (mRecordset->isOpen() && !mRecordset->Eof())
            mostrarLinhaAtual();
    } catch (const Com::ErroCom&) {
        // Showing the current row is a convenience; a list it cannot read shows nothing.
    }
}

void ListaCombo::textoDigitado()
{
    // Typing counts as a pick only while no row has been taken and the list is not busy.
    if (mLastRow == 0 && !mBusy)
        escolha(m_elemento->linhaCasada(), m_elemento->texto());
}

void ListaCombo::escolha(int linha, const QString& texto)
{
    if (!mRecordset->isOpen() || mBusy)
        return;
    const QScopedValueRollback ocupado(mBusy, true);
    // From here on every exit, by return or throw, calls aoTerminarEscolha.
    const auto fim = qScopeGuard([this] {
        if (aoTerminarEscolha)
            aoTerminarEscolha();
    });
    // A first pick keeps mLastRow 0, so aoBeforeClick receives 0.
    if (mLastRow != 0)
        mLastRow = std::max(mRecordset->AbsolutePosition(), 0);
    // An empty text or an empty list picks nothing.
    if (texto.isEmpty() || mRecordset->RecordCount() == 0)
        return;
    // A pick leaves the box as it was until it is accepted, so while the host decides the
    // box still shows the row taken before, and a refused pick changes no text.
    short cancel = 0;
    if (mRaiseBeforeClick && aoBeforeClick)
        aoBeforeClick(mLastRow, &cancel);
    // A refusal brings back the row taken before: mLastRow 3 puts the set on position 3 and shows
    // it; with none taken, the box empties and the set returns to its first row.
    if (cancel != 0) {
        if (mLastRow != 0) {
            mRecordset->setAbsolutePosition(mLastRow);
            mostrarLinhaAtual();
        } else {
            m_elemento->mostrar(QString());
            mRecordset->MoveFirst();
        }
        return;
    }
    m_elemento->mostrar(texto, linha);
    SyncPosition();
    // The accepted position becomes mLastRow, never below 0.
    mLastRow = std::max(mRecordset->AbsolutePosition(), 0);
    // mBusy is cleared before aoAgendarClick runs, so work it starts is not taken as the list's
    // own; the rollback restores false on exit anyway.
    mBusy = false;
    if (mRaiseClick && aoAgendarClick)
        aoAgendarClick();
}

} // namespace Selvano
