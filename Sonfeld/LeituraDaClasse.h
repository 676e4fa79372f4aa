// What fReadFile does after clearing the object: the file's tags, MPEG information, size and
// duration copied into the public fields.
#pragma once

namespace Sonfeld {

class Sonfeld;

// Fills an object that fLimpa has just cleared from its FileName. Never creates the file;
// throws ErroCom when the MPEG information cannot be read, after the tags were copied.
void lerArquivo(Sonfeld& alvo);

} // namespace Sonfeld
