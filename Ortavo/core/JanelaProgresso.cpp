#include "JanelaProgresso.h"

#include <QWidget>

namespace Ortavo {

// Out of line, so the class's type information exists once and the cast below finds it
// whichever library made the window.
JanelaProgresso::~JanelaProgresso() = default;

JanelaProgresso* JanelaProgresso::de(QWidget* janela)
{
    return dynamic_cast<JanelaProgresso*>(janela);
}

} // namespace Ortavo
