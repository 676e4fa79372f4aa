// The ID3v1 fields of the file a Sonfeld object read.
#pragma once

#include "TagPublica.h"

namespace Sonfeld {

class Sonfeld;

class SONFELD_EXPORT ID3V1 : public TagPublica
{
    Q_GADGET

private:
    friend class Sonfeld;
    // Only the component resets a tag object; hosts get fresh ones through fLimpa.
    void ResetFields() { resetarComuns(); }
};

} // namespace Sonfeld
