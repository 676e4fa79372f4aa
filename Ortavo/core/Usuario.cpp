/*
 * Loads and saves one user row of tblUsuarios together with his exercise links, checks logins, and
 * keeps the single logged-in user. Writes go through Gravacao::emTransacao: fGravar writes the row
 * and then replaces the links, while fGravarExercicioConcluido moves one link and stores the
 * score. The record remembers the password and score as last loaded or saved (m_senhaGravada,
 * m_notaGravada). A save uses them to tell a stored hash from typed text, and a failed save uses
 * them to put the score back. fCarregar and fCarregar2 start with fClear, so a lookup that finds
 * nothing leaves an empty record.
 */
#include "Usuario.h"

#include "Gravacao.h"
#include "SenhaHash.h"

#include <Com/ErroCom.h>
#include <Conexil/Campos.h>
#include <Conexil/ConexaoBD.h>
#include <Conexil/Registros.h>
#include <Utilvar/UtilDados.h>

namespace Ortavo {

namespace {
const QString kTabela = QStringLiteral("tblUsuarios");

// A name the login could not use; the source is the name's column, so a window can point at
// its field.
[[noreturn]] void recusarNome(const QString& descricao)
{
    // Never returns; the error's source is fNomeCampo(3), "Nome" in the column table.
    throw Com::ErroCom(Com::Erros::ValorDePropriedadeInvalido, Usuario::fNomeCampo(3), descricao);
}
} // namespace

Usuario::Usuario(QObject* pai)
    : QObject(pai), m_exercicio(std::make_unique<Ortavo::Exercicio>()),
      m_links(std::make_unique<Ortavo::UsuarioExercicios>())
{
}

Usuario::~Usuario() = default;

void Usuario::setExercicio(std::unique_ptr<Ortavo::Exercicio> exercicio)
{
    // A null argument becomes a fresh empty exercise, so Exercicio() can always dereference
    // m_exercicio.
    m_exercicio = exercicio ? std::move(exercicio) : std::make_unique<Ortavo::Exercicio>();
}

void Usuario::setUsuarioExercicios(std::unique_ptr<Ortavo::UsuarioExercicios> links)
{
    m_links = links ? std::move(links) : std::make_unique<Ortavo::UsuarioExercicios>();
}

bool Usuario::fGravar(bool New)
{
    // The login asks for a name. A new user without a password is refused by the users window,
    // not here: the import keeps such an old account, for an administrator to give it one.
    if (Nome.isEmpty())
        recusarNome(QStringLiteral("O nome do usuário é obrigatório."));

    // Kept as is only when it equals the stored text and has the hash form. An unchanged loaded
    // hash is kept; typed "abc" is hashed; typed text that merely looks like a hash but differs
    // from m_senhaGravada is hashed too, and so is an empty Senha.
    const bool senhaGravada =
        !Senha.isEmpty() && Senha == m_senhaGravada && SenhaHash::ehHash(Senha);
    const QString senha = senhaGravada ? Senha : SenhaHash::gerar(Senha);

    using Gravacao::adicionar;
    // The fields are built before the transaction; the row's ID is not among them but is passed to
    // gravarLinha with New.
    Conexil::Campos campos;
    adicionar(campos, QStringLiteral("Administrador"), Conexil::e_Booleano, Administrador);
    adicionar(campos, QStringLiteral("Nome"), Conexil::e_Texto, Nome);
    // The score goes with the text code, as a number: the column stores it as one.
    adicionar(campos, QStringLiteral("Nota"), Conexil::e_Texto, Nota);
    adicionar(campos, QStringLiteral("Senha"), Conexil::e_Texto, senha);
    adicionar(campos, QStringLiteral("Nome_Completo"), Conexil::e_Texto, Nome_Completo);
    adicionar(campos, QStringLiteral("Permissoes"), Conexil::e_Texto, Permissoes);

    Gravacao::emTransacao([&](Conexil::ConexaoBD& cnn) {
        // The login enters the first account whose name and password match: a second one
        // under a name it takes for the same would be shadowed, or shadow the first.
        QString sql = QStringLiteral("SELECT Nome FROM tblUsuarios WHERE %1").arg(condicaoNome());
        // For an update, the user's own row is excluded by ID, so saving him under his own name,
        // or the same name in other letter case, is not refused.
        QVariantList valores{Nome};
        if (!New) {
            sql += QStringLiteral(" AND ID <> ?");
            valores << ID;
        }
        Conexil::Registros outro = cnn.fExecuta(sql, valores);
        // The check runs before gravarLinha, so a refusal leaves nothing written in this
        // transaction.
        if (!outro.Eof())
            recusarNome(
                QStringLiteral("Já existe um usuário com o nome \"%1\". Escolha outro nome.")
                    .arg(Gravacao::lerTextoOpcional(outro.Valor(QStringLiteral("Nome")))));

        Gravacao::gravarLinha(kTabela, campos, New, ID, QStringLiteral("Usuario - fGravar"));
        // The links are stamped with ID only after the row is written, so a new user's links carry
        // the ID left by gravarLinha.
        if (New)
            for (UsuarioExercicio& link : *m_links)
                link.ID_Usuario = ID;
        // This raises when the user has no links, which fails the whole save: a user is never
        // stored without links.
        m_links->fGravar();
    });
    // The remembered copies change only after the transaction returned; Senha now holds the stored
    // hash, so the next save keeps it instead of hashing it again.
    m_notaGravada = Nota;
    Senha = senha;
    m_senhaGravada = senha;
    return true;
}

bool Usuario::fGravarExercicioConcluido(int* Proximo)
{
    // Stays -1 when no later exercise of the type exists. Example: type 2 has IDs 5, 9 and 12;
    // current 9 gives 12, current 12 gives -1.
    int proximo = -1;
    const int atual = m_exercicio->ID;
    try {
        Gravacao::emTransacao([&](Conexil::ConexaoBD& cnn) {
            const int tipo = m_exercicio->TipoIDX();
            Conexil::Registros r = cnn.fExecuta(
                QStringLiteral("SELECT MIN(ID) AS M FROM tblExercicios WHERE Tipo = ? AND ID > ?"),
                {tipo, atual});
            if (!r.Eof() && r.Valor(QStringLiteral("M")).isValid())
                proximo = Gravacao::lerInteiro(r.Valor(QStringLiteral("M")));

            // Only the link of the completed exercise moves; without one, no link changes.
            UsuarioExercicio link;
            // Updates by the loaded key (this user, old exercise), so the link row moves to the
            // next exercise, or to -1.
            if (link.fCarregar(ID, atual)) {
                link.ID_Exercicio = proximo;
                link.f_Gravar(false);
            }

            Conexil::Campos campos;
            Gravacao::adicionar(campos, QStringLiteral("Nota"), Conexil::e_Texto, Nota);
            int id = ID;
            Gravacao::gravarLinha(kTabela, campos, false, id,
                                  QStringLiteral("Usuario - fGravarExercicioConcluido"));
        });
    } catch (...) {
        // Nota was set by the caller before the call; it goes back to the stored value and the
        // error reaches the caller.
        Nota = m_notaGravada;
        throw;
    }
    m_notaGravada = Nota;
    // The links in memory follow the stored one, so a later fGravar writes the advance back.
    for (UsuarioExercicio& link : *m_links) {
        if (link.ID_Exercicio == atual)
            link.ID_Exercicio = proximo;
    }
    if (Proximo)
        *Proximo = proximo;
    return true;
}

// Copies the score and the link contents only; the password, name and exercise stay, and m_links
// keeps the same collection object with its contents replaced.
void Usuario::fAssumirGravacao(const Usuario& copia)
{
    Nota = copia.Nota;
    m_notaGravada = copia.m_notaGravada;
    m_links->Clear();
    for (const UsuarioExercicio& link : *copia.m_links)
        m_links->Add(link);
}

bool Usuario::fCarregar(int id)
{
    // The LEFT JOIN gives one row per link, or a single row when there are none; only the first
    // row's user columns are read, and the links come from m_links->fCarregar.
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT tblUsuarios.*, tblUsuarioExercicio.ID_Exercicio "
                       "FROM tblUsuarios LEFT JOIN tblUsuarioExercicio "
                       "ON tblUsuarios.ID = tblUsuarioExercicio.ID_Usuario "
                       "WHERE tblUsuarios.ID = ?"),
        {id});
    // fClear empties m_links, so fCarregar appends to an empty collection; an unknown id leaves
    // the record cleared and returns false.
    fClear();
    if (!r.Eof()) {
        ID = Gravacao::lerInteiro(r.Valor(QStringLiteral("ID")));
        Nome_Completo = Gravacao::lerTextoOpcional(r.Valor(QStringLiteral("Nome_Completo")));
        Nome = Gravacao::lerTexto(r.Valor(QStringLiteral("Nome")));
        Nota = Gravacao::lerDuplo(r.Valor(QStringLiteral("Nota")));
        m_notaGravada = Nota;
        Senha = Gravacao::lerTexto(r.Valor(QStringLiteral("Senha")));
        m_senhaGravada = Senha;
        Administrador = Gravacao::lerLogico(r.Valor(QStringLiteral("Administrador")));
        Permissoes = Gravacao::lerTextoOpcional(r.Valor(QStringLiteral("Permissoes")));
        m_links->fCarregar(ID);
    }
    return r.RecordCount() != 0;
}

