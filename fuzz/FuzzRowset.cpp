// The rowset XML reader; what it accepts is written back and must read the same.
#include "ApoioFuzz.h"

#include <Conexil/ArquivoRowset.h>
#include <Com/ErroCom.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    QList<Conexil::ColunaRowset> colunas;
    QList<QVariantList> linhas;
    try {
        Conexil::ArquivoRowset::lerTexto(Fuzz::bytes(dados, n), QStringLiteral("fuzz.xml"),
                                         &colunas, &linhas);
    } catch (const Com::ErroCom&) {
        // Input the reader refuses is no finding.
        return 0;
    }
    const QByteArray gerado = Conexil::ArquivoRowset::gerar(colunas, linhas);
    QList<Conexil::ColunaRowset> colunas2;
    QList<QVariantList> linhas2;
    // No try here: whatever gerar wrote from accepted data must read back, so an ErroCom escapes
    // and the fuzzer reports it.
    Conexil::ArquivoRowset::lerTexto(gerado, QStringLiteral("fuzz.xml"), &colunas2, &linhas2);
    // Only the column and row counts are compared, not the values.
    if (colunas2.size() != colunas.size() || linhas2.size() != linhas.size())
        std::abort();
    return 0;
}
