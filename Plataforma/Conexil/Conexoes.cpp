/*
 * Holds named connection strings in memory and persists them as an INI array in the per-user
 * settings, under the group "conexoes" with the keys "nome" and "string". The constructor loads
 * the array once. Add, fAdd, Item and Remove then work only on the vector, and nothing reaches the
 * settings until fSalvar rewrites the whole group. Names are unique ignoring case, and positions
 * used by callers are 1-based.
 */
#include "Conexoes.h"

#include "ErrosConexil.h"

#include <QSettings>

#include <memory>

namespace Conexil {

namespace {
const QString Origem = QStringLiteral("Conexoes");
const QString Grupo = QStringLiteral("conexoes");

// Each call opens a fresh settings object, so loading and saving never share state.
std::unique_ptr<QSettings> configuracoes()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Ortavo"), QStringLiteral("Ortavo"));
}

} // namespace

Conexoes::Conexoes()
{
    const auto config = configuracoes();
    QSettings& s = *config;
    const int n = s.beginReadArray(Grupo);
    // A duplicate name is skipped, ignoring case, so of "Base" and "BASE" only the first saved
    // entry is kept.
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        const QString nome = s.value(QStringLiteral("nome")).toString();
        if (!fExiste(nome))
            m_lista.emplace_back(nome, s.value(QStringLiteral("string")).toString());
    }
    s.endArray();
}

int Conexoes::indiceDe(const QString& nome) const
{
    for (size_t i = 0; i < m_lista.size(); ++i)
        if (m_lista[i].Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Conexao& Conexoes::Add(const Conexao& conexao)
{
    if (fExiste(conexao.Nome))
        lancar(Erros::ChaveDuplicada, Origem,
               QStringLiteral("Já existe uma conexão com o nome \"%1\".").arg(conexao.Nome));
    // The list holds what fCopia returns, not the argument; the returned reference stays valid
    // only until the vector next changes size.
    m_lista.push_back(conexao.fCopia());
    return m_lista.back();
}

Conexao& Conexoes::fAdd(const QString& nome, const QString& stringConexao)
{
    return Add(Conexao(nome, stringConexao));
}

Conexao& Conexoes::Item(const QString& nome)
{
    const int i = indiceDe(nome);
    if (i < 0)
        throw Com::erroVb(Com::Erros::ChamadaInvalida, Origem);
    return m_lista[size_t(i)];
}

Conexao& Conexoes::Item(int indice)
{
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, Origem);
    // Position 1 maps to element 0.
    return m_lista[size_t(indice - 1)];
}

void Conexoes::Remove(int indice)
{
    if (indice < 1 || indice > Count())
        throw Com::erroVb(Com::Erros::IndiceForaDoIntervalo, Origem);
    m_lista.erase(m_lista.begin() + (indice - 1));
}

bool Conexoes::fSalvar() const
{
    const auto config = configuracoes();
    QSettings& s = *config;
    // Removing the group first drops entries beyond the new count, which a shorter list would
    // otherwise leave behind in the file.
    s.remove(Grupo);
    s.beginWriteArray(Grupo, Count());
    for (int i = 0; i < Count(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("nome"), m_lista[size_t(i)].Nome);
        s.setValue(QStringLiteral("string"), m_lista[size_t(i)].StringConexao);
    }
    s.endArray();
    // Writing is forced here so that status() can report a failed write before the method returns.
    s.sync();
    if (s.status() != QSettings::NoError)
        lancar(Erros::Configuracao, Origem,
               QStringLiteral("Não foi possível gravar a lista de conexões nas configurações."));
    return true;
}

} // namespace Conexil
