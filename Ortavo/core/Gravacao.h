// What the record classes share: the current connection, the save transaction, checked
// updates, typed reads of loaded columns and the by-name assignment of a row.
#pragma once

#include <Conexil/Campos.h>
#include <Conexil/Comando.h>
#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>

#include <QObject>
#include <QString>
#include <QVariant>

namespace Ortavo::Gravacao {

// The application's live connection.
Conexil::ConexaoBD& conexao();

// Runs the writes of one save in a transaction: commits when they succeed; otherwise rolls
// back and raises the same error again.
template <typename Escritas> void emTransacao(Escritas&& escritas)
{
    Conexil::ConexaoBD& cnn = conexao();
    cnn.fIniciaTransacao();
    try {
        escritas(cnn);
        cnn.fConfirmaTransacao();
    } catch (...) {
        try {
            cnn.fCancelaTransacao();
        } catch (...) {
            // the original error is the one the caller needs to see
        }
        throw;
    }
}

// Appends one column to a save list.
void adicionar(Conexil::Campos& campos, const QString& nome, int tipo, const QVariant& valor);

// Writes a record's row inside the caller's transaction: an insert, after which id takes the
// key the database gave it, or an update of the row with key id that fails (ErroCom with
// the source given) when there is no such row.
void gravarLinha(const QString& tabela, const Conexil::Campos& campos, bool novo, int& id,
                 const QString& origem);

// The UPDATE of the fields under "WHERE <condicao>", whose "?" take valoresCondicao after
// the fields' values.
Conexil::Comando montarAlteracao(const QString& tabela, const Conexil::Campos& campos,
                                 const QString& condicao, const QVariantList& valoresCondicao);

// Raises the error of a change that found no row to change.
[[noreturn]] void nenhumRegistro(const QString& origem);

// Runs a change that must reach at least one row; raises ErroCom (vbObjectError, origem,
// "O registro não foi encontrado...") when it touched none.
void executarAlteracao(const Conexil::Comando& comando, const QString& origem);

// Column reads of a load, raising the conversion errors of their type (an empty value is a
// type mismatch, Null where text is required is "Uso inválido de Null").
int lerInteiro(const QVariant& valor);
double lerDuplo(const QVariant& valor);
bool lerLogico(const QVariant& valor);
QString lerTexto(const QVariant& valor);         // Null raises
QString lerTextoOpcional(const QVariant& valor); // Null gives ""

// Assigns a column's value (Null as an empty text) to the object's property of the same
// name, letter case ignored, converted to the property's type. A column that names no
// writable property raises ErroCom 438 with the object's class name as source. The setter
// must not raise: callers convert values whose setters check them before the assignment.
void atribuirPorNome(QObject& objeto, const QString& coluna, const QVariant& valor);

} // namespace Ortavo::Gravacao
