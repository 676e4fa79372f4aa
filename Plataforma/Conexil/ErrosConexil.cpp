/*
 * Raises an ErroCom carrying the given number, origin and description.
 */
#include "ErrosConexil.h"

namespace Conexil {

void lancar(std::int32_t numero, const QString& origem, const QString& descricao)
{
    throw Com::ErroCom(numero, origem, descricao);
}

} // namespace Conexil
