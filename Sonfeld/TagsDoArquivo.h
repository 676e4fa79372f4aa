// The ID3v1 block, the ID3v2 tag and the MPEG record of one file, through one reader.
#pragma once

#include "SonfeldGlobal.h"
#include "TypeTagMpeg.h"
#include "TypeTagV1.h"
#include "TypeTagV2.h"

#include <QString>

namespace Sonfeld {

struct SONFELD_EXPORT TagsDoArquivo
{
    TypeTagV1 v1;
    TypeTagV2 v2;
    TypeTagMpeg mpeg;

    // The same results as the three readers called one after the other, with the file
    // opened and measured once. Throws ErroCom as those readers do.
    static TagsDoArquivo ler(const QString& caminho, bool avancado = false);
};

} // namespace Sonfeld
