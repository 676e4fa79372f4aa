/*
 * Reads a Jet file with mdbtools and rebuilds each of its user tables in an SQLite connection.
 * copiar opens the file and reads the table catalog. Inside one transaction on the destination, it
 * hands every non-system table to copiarTabela. That function creates a matching SQLite table,
 * binds one buffer per column and inserts each fetched row using values made by valorJet. A
 * failure raises an error naming the file and rolls the whole copy back.
 */
#include "LeitorJet.h"

#include "ErrosConexil.h"
#include "FuncoesSqlite.h"

#include <Vb/Datas.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

// mdbtools.h wraps glib.h in extern "C"; including it first keeps its C++ parts out of that block.
#include <glib.h>
#include <iconv.h>
#include <locale.h>
#include <mdbtools.h>

#include <memory>
#include <vector>

namespace Conexil {

namespace {

const QString Origem = QStringLiteral("ConexaoBD");
// Memo columns longer than this are cut; Jet's own interface limit is 64K characters.
constexpr size_t TamanhoVinculo = 65536 * 4;

struct FecharMdb
{
    // These deleters let unique_ptr release the libmdb handle and the table definition on every
    // exit path, throws included.
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct LiberarTabela
{
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

QString tipoSqlite(int tipoJet)
{
    switch (tipoJet) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return QStringLiteral("INTEGER");
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return QStringLiteral("REAL");
    case MDB_DATETIME:
        return QStringLiteral("DATETIME");
    case MDB_BINARY:
    case MDB_OLE:
        return QStringLiteral("BLOB");
    default:
        // Text and every unlisted type become text under NOCASE_U, which registrarTextoUnicode
        // adds to the connection.
        return QStringLiteral("TEXT COLLATE NOCASE_U");
    }
}

// The value of the current row's column; Null when Jet stored none.
QVariant valorJet(MdbHandle* mdb, MdbColumn* col, const char* vinculo, int tamanho)
{
    if (col->col_type == MDB_BOOL)
        return QVariant(col->cur_value_len ? 1 : 0); // Jet keeps yes/no in the null mask
    // A length of zero means Jet stored no value.
    if (col->cur_value_len == 0)
        return QVariant();
    const unsigned char* pagina = mdb->pg_buf;
    const int inicio = col->cur_value_start;
    switch (col->col_type) {
    case MDB_BYTE:
        // Fixed-size numbers are read straight from the current page buffer at the column's
        // offset. The mdbtools readers take non-const pointers, hence the casts.
        return QVariant(int(mdb_get_byte(const_cast<unsigned char*>(pagina), inicio)));
    case MDB_INT:
        // Casting through qint16 and qint32 keeps negative values negative.
        return QVariant(int(qint16(mdb_get_int16(const_cast<unsigned char*>(pagina), inicio))));
    case MDB_LONGINT:
        return QVariant(int(qint32(mdb_get_int32(const_cast<unsigned char*>(pagina), inicio))));
    case MDB_FLOAT:
        return QVariant(double(mdb_get_single(const_cast<unsigned char*>(pagina), inicio)));
    case MDB_DOUBLE:
        return QVariant(mdb_get_double(const_cast<unsigned char*>(pagina), inicio));
    case MDB_DATETIME:
        // Dates are stored as ISO text, whose character order matches date order.
        return LeitorJet::textoData(mdb_get_double(const_cast<unsigned char*>(pagina), inicio));
    case MDB_MONEY:
    case MDB_NUMERIC: {
        bool ok = false;
        // Currency and decimal values come from the bound text; text that does not parse gives
        // Null.
        const double v = QString::fromUtf8(vinculo, tamanho).toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case MDB_OLE:
    case MDB_BINARY:
    case MDB_COMPLEX:
        return QVariant(); // pictures and attachments are not copied
    default:
        // Text and memo values are tamanho bytes of UTF-8 from the bound buffer.
        return QString::fromUtf8(vinculo, tamanho);
    }
}

[[noreturn]] void falhaLeitura(const QString& arquivo, const QString& detalhe)
{
    lancar(
        Erros::Conexao, Origem,
        QStringLiteral("Não foi possível ler o banco de dados \"%1\": %2").arg(arquivo, detalhe));
}

void copiarTabela(MdbHandle* mdb, MdbCatalogEntry* entrada, QSqlDatabase& destino,
                  const QString& arquivo, QSet<QString>* colunasData)
{
    std::unique_ptr<MdbTableDef, LiberarTabela> tabela(mdb_read_table(entrada));
    if (!tabela)
        falhaLeitura(arquivo, QStringLiteral("tabela ilegível"));
    // Columns must be read before they can be bound, and the rewind puts the row cursor before the
    // first row.
    mdb_read_columns(tabela.get());
    mdb_rewind_table(tabela.get());

    const QString nomeTabela = QString::fromUtf8(tabela->name);
    const unsigned n = tabela->num_cols;
    QStringList definicoes, marcadores;
    std::vector<MdbColumn*> colunas(n);
    std::vector<std::vector<char>> vinculos(n);
    std::vector<int> tamanhos(n, 0);
    for (unsigned c = 0; c < n; ++c) {
        colunas[c] = static_cast<MdbColumn*>(g_ptr_array_index(tabela->columns, c));
        const QString nome = QString::fromUtf8(colunas[c]->name);
        // Column order in the CREATE TABLE matches the bind order, so the INSERT needs no column
        // list.
        definicoes << Sqlite::identificador(nome) + ' ' + tipoSqlite(colunas[c]->col_type);
        marcadores << QStringLiteral("?");
        // Names are stored in lower case for later lookups that ignore case; a null colunasData
        // skips this.
        if (colunas[c]->col_type == MDB_DATETIME && colunasData)
            colunasData->insert(nome.toLower());
        vinculos[c].assign(TamanhoVinculo, '\0');
        // libmdb numbers columns from 1. Each fetch writes the column's text into its buffer and
        // the length into tamanhos.
        mdb_bind_column(tabela.get(), int(c + 1), vinculos[c].data(), &tamanhos[c]);
    }

    QSqlQuery q(destino);
    if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                    .arg(Sqlite::identificador(nomeTabela), definicoes.join(", "))))
        falhaLeitura(arquivo, q.lastError().databaseText());
    if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                       .arg(Sqlite::identificador(nomeTabela), marcadores.join(", "))))
        falhaLeitura(arquivo, q.lastError().databaseText());
    while (mdb_fetch_row(tabela.get())) {
        for (unsigned c = 0; c < n; ++c)
            q.bindValue(int(c), valorJet(mdb, colunas[c], vinculos[c].data(), tamanhos[c]));
        if (!q.exec())
            falhaLeitura(arquivo, q.lastError().databaseText());
    }
}

} // namespace