bool Usuario::fCarregar2(const QString& condicao, const QVariantList& valores)
{
    // Clearing comes first, so no match also leaves an empty record; a match is reloaded in full
    // by fCarregar, the lowest ID winning.
    fClear();
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT * FROM tblUsuarios WHERE %1 ORDER BY ID").arg(condicao), valores);
    if (r.Eof())
        return false;
    fCarregar(Gravacao::lerInteiro(r.Valor(QStringLiteral("ID"))));
    return true;
}

QString Usuario::fNomeCampo(int indice)
{
    static const QStringList nomes = {QStringLiteral("ID"),
                                      QStringLiteral("Nome_Completo"),
                                      QStringLiteral("Administrador"),
                                      QStringLiteral("Nome"),
                                      QStringLiteral("Nota"),
                                      QStringLiteral("Senha"),
                                      QStringLiteral("Permissoes")};
    // QStringList::value gives an empty string for an index outside 0 to 6.
    return nomes.value(indice);
}

std::unique_ptr<Usuario> Usuario::fCopy() const
{
    auto copia = std::make_unique<Usuario>();
    copia->Nome_Completo = Nome_Completo;
    copia->ID = ID;
    copia->Administrador = Administrador;
    // Exercise and links are new copies, so changing the copy leaves this record's objects
    // untouched; copied links remember no loaded row.
    copia->setExercicio(m_exercicio->fCopy());
    copia->Nome = Nome;
    copia->Nota = Nota;
    copia->m_notaGravada = m_notaGravada;
    copia->Senha = Senha;
    copia->m_senhaGravada = m_senhaGravada;
    copia->Permissoes = Permissoes;
    copia->setUsuarioExercicios(m_links->fCopy());
    return copia;
}

