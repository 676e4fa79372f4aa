/*
 * Implements the live connection over Qt's SQLite driver: each instance registers a uniquely named
 * QSqlDatabase in fAbrir and removes it in fFechar. SQLite files are opened directly, while
 * Jet/ACE files are copied by LeitorJet into an in-memory SQLite database that then refuses
 * writes, and their date column names are kept so fExecuta can turn ISO text back into QDateTime.
 * fMontaSQL turns a Campos list into a parameterized INSERT or UPDATE, fExecuta binds values
 * through valorParaBanco and gathers rows into Registros, and transactions nest as numbered
 * savepoints counted in m_nivel.
 */
#include "ConexaoBD.h"

#include "ErrosConexil.h"
#include "FuncoesSqlite.h"
#include "LeitorJet.h"
#include "StringConexao.h"

#include <Vb/Conversoes.h>
#include <Vb/Numeros.h>

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <limits>

namespace Conexil {

namespace {

// Origin of every error raised here; valorDoCampo compares against it to tell its own errors from
// conversion errors.
const QString Origem = QStringLiteral("ConexaoBD");
// Shared by all instances and atomic, so each one gets a distinct registration name even across
// threads.
QAtomicInt contador;

enum class Formato { SQLite, Jet, Desconhecido };

// Reads at most 32 bytes; a file that cannot be opened counts as unknown.
Formato formatoDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return Formato::Desconhecido;
    const QByteArray cabecalho = f.read(32);
    // The match covers the whole 16-byte literal, including its zero byte.
    if (cabecalho.isEmpty() || cabecalho.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Formato::SQLite; // an empty file is an empty SQLite database
    // Jet and ACE files carry their engine text after the first four bytes.
    if (cabecalho.mid(4).startsWith("Standard Jet DB") ||
        cabecalho.mid(4).startsWith("Standard ACE DB"))
        return Formato::Jet;
    return Formato::Desconhecido;
}

// Bool stays as it is, and text that Vb::lerTextoLogico recognizes uses that reading; anything
// else goes through CDbl, where any nonzero value is true, so "2" is true.
bool lerBooleano(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        if (const auto logico = Vb::lerTextoLogico(v.toString()))
            return *logico;
    }
    return Vb::CDbl(v) != 0;
}

QVariant valorDoCampo(const Campo& campo)
{
    const QVariant& v = campo.Valor;
    // Null stays Null whatever the field's type code.
    if (!v.isValid() || v.isNull())
        return QVariant();
    try {
        switch (campo.Tipo) {
        case e_Inteiro:
            return int(Vb::CInt(v));
        case e_Longo:
            return int(Vb::CLng(v));
        case e_Simples: {
            const double d = Vb::CDbl(v);
            // A double beyond float's range raises overflow instead of becoming infinity.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                throw Com::erroVb(Com::Erros::Estouro);
            // Narrowing then widening stores single precision: 0.1 is bound as 0.100000001490116.
            return double(float(d));
        }
        case e_Duplo:
            return Vb::CDbl(v);
        case e_Texto:
            // Numbers keep their kind: the column decides how it stores them.
            return ConexaoBD::valorParaBanco(v);
        case e_Booleano:
            // Yes/no is stored as the integer 1 or 0.
            return lerBooleano(v) ? 1 : 0;
        default:
            lancar(Com::Erros::ChamadaInvalida, Origem,
                   QStringLiteral("O tipo %1 do campo \"%2\" não é suportado.")
                       .arg(campo.Tipo)
                       .arg(campo.Nome));
        }
    } catch (const Com::ErroCom& e) {
        // Errors raised above already carry this origin and the field name, so they pass through
        // unchanged; those from the Vb conversions are raised again with the field name added.
        if (e.origem == Origem)
            throw;
        lancar(e.numero, Origem,
               QStringLiteral("%1 no campo \"%2\".").arg(e.descricao, campo.Nome));
    }
}

} // namespace

