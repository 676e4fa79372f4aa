/*
 * Reads and writes rowset files. These are XML with a schema section describing each column, then
 * an optional data section with one z:row element per record, where each value is an attribute
 * named after its column. coluna builds a column's schema from a sample value. gerar writes the
 * schema and rows as UTF-8, gravar stores that through QSaveFile, and ler/lerTexto parse a file
 * back into columns and typed rows. Every failure is raised through lancar with Origem as the
 * source.
 */
#include "ArquivoRowset.h"

#include "ErrosConexil.h"

#include <Vb/Cp1252.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace Conexil {

namespace {

const QString Origem = QStringLiteral("Registros");
// Namespaces are matched by URI when reading and declared with the prefixes s, dt, rs and z when
// writing, so a file using other prefixes still reads.
const QString NsSchema = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
const QString NsTipos = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString NsRowset = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString NsLinha = QStringLiteral("#RowsetSchema");
const char* const Fim = "\r\n";

// Always throws; the message names only the file, not its folder.
[[noreturn]] void arquivoInvalido(const QString& caminho, const QString& detalhe)
{
    lancar(Erros::Arquivo, Origem,
           QStringLiteral("O arquivo \"%1\" não é um arquivo de registros válido: %2")
               .arg(QFileInfo(caminho).fileName(), detalhe));
}

// A column name becomes an attribute name only if it starts with a letter, an underscore or a
// character from U+00C0 up, continues with word characters, dots or hyphens, and does not begin
// with "xml" in any case.
bool nomeXmlValido(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_\\x{C0}-\\x{FFFF}][\\w.\\-]*$"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    return re.match(nome).hasMatch() &&
           !nome.startsWith(QStringLiteral("xml"), Qt::CaseInsensitive);
}

// Escapes text for single-quoted attribute values; the apostrophe must be escaped because gerar
// and atributos quote with it.
QString escapar(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&':
            r += QStringLiteral("&amp;");
            break;
        case '<':
            r += QStringLiteral("&lt;");
            break;
        case '>':
            r += QStringLiteral("&gt;");
            break;
        case '\'':
            r += QStringLiteral("&#x27;");
            break;
        case '"':
            r += QStringLiteral("&quot;");
            break;
        // Line ends and tabs as references, or a reader would turn them into blanks.
        case '\t':
            r += QStringLiteral("&#x9;");
            break;
        case '\n':
            r += QStringLiteral("&#xa;");
            break;
        case '\r':
            r += QStringLiteral("&#xd;");
            break;
        default:
            // XML 1.0 allows no other character below 0x20, even as a reference, so the write
            // fails rather than produce an unreadable file.
            if (c.unicode() < 0x20)
                lancar(Erros::Arquivo, Origem,
                       QStringLiteral("Um valor contém um caractere de controle que o arquivo "
                                      "de registros não pode guardar."));
            r += c;
        }
    }
    return r;
}

// Writes pairs as " name='value'", each with a leading space, in list order.
QString atributos(const AtributosXml& lista)
{
    QString r;
    for (const auto& [nome, valor] : lista)
        r += QStringLiteral(" %1='%2'").arg(nome, escapar(valor));
    return r;
}

QString textoValor(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default:
        return v.toString();
    }
}

// Converts a row attribute using the column's dt:type, compared without case. A number or date
// that fails to parse stays as the original text instead of failing the read, and unknown types
// stay as text.
QVariant valorDoTexto(const QString& texto, const QString& tipo)
{
    const QString t = tipo.toLower();
    bool ok = false;
    if (t == "int" || t == "i1" || t == "i2" || t == "i4" || t == "i8" || t == "ui1" ||
        t == "ui2" || t == "ui4" || t == "ui8") {
        const qlonglong v = texto.toLongLong(&ok);
        return ok ? QVariant(v) : QVariant(texto);
    }
    if (t == "float" || t == "r4" || t == "r8" || t == "number" || t == "fixed.14.4") {
        const double v = texto.toDouble(&ok);
        return ok ? QVariant(v) : QVariant(texto);
    }
    if (t == "boolean") {
        const QString b = texto.trimmed().toLower();
        // Only "true", "1" or "-1" after trimming count as true; any other text, including empty,
        // is false.
        return QVariant(b == "true" || b == "1" || b == "-1");
    }
    if (t == "datetime" || t == "date" || t == "datetime.tz") {
        const QDateTime d = QDateTime::fromString(texto, Qt::ISODate);
        return d.isValid() ? QVariant(d) : QVariant(texto);
    }
    return texto;
}

// Keeps the qualified names with their prefixes, so gerar writes read columns back as they
// appeared.
AtributosXml atributosDe(const QXmlStreamAttributes& lista)
{
    AtributosXml r;
    for (const QXmlStreamAttribute& a : lista)
        r.append({a.qualifiedName().toString(), a.value().toString()});
    return r;
}

