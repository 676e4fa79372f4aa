// The random source (VB's Rnd), replaceable by tests.
#pragma once

#include <functional>

namespace Com {

// A number in [0, 1).
double rnd();
// Replaces the source; an empty function restores the default generator.
void instalarAleatorio(std::function<double()> fonte);

} // namespace Com
