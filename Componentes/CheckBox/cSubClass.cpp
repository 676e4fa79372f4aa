/*
 * Gives the base client a WindowProc that ignores the message and returns 0.
 */
#include "cSubClass.h"

namespace Marquel {

qint32 cSubClass::WindowProc(QObject*, QEvent*)
{
    return 0;
}

} // namespace Marquel
