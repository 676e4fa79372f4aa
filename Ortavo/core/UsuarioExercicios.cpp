/*
 * Saves and loads one user's links as a whole. fGravar deletes all stored links of the first
 * link's user and inserts every element anew. fCarregar appends the rows found for a user without
 * clearing, so callers clear first.
 */
#include "UsuarioExercicios.h"

#include "Gravacao.h"

#include <Conexil/Registros.h>

namespace Ortavo {

std::unique_ptr<UsuarioExercicios> UsuarioExercicios::fCopy() const
{
    auto copia = std::make_unique<UsuarioExercicios>();
    copiarPara(*copia);
    return copia;
}

void UsuarioExercicios::fGravar()
{
    // Raises before the DELETE, so an empty collection never wipes the stored links.
    if (Count() < 1)
        throw Com::ErroCom(Com::vbObjectError, QStringLiteral("UsuarioExercicios - f_Gravar"),
                           QStringLiteral("Exercícios são obrigatórios."));
    Gravacao::conexao().fExecuta(
        QStringLiteral("DELETE FROM tblUsuarioExercicio WHERE ID_Usuario = ?"),
        {Item(1).ID_Usuario});
    for (UsuarioExercicio& link : *this)
        link.f_Gravar(true);
}

void UsuarioExercicios::fCarregar(int idUsuario)
{
    // The GROUP BY collapses duplicate rows, and the INNER JOIN drops links to exercises no longer
    // in tblExercicios.
    Conexil::Registros r = Gravacao::conexao().fExecuta(
        QStringLiteral("SELECT tblUsuarioExercicio.ID_Usuario, tblUsuarioExercicio.ID_Exercicio, "
                       "tblExercicios.Tipo "
                       "FROM tblExercicios INNER JOIN tblUsuarioExercicio "
                       "ON tblExercicios.ID = tblUsuarioExercicio.ID_Exercicio "
                       "WHERE tblUsuarioExercicio.ID_Usuario = ? "
                       "GROUP BY tblUsuarioExercicio.ID_Usuario, tblUsuarioExercicio.ID_Exercicio, "
                       "tblExercicios.Tipo "
                       "ORDER BY tblUsuarioExercicio.ID_Usuario, tblUsuarioExercicio.ID_Exercicio, "
                       "tblExercicios.Tipo"),
        {idUsuario});
    UsuarioExercicio link;
    while (!r.Eof()) {
        link.ID_Exercicio = Gravacao::lerInteiro(r.Valor(QStringLiteral("ID_Exercicio")));
        link.ID_Usuario = Gravacao::lerInteiro(r.Valor(QStringLiteral("ID_Usuario")));
        link.Tipo = Gravacao::lerInteiro(r.Valor(QStringLiteral("Tipo")));
        Add(link);
        r.MoveNext();
    }
}

} // namespace Ortavo
