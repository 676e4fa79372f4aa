/*
 * Implements the field list as a QList of Campo in insertion order. Items are read by 1-based
 * position or by case-blind name, and nomes and valores flatten it in that same order, so the two
 * lists line up column for column.
 */
#include "Campos.h"

#include "ErrosConexil.h"

namespace Conexil {

// Only reorders the arguments into a Campo and appends it; the two trailing integers are dropped.
void Campos::fAdd(const QVariant& valor, const QString& nome, int tipo, int, int)
{
    Add(Campo(nome, tipo, valor));
}

const Campo& Campos::Item(int indice) const
{
    // Position 1 maps to m_campos[0]; 0 and Count()+1 both raise.
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("Campos"));
    return m_campos[indice - 1];
}

Campo& Campos::Item(int indice)
{
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, QStringLiteral("Campos"));
    return m_campos[indice - 1];
}

const Campo& Campos::Item(const QString& nome) const
{
    // With duplicate names the first match wins, since indiceDe stops at it.
    const int i = indiceDe(nome);
    if (i < 0)
        lancar(Erros::ItemNaoEncontrado, QStringLiteral("Campos"),
               QStringLiteral("O campo \"%1\" não existe.").arg(nome));
    return m_campos[i];
}

int Campos::indiceDe(const QString& nome) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList Campos::nomes() const
{
    QStringList r;
    for (const Campo& c : m_campos)
        r << c.Nome;
    return r;
}

QVariantList Campos::valores() const
{
    QVariantList r;
    for (const Campo& c : m_campos)
        r << c.Valor;
    return r;
}

} // namespace Conexil
