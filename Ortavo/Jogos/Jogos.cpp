/*
 * Implements a 1-based list that owns heap copies of games. posicao turns a position into a vector
 * slot and rejects positions out of range for Item and Remove. fLoadGames appends one game per
 * register row read through the host's connection.
 */
#include "Jogos.h"

#include "Anfitriao.h"

#include <Com/ErroCom.h>
#include <Conexil/ConexaoBD.h>
#include <Utilvar/UtilValores.h>

namespace Ludarin {

Jogo& Jogos::Add(const Jogo& jogo)
{
    // The returned reference stays valid while the item is in the list: the vector moves only the
    // pointers, never the Jogo.
    m_itens.push_back(jogo.fCopy());
    return *m_itens.back();
}

std::size_t Jogos::posicao(int indice) const
{
    // For example, with Count 3, positions 0 and 4 raise, and position 3 maps to slot 2.
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::ChamadaInvalida, QStringLiteral("Jogos"));
    return std::size_t(indice - 1);
}

Jogo& Jogos::Item(int indice) const
{
    return *m_itens.at(posicao(indice));
}

void Jogos::Remove(int indice)
{
    m_itens.erase(m_itens.begin() + std::ptrdiff_t(posicao(indice)));
}

void Jogos::Clear()
{
    // Removes from the front until nothing is left; an empty list is left as it is.
    while (Count() >= 1)
        Remove(1);
}

bool Jogos::KeyExist(const QVariant& chave) const
{
    // Text never matches, even "2". A number such as 2 matches when Count is at least 2.
    if (chave.typeId() == QMetaType::QString)
        return false;
    bool numero = false;
    const int indice = chave.toInt(&numero);
    return numero && indice >= 1 && indice <= Count();
}

void Jogos::fLoadGames()
{
    Conexil::Registros r = anfitriao().conexao().fExecuta(
        QStringLiteral("SELECT tblJogoCadastro.* FROM tblJogoCadastro"));
    for (; !r.Eof(); r.MoveNext()) {
        Jogo jogo;
        jogo.fLimpaTudo();
        jogo.CallForm = r.Valor(QStringLiteral("CallForm")).toString();
        jogo.Descricao = Utilvar::fNz(r.Valor(QStringLiteral("Descricao"))).toString();
        jogo.GameCode = r.Valor(QStringLiteral("ID")).toInt();
        jogo.NomeJogo = r.Valor(QStringLiteral("Nome")).toString();
        jogo.Parametros = Utilvar::fNz(r.Valor(QStringLiteral("Parametros"))).toString();
        Add(jogo);
    }
}

} // namespace Ludarin
