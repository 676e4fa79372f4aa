/*
 * Holds typed columns and rows of QVariant values in memory, with a current-row index and an open
 * flag. Each value entering a row passes through converter, so a stored cell is either invalid
 * (Null) or of its column's type. Reads, moves and searches start with exigirAberto, and work on
 * the current row also goes through exigirLinhaAtual, which fails at Eof. Callers see 1-based
 * positions while m_posicao is 0-based, and m_posicao equal to the row count stands past the last
 * row.
 */
#include "RowSet.h"

#include "ErrosSelvano.h"

#include <Vb/Conversoes.h>
#include <Vb/Datas.h>
#include <Vb/Numeros.h>

#include <QDateTime>

namespace Selvano {

namespace {

std::optional<double> numeroDe(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QString)
        return Vb::lerNumero(valor.toString().trimmed());
    bool ok = false;
    const double d = valor.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A bare date becomes midnight of that day, so it equals a date-time at 00:00; numbers and other
// kinds give nullopt, which converter turns into a type mismatch.
std::optional<QDateTime> dataDe(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime();
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QString:
        return Vb::lerData(valor.toString().trimmed());
    default:
        return std::nullopt;
    }
}

} // namespace

// A short row leaves its trailing cells Null and cells past the column count are dropped, so each
// stored row has one cell per column; a cell its type can't take throws from converter.
RowSet::RowSet(const QList<Coluna>& colunas, const QList<QVariantList>& linhas)
    : m_colunas(colunas), m_aberto(true)
{
    for (const QVariantList& l : linhas) {
        QVariantList convertida(m_colunas.size());
        for (int c = 0; c < m_colunas.size() && c < l.size(); ++c)
            convertida[c] = converter(l[c], m_colunas[c].tipo);
        m_linhas.append(convertida);
    }
}

// Names are unique without regard to case, so "Nome" after "nome" is rejected.
void RowSet::Append(const QString& nome, Tipo tipo)
{
    if (m_aberto)
        lancar(Erros::NaoPermitidoAberto);
    if (indiceColuna(nome) >= 0)
        lancar(Erros::ArgumentosInvalidos, nome);
    m_colunas.append({nome, tipo});
}

// Any rows are discarded; position 0 is Eof until AddNew adds a row.
void RowSet::Open()
{
    if (m_aberto)
        lancar(Erros::NaoPermitidoAberto);
    m_linhas.clear();
    m_posicao = 0;
    m_aberto = true;
}

// Columns stay, so a later Open gives an empty set with the same columns.
void RowSet::Close()
{
    exigirAberto();
    m_linhas.clear();
    m_posicao = 0;
    m_aberto = false;
}

int RowSet::RecordCount() const
{
    exigirAberto();
    return int(m_linhas.size());
}

const RowSet::Coluna& RowSet::coluna(int indice) const
{
    if (indice < 0 || indice >= m_colunas.size())
        lancar(Erros::ItemNaoEncontrado, QString::number(indice));
    return m_colunas[indice];
}

