/*
 * Holds the skin-path setter, which notifies only on a real change, and the process-wide
 * ObjetoGlobal, a function-local static.
 */
#include "ObjetoGlobal.h"

namespace Utilvar {

void ObjetoGlobal::setSkinPath(const QString& caminho)
{
    if (caminho == m_skinPath)
        return;
    m_skinPath = caminho;
    emit ChangeSkinPath(m_skinPath);
}

ObjetoGlobal& global()
{
    static ObjetoGlobal objeto;
    return objeto;
}

} // namespace Utilvar
