/*
 * Splits a connection string into an ordered list of key/value pairs and builds one back. ler
 * walks the text once, segment by segment: each segment needs a key before "=", and its value is
 * either quoted (a doubled quote stands for one quote) or runs, trimmed, up to the next ";".
 * Repeated keys are all kept; valor reads them from the end, so the last one wins. montar quotes
 * values through citar so that ler reads them back unchanged. Every parse failure raises the same
 * fixed message.
 */
#include "StringConexao.h"

#include "ErrosConexil.h"

#include <QFileInfo>

namespace Conexil {

const QString StringConexao::ProvedorSQLite = QStringLiteral("SQLite");
const QString StringConexao::ProvedorJet = QStringLiteral("Microsoft.Jet.OLEDB.4.0");

namespace {

[[noreturn]] void malformada()
{
    lancar(Erros::Conexao, QStringLiteral("StringConexao"),
           QStringLiteral("A string de conexão está malformada."));
}

// A value needs quotes when it holds ";" (ler would split there), either quote character (ler
// would take a leading one as an opening quote), or outer spaces (ler trims unquoted values).
// Example: a;b becomes "a;b" and x"y becomes "x""y". A single quote inside double quotes is not
// doubled, because ler closes only on the quote character that opened the value.
QString citar(const QString& valor)
{
    const bool precisa = valor.contains(';') || valor.contains('"') || valor.contains('\'') ||
                         valor != valor.trimmed();
    if (!precisa)
        return valor;
    QString r = valor;
    r.replace('"', QStringLiteral("\"\""));
    return '"' + r + '"';
}

} // namespace

StringConexao StringConexao::ler(const QString& texto)
{
    StringConexao r;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        // key
        const qsizetype igual = texto.indexOf('=', i);
        const qsizetype pontoVirgula = texto.indexOf(';', i);
        // A ";" before any "=" ends an empty segment. Blank ones, as in "A=1;;B=2" or a trailing
        // ";", are skipped; any other text there is a key without a value and raises.
        if (pontoVirgula >= 0 && (igual < 0 || pontoVirgula < igual)) {
            if (!texto.mid(i, pontoVirgula - i).trimmed().isEmpty())
                malformada();
            i = pontoVirgula + 1;
            continue;
        }
        // With no "=" left, only blank text may remain.
        if (igual < 0) {
            if (!texto.mid(i).trimmed().isEmpty())
                malformada();
            break;
        }
        const QString chave = texto.mid(i, igual - i).trimmed();
        if (chave.isEmpty())
            malformada();
        i = igual + 1;
        while (i < n && texto[i].isSpace())
            ++i;
        QString valor;
        // Quoted value: spaces inside are kept, and a doubled quote adds one quote, so 'O''B'
        // reads as O'B.
        if (i < n && (texto[i] == '"' || texto[i] == '\'')) {
            const QChar aspa = texto[i++];
            bool fechou = false;
            while (i < n) {
                if (texto[i] == aspa) {
                    if (i + 1 < n && texto[i + 1] == aspa) {
                        valor += aspa;
                        i += 2;
                        continue;
                    }
                    ++i;
                    fechou = true;
                    break;
                }
                valor += texto[i++];
            }
            if (!fechou)
                malformada();
            // After the closing quote, only spaces may come before the next ";".
            while (i < n && texto[i] != ';') {
                if (!texto[i].isSpace())
                    malformada();
                ++i;
            }
        } else {
            // An unquoted value runs to the next ";" or the end, so it can never contain ";".
            const qsizetype fim = texto.indexOf(';', i);
            valor = texto.mid(i, fim < 0 ? -1 : fim - i).trimmed();
            i = fim < 0 ? n : fim;
        }
        if (i < n && texto[i] == ';')
            ++i;
        r.m_pares.append({chave, valor});
    }
    return r;
}

QString StringConexao::valor(const QString& chave) const
{
    // Scans backwards so that in "Provider=A;Provider=B" the result is B.
    for (qsizetype i = m_pares.size() - 1; i >= 0; --i)
        if (m_pares[i].first.compare(chave, Qt::CaseInsensitive) == 0)
            return m_pares[i].second;
    return QString();
}

bool StringConexao::tem(const QString& chave) const
{
    for (const auto& p : m_pares)
        if (p.first.compare(chave, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool StringConexao::ehJet() const
{
    // Matches by prefix, so any version suffix of the Jet provider name counts.
    return provedor().startsWith(QStringLiteral("Microsoft.Jet.OLEDB"), Qt::CaseInsensitive);
}

bool StringConexao::ehSQLite() const
{
    return provedor().compare(ProvedorSQLite, Qt::CaseInsensitive) == 0;
}

QString StringConexao::arquivo() const
{
    QString a = valor(QStringLiteral("Data Source"));
    a.replace('\\', '/');
    return a;
}

QString StringConexao::montar(const QString& provedor, const QString& arquivo)
{
    return QStringLiteral("Provider=%1;Data Source=%2").arg(citar(provedor), citar(arquivo));
}

QString StringConexao::paraArquivo(const QString& caminho)
{
    // The extension decides, with case ignored: "dados.MDB" gives the Jet provider and "teste.ozw"
    // gives SQLite.
    const bool jet =
        QFileInfo(caminho).suffix().compare(QStringLiteral("mdb"), Qt::CaseInsensitive) == 0;
    return montar(jet ? ProvedorJet : ProvedorSQLite, caminho);
}

} // namespace Conexil