ConexaoBD::ConexaoBD()
    : m_nome(QStringLiteral("conexil_%1").arg(contador.fetchAndAddRelaxed(1) + 1))
{
}

ConexaoBD::~ConexaoBD()
{
    // fFechar does nothing when closed, so destroying a never-opened connection is harmless.
    fFechar();
}

// Bools bind as 1 or 0, integers widen to 64 bits, floats to double, and dates and date-times
// become ISO text; text and bytes pass unchanged, and any other kind binds as its text.
QVariant ConexaoBD::valorParaBanco(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QDateTime:
        // Seconds precision with no zone: milliseconds and the time zone are dropped.
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return v;
    default:
        return v.toString();
    }
}

bool ConexaoBD::fAbrir(const QString& stringConexao)
{
    // Closing first frees the registration name so addDatabase can reuse it.
    fFechar();
    const StringConexao sc = StringConexao::ler(stringConexao);
    if (sc.vazia())
        lancar(Erros::Conexao, Origem, QStringLiteral("Nenhuma conexão foi informada."));
    // The provider is only checked for a known name; the file's content picks the engine further
    // down.
    if (!sc.ehSQLite() && !sc.ehJet())
        lancar(Erros::Conexao, Origem,
               sc.provedor().isEmpty()
                   ? QStringLiteral("A conexão não informa o provedor do banco de dados.")
                   : QStringLiteral("O provedor de banco de dados \"%1\" não é suportado.")
                         .arg(sc.provedor()));
    const QString arquivo = sc.arquivo();
    if (arquivo.isEmpty())
        lancar(Erros::Conexao, Origem,
               QStringLiteral("A conexão não informa o arquivo do banco de dados."));
    if (!QFileInfo(arquivo).isFile())
        lancar(
            Erros::Conexao, Origem,
            QStringLiteral("O arquivo de banco de dados \"%1\" não foi encontrado.").arg(arquivo));

    // The file's content decides; the provider only names what the user expects.
    const Formato formato = formatoDoArquivo(arquivo);
    if (formato == Formato::Desconhecido)
        lancar(
            Erros::Conexao, Origem,
            QStringLiteral("O arquivo \"%1\" não é um banco de dados reconhecido.").arg(arquivo));
    const bool jet = formato == Formato::Jet;

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
        // A Jet file is never opened by SQLite; its tables are copied into memory.
        db.setDatabaseName(jet ? QStringLiteral(":memory:") : arquivo);
        if (!jet)
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        bool ok = db.open();
        QString erro = db.lastError().databaseText();
        if (ok) {
            QSqlQuery q(db);
            // SQLite opens lazily, so this read forces the file to be parsed and a damaged file
            // fails here.
            ok = q.exec(QStringLiteral("PRAGMA schema_version"));
            erro = q.lastError().databaseText();
        }
        if (ok && !Sqlite::registrarTextoUnicode(db)) {
            ok = false;
            erro = QStringLiteral("funções de texto indisponíveis");
        }
        if (ok && jet) {
            try {
                // On a copy failure the registration is torn down and LeitorJet's own error goes
                // up unchanged.
                LeitorJet::copiar(arquivo, db, &m_colunasData);
            } catch (...) {
                db.close();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(m_nome);
                m_colunasData.clear();
                throw;
            }
            // Write protection comes after the copy, which itself fills the tables; it is given
            // m_escritaRecusada, which falhaSql reads to report a refused write.
            if (!Sqlite::proibirEscrita(db, &m_escritaRecusada)) {
                ok = false;
                erro = QStringLiteral("proteção contra escrita indisponível");
            }
        }
        // Any failure undoes the registration, so the object stays closed and can be opened again.
        if (!ok) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_nome);
            m_colunasData.clear();
            lancar(Erros::Conexao, Origem,
                   QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2")
                       .arg(arquivo, erro));
        }
    }
    // State is set only after every step succeeded.
    m_arquivo = arquivo;
    m_somenteLeitura = jet;
    m_aberta = true;
    // A fresh connection has no savepoints open.
    m_nivel = 0;
    return true;
}

