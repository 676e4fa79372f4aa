/*
 * Stores the shared user ID and skin folder in one function-local static. It is created on first
 * use, and the four accessors read and write it.
 */
#include "ValoresLudarin.h"

namespace Ludarin {

namespace {

struct Valores
{
    qint32 usuario = 0;
    QString skin;
};

Valores& valores()
{
    static Valores v;
    return v;
}

} // namespace

qint32 usuarioLogado()
{
    return valores().usuario;
}

void setUsuarioLogado(qint32 id)
{
    valores().usuario = id;
}

QString skinPath()
{
    return valores().skin;
}

void setSkinPath(const QString& pasta)
{
    valores().skin = pasta;
}

} // namespace Ludarin
