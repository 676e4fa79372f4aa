// The text box's expression evaluator and what the box shows for it.
#include "ApoioFuzz.h"

#include <Com/ErroCom.h>
#include <Lintra/regras/EvalFunc.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Fuzz::Leitor leitor(dados, n);
    const QString mascara = leitor.texto();
    const QString expressao = leitor.resto();
    try {
        (void)Lintra::Evaluate(expressao);
    } catch (const Com::ErroCom&) {
    }
    try {
        (void)Lintra::valorCalculado(expressao, mascara,
                                     [](const QString& v, const QString& m) { return v + m; });
    } catch (const Com::ErroCom&) {
    }
    return 0;
}
