// VB number and date reading, conversions and Format with any mask.
#include "ApoioFuzz.h"

#include <Vb/Conversoes.h>
#include <Vb/Datas.h>
#include <Com/ErroCom.h>
#include <Vb/Formato.h>
#include <Vb/Numeros.h>

#include <QVariant>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Fuzz::Leitor leitor(dados, n);
    // One byte drives two choices: rounding digits (mod 20) and the variant kind (mod 4); 23 gives
    // 3 digits and the date case.
    const std::uint8_t escolha = leitor.byte();
    double numero = 0;
    // Raw bytes fill the double, so any bit pattern, NaN and infinities included, reaches the
    // conversions.
    for (int i = 0; i < 8; ++i)
        reinterpret_cast<std::uint8_t*>(&numero)[i] = leitor.byte();
    const QString mascara = leitor.texto();
    const QString texto = leitor.resto();

    Fuzz::semErroCom([&] { (void)Vb::Val(texto); });
    (void)Vb::lerNumero(texto);
    (void)Vb::IsNumeric(texto);
    Fuzz::semErroCom([&] { (void)Vb::CDbl(texto); });
    Fuzz::semErroCom([&] { (void)Vb::CInt(texto); });
    Fuzz::semErroCom([&] { (void)Vb::CLng(numero); });
    Fuzz::semErroCom([&] { (void)Vb::CBool(texto); });
    (void)Vb::CStr(numero);
    (void)Vb::arredondar(numero, escolha % 20);
    (void)Vb::lerData(texto);
    Fuzz::semErroCom([&] { (void)Vb::deSerial(numero); });
    QVariant valor;
    switch (escolha % 4) {
    case 0:
        valor = texto;
        break;
    case 1:
        valor = numero;
        break;
    case 2:
        // NaN fails the self-comparison, and the range bounds keep the cast defined; 1e19 becomes
        // 0.
        valor = qint64(numero == numero && numero > -9e18 && numero < 9e18 ? numero : 0);
        break;
    default:
        // If the text is no date, the variant stays empty, so Format also meets a null value.
        if (const auto d = Vb::lerData(texto))
            valor = *d;
        break;
    }
    Fuzz::semErroCom([&] { (void)Vb::Format(valor, mascara); });
    return 0;
}
