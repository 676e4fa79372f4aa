// The text box's key filter: any settings, then any keys typed, pressed and released, with
// focus moves in between (which format and check the value).
#include "ApoioFuzz.h"

#include "../Componentes/textbox/tests/CaixaFalsa.h"

#include <Com/ErroCom.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::iniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Fuzz::Leitor l(dados, n);
    Teste::Controle c;
    Lintra::LintraCore& k = c.core;
    const std::uint8_t opcoes = l.byte();
    Fuzz::semErroCom([&] { k.setMultiLine(opcoes & 1); });
    Fuzz::semErroCom([&] { k.setNumeric(opcoes & 2); });
    Fuzz::semErroCom([&] { k.setNegativeNumbers(opcoes & 4); });
    Fuzz::semErroCom([&] { k.setAllUpperCase(opcoes & 8); });
    Fuzz::semErroCom([&] { k.setAllLowerCase(opcoes & 16); });
    Fuzz::semErroCom([&] { k.setUseTrim(opcoes & 32); });
    Fuzz::semErroCom([&] { k.setSelectAll(opcoes & 64); });
    Fuzz::semErroCom([&] { k.setLocked(opcoes & 128); });
    // Only the low part of the byte is used, so the format index stays in 0 to 20; byte 45 gives
    // 3.
    Fuzz::semErroCom([&] { k.setFormat(l.byte() % 21); });
    // The byte is read as signed, so the decimal count ranges from -128 to 127; byte 200 gives
    // -56.
    Fuzz::semErroCom([&] { k.setDecimalNumbers(short(std::int8_t(l.byte()))); });
    Fuzz::semErroCom([&] { k.setMaxLength(l.byte()); });
    // Minimum and maximum are multiples of 1000 in -255000..0 and 0..255000, so the minimum never
    // exceeds the maximum.
    Fuzz::semErroCom([&] { k.setMinValue(-double(l.byte()) * 1000); });
    Fuzz::semErroCom([&] { k.setMaxValue(double(l.byte()) * 1000); });
    Fuzz::semErroCom([&] { k.setDecimalPoint(l.texto()); });
    Fuzz::semErroCom([&] { k.setKeys(l.texto()); });
    Fuzz::semErroCom([&] { k.setCustomFormat(l.texto()); });
    Fuzz::semErroCom([&] { k.setChangeChar(l.texto()); });
    Fuzz::semErroCom([&] { k.setText(l.texto()); });
    // The box is focused once before any key arrives, and case 6 always leaves and re-enters, so
    // key events always reach a focused box.
    k.aoGanharFoco(c.txt());
    // Each action spends one byte picked modulo 8, then any argument bytes of its own, until the
    // input runs out.
    while (!l.fim()) {
        const std::uint8_t acao = l.byte();
        Fuzz::semErroCom([&] {
            // Three of the eight choices type text, so typing is the most frequent action.
            switch (acao % 8) {
            case 0:
            case 1:
            case 2: {
                // A typed character: mostly what the fuzzer wrote, as UTF-16.
                const QString t = l.texto();
                c.txt().digitar(t);
                break;
            }
            case 3:
                // The second argument is masked to 0..7.
                k.aoPressionarTecla(c.txt(), short(l.byte()), short(l.byte() & 7));
                break;
            case 4:
                k.aoSoltarTecla(c.txt(), short(l.byte()), short(l.byte() & 7));
                break;
            case 5:
                c.txt().selecionar(l.byte(), l.byte());
                break;
            case 6:
                // Leaving formats and checks the value; re-entering lets editing go on with the
                // result.
                k.aoPerderFoco(c.txt());
                k.aoGanharFoco(c.txt());
                break;
            default:
                (void)k.aoDigitar(c.txt(), l.byte() | (l.byte() << 8));
                break;
            }
        });
    }
    // A last focus loss runs the leave-time formatting and check on whatever the keys produced,
    // before the text is read.
    k.aoPerderFoco(c.txt());
    (void)k.Text();
    return 0;
}
