// A row set held in memory: the rows of a query or of a persisted rowset XML file.
// It is always disconnected: edits (Valor, AddNew, Update) change the held rows and reach a
// file through fSalvarArquivo; a database is written through ConexaoBD.
#pragma once

#include "ConexilExport.h"

#include "ArquivoRowset.h"
#include "Campos.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace Conexil {

class ConexaoBD;

class CONEXIL_EXPORT Registros
{
public:
    Registros() = default;
    // An open set with these columns (text unless a first row says otherwise) and rows.
    Registros(const QStringList& colunas, const QList<QVariantList>& linhas = {});

    // Runs the query on the connection and holds its rows; cursor and lock kinds are accepted
    // for the callers' sake: every set is a static, editable copy.
    void Open(const QString& sql, ConexaoBD& conexao, int tipoCursor = 2, int tipoTrava = 3,
              const QVariantList& valores = {});
    void Close();
    bool aberto() const { return m_aberto; }

    // Named Eof because the C library owns the name EOF as a macro.
    bool Eof() const { return !m_aberto || m_posicao >= m_linhas.size(); }
    int RecordCount() const { return m_aberto ? int(m_linhas.size()) : 0; }
    // 1-based position of the current row.
    int AbsolutePosition() const { return Eof() ? -1 : int(m_posicao) + 1; }
    void setAbsolutePosition(int posicao);

    void MoveFirst();
    void MoveNext();
    void MoveLast();

    // The current row: names, type codes and values.
    Campos Fields() const;
    // A column of the current row by name, case ignored.
    QVariant Valor(const QString& coluna) const;
    void setValor(const QString& coluna, const QVariant& valor);

    // Appends an empty (all Null) row and makes it current.
    void AddNew();
    // Confirms the current row's edits in the held rows.
    void Update();

    // Reads or writes the persisted rowset XML file; writing replaces the file atomically.
    bool fAbrirArquivo(const QString& caminho);
    bool fSalvarArquivo(const QString& caminho) const;

    QStringList nomesColunas() const;
    const QList<QVariantList>& linhas() const { return m_linhas; }
    // Values of the current row, in column order.
    QVariantList valoresLinha() const;

private:
    friend class ConexaoBD;
    void preencher(const QStringList& colunas, const QList<QVariantList>& linhas);
    int indiceColuna(const QString& coluna) const;
    void exigirLinhaAtual() const;
    void exigirAberto() const;

    QList<ColunaRowset> m_colunas;
    QList<QVariantList> m_linhas;
    qsizetype m_posicao = 0;
    bool m_aberto = false;
};

} // namespace Conexil