void ConexaoBD::fFechar()
{
    if (!m_aberta)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_nome, false);
        // Closing also rolls back any savepoints still open, since SQLite discards uncommitted
        // work on close.
        db.close(); // SQLite rolls back whatever is still open
    }
    QSqlDatabase::removeDatabase(m_nome);
    m_aberta = false;
    m_somenteLeitura = false;
    m_nivel = 0;
    m_arquivo.clear();
    m_colunasData.clear();
}

void ConexaoBD::exigirAberta() const
{
    if (!m_aberta)
        lancar(Erros::Conexao, Origem,
               QStringLiteral("A conexão com o banco de dados não está aberta."));
}

void ConexaoBD::falhaSql(const QString& mensagemDriver) const
{
    // A statement refused by the write protection is reported as read-only with the file name
    // instead of the driver's text.
    if (m_escritaRecusada)
        lancar(Erros::SomenteLeitura, Origem,
               QStringLiteral("O banco de dados \"%1\" é somente leitura: não é possível "
                              "alterá-lo.")
                   .arg(QFileInfo(m_arquivo).fileName()));
    lancar(Erros::Sql, Origem, QStringLiteral("Erro no comando SQL: %1").arg(mensagemDriver));
}

Registros ConexaoBD::fExecuta(const QString& sql, const QVariantList& valores)
{
    exigirAberta();
    if (sql.trimmed().isEmpty())
        lancar(Erros::Sql, Origem, QStringLiteral("O comando SQL está vazio."));
    QSqlQuery q(QSqlDatabase::database(m_nome, false));
    q.setForwardOnly(true);
    // Cleared before each statement so a refusal from an earlier one is not blamed on this one.
    m_escritaRecusada = false;
    if (!q.prepare(sql))
        falhaSql(q.lastError().databaseText());
    for (const QVariant& v : valores)
        q.addBindValue(valorParaBanco(v));
    if (!q.exec())
        falhaSql(q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                        : q.lastError().databaseText());
    Registros r;
    // Statements that return no rows give an empty Registros.
    if (!q.isSelect())
        return r;
    const QSqlRecord registro = q.record();
    QStringList colunas;
    QList<bool> ehData;
    for (int i = 0; i < registro.count(); ++i) {
        colunas << registro.fieldName(i);
        // m_colunasData is matched by lowercased name and is filled only for Jet files, so SQLite
        // results are never converted.
        ehData << m_colunasData.contains(registro.fieldName(i).toLower());
    }
    QList<QVariantList> linhas;
    while (q.next()) {
        QVariantList linha;
        linha.reserve(colunas.size());
        for (int i = 0; i < colunas.size(); ++i) {
            QVariant v = q.value(i);
            // SQL NULL becomes an invalid QVariant, which Campo treats as Null.
            if (v.isNull())
                v = QVariant();
            else if (ehData[i] && v.typeId() == QMetaType::QString) {
                const QDateTime d = QDateTime::fromString(v.toString(), Qt::ISODate);
                if (d.isValid())
                    v = d;
            }
            linha.append(v);
        }
        linhas.append(linha);
    }
    // Catches an error raised while stepping through rows, after the loop ended early.
    if (q.lastError().isValid())
        falhaSql(q.lastError().databaseText());
    r.preencher(colunas, linhas);
    return r;
}

