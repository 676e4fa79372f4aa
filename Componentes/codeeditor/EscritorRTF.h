// Writes a stretch of a QTextDocument as RTF that LeitorRTF reads back to the same runs:
// font and colour tables, \fN, \fsN, \cfN, \b, paragraphs; 8-bit text as \'hh, the rest \uN.
#pragma once

#include "CromelExport.h"

#include <QString>

class QTextDocument;

namespace Cromel {

class CROMEL_EXPORT EscritorRTF
{
public:
    // From position inicio to fim (-1: the end of the document).
    static QString escrever(const QTextDocument& documento, int inicio = 0, int fim = -1);
};

} // namespace Cromel
