#include "FuncoesSqlite.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace Conexil::Sqlite {

namespace {

sqlite3* handle(const QSqlDatabase& banco)
{
    const QVariant v = banco.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

int compararSemCaixa(void*, int n1, const void* s1, int n2, const void* s2)
{
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), n1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), n2);
    const int r = a.compare(b, Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void mudarCaixa(sqlite3_context* ctx, sqlite3_value* valor, bool minusculas)
{
    if (sqlite3_value_type(valor) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(valor));
    const QString s = QString::fromUtf8(texto, sqlite3_value_bytes(valor));
    const QByteArray r = (minusculas ? s.toLower() : s.toUpper()).toUtf8();
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}

void lowerU(sqlite3_context* ctx, int, sqlite3_value** args)
{
    mudarCaixa(ctx, args[0], true);
}
void upperU(sqlite3_context* ctx, int, sqlite3_value** args)
{
    mudarCaixa(ctx, args[0], false);
}

int autorizarLeitura(void* recusou, int acao, const char*, const char*, const char*, const char*)
{
    switch (acao) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        *static_cast<bool*>(recusou) = true;
        return SQLITE_DENY;
    }
}

} // namespace

bool registrarTextoUnicode(const QSqlDatabase& banco)
{
    sqlite3* h = handle(banco);
    if (!h)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation(h, "NOCASE_U", SQLITE_UTF8, nullptr, compararSemCaixa) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "LOWER_U", 1, flags, nullptr, lowerU, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "UPPER_U", 1, flags, nullptr, upperU, nullptr, nullptr) ==
               SQLITE_OK;
}

bool proibirEscrita(const QSqlDatabase& banco, bool* recusou)
{
    sqlite3* h = handle(banco);
    return h && sqlite3_set_authorizer(h, autorizarLeitura, recusou) == SQLITE_OK;
}

} // namespace Conexil::Sqlite