int RowSet::indiceColuna(const QString& nome) const
{
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int RowSet::exigirColuna(const QString& nome) const
{
    const int i = indiceColuna(nome);
    if (i < 0)
        lancar(Erros::ItemNaoEncontrado, nome);
    return i;
}

void RowSet::exigirAberto() const
{
    if (!m_aberto)
        lancar(Erros::NaoPermitidoFechado);
}

void RowSet::exigirLinhaAtual() const
{
    exigirAberto();
    if (Eof())
        lancar(Erros::SemRegistroAtual);
}

// Index 0 reports 1; at or past the row count, including an empty set, -1.
int RowSet::AbsolutePosition() const
{
    exigirAberto();
    return Eof() ? -1 : int(m_posicao) + 1;
}

// An empty set rejects every position; 3 on five rows stores m_posicao 2.
void RowSet::setAbsolutePosition(int posicao)
{
    exigirAberto();
    if (posicao < 1 || posicao > m_linhas.size())
        lancar(Erros::ArgumentosInvalidos, QString::number(posicao));
    m_posicao = posicao - 1;
}

void RowSet::MoveFirst()
{
    exigirAberto();
    m_posicao = 0;
}

// Five rows give index 4; an empty set stays at 0, which is Eof.
void RowSet::MoveLast()
{
    exigirAberto();
    m_posicao = m_linhas.isEmpty() ? 0 : m_linhas.size() - 1;
}

// Needs a current row: from index 4 of 5 it reaches 5 (Eof), and one more call raises
// SemRegistroAtual.
void RowSet::MoveNext()
{
    exigirLinhaAtual();
    ++m_posicao;
}

QVariant RowSet::Value(const QString& coluna) const
{
    exigirAberto();
    return Value(exigirColuna(coluna));
}

// Checks run open, column, then current row, so a bad index is reported before a missing row.
QVariant RowSet::Value(int indice) const
{
    exigirAberto();
    coluna(indice);
    exigirLinhaAtual();
    return m_linhas[m_posicao][indice];
}

void RowSet::setValue(const QString& coluna, const QVariant& valor)
{
    exigirAberto();
    setValue(exigirColuna(coluna), valor);
}

// The value is converted before it is stored, so a failed conversion leaves the cell as it was.
void RowSet::setValue(int indice, const QVariant& valor)
{
    exigirAberto();
    const Tipo tipo = coluna(indice).tipo;
    exigirLinhaAtual();
    m_linhas[m_posicao][indice] = converter(valor, tipo);
}

// An out-of-range position raises SemRegistroAtual, not an argument error.
QVariantList RowSet::linha(int posicao) const
{
    exigirAberto();
    if (posicao < 1 || posicao > m_linhas.size())
        lancar(Erros::SemRegistroAtual);
    return m_linhas[posicao - 1];
}

QVariant RowSet::valorEm(int posicao, int indiceColuna) const
{
    coluna(indiceColuna);
    return linha(posicao)[indiceColuna];
}

// The new row has one Null cell per column until setValue fills it.
void RowSet::AddNew()
{
    exigirAberto();
    m_linhas.append(QVariantList(m_colunas.size()));
    m_posicao = m_linhas.size() - 1;
}

void RowSet::Update()
{
    exigirLinhaAtual();
}

// removeAt keeps m_posicao, so the next row slides into it; deleting the last row leaves m_posicao
// at the count, which is Eof.
void RowSet::Delete()
{
    exigirLinhaAtual();
    m_linhas.removeAt(m_posicao);
}

RowSet RowSet::Clone() const
{
    exigirAberto();
    RowSet copia(*this);
    copia.m_posicao = 0;
    return copia;
}

// A hit at position 3 stores index 2; a miss stores the row count (Eof). An error from localizar
// leaves the position unchanged.
bool RowSet::Find(const QString& coluna, const QVariant& valor)
{
    const int posicao = localizar(coluna, valor);
    m_posicao = posicao > 0 ? posicao - 1 : m_linhas.size();
    return posicao > 0;
}

int RowSet::localizar(const QString& coluna, const QVariant& valor) const
{
    exigirAberto();
    const int c = exigirColuna(coluna);
    const Tipo tipo = m_colunas[c].tipo;
    // The value is turned into the column's type once: a value the type cannot read fails
    // the search, as a malformed criterion would.
    QVariant procurado;
    // An invalid criterion stays invalid, and igual never matches it, so searching for Null
    // returns 0.
    if (valor.isValid()) {
        // Numeric criteria stay doubles instead of going through converter, so 2.5 in an integer
        // column is not rounded and matches no stored whole number; unreadable text raises
        // ArgumentosInvalidos, not a type mismatch.
        if (tipo == Tipo::Inteiro || tipo == Tipo::Real) {
            const auto n = numeroDe(valor);
            if (!n)
                lancar(Erros::ArgumentosInvalidos, valor.toString());
            procurado = *n;
        } else {
            procurado = converter(valor, tipo);
        }
    }
    for (int i = 0; i < m_linhas.size(); ++i)
        if (igual(m_linhas[i][c], procurado, tipo))
            return i + 1;
    return 0;
}

// Null on either side never matches; numbers compare as doubles with exact equality.
bool RowSet::igual(const QVariant& daLinha, const QVariant& procurado, Tipo tipo) const
{
    if (!daLinha.isValid() || !procurado.isValid())
        return false;
    switch (tipo) {
    case Tipo::Texto:
        return daLinha.toString().compare(procurado.toString(), Qt::CaseInsensitive) == 0;
    case Tipo::Inteiro:
    case Tipo::Real: {
        const auto n = numeroDe(daLinha);
        return n && *n == procurado.toDouble();
    }
    case Tipo::Logico:
        return daLinha.toBool() == procurado.toBool();
    case Tipo::Data:
        return daLinha.toDateTime() == procurado.toDateTime();
    }
    return false;
}

// Null becomes invalid for any type, so texto's Null error is never reached from here; Inteiro
// rounds with Vb::arredondarPar and stores a qlonglong.
QVariant RowSet::converter(const QVariant& valor, Tipo tipo) const
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    switch (tipo) {
    case Tipo::Texto:
        return texto(valor);
    case Tipo::Inteiro: {
        const auto n = numeroDe(valor);
        if (!n)
            throw Com::erroVb(Com::Erros::TiposIncompativeis, QStringLiteral("Selvano"));
        return qlonglong(Vb::arredondarPar(*n));
    }
    case Tipo::Real: {
        const auto n = numeroDe(valor);
        if (!n)
            throw Com::erroVb(Com::Erros::TiposIncompativeis, QStringLiteral("Selvano"));
        return *n;
    }
    case Tipo::Logico:
        return Vb::CBool(valor);
    case Tipo::Data: {
        const auto d = dataDe(valor);
        if (!d)
            throw Com::erroVb(Com::Erros::TiposIncompativeis, QStringLiteral("Selvano"));
        return *d;
    }
    }
    return valor;
}

QString RowSet::texto(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        lancar(Erros::UsoInvalidoDeNull);
    return textoExibido(valor);
}

// Integers and other unlisted kinds use QVariant::toString; a QDate prints as its midnight
// date-time.
QString RowSet::textoExibido(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("Verdadeiro") : QStringLiteral("Falso");
    case QMetaType::Double:
    case QMetaType::Float:
        return Vb::CStr(valor.toDouble());
    case QMetaType::QDateTime:
        return Vb::CStrData(valor.toDateTime());
    case QMetaType::QDate:
        return Vb::CStrData(QDateTime(valor.toDate(), QTime(0, 0)));
    default:
        return valor.toString();
    }
}

// Each integer width maps to Inteiro; anything unlisted, including strings and invalid values,
// falls back to Texto.
RowSet::Tipo RowSet::tipoDoValor(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return Tipo::Logico;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Tipo::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float:
        return Tipo::Real;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return Tipo::Data;
    default:
        return Tipo::Texto;
    }
}

} // namespace Selvano
