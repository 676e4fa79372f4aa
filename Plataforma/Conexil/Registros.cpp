/*
 * Holds a query result or a saved file in memory as column descriptions plus a list of rows, with
 * a 0-based current position. Movement and field access first check that the set is open; reading
 * or writing values also requires a current row. Edits, AddNew and Update change only these held
 * rows. Open replaces the whole object with the row set that the connection's fExecuta returns.
 */
#include "Registros.h"

#include "ConexaoBD.h"
#include "ErrosConexil.h"

namespace Conexil {

namespace {
const QString Origem = QStringLiteral("Registros");
}

Registros::Registros(const QStringList& colunas, const QList<QVariantList>& linhas)
{
    preencher(colunas, linhas);
}

void Registros::preencher(const QStringList& colunas, const QList<QVariantList>& linhas)
{
    m_colunas.clear();
    for (int i = 0; i < colunas.size(); ++i) {
        // Each column's sample for ArquivoRowset::coluna is the first non-Null value in that
        // column, or an invalid value when every row is Null there.
        QVariant exemplo;
        for (const QVariantList& l : linhas)
            if (i < l.size() && l[i].isValid()) {
                exemplo = l[i];
                break;
            }
        m_colunas.append(ArquivoRowset::coluna(colunas[i], i + 1, exemplo));
    }
    m_linhas = linhas;
    // Rows are padded with Null or cut to the column count, so indexing by column stays in range.
    for (QVariantList& l : m_linhas)
        l.resize(m_colunas.size());
    m_posicao = 0;
    m_aberto = true;
}

void Registros::Open(const QString& sql, ConexaoBD& conexao, int, int, const QVariantList& valores)
{
    *this = conexao.fExecuta(sql, valores);
}

void Registros::Close()
{
    m_colunas.clear();
    m_linhas.clear();
    m_posicao = 0;
    m_aberto = false;
}

void Registros::exigirAberto() const
{
    if (!m_aberto)
        lancar(Erros::SemRegistroAtual, Origem,
               QStringLiteral("A operação não é permitida com os registros fechados."));
}

void Registros::exigirLinhaAtual() const
{
    exigirAberto();
    // Eof covers positions past the last row, and a negative position is the other side.
    if (Eof() || m_posicao < 0)
        lancar(Erros::SemRegistroAtual, Origem,
               QStringLiteral("Não há registro atual: o início ou o fim dos registros foi "
                              "alcançado."));
}

void Registros::setAbsolutePosition(int posicao)
{
    exigirAberto();
    // Positions are 1-based here: 1 is the first row and m_linhas.size() the last.
    if (posicao < 1 || posicao > m_linhas.size())
        throw Com::erroVb(Com::Erros::ChamadaInvalida, Origem);
    m_posicao = posicao - 1;
}

void Registros::MoveFirst()
{
    exigirAberto();
    m_posicao = 0;
}

void Registros::MoveNext()
{
    // Because a current row is required, stepping from the last row works once, onto Eof, and the
    // next MoveNext raises.
    exigirLinhaAtual();
    ++m_posicao;
}

void Registros::MoveLast()
{
    exigirAberto();
    // An empty set goes to position 0.
    m_posicao = m_linhas.isEmpty() ? 0 : m_linhas.size() - 1;
}

int Registros::indiceColuna(const QString& coluna) const
{
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].nome.compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    // The first column whose name matches, ignoring case, wins.
    lancar(Erros::ItemNaoEncontrado, Origem,
           QStringLiteral("A coluna \"%1\" não existe nos registros.").arg(coluna));
}

Campos Registros::Fields() const
{
    exigirLinhaAtual();
    // The fields are a copy; changing them leaves the held row untouched, unlike setValor.
    Campos r;
    const QVariantList& linha = m_linhas[m_posicao];
    for (int i = 0; i < m_colunas.size(); ++i)
        r.Add(Campo(m_colunas[i].nome, Campo::tipoDoValor(linha[i]), linha[i]));
    return r;
}

QVariant Registros::Valor(const QString& coluna) const
{
    exigirLinhaAtual();
    return m_linhas[m_posicao][indiceColuna(coluna)];
}

void Registros::setValor(const QString& coluna, const QVariant& valor)
{
    exigirLinhaAtual();
    m_linhas[m_posicao][indiceColuna(coluna)] = valor;
}

void Registros::AddNew()
{
    exigirAberto();
    // The new row holds one Null per column and becomes current.
    m_linhas.append(QVariantList(m_colunas.size()));
    m_posicao = m_linhas.size() - 1;
}

void Registros::Update()
{
    // The held row already carries the edits; only a current row is required.
    exigirLinhaAtual();
}

bool Registros::fAbrirArquivo(const QString& caminho)
{
    QList<ColunaRowset> colunas;
    QList<QVariantList> linhas;
    ArquivoRowset::ler(caminho, &colunas, &linhas);
    m_colunas = colunas;
    m_linhas = linhas;
    m_posicao = 0;
    m_aberto = true;
    return true;
}

bool Registros::fSalvarArquivo(const QString& caminho) const
{
    exigirAberto();
    // Raises when closed. Otherwise the held rows are written as they are, including edits made
    // through setValor and AddNew.
    ArquivoRowset::gravar(caminho, m_colunas, m_linhas);
    return true;
}

QStringList Registros::nomesColunas() const
{
    QStringList r;
    for (const ColunaRowset& c : m_colunas)
        r << c.nome;
    return r;
}

QVariantList Registros::valoresLinha() const
{
    exigirLinhaAtual();
    return m_linhas[m_posicao];
}

} // namespace Conexil
