// What a database made by an earlier version lacks of the current schema, added when the
// program opens it.
#pragma once

namespace Conexil {
class ConexaoBD;
}

namespace Ortavo::EsquemaBanco {

// Adds the indexes of the current schema to the application database on the connection when
// they are missing; a closed connection or another database is left alone. Indexes only speed
// up lookups: a database the program may not write (a Jet file, a read-only file, one locked
// by another copy of the program) keeps working without them.
void atualizar(Conexil::ConexaoBD& cnn);

} // namespace Ortavo::EsquemaBanco
