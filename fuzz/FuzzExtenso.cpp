// The amount in words from whatever a box may hold.
#include "ApoioFuzz.h"

#include <Com/ErroCom.h>
#include <Lintra/regras/ValorPorExtenso.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Fuzz::Leitor leitor(dados, n);
    // The separator is cut to at most two characters; the rest of the input is the amount text.
    const QString separador = leitor.texto().left(2);
    const QString texto = leitor.resto();
    (void)Lintra::textoDoValor(texto, separador);
    (void)Lintra::valorDoTexto(texto, separador);
    // Both converters get the same input; an ErroCom is a refusal, not a finding.
    for (const auto& f : {Lintra::valorPorExtenso, Lintra::NumberToWords}) {
        try {
            (void)f(texto, separador);
        } catch (const Com::ErroCom&) {
        }
    }
    // The helpers get at most two and three characters, the widths they take.
    try {
        (void)Lintra::TensToWords(texto.left(2));
        (void)Lintra::HundredsToWords(texto.left(3), 0);
    } catch (const Com::ErroCom&) {
    }
    return 0;
}
