#include "EsquemaBanco.h"

#include <Com/ErroCom.h>
#include <Conexil/ConexaoBD.h>

namespace Ortavo::EsquemaBanco {

void atualizar(Conexil::ConexaoBD& cnn)
{
    if (!cnn.estaAberta() || cnn.somenteLeitura() ||
        !cnn.tabelas().contains(QStringLiteral("tblExercicios"), Qt::CaseInsensitive))
        return;
    try {
        // The import looks every old exercise and song up by its text.
        cnn.fExecuta(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idxExercicioTexto ON tblExercicios (Exercicio)"));
    } catch (const Com::ErroCom&) {
        // Without the index every lookup still finds the same rows, only more slowly.
    }
}

} // namespace Ortavo::EsquemaBanco
