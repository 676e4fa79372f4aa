/*
 * Reads and writes one row of tblUsuarioExercicio. fCarregar remembers the key it found (user and
 * exercise IDs). f_Gravar with New false updates the row found by that remembered key rather than
 * by the current fields, so a loaded link can be moved to another exercise. Inserts need no prior
 * load. Tipo comes from tblExercicios and is never written.
 */
#include "UsuarioExercicio.h"

#include "Gravacao.h"

#include <Conexil/Campos.h>
#include <Conexil/Registros.h>

namespace Ortavo {

UsuarioExercicio::UsuarioExercicio(QObject* pai) : QObject(pai) {}

bool UsuarioExercicio::f_Gravar(bool New)
{
    Conexil::Campos campos;
    Gravacao::adicionar(campos, QStringLiteral("ID_Exercicio"), Conexil::e_Longo, ID_Exercicio);
    Gravacao::adicionar(campos, QStringLiteral("ID_Usuario"), Conexil::e_Longo, ID_Usuario);

    Conexil::ConexaoBD& cnn = Gravacao::conexao();
    if (New) {
        cnn.fExecuta(cnn.fMontaSQL(Retorna_Nome_Tabela(), 0, campos));
    } else {
        // An update on a link never loaded is refused before any SQL runs.
        if (!m_carregado)
            Gravacao::nenhumRegistro(QStringLiteral("UsuarioExercicio - f_Gravar"));
        Gravacao::executarAlteracao(
            Gravacao::montarAlteracao(Retorna_Nome_Tabela(), campos,
                                      QStringLiteral("ID_Usuario = ? AND ID_Exercicio = ?"),
                                      {m_usuarioCarregado, m_exercicioCarregado}),
            QStringLiteral("UsuarioExercicio - f_Gravar"));
        // The remembered key follows the new values so a second update still finds the row.
        // Example: loaded (3, 9), ID_Exercicio set to 12: the WHERE uses (3, 9), and the key
        // becomes (3, 12).
        m_usuarioCarregado = ID_Usuario;
        m_exercicioCarregado = ID_Exercicio;
    }
    return true;
}

bool UsuarioExercicio::fCarregar(int idUsuario, int idExercicio)
{
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT ID_Usuario, ID_Exercicio, Tipo FROM tblExercicios "
                       "INNER JOIN tblUsuarioExercicio "
                       "ON tblExercicios.ID = tblUsuarioExercicio.ID_Exercicio "
                       "WHERE ID_Usuario = ? AND ID_Exercicio = ?"),
        {idUsuario, idExercicio});
    // The INNER JOIN finds no link whose exercise row is gone; on false the fields stay as they
    // were.
    if (r.Eof())
        return false;
    const Conexil::Campos campos = r.Fields();
    const int exercicio = Gravacao::lerInteiro(campos.Item(QStringLiteral("ID_Exercicio")).Valor);
    const int usuario = Gravacao::lerInteiro(campos.Item(QStringLiteral("ID_Usuario")).Valor);
    const int tipo = Gravacao::lerInteiro(r.Valor(QStringLiteral("Tipo")));
    // Values are read into locals first, so the fields change only once all three reads have
    // succeeded.
    ID_Exercicio = exercicio;
    ID_Usuario = usuario;
    Tipo = tipo;
    m_carregado = true;
    m_usuarioCarregado = usuario;
    m_exercicioCarregado = exercicio;
    return true;
}

QString UsuarioExercicio::fNomeCampo(int indice)
{
    switch (indice) {
    case 0:
        return QStringLiteral("ID_Exercicio");
    case 1:
        return QStringLiteral("ID_Usuario");
    default:
        return QString();
    }
}

std::unique_ptr<UsuarioExercicio> UsuarioExercicio::f_Copy() const
{
    // m_carregado is not copied, so an update on the copy is refused until it is loaded.
    auto copia = std::make_unique<UsuarioExercicio>();
    copia->ID_Exercicio = ID_Exercicio;
    copia->ID_Usuario = ID_Usuario;
    copia->Tipo = Tipo;
    return copia;
}

bool UsuarioExercicio::fDelete(int idUsuario)
{
    Gravacao::conexao().fExecuta(
        QStringLiteral("DELETE FROM tblUsuarioExercicio WHERE ID_Usuario = ?"), {idUsuario});
    return true;
}

} // namespace Ortavo