bool Usuario::fDelete(int id)
{
    Gravacao::conexao().fExecuta(QStringLiteral("DELETE FROM tblUsuarios WHERE ID = ?"), {id});
    return true;
}

QString Usuario::f_Procurar()
{
    return Utilvar::fPesquisa(
        QStringLiteral("SELECT ID, Nome, Nota, Administrador FROM tblUsuarios ORDER BY ID"));
}

bool Usuario::fValida(const QString& nome, const QString& senha)
{
    // Several rows may match the name ignoring case. They are tried in ID order, and the first
    // whose password passes SenhaHash::confere is loaded; with no match the record is not touched.
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT ID, Senha FROM tblUsuarios WHERE %1 ORDER BY ID")
            .arg(condicaoNome()),
        {nome});
    for (; !r.Eof(); r.MoveNext()) {
        const QVariant armazenada = r.Valor(QStringLiteral("Senha"));
        if (!armazenada.isValid())
            continue; // a row without a password never matches
        if (SenhaHash::confere(senha, armazenada.toString()))
            return fCarregar(Gravacao::lerInteiro(r.Valor(QStringLiteral("ID"))));
    }
    return false;
}

void Usuario::fClear()
{
    ID = 0;
    Nome_Completo.clear();
    Nome.clear();
    Senha.clear();
    m_senhaGravada.clear();
    Permissoes.clear();
    Administrador = false;
    Nota = 0;
    m_notaGravada = 0;
    // The exercise object is replaced, but the links collection is only emptied, keeping the same
    // object as the header promises.
    m_exercicio = std::make_unique<Ortavo::Exercicio>();
    m_links->Clear();
}

bool Usuario::fCarregarExercicio(int tipo)
{
    // When the user has several links of that type, the ordering makes the lowest exercise ID the
    // one loaded; the INNER JOIN ignores links whose exercise row is gone.
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT tblUsuarioExercicio.ID_Exercicio "
                       "FROM tblExercicios INNER JOIN tblUsuarioExercicio "
                       "ON tblExercicios.ID = tblUsuarioExercicio.ID_Exercicio "
                       "WHERE Tipo = ? AND ID_Usuario = ? "
                       "GROUP BY tblUsuarioExercicio.ID_Exercicio "
                       "ORDER BY tblUsuarioExercicio.ID_Exercicio"),
        {tipo, ID});
    if (r.Eof())
        return false;
    return m_exercicio->fCarregar(Gravacao::lerInteiro(r.Valor(QStringLiteral("ID_Exercicio"))));
}

namespace {
// Function-local static, filled lazily by gUsuario; liberarUsuario resets it, so the next gUsuario
// builds a fresh, empty user.
std::unique_ptr<Usuario>& usuarioGlobal()
{
    static std::unique_ptr<Usuario> usuario;
    return usuario;
}
} // namespace

Usuario& gUsuario()
{
    auto& u = usuarioGlobal();
    if (!u)
        u = std::make_unique<Usuario>();
    return *u;
}

void liberarUsuario()
{
    usuarioGlobal().reset();
}

} // namespace Ortavo