QString LeitorJet::textoData(double serial)
{
    // Seconds are the finest unit kept, and "T" separates date from time as in ISO 8601.
    return Vb::deSerial(serial).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void LeitorJet::copiar(const QString& arquivo, QSqlDatabase& destino, QSet<QString>* colunasData)
{
    // The file name reaches libmdb in the local 8-bit encoding.
    const QByteArray local = arquivo.toLocal8Bit();
    std::unique_ptr<MdbHandle, FecharMdb> mdb(mdb_open(local.constData(), MDB_NOFLAGS));
    if (!mdb)
        falhaLeitura(arquivo, QStringLiteral("o arquivo não é um banco de dados Jet legível"));
    mdb_set_bind_size(mdb.get(), TamanhoVinculo);
    mdb_set_boolean_fmt_numbers(mdb.get());
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        falhaLeitura(arquivo, QStringLiteral("catálogo ilegível"));

    // One transaction for all tables lets a failure discard every table already copied.
    destino.transaction();
    try {
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* entrada = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (entrada->object_type != MDB_TABLE || mdb_is_system_table(entrada))
                continue;
            copiarTabela(mdb.get(), entrada, destino, arquivo, colunasData);
        }
    } catch (...) {
        // The rollback runs before the rethrow, so the destination holds none of the partial copy.
        destino.rollback();
        throw;
    }
    destino.commit();
}

} // namespace Conexil