QString valorDe(const AtributosXml& lista, const QString& nome)
{
    for (const auto& [n, v] : lista)
        if (n == nome)
            return v;
    return QString();
}

} // namespace

// Builds the schema for column number numero from a sample value. A name that is not a valid XML
// name is written as c followed by numero minus one, so column 3 named "Valor total" becomes c2,
// with the real name kept in rs:name. The sample's type picks fixed-length boolean, int, float or
// dateTime attributes. Any other type, including an invalid sample, gives a long string.
ColunaRowset ArquivoRowset::coluna(const QString& nome, int numero, const QVariant& exemplo)
{
    ColunaRowset c;
    c.nome = nome;
    c.nomeXml = nomeXmlValido(nome) ? nome : QStringLiteral("c%1").arg(numero - 1);
    c.atributos.append({QStringLiteral("name"), c.nomeXml});
    if (c.nomeXml != nome)
        c.atributos.append({QStringLiteral("rs:name"), nome});
    c.atributos.append({QStringLiteral("rs:number"), QString::number(numero)});
    c.atributos.append({QStringLiteral("rs:nullable"), QStringLiteral("true")});
    c.atributos.append({QStringLiteral("rs:write"), QStringLiteral("true")});
    // Attributes shared by the fixed-size types; precision is added only when given, so boolean
    // has none.
    const auto fixo = [](const char* tipo, const char* tamanho, const char* precisao) {
        AtributosXml a{{QStringLiteral("dt:type"), QString::fromLatin1(tipo)},
                       {QStringLiteral("dt:maxLength"), QString::fromLatin1(tamanho)}};
        if (precisao)
            a.append({QStringLiteral("rs:precision"), QString::fromLatin1(precisao)});
        a.append({QStringLiteral("rs:fixedlength"), QStringLiteral("true")});
        a.append({QStringLiteral("rs:maybenull"), QStringLiteral("false")});
        return a;
    };
    switch (exemplo.typeId()) {
    case QMetaType::Bool:
        c.atributosTipo = fixo("boolean", "2", nullptr);
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        c.atributosTipo = fixo("int", "4", "10");
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        c.atributosTipo = fixo("float", "8", "15");
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        c.atributosTipo = fixo("dateTime", "16", "19");
        break;
    default:
        c.atributosTipo = {{QStringLiteral("dt:type"), QStringLiteral("string")},
                           {QStringLiteral("dt:maxLength"), QStringLiteral("4294967295")},
                           {QStringLiteral("rs:precision"), QStringLiteral("0")},
                           {QStringLiteral("rs:long"), QStringLiteral("true")},
                           {QStringLiteral("rs:maybenull"), QStringLiteral("false")}};
    }
    // tipo holds the bare dt:type value, the same field that lerTexto fills from a file.
    c.tipo = valorDe(c.atributosTipo, QStringLiteral("dt:type"));
    return c;
}

// A missing file raises the not-found error; any other open failure raises the module's file error
// with Qt's reason.
void ArquivoRowset::ler(const QString& caminho, QList<ColunaRowset>* colunas,
                        QList<QVariantList>* linhas)
{
    QFile f(caminho);
    if (!f.exists())
        lancar(Com::Erros::ArquivoNaoEncontrado, Origem,
               QStringLiteral("O arquivo \"%1\" não foi encontrado.").arg(caminho));
    if (!f.open(QIODevice::ReadOnly))
        lancar(Erros::Arquivo, Origem,
               QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                   .arg(caminho, f.errorString()));
    lerTexto(f.readAll(), caminho, colunas, linhas);
}

