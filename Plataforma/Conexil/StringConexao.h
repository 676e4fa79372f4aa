// The "Key=Value;" connection string: parsing (quoted values, keys without regard to case)
// and building.
#pragma once

#include "ConexilExport.h"

#include <QList>
#include <QPair>
#include <QString>

namespace Conexil {

class CONEXIL_EXPORT StringConexao
{
public:
    static const QString ProvedorSQLite;
    static const QString ProvedorJet;

    // Raises when the text is malformed; the error never quotes the text (it may hold a password).
    static StringConexao ler(const QString& texto);

    // Empty when the key is absent; the last of repeated keys wins.
    QString valor(const QString& chave) const;
    bool tem(const QString& chave) const;
    bool vazia() const { return m_pares.isEmpty(); }

    QString provedor() const { return valor(QStringLiteral("Provider")); }
    bool ehJet() const;
    bool ehSQLite() const;
    // "Data Source" with "/" in place of "\".
    QString arquivo() const;

    // Quotes the value when it needs it.
    static QString montar(const QString& provedor, const QString& arquivo);
    // SQLite unless the file's extension is ".mdb".
    static QString paraArquivo(const QString& caminho);

private:
    QList<QPair<QString, QString>> m_pares;
};

} // namespace Conexil
