#include "ResultadoExercicio.h"

#include "Exercicio.h"
#include "Gravacao.h"
#include "Usuario.h"

namespace Ortavo::ResultadoExercicio {

int gravarAprovado(Usuario& usuario, int erros, int pontos)
{
    // The writes go through a copy of the user, so the one in memory is untouched until the
    // transaction has committed.
    const std::unique_ptr<Usuario> copia = usuario.fCopy();
    copia->Nota = usuario.Nota + pontos;
    int proximo = -1;
    Gravacao::emTransacao([&](Conexil::ConexaoBD&) {
        copia->fGravarExercicioConcluido(&proximo);
        Ortavo::Exercicio& ex = copia->Exercicio();
        ex.fGravaHistorico(usuario.ID, erros, QString::number(ex.TempoMax), pontos, true);
    });
    usuario.fAssumirGravacao(*copia);
    return proximo;
}

void gravarReprovado(Usuario& usuario, int erros)
{
    Ortavo::Exercicio& ex = usuario.Exercicio();
    ex.fGravaHistorico(usuario.ID, erros, QString::number(ex.TempoMax), 0, false);
}

} // namespace Ortavo::ResultadoExercicio
