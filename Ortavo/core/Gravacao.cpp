/*
 * Helpers that write records through the global connection and read database values back into
 * typed fields. gravarLinha either inserts a row and reads back its new ID, or updates the row by
 * ID through executarAlteracao, which checks changes() and throws when no row was touched. The
 * ler* functions pass nulls through fNz before converting, except lerTexto, which rejects them.
 * atribuirPorNome writes the Qt property whose name matches a column, ignoring case, converted to
 * that property's type.
 */
#include "Gravacao.h"

#include <Conexil/Conexao.h>
#include <Utilvar/UtilDados.h>
#include <Utilvar/UtilValores.h>
#include <Vb/Conversoes.h>
#include <Vb/Numeros.h>

#include <QMetaProperty>

namespace Ortavo::Gravacao {

namespace {

bool ehNumero(const QVariant& v)
{
    // Only these integer and floating types count as numbers; a string holding digits does not.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A value as text: whole numbers plainly, fractions the pt-BR way, so that the
// conversions of the properties read them back unchanged.
QString comoTexto(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Vb::CStr(v.toDouble());
    return v.toString();
}

} // namespace

Conexil::ConexaoBD& conexao()
{
    return Conexil::conexaoGlobal().Cnn();
}

void adicionar(Conexil::Campos& campos, const QString& nome, int tipo, const QVariant& valor)
{
    campos.Add(Conexil::Campo(nome, tipo, valor));
}

void gravarLinha(const QString& tabela, const Conexil::Campos& campos, bool novo, int& id,
                 const QString& origem)
{
    Conexil::ConexaoBD& cnn = conexao();
    if (novo) {
        cnn.fExecuta(cnn.fMontaSQL(tabela, 0, campos));
        // The last ID is read right after the insert, before any other statement runs on the
        // connection.
        id = int(Utilvar::fUltimoID(tabela));
    } else {
        // The update is keyed on ID, and the row's id fills the single condition placeholder.
        executarAlteracao(montarAlteracao(tabela, campos, QStringLiteral("ID = ?"), {id}), origem);
    }
}

Conexil::Comando montarAlteracao(const QString& tabela, const Conexil::Campos& campos,
                                 const QString& condicao, const QVariantList& valoresCondicao)
{
    Conexil::Comando c =
        conexao().fMontaSQL(tabela, 1, campos, QStringLiteral("WHERE ") + condicao);
    // The condition values are appended after the field values because the SET placeholders come
    // before the WHERE placeholders. Example: fields Nome and Idade with "ID = ?" and {7} give the
    // values [nome, idade, 7].
    c.valores += valoresCondicao;
    return c;
}

void nenhumRegistro(const QString& origem)
{
    throw Com::ErroCom(Com::vbObjectError, origem,
                       QStringLiteral("O registro não foi encontrado no banco de dados; "
                                      "nada foi gravado."));
}

void executarAlteracao(const Conexil::Comando& comando, const QString& origem)
{
    Conexil::ConexaoBD& cnn = conexao();
    cnn.fExecuta(comando);
    // SQLite's changes() counts the rows touched by the last statement, so it is queried
    // immediately after it. A count of 0 means the condition matched no row.
    const int alteradas = cnn.fExecuta(QStringLiteral("SELECT changes() AS n")).Valor("n").toInt();
    if (alteradas < 1)
        nenhumRegistro(origem);
}

int lerInteiro(const QVariant& valor)
{
    return Vb::CLng(Utilvar::fNz(valor));
}

double lerDuplo(const QVariant& valor)
{
    return Vb::CDbl(Utilvar::fNz(valor));
}

bool lerLogico(const QVariant& valor)
{
    return Vb::CBool(Utilvar::fNz(valor));
}

QString lerTexto(const QVariant& valor)
{
    // Null and invalid values are errors here, unlike in lerTextoOpcional, which maps them through
    // fNz.
    if (!valor.isValid() || valor.isNull())
        throw Com::erroVb(Com::Erros::UsoInvalidoDeNull);
    return comoTexto(valor);
}

QString lerTextoOpcional(const QVariant& valor)
{
    return comoTexto(Utilvar::fNz(valor));
}

void atribuirPorNome(QObject& objeto, const QString& coluna, const QVariant& valor)
{
    const QMetaObject* meta = objeto.metaObject();
    // The search starts after QObject's own properties, so a column can never set objectName.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (!p.isWritable() || coluna.compare(QLatin1String(p.name()), Qt::CaseInsensitive) != 0)
            continue;
        const QVariant v = Utilvar::fNz(valor);
        QVariant convertido;
        switch (p.metaType().id()) {
        case QMetaType::Int:
            convertido = int(Vb::CLng(v));
            break;
        case QMetaType::Float:
            convertido = float(Vb::CDbl(v));
            break;
        case QMetaType::Double:
            convertido = Vb::CDbl(v);
            break;
        case QMetaType::Bool:
            convertido = Vb::CBool(v);
            break;
        default:
            // Any other property type receives text, with numbers going through comoTexto.
            convertido = ehNumero(v) ? QVariant(comoTexto(v)) : QVariant(v.toString());
            break;
        }
        p.write(&objeto, convertido);
        return;
    }
    // The error names the class without its namespace, so "Ortavo::Exercicio" becomes "Exercicio".
    const QString classe = QString::fromLatin1(meta->className()).section(QLatin1String("::"), -1);
    throw Com::ErroCom(
        Com::Erros::SemMembro, classe,
        QStringLiteral("O objeto não aceita a propriedade ou método \"%1\".").arg(coluna));
}

} // namespace Ortavo::Gravacao
