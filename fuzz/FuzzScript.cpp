// The script engine's lexer, parser and interpreter on any code, with a short time-out.
#include "ApoioFuzz.h"

#include <Utilvar/DialogosRoteiro.h>
#include <Com/ErroCom.h>
#include <Script/MotorScript.h>
#include <Script/Valor.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // MsgBox and InputBox meet the scripted dialogs, which answer nothing.
    Utilvar::DialogosRoteiro::setFalhaInesperada([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t n)
{
    Utilvar::DialogosRoteiro::instalarNovo();
    Fuzz::Leitor leitor(dados, n);
    const QString expressao = leitor.texto();
    const QString codigo = leitor.resto();
    Script::MotorScript m;
    m.setTimeout(200);
    try {
        m.ExecuteStatement(codigo);
    } catch (const Com::ErroCom&) {
    }
    try {
        (void)m.EvalValor(expressao);
    } catch (const Com::ErroCom&) {
    }
    // The same value as the host receives it.
    try {
        (void)m.Eval(expressao);
    } catch (const Com::ErroCom&) {
    }
    return 0;
}
