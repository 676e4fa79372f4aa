// The ID3v2 fields of the file a Sonfeld object read.
#pragma once

#include "TagPublica.h"

namespace Sonfeld {

class Sonfeld;

class SONFELD_EXPORT ID3V2 : public TagPublica
{
    Q_GADGET
    Q_PROPERTY(qint16 TrackNumber MEMBER TrackNumber)

public:
    qint16 TrackNumber = 0;

private:
    friend class Sonfeld;
    void ResetFields()
    {
        resetarComuns();
        TrackNumber = 0;
    }
};

} // namespace Sonfeld
