// The live database connection: SQL with bound values, the INSERT/UPDATE builder, nested
// transactions. SQLite files are read and written; Jet files are copied into memory on open
// and refuse every write.
#pragma once

#include "ConexilExport.h"

#include "Campos.h"
#include "Comando.h"
#include "Registros.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace Conexil {

class CONEXIL_EXPORT ConexaoBD
{
public:
    ConexaoBD();
    ~ConexaoBD();
    ConexaoBD(const ConexaoBD&) = delete;
    ConexaoBD& operator=(const ConexaoBD&) = delete;

    // Opens "Provider=...;Data Source=..."; closes a previous connection first. Raises on
    // failure; the error names the database file at most, never the connection string.
    bool fAbrir(const QString& stringConexao);
    // Undoes open transactions and closes; harmless when closed.
    void fFechar();
    bool estaAberta() const { return m_aberta; }
    bool somenteLeitura() const { return m_somenteLeitura; }
    // The database file of the open connection.
    QString arquivo() const { return m_arquivo; }

    // Runs one statement; each "?" takes the next value, bound as a parameter. A query gives
    // its rows; any other statement gives a closed row set.
    Registros fExecuta(const QString& sql, const QVariantList& valores = {});
    Registros fExecuta(const Comando& comando) { return fExecuta(comando.sql, comando.valores); }

    // Mode 0: INSERT of the fields (condition unused). Mode 1: UPDATE of the fields under the
    // condition, given as "WHERE ID = 5" or bare ("ID_Usuario=3 AND Manter=0"). Every value
    // is bound, converted as its type code says.
    Comando fMontaSQL(const QString& tabela, int modo, const Campos& campos,
                      const QString& condicao = QString()) const;

    // Nested transactions, one savepoint per level.
    void fIniciaTransacao();
    void fConfirmaTransacao();
    // Does nothing when no transaction is open.
    void fCancelaTransacao();
    int NivelTransacao() const { return m_nivel; }

    // The key this connection's last INSERT gave its row (0 when none).
    qint64 UltimoIDInserido();

    // The user tables of the database.
    QStringList tabelas() const;

    // A value as the database stores it: yes/no as 1/0, dates as ISO text.
    static QVariant valorParaBanco(const QVariant& valor);

private:
    void exigirAberta() const;
    void executarSimples(const QString& sql);
    [[noreturn]] void falhaSql(const QString& mensagemDriver) const;

    QString m_nome;
    QString m_arquivo;
    bool m_aberta = false;
    bool m_somenteLeitura = false;
    bool m_escritaRecusada = false;
    int m_nivel = 0;
    QSet<QString> m_colunasData;
};

} // namespace Conexil
