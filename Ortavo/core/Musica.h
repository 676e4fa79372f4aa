// A song: an exercise of type Musical (Descricao its name, Criador its author, Exercicio its
// key text). It offers exactly the members of Exercicio and nothing of its own.
#pragma once

#include "Exercicio.h"

namespace Ortavo {

// Derived rather than wrapping an inner record: every member would only forward, so a
// Musica is an Exercicio whose type starts as Musical. Copies are plain Exercicio records,
// and fClear or a load set the type like any exercise.
class Musica : public Exercicio
{
    Q_OBJECT

public:
    explicit Musica(QObject* pai = nullptr) : Exercicio(pai) { setTipo(QStringLiteral("1")); }
};

} // namespace Ortavo
