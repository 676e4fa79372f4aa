// The reading fReadFile does when no quick reader is set: the engine's readers mapped to
// the public fields.
#pragma once

namespace Sonfeld {

class Sonfeld;

// Fills the tag objects, the MPEG fields, the size and the duration of an object that
// fLimpa has just cleared. Never creates the file; throws ErroCom when it cannot be read.
void lerPeloMotor(Sonfeld& alvo);

} // namespace Sonfeld
