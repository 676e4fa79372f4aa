// The holder of one file's tag set, carried between the tag engine and the editor window.
#pragma once

#include "SonfeldGlobal.h"
#include "TypeTagMpeg.h"
#include "TypeTagV1.h"
#include "TypeTagV2.h"

#include <QMetaType>

namespace Sonfeld {

// A new holder stands for a file without tags: both tag objects are not valid.
class SONFELD_EXPORT TagType
{
    Q_GADGET
    Q_PROPERTY(TypeTagV1 TagV1 MEMBER TagV1)
    Q_PROPERTY(TypeTagV2 TagV2 MEMBER TagV2)
    Q_PROPERTY(TypeTagMpeg TagMpeg MEMBER TagMpeg)

public:
    TypeTagV1 TagV1;
    TypeTagV2 TagV2;
    TypeTagMpeg TagMpeg;
};

} // namespace Sonfeld

Q_DECLARE_METATYPE(Sonfeld::TagType)
