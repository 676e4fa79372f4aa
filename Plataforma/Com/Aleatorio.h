// The random source (VB's Rnd), replaceable by tests.
#pragma once

#include "ComExport.h"

#include <functional>

namespace Com {

// A number in [0, 1).
COM_EXPORT double rnd();
// Replaces the source; an empty function restores the default generator.
COM_EXPORT void instalarAleatorio(std::function<double()> fonte);

} // namespace Com
