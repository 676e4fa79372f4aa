// A collection of exercise records, each a copy owned by the collection.
#pragma once

#include "ColecaoDeCopias.h"
#include "Exercicio.h"

namespace Ortavo {

namespace detalhe {
struct CopiaExercicio
{
    std::unique_ptr<Exercicio> operator()(const Exercicio& e) const { return e.fCopy(); }
};
} // namespace detalhe

class Exercicios : public ColecaoDeCopias<Exercicio, detalhe::CopiaExercicio>
{
public:
    // A new collection holding a copy of every exercise, in order.
    std::unique_ptr<Exercicios> fCopy() const
    {
        auto copia = std::make_unique<Exercicios>();
        copiarPara(*copia);
        return copia;
    }
};

} // namespace Ortavo
