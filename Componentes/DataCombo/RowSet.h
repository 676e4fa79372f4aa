// The combo's list: typed columns and rows of values held in memory, with a current row.
// Nothing here reaches a database; a query's rows are copied in (ListaCombo::OpenRs).
#pragma once

#include "SelvanoExport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Selvano {

class SELVANO_EXPORT RowSet
{
public:
    enum class Tipo { Texto, Inteiro, Real, Logico, Data };
    struct Coluna
    {
        QString nome;
        Tipo tipo = Tipo::Texto;
    };

    RowSet() = default;
    // An open set of these columns and rows, standing on the first row.
    RowSet(const QList<Coluna>& colunas, const QList<QVariantList>& linhas = {});

    // Columns can be appended only while the set is closed.
    void Append(const QString& nome, Tipo tipo = Tipo::Texto);
    // Opens with the appended columns and no rows.
    void Open();
    void Close();
    bool isOpen() const { return m_aberto; }

    int RecordCount() const;
    int FieldCount() const { return int(m_colunas.size()); }
    const Coluna& coluna(int indice) const;
    // Index of a column, case ignored; -1 when none has the name.
    int indiceColuna(const QString& nome) const;
    const QList<Coluna>& colunas() const { return m_colunas; }

    // The current row: 1-based; -1 when there is none (empty, or past the last row).
    int AbsolutePosition() const;
    void setAbsolutePosition(int posicao);
    bool Eof() const { return !m_aberto || m_posicao >= m_linhas.size(); }
    void MoveFirst();
    void MoveLast();
    void MoveNext();

    // A value of the current row. Unknown columns raise 3265, no current row 3021.
    QVariant Value(const QString& coluna) const;
    QVariant Value(int indice) const;
    // Stores the value converted to the column's type; a value the type cannot hold raises 13.
    void setValue(const QString& coluna, const QVariant& valor);
    void setValue(int indice, const QVariant& valor);
    // A row by 1-based position, without moving.
    QVariantList linha(int posicao) const;
    QVariant valorEm(int posicao, int indiceColuna) const;

    // Appends an all-Null row and makes it current.
    void AddNew();
    // Confirms the current row (the held row already carries its values).
    void Update();
    // Drops the current row; the next row (or the end) becomes current.
    void Delete();

    // An independent copy standing on its first row.
    RowSet Clone() const;

    // From the first row, the first row whose column equals the value, compared by the
    // column's type (texts without regard to case). Moves there, or past the last row.
    bool Find(const QString& coluna, const QVariant& valor);
    // The same search without moving: the 1-based position, 0 when none matches.
    int localizar(const QString& coluna, const QVariant& valor) const;

    // A value as the platform turns it into text (pt-BR); Null raises 94.
    static QString texto(const QVariant& valor);
    // As texto, but Null gives the empty text (for display).
    static QString textoExibido(const QVariant& valor);
    // The column type a value of this kind calls for.
    static Tipo tipoDoValor(const QVariant& valor);
    static bool numerico(Tipo tipo) { return tipo == Tipo::Inteiro; }

private:
    void exigirAberto() const;
    void exigirLinhaAtual() const;
    int exigirColuna(const QString& nome) const;
    QVariant converter(const QVariant& valor, Tipo tipo) const;
    bool igual(const QVariant& daLinha, const QVariant& procurado, Tipo tipo) const;

    QList<Coluna> m_colunas;
    QList<QVariantList> m_linhas;
    qsizetype m_posicao = 0;
    bool m_aberto = false;
};

} // namespace Selvano
