/*
 * Holds the connection list being edited, created on first use, and shows it as name and
 * connection string pairs. UI rows are 0-based and list entries 1-based, so every call adds 1.
 * regraExclusao decides how a delete request is handled, ignoring the kCriarNova placeholder rows.
 * gravar saves a fresh list and only then replaces the one held.
 */
#include "ModeloConfig.h"

#include <Com/ErroCom.h>
#include <Tegmor/FolhaSkin.h>

namespace Ortavo {

Conexil::Conexoes& ModeloConfig::lista()
{
    if (!m_lista)
        m_lista.emplace();
    return *m_lista;
}

QList<ModeloConfig::Linha> ModeloConfig::linhas()
{
    QList<Linha> l;
    for (const Conexil::Conexao& c : lista())
        l.append({c.Nome, c.StringConexao});
    return l;
}

int ModeloConfig::conexoesReais(const QStringList& nomes)
{
    // Example: {"A", "B", kCriarNova} gives 2.
    return int(nomes.size() - nomes.count(kCriarNova));
}

ModeloConfig::Exclusao ModeloConfig::regraExclusao(bool editando, const QStringList& nomes,
                                                   int linha)
{
    if (!editando || linha < 0 || linha >= nomes.size())
        return Exclusao::Recusada;
    if (nomes[linha] == kCriarNova)
        return Exclusao::CriarNova;
    // "Criar Nova" opens nothing: the program must keep one connection it can log in with.
    if (conexoesReais(nomes) <= 1)
        return Exclusao::UltimaConexao;
    return Exclusao::Perguntar;
}

bool ModeloConfig::alterarLinha(bool editando, int linha, const QString& nome,
                                const QString& stringConexao)
{
    if (!editando || linha < 0 || linha >= lista().Count())
        return false;
    Conexil::Conexao& entrada = lista().Item(linha + 1);
    // An entry podeEditar rejects is left as it was, and false is returned.
    if (!podeEditar(entrada.Nome))
        return false;
    entrada.Nome = nome;
    entrada.StringConexao = stringConexao;
    return true;
}

void ModeloConfig::adicionar(const Conexil::Conexao& conexao)
{
    lista().Add(conexao);
}

void ModeloConfig::excluir(int linha)
{
    lista().Remove(linha + 1);
}

void ModeloConfig::gravar(const QList<Linha>& linhas)
{
    Conexil::Conexoes nova;
    nova.Clear();
    for (const Linha& l : linhas)
        nova.fAdd(l.first, l.second);
    nova.fSalvar();
    // The held list is replaced only after fSalvar returns, so a save that throws leaves the
    // edited rows as they were.
    m_lista = std::move(nova);
}

bool ModeloConfig::skinUtilizavel(const QString& pasta)
{
    // Usable means reading raised no ErroCom; any other exception propagates.
    try {
        Tegmor::FolhaSkin::ler(pasta);
        return true;
    } catch (const Com::ErroCom&) {
        return false;
    }
}

} // namespace Ortavo
