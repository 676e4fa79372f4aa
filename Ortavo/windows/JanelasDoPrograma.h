// Registers every window of the program by name, for the form loader and the menu.
#pragma once

namespace Ortavo {

// Called once at start, before the first window opens.
void registrarJanelasDoPrograma();

} // namespace Ortavo
