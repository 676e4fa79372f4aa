// The records a finished typing exercise leaves: a pass stores the new score, moves the
// learner on and adds a history row, all or nothing; a fail adds its history row only.
#pragma once

namespace Ortavo {
class Usuario;
}

namespace Ortavo::ResultadoExercicio {

// Stores a pass of the user's current exercise in one transaction: Nota plus the points, the
// link of the exercise's type moved to the next exercise of that type, and a history row (the
// errors, the exercise's TempoMax as text, the points, passed). The user's score and links in
// memory change only once all of it is stored. Returns the next exercise's ID, -1 past the
// last one. On failure nothing changed, stored or in memory, and the error is raised again.
int gravarAprovado(Usuario& usuario, int erros, int pontos);

// Stores a fail of the user's current exercise: a history row with no points.
void gravarReprovado(Usuario& usuario, int erros);

} // namespace Ortavo::ResultadoExercicio
