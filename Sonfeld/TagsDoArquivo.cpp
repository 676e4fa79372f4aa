/*
 * Reads one file's ID3v2 tag, MPEG record and ID3v1 block, in that order, through a single opened
 * reader.
 */
#include "TagsDoArquivo.h"

#include "LeitorArquivo.h"

namespace Sonfeld {

TagsDoArquivo TagsDoArquivo::ler(const QString& caminho, bool avancado)
{
    LeitorArquivo leitor;
    leitor.abrir(caminho);
    TagsDoArquivo r;
    TypeTagV2 v2;
    r.v2 = v2.ReadTag(leitor);
    TypeTagMpeg mpeg;
    r.mpeg = mpeg.ReadMpeg(leitor, avancado);
    TypeTagV1 v1;
    r.v1 = v1.ReadTag(leitor);
    return r;
}

} // namespace Sonfeld
