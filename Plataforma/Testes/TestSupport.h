// Helpers shared by the test executables.
#pragma once

#include <QString>

namespace Teste {

// The read-only shared fixtures folder; empty when it is not beside the checkout.
QString pastaFixtures();

// The checkout's root folder.
QString pastaFontes();

} // namespace Teste
