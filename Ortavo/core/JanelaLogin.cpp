#include "JanelaLogin.h"

#include <QWidget>

namespace Ortavo {

// Out of line, so the class's type information exists once and the cast below finds it
// whichever library made the window.
JanelaLogin::~JanelaLogin() = default;

JanelaLogin* JanelaLogin::de(QWidget* janela)
{
    return dynamic_cast<JanelaLogin*>(janela);
}

} // namespace Ortavo
