// The update descriptor "update.txt" as any server could answer it, and its version texts.
#include "ApoioFuzz.h"

#include "../Ortavo/core/DescritorAtualizacao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    const Ortavo::DescritorAtualizacao d =
        Ortavo::DescritorAtualizacao::ler(QString::fromUtf8(Fuzz::bytes(dados, n)));
    (void)d.oferecido(true);
    (void)Ortavo::fNovaVersao(d.versao, d.endereco);
    return 0;
}