void ArquivoRowset::lerTexto(const QByteArray& bytes, const QString& caminho,
                             QList<ColunaRowset>* colunas, QList<QVariantList>* linhas)
{
    // Decoded as UTF-8 first; if any sequence is invalid, the whole input is decoded again with
    // Vb::deCp1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = Vb::deCp1252(bytes);

    // Results are built in locals and copied out only after the whole parse succeeds, so the
    // caller's lists stay untouched on error.
    QList<ColunaRowset> cols;
    QList<QVariantList> rows;
    bool temSchema = false;
    QXmlStreamReader xml(texto);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto ns = xml.namespaceUri();
        const auto nome = xml.name();
        if (ns == NsSchema && nome == QLatin1String("Schema")) {
            temSchema = true;
        } else if (ns == NsSchema && nome == QLatin1String("AttributeType")) {
            ColunaRowset c;
            c.atributos = atributosDe(xml.attributes());
            // name is unprefixed. The original column name comes from the rowset-namespace name
            // attribute when present, which coluna writes for names that are not valid XML names.
            c.nomeXml = xml.attributes().value(QStringLiteral("name")).toString();
            const QString rsNome =
                xml.attributes().value(NsRowset, QStringLiteral("name")).toString();
            c.nome = rsNome.isEmpty() ? c.nomeXml : rsNome;
            c.tipo = xml.attributes().value(NsTipos, QStringLiteral("type")).toString();
            if (c.nomeXml.isEmpty())
                arquivoInvalido(caminho, QStringLiteral("coluna sem nome"));
            cols.append(c);
        } else if (ns == NsSchema && nome == QLatin1String("datatype")) {
            if (cols.isEmpty())
                arquivoInvalido(caminho, QStringLiteral("tipo fora de uma coluna"));
            cols.last().atributosTipo = atributosDe(xml.attributes());
            cols.last().tipo = xml.attributes().value(NsTipos, QStringLiteral("type")).toString();
        } else if (ns == NsLinha && nome == QLatin1String("row")) {
            // A row gets one slot per column known so far, left invalid when the row omits that
            // attribute. Attributes with a namespace, or with no matching column, are ignored.
            QVariantList linha(cols.size());
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                if (!a.namespaceUri().isEmpty())
                    continue;
                for (int i = 0; i < cols.size(); ++i)
                    if (cols[i].nomeXml == a.name()) {
                        linha[i] = valorDoTexto(a.value().toString(), cols[i].tipo);
                        break;
                    }
            }
            rows.append(linha);
        }
    }
    // Checked after the loop, because the reader stops at the first malformed point and atEnd()
    // then becomes true.
    if (xml.hasError())
        arquivoInvalido(caminho, xml.errorString());
    // A well-formed file with no Schema element is still rejected, even when it has no rows.
    if (!temSchema)
        arquivoInvalido(caminho, QStringLiteral("o esquema das colunas não foi encontrado"));
    *colunas = cols;
    *linhas = rows;
}

// Emits the namespace declarations, then the schema with one AttributeType per column, then
// rs:data only when there are rows.
QByteArray ArquivoRowset::gerar(const QList<ColunaRowset>& colunas,
                                const QList<QVariantList>& linhas)
{
    QString s;
    const auto linha = [&s](const QString& texto) { s += texto + QLatin1String(Fim); };
    linha(QStringLiteral("<xml xmlns:s='%1'").arg(NsSchema));
    linha(QStringLiteral("    xmlns:dt='%1'").arg(NsTipos));
    linha(QStringLiteral("    xmlns:rs='%1'").arg(NsRowset));
    linha(QStringLiteral("    xmlns:z='%1'>").arg(NsLinha));
    linha(QStringLiteral("<s:Schema id='RowsetSchema'>"));
    linha(QStringLiteral("    <s:ElementType name='row' content='eltOnly' rs:updatable='true'>"));
    for (const ColunaRowset& c : colunas) {
        linha(QStringLiteral("        <s:AttributeType%1>").arg(atributos(c.atributos)));
        linha(QStringLiteral("            <s:datatype%1/>").arg(atributos(c.atributosTipo)));
        linha(QStringLiteral("        </s:AttributeType>"));
    }
    linha(QStringLiteral("        <s:extends type='rs:rowbase'/>"));
    linha(QStringLiteral("    </s:ElementType>"));
    linha(QStringLiteral("</s:Schema>"));
    if (!linhas.isEmpty()) {
        linha(QStringLiteral("<rs:data>"));
        for (const QVariantList& valores : linhas) {
            QString z = QStringLiteral("\t<z:row");
            // Stops at the shorter of the columns and the values. Invalid or null values get no
            // attribute, which reading turns back into an invalid QVariant; for example, {1,
            // QVariant(), "a"} writes only the first and third columns.
            for (int i = 0; i < colunas.size() && i < valores.size(); ++i)
                if (valores[i].isValid() && !valores[i].isNull())
                    z += QStringLiteral(" %1='%2'")
                             .arg(colunas[i].nomeXml, escapar(textoValor(valores[i])));
            linha(z + QStringLiteral("/>"));
        }
        linha(QStringLiteral("</rs:data>"));
    }
    linha(QStringLiteral("</xml>"));
    return s.toUtf8();
}

void ArquivoRowset::gravar(const QString& caminho, const QList<ColunaRowset>& colunas,
                           const QList<QVariantList>& linhas)
{
    // Generated before the file is opened, so an escaping error leaves any existing file alone;
    // QSaveFile also replaces the target only on a successful commit.
    const QByteArray bytes = gerar(colunas, linhas);
    QSaveFile f(caminho);
    // Unbuffered: a short write (full disk, size limit) must show in write(), since a
    // buffered flush failing inside commit() is not always reported.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
        lancar(Erros::Arquivo, Origem,
               QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                   .arg(caminho, f.errorString()));
}

} // namespace Conexil
