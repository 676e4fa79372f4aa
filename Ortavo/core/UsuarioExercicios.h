// One user's links, one per exercise type: loaded with the user, written back as a whole.
#pragma once

#include "ColecaoDeCopias.h"
#include "UsuarioExercicio.h"

namespace Ortavo {

namespace detalhe {
struct CopiaLink
{
    std::unique_ptr<UsuarioExercicio> operator()(const UsuarioExercicio& l) const
    {
        return l.f_Copy();
    }
};
} // namespace detalhe

class UsuarioExercicios : public ColecaoDeCopias<UsuarioExercicio, detalhe::CopiaLink>
{
public:
    // A new collection holding a copy of every link, in order.
    std::unique_ptr<UsuarioExercicios> fCopy() const;
    // Replaces the rows of the first link's user by one row per link, in order, inside the
    // caller's transaction. An empty collection raises "Exercícios são obrigatórios.".
    void fGravar();
    // Appends the user's links whose exercise exists; the present elements stay.
    void fCarregar(int idUsuario);
};

} // namespace Ortavo
