/*
 * Extends an SQLite connection, reached through Qt's driver handle, with native callbacks for
 * text, sums and access control. Text gets a case-folding collation, case functions and a
 * replacement for the two- and three-argument like, all working on Unicode case-folded code
 * points. sum, total and avg are replaced by window-capable aggregates that keep an exact total in
 * ten-thousandths beside a compensated double, and report the exact one while every value fits.
 * The authorizer lets only read statements prepare and flags any refusal through the caller's
 * bool.
 */
#include "FuncoesSqlite.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Conexil::Sqlite {

namespace {

sqlite3* handle(const QSqlDatabase& banco)
{
    // The driver hands out its native handle wrapped in a QVariant. The type-name check rejects
    // any other driver, and the registrars then return false.
    const QVariant v = banco.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QString textoDe(const void* texto, int bytes)
{
    return QString::fromUtf8(static_cast<const char*>(texto), bytes);
}

// ---- text ----

bool soAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The first level of the order: the folded text without the accents of its letters.
QString semAcentos(const QString& dobrado)
{
    QString r;
    for (const QChar c : dobrado.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r;
}

// Equal exactly when equal but for case; otherwise ordered by the letters without their
// accents first, so that "Ângela" sorts between "Ana" and "Zé", then with them.
int compararSemCaixa(void*, int n1, const void* s1, int n2, const void* s2)
{
    // Both sides are folded first so the order ignores case; "É" and "é" both fold to "é" and
    // compare equal.
    const QString a = textoDe(s1, n1).toCaseFolded();
    const QString b = textoDe(s2, n2).toCaseFolded();
    int r = 0;
    // Accent stripping runs only when a side has non-ASCII text, since on pure ASCII it would
    // change nothing. Example: "é" against "e" strips to "e" and "e", giving 0, so the full folded
    // comparison decides and "é" sorts after "e".
    if (!soAscii(a) || !soAscii(b))
        r = semAcentos(a).compare(semAcentos(b));
    if (r == 0)
        r = a.compare(b);
    // SQLite needs only the sign, so the result is reduced to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void mudarCaixa(sqlite3_context* ctx, sqlite3_value* valor, bool minusculas)
{
    // NULL in gives NULL out.
    if (sqlite3_value_type(valor) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* texto = sqlite3_value_text(valor);
    const QString s = textoDe(texto, sqlite3_value_bytes(valor));
    const QByteArray r = (minusculas ? s.toLower() : s.toUpper()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because r is freed when this function returns.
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

struct ItemPadrao
{
    enum Tipo { Letra, Um, Qualquer } tipo;
    char32_t c;
};

std::vector<char32_t> dobrado(const QString& s)
{
    std::vector<char32_t> r;
    for (const char32_t c : s.toUcs4())
        r.push_back(QChar::toCaseFolded(c));
    return r;
}

// "%" any run of characters, "_" one character, the escape character makes the next one plain.
bool casaPadrao(const std::vector<char32_t>& texto, const std::vector<ItemPadrao>& padrao)
{
    // p and t walk the pattern and the text. ultimoQualquer marks the last "%" seen and equals the
    // pattern size while there is none. retomada is the text position up to which that "%" is
    // currently assumed to reach.
    size_t t = 0, p = 0;
    size_t ultimoQualquer = padrao.size(), retomada = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p].tipo == ItemPadrao::Qualquer) {
            ultimoQualquer = p++;
            retomada = t;
        } else if (p < padrao.size() &&
                   (padrao[p].tipo == ItemPadrao::Um || padrao[p].c == texto[t])) {
            ++p;
            ++t;
        } else if (ultimoQualquer < padrao.size()) {
            p = ultimoQualquer + 1;
            t = ++retomada;
        } else {
            return false;
        }
    }
    // Trailing "%" items match the empty rest, so "%" accepts empty text while "_" does not.
    while (p < padrao.size() && padrao[p].tipo == ItemPadrao::Qualquer)
        ++p;
    return p == padrao.size();
}

// like(pattern, text[, escape]), as SQLite calls it for "text LIKE pattern [ESCAPE e]".
void likeU(sqlite3_context* ctx, int argc, sqlite3_value** args)
{
    // SQLite passes the pattern first and the text second, the reverse of their order in the SQL.
    const auto* padrao = sqlite3_value_text(args[0]);
    const int bytesPadrao = sqlite3_value_bytes(args[0]);
    // The same pattern length limit that the connection sets for its own LIKE is checked here.
    if (bytesPadrao >
        sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
        sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
        return;
    }
    std::optional<char32_t> escape;
    if (argc == 3) {
        const auto* e = sqlite3_value_text(args[2]);
        // Returning without setting a result makes the function yield NULL.
        if (!e)
            return; // Null
        const QList<uint> u = textoDe(e, sqlite3_value_bytes(args[2])).toUcs4();
        if (u.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = u.front();
    }
    const auto* texto = sqlite3_value_text(args[1]);
    if (!padrao || !texto)
        return; // Null
    std::vector<ItemPadrao> itens;
    const QList<uint> p = textoDe(padrao, bytesPadrao).toUcs4();
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (escape && p[i] == *escape) {
            if (++i == p.size()) {
                sqlite3_result_int(ctx, 0); // a pattern cannot end in its escape
                return;
            }
            // An escaped character is always literal, even "%" or "_", and is case-folded like any
            // other letter.
            itens.push_back({ItemPadrao::Letra, QChar::toCaseFolded(char32_t(p[i]))});
        } else if (p[i] == '%') {
            itens.push_back({ItemPadrao::Qualquer, 0});
        } else if (p[i] == '_') {
            itens.push_back({ItemPadrao::Um, 0});
        } else {
            itens.push_back({ItemPadrao::Letra, QChar::toCaseFolded(char32_t(p[i]))});
        }
    }
    const QString t = textoDe(texto, sqlite3_value_bytes(args[1]));
    // Text and pattern are both case-folded, so "ÁRVORE" LIKE "árv%" gives 1.
    sqlite3_result_int(ctx, casaPadrao(dobrado(t), itens) ? 1 : 0);
}

// ---- sums ----

constexpr int casasMoeda = 4;

// A value in ten-thousandths, when its shortest decimal form has at most four decimal places
// and it lies within the currency range.
std::optional<__int128> emDezMilesimos(double v)
{
    // Infinities, NaN and magnitudes of 1e15 or more never get an exact form and go only to the
    // approximate sum.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return std::nullopt;
    char texto[40];
    // to_chars without a format gives the shortest text that reads back as the same double, so
    // 1.25 becomes "1.25" rather than its full binary expansion.
    const auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, v);
    if (erro != std::errc())
        return std::nullopt;
    __int128 mantissa = 0;
    int expoente = casasMoeda;
    bool negativo = false, fracao = false;
    for (const char* c = texto; c != fim; ++c) {
        if (*c == '-') {
            negativo = true;
        } else if (*c == '.') {
            fracao = true;
        } else if (*c == 'e') {
            // Example: 1e14 prints as "1e+14", giving mantissa 1 and exponent 4 + 14 = 18, that is
            // 1e18 ten-thousandths.
            expoente += std::atoi(c + 1);
            break;
        } else {
            mantissa = mantissa * 10 + (*c - '0');
            if (fracao)
                --expoente;
        }
    }
    // Each fractional digit lowers the exponent. 1.25 gives mantissa 125 and exponent 2, so 12500.
    // "1e-05" gives exponent -1, and 0.30000000000000004 falls far below zero; both are rejected.
    if (expoente < 0)
        return std::nullopt;
    while (expoente-- > 0)
        mantissa *= 10;
    return negativo ? -mantissa : mantissa;
}

double deDezMilesimos(__int128 v)
{
    const bool negativo = v < 0;
    // Negating in unsigned keeps the most negative value from overflowing.
    unsigned __int128 u = negativo ? -static_cast<unsigned __int128>(v) : v;
    char digitos[48];
    int n = 0;
    do {
        digitos[n++] = char('0' + int(u % 10));
        u /= 10;
    } while (u != 0 || n <= casasMoeda);
    std::string s = negativo ? "-" : "";
    for (int i = n - 1; i >= 0; --i) {
        s += digitos[i];
        if (i == casasMoeda)
            s += '.';
    }
    double r = 0;
    // Parsing the decimal text gives the double nearest the exact total. 0.1 and 0.2 become 1000
    // and 2000, their sum 3000 prints as "0.3000" and reads back as 0.3.
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}

// Zeroed by SQLite when the group starts.
struct Soma
{
    __int128 exata;    // in ten-thousandths, of every value when none is inexact
    double aproximada; // compensated sum of every value
    // The running rounding error of aproximada, added back when the result is taken.
    double compensacao;
    sqlite3_int64 valores;
    sqlite3_int64 fracionarios; // values that were not whole numbers
    sqlite3_int64 inexatos;     // values beyond four decimal places or the currency range
};

void acumular(Soma& s, double v)
{
    // Compensated summation: the low-order part lost by each addition is kept in compensacao,
    // taken from whichever operand is larger in magnitude.
    const double t = s.aproximada + v;
    if (std::fabs(s.aproximada) >= std::fabs(v))
        s.compensacao += (s.aproximada - t) + v;
    else
        s.compensacao += (v - t) + s.aproximada;
    s.aproximada = t;
}

// SQLite aligns its aggregate memory to 8 bytes only, too little for __int128: the sum is
// copied in and out of it.
void somarValor(sqlite3_context* ctx, sqlite3_value* valor, int sinal)
{
    const int tipo = sqlite3_value_numeric_type(valor);
    if (tipo == SQLITE_NULL)
        return;
    // The first call of a group gets zeroed memory. NULL inputs return before this point, so a
    // group of only NULLs never allocates.
    void* memoria = sqlite3_aggregate_context(ctx, sizeof(Soma));
    if (!memoria) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    // Working on a local copy gives the int128 its proper alignment.
    Soma s;
    std::memcpy(&s, memoria, sizeof s);
    s.valores += sinal;
    if (tipo == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_value_int64(valor);
        // Integers are always exact: 7 adds 70000 ten-thousandths.
        s.exata += sinal * __int128(i) * 10000;
        acumular(s, double(sinal) * double(i));
    } else {
        const double d = sqlite3_value_double(valor);
        s.fracionarios += sinal;
        acumular(s, sinal * d);
        // A value with no exact form only increments inexatos, which switches the whole group to
        // the approximate sum.
        if (const auto exata = emDezMilesimos(d))
            s.exata += sinal * *exata;
        else
            s.inexatos += sinal;
    }
    std::memcpy(memoria, &s, sizeof s);
}

void passo(sqlite3_context* ctx, int, sqlite3_value** args)
{
    somarValor(ctx, args[0], 1);
}
// Called when a row leaves a window frame. It undoes passo by adding the value with the opposite
// sign, counts included.
void inverso(sqlite3_context* ctx, int, sqlite3_value** args)
{
    somarValor(ctx, args[0], -1);
}

Soma somaDoGrupo(sqlite3_context* ctx)
{
    Soma s{};
    // With size 0 SQLite allocates nothing, so a group that never received a non-NULL value yields
    // the zeroed default.
    if (const void* memoria = sqlite3_aggregate_context(ctx, 0))
        std::memcpy(&s, memoria, sizeof s);
    return s;
}

double emDouble(const Soma& s)
{
    return s.inexatos == 0 ? deDezMilesimos(s.exata) : s.aproximada + s.compensacao;
}

void resultadoSum(sqlite3_context* ctx)
{
    const Soma s = somaDoGrupo(ctx);
    // No values gives NULL, and a group with only integer values gives an integer.
    if (s.valores == 0)
        return sqlite3_result_null(ctx);
    if (s.fracionarios != 0)
        return sqlite3_result_double(ctx, emDouble(s));
    // Dividing is exact here, because integer values add only multiples of 10000 and each
    // fractional contribution has been removed again.
    const __int128 inteiro = s.exata / 10000;
    if (inteiro > std::numeric_limits<sqlite3_int64>::max() ||
        inteiro < std::numeric_limits<sqlite3_int64>::min())
        return sqlite3_result_error(ctx, "integer overflow", -1);
    sqlite3_result_int64(ctx, sqlite3_int64(inteiro));
}

void resultadoTotal(sqlite3_context* ctx)
{
    const Soma s = somaDoGrupo(ctx);
    // Unlike sum, this gives 0.0 when there are no values, and always a double.
    sqlite3_result_double(ctx, s.valores == 0 ? 0.0 : emDouble(s));
}

void resultadoAvg(sqlite3_context* ctx)
{
    const Soma s = somaDoGrupo(ctx);
    if (s.valores == 0)
        return sqlite3_result_null(ctx);
    // valores counts only non-NULL values, so NULLs do not lower the average.
    sqlite3_result_double(ctx, emDouble(s) / double(s.valores));
}

// ---- writes ----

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

// Embedded double quotes are doubled, so a"b becomes "a""b".
QString identificador(const QString& nome)
{
    QString r = nome;
    r.replace('"', QStringLiteral("\"\""));
    return '"' + r + '"';
}

bool registrarTextoUnicode(const QSqlDatabase& banco)
{
    sqlite3* h = handle(banco);
    if (!h)
        return false;
    // SQLITE_DETERMINISTIC tells SQLite that results depend only on the arguments.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation(h, "NOCASE_U", SQLITE_UTF8, nullptr, compararSemCaixa) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "LOWER_U", 1, flags, nullptr, lowerU, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "UPPER_U", 1, flags, nullptr, upperU, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "like", 2, flags, nullptr, likeU, nullptr, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function(h, "like", 3, flags, nullptr, likeU, nullptr, nullptr) ==
               SQLITE_OK;
}

bool registrarSomaDecimal(const QSqlDatabase& banco)
{
    sqlite3* h = handle(banco);
    if (!h)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // All three share the same step and inverse callbacks; only the result callback differs, and
    // it serves both as the final value and as the current window value.
    const struct
    {
        const char* nome;
        void (*resultado)(sqlite3_context*);
    } funcoes[] = {{"sum", resultadoSum}, {"total", resultadoTotal}, {"avg", resultadoAvg}};
    for (const auto& f : funcoes)
        if (sqlite3_create_window_function(h, f.nome, 1, flags, nullptr, passo, f.resultado,
                                           f.resultado, inverso, nullptr) != SQLITE_OK)
            return false;
    return true;
}

bool proibirEscrita(const QSqlDatabase& banco, bool* recusou)
{
    sqlite3* h = handle(banco);
    // SQLite keeps the pointer it is given, so *recusou must stay alive while the connection is
    // used.
    return h && sqlite3_set_authorizer(h, autorizarLeitura, recusou) == SQLITE_OK;
}

} // namespace Conexil::Sqlite