Comando ConexaoBD::fMontaSQL(const QString& tabela, int modo, const Campos& campos,
                             const QString& condicao) const
{
    if (campos.Count() == 0)
        lancar(Com::Erros::ChamadaInvalida, Origem,
               QStringLiteral("A lista de campos para gravar em \"%1\" está vazia.").arg(tabela));
    Comando c;
    QStringList nomes;
    for (const Campo& campo : campos) {
        nomes << Sqlite::identificador(campo.Nome);
        // Values are converted by type code while building, so a bad value raises with its field
        // name before anything runs.
        c.valores << valorDoCampo(campo);
    }
    // Mode 0 inserts: two fields give a VALUES list of "?, ?".
    if (modo == 0) {
        c.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(Sqlite::identificador(tabela), nomes.join(QStringLiteral(", ")),
                         QStringList(nomes.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        return c;
    }
    // Only modes 0 and 1 are accepted.
    if (modo != 1)
        lancar(Com::Erros::ChamadaInvalida, Origem,
               QStringLiteral("Modo de gravação inválido: %1.").arg(modo));
    // An UPDATE without a condition would rewrite every row of the table.
    QString onde = condicao.trimmed();
    static const QRegularExpression where(QStringLiteral("^WHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // "WHERE id = 3" becomes "id = 3"; the word boundary keeps a condition starting with WHERE_X
    // intact.
    if (onde.contains(where))
        onde = onde.mid(5).trimmed();
    // The condition is placed in the SQL as written; only the SET values are bound.
    if (onde.isEmpty())
        lancar(Com::Erros::ChamadaInvalida, Origem,
               QStringLiteral("A alteração de \"%1\" precisa de uma condição.").arg(tabela));
    QStringList atribuicoes;
    for (const QString& n : nomes)
        atribuicoes << n + QStringLiteral(" = ?");
    c.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(Sqlite::identificador(tabela), atribuicoes.join(QStringLiteral(", ")), onde);
    return c;
}

// Reports failures as transaction errors and clears m_escritaRecusada like fExecuta does.
void ConexaoBD::executarSimples(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_nome, false));
    m_escritaRecusada = false;
    if (!q.exec(sql))
        lancar(Erros::Transacao, Origem,
               QStringLiteral("Erro na transação: %1").arg(q.lastError().databaseText()));
}

void ConexaoBD::fIniciaTransacao()
{
    exigirAberta();
    // Savepoints are numbered by depth: the first call makes conexil_1 and a nested one conexil_2;
    // the level rises only if the statement succeeded.
    executarSimples(QStringLiteral("SAVEPOINT conexil_%1").arg(m_nivel + 1));
    ++m_nivel;
}

void ConexaoBD::fConfirmaTransacao()
{
    exigirAberta();
    if (m_nivel == 0)
        lancar(Erros::Transacao, Origem, QStringLiteral("Não há transação aberta para confirmar."));
    // Releases the innermost savepoint; releasing the outermost one commits.
    executarSimples(QStringLiteral("RELEASE SAVEPOINT conexil_%1").arg(m_nivel));
    --m_nivel;
}

void ConexaoBD::fCancelaTransacao()
{
    // Silent when closed or with nothing open, so cleanup paths can always call it.
    if (!m_aberta || m_nivel == 0)
        return;
    // ROLLBACK TO undoes the changes but keeps the savepoint, so the RELEASE is still needed to
    // drop it.
    executarSimples(QStringLiteral("ROLLBACK TO SAVEPOINT conexil_%1").arg(m_nivel));
    executarSimples(QStringLiteral("RELEASE SAVEPOINT conexil_%1").arg(m_nivel));
    --m_nivel;
}

qint64 ConexaoBD::UltimoIDInserido()
{
    exigirAberta();
    QSqlQuery q(QSqlDatabase::database(m_nome, false));
    // last_insert_rowid is per connection, so this is the rowid of this connection's latest
    // INSERT.
    if (!q.exec(QStringLiteral("SELECT last_insert_rowid()")) || !q.next())
        falhaSql(q.lastError().databaseText());
    return q.value(0).toLongLong();
}

QStringList ConexaoBD::tabelas() const
{
    exigirAberta();
    QStringList r;
    for (const QString& t : QSqlDatabase::database(m_nome, false).tables(QSql::Tables))
        if (!t.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive))
            r << t;
    return r;
}

} // namespace Conexil
