// The persisted rowset XML file: a schema of columns and rows as "z:row" elements whose
// attributes are the non-null values.
#pragma once

#include "ConexilExport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace Conexil {

using AtributosXml = QList<QPair<QString, QString>>; // qualified name, value; in file order

struct CONEXIL_EXPORT ColunaRowset
{
    QString nome;           // the column's name
    QString nomeXml;        // its attribute name in the rows (differs when the name is no XML name)
    QString tipo;           // dt:type: "string", "int", "float", "boolean", "dateTime", ...
    AtributosXml atributos; // of s:AttributeType, kept as read so a rewrite is identical
    AtributosXml atributosTipo; // of s:datatype
};

class CONEXIL_EXPORT ArquivoRowset
{
public:
    // A column described from its name and a sample value (text when the value is Null).
    static ColunaRowset coluna(const QString& nome, int numero, const QVariant& exemplo = {});

    // Reads UTF-8, or Windows-1252 when the bytes are not valid UTF-8. Raises on a bad file.
    static void ler(const QString& caminho, QList<ColunaRowset>* colunas,
                    QList<QVariantList>* linhas);
    static void lerTexto(const QByteArray& bytes, const QString& caminho,
                         QList<ColunaRowset>* colunas, QList<QVariantList>* linhas);

    // The file's bytes: UTF-8, CR LF line ends; with no rows, the schema alone.
    static QByteArray gerar(const QList<ColunaRowset>& colunas, const QList<QVariantList>& linhas);
    // Writes through a temporary file and an atomic rename.
    static void gravar(const QString& caminho, const QList<ColunaRowset>& colunas,
                       const QList<QVariantList>& linhas);
};

} // namespace Conexil
