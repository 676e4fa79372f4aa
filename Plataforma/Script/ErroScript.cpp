/*
 * Stores one script error's number, texts and position for the host, which reads them as Qt
 * properties; definir overwrites all six fields together, and Clear resets them to zero and empty.
 */
#include "ErroScript.h"

namespace Script {

ErroScript::ErroScript(QObject* pai) : QObject(pai) {}

void ErroScript::Clear()
{
    definir(0, QString(), QString(), 0, 0, QString());
}

void ErroScript::definir(int numero, const QString& descricao, const QString& origem, int linha,
                         int coluna, const QString& texto)
{
    m_numero = numero;
    m_descricao = descricao;
    m_origem = origem;
    m_linha = linha;
    m_coluna = coluna;
    m_texto = texto;
}

} // namespace Script
