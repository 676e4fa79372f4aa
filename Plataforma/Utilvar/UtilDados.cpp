/*
 * Runs queries over the connection held in global() and turns a result set into a search list for
 * the dialog seam. Each entry point first calls conexaoViva, which throws a Com::ErroCom naming
 * the procedure when there is no open connection. fPesquisa formats the cells as text for display
 * but returns the key from the raw row values.
 */
#include "UtilDados.h"

#include "Dialogos.h"
#include "ObjetoGlobal.h"
#include "UtilValores.h"

#include <Conexil/ConexaoBD.h>
#include <Com/ErroCom.h>
#include <Vb/Numeros.h>
#include <Conexil/Registros.h>

namespace Utilvar {

namespace {

Conexil::ConexaoBD& conexaoViva(const QString& procedimento)
{
    Conexil::ConexaoBD* conexao = global().Conexao();
    if (!conexao || !conexao->estaAberta())
        throw Com::ErroCom(Com::Erros::ObjetoNecessario, QStringLiteral("Utilvar.") + procedimento,
                           QStringLiteral("Não há conexão com o banco de dados"));
    return *conexao;
}

// What the list shows: numbers in pt-BR, Null as nothing.
QString textoDaCelula(const QVariant& valor)
{
    // fNz runs first, so a Null cell shows as whatever fNz maps it to before the type is examined.
    const QVariant v = fNz(valor);
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Vb::CStr(v.toDouble());
    default:
        return v.toString();
    }
}

} // namespace

qint64 fUltimoID(const QString& tabela)
{
    Q_UNUSED(tabela);
    return conexaoViva(QStringLiteral("fUltimoID")).UltimoIDInserido();
}

QString fPesquisa(const QString& sql, const QVariantList& valores)
{
    Conexil::Registros registros = conexaoViva(QStringLiteral("fPesquisa")).fExecuta(sql, valores);
    const QStringList colunas = registros.nomesColunas();
    if (colunas.isEmpty())
        return QString();
    // chave stays 0 when no column is named ID in any letter case, so the first column supplies
    // the key.
    int chave = 0;
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
            chave = i;
            break;
        }

    ListaPesquisa lista;
    lista.titulo = QStringLiteral("Pesquisa");
    lista.colunas = colunas;
    for (const QVariantList& linha : registros.linhas()) {
        QStringList textos;
        for (const QVariant& valor : linha)
            textos << textoDaCelula(valor);
        lista.linhas << textos;
    }
    const int escolhida = dialogos().pesquisar(lista, global().janelaRegistrada());
    // The index refers to the list's rows, which were built one for one from registros, so it is
    // checked against the same row count.
    if (escolhida < 0 || escolhida >= registros.linhas().size())
        return QString();
    return fNz(registros.linhas().at(escolhida).value(chave)).toString();
}

} // namespace Utilvar
