/*
 * Turns error numbers into the messages and origin labels that scripts see, and builds the
 * exceptions that carry them up. descricaoErro looks first in a local table of compile-time and
 * time-out texts, and otherwise asks the platform's run-time table. The one-number ErroExecucao
 * constructor and erroCompilacao both take their text from it. The three-text constructor takes
 * whatever it is given.
 */
#include "Erros.h"

#include <Com/ErroCom.h>

#include <QHash>

namespace Script {

QString descricaoErro(int numero)
{
    // Compile errors and the time-out; run-time errors come from the platform's table.
    static const QHash<int, const char*> textos = {
        {Erro::Sintaxe, "Erro de sintaxe"},
        {Erro::EsperadoAbreParentese, "'(' esperado"},
        {Erro::EsperadoFechaParentese, "')' esperado"},
        {Erro::EsperadoIdentificador, "Identificador esperado"},
        {Erro::EsperadoIgual, "'=' esperado"},
        {Erro::EsperadoIf, "'If' esperado"},
        {Erro::EsperadoTo, "'To' esperado"},
        {Erro::EsperadoEnd, "'End' esperado"},
        {Erro::EsperadoFunction, "'Function' esperado"},
        {Erro::EsperadoSub, "'Sub' esperado"},
        {Erro::EsperadoThen, "'Then' esperado"},
        {Erro::EsperadoWend, "'Wend' esperado"},
        {Erro::EsperadoLoop, "'Loop' esperado"},
        {Erro::EsperadoNext, "'Next' esperado"},
        {Erro::EsperadoCase, "'Case' esperado"},
        {Erro::EsperadoSelect, "'Select' esperado"},
        {Erro::EsperadoExpressao, "Expressão esperada"},
        {Erro::EsperadoInstrucao, "Instrução esperada"},
        {Erro::EsperadoFimDeInstrucao, "Fim da instrução esperado"},
        {Erro::EsperadoConstanteInteira, "Constante inteira esperada"},
        {Erro::EsperadoWhileUntil, "'While' ou 'Until' esperado"},
        {Erro::CaractereInvalido, "Caractere inválido"},
        {Erro::TextoNaoTerminado, "Constante de seqüência não terminada"},
        {Erro::LoopSemDo, "'Loop' sem 'Do'"},
        {Erro::ExitInvalido, "Instrução 'Exit' inválida"},
        {Erro::NomeRedefinido, "Nome redefinido"},
        {Erro::PrimeiraInstrucao, "Deve ser a primeira instrução da linha"},
        {Erro::ParentesesEmSub, "Não é possível usar parênteses ao chamar uma Sub"},
        {Erro::EsperadoLiteral, "Constante literal esperada"},
        {Erro::EsperadoIn, "'In' esperado"},
        {Erro::NumeroInvalido, "Número inválido"},
        {Erro::TempoEsgotado, "O script excedeu o tempo limite de execução"},
    };
    // The table is a function-local static, so it is built on the first call and only read
    // afterwards.
    const auto it = textos.constFind(numero);
    if (it != textos.constEnd())
        return QString::fromUtf8(it.value());
    // Every number missing from the local table goes to the platform's lookup, and that includes
    // every run-time error.
    return Com::descricaoErroVb(numero);
}

QString origemExecucao()
{
    return QStringLiteral("Erro de tempo de execução do VBScript");
}
QString origemCompilacao()
{
    return QStringLiteral("Erro de compilação do VBScript");
}

ErroExecucao::ErroExecucao(int n, QString detalhe)
    : numero(n), descricao(descricaoErro(n)), origem(origemExecucao())
{
    // A detail, usually a name, is quoted after the table text: ErroExecucao(n, "x") reads as the
    // text for n followed by : 'x'. An empty detail leaves the text as it is.
    if (!detalhe.isEmpty())
        descricao += QStringLiteral(": '%1'").arg(detalhe);
}

// Uses the description and origin as given, with no table lookup.
ErroExecucao::ErroExecucao(int n, QString d, QString o)
    : numero(n), descricao(std::move(d)), origem(std::move(o))
{
}

ErroExecucao erroCompilacao(int numero, int linha, int coluna)
{
    // A nonzero linha set here is kept, because the statement loop in the interpreter fills in the
    // position only while linha is still 0.
    ErroExecucao e(numero, descricaoErro(numero), origemCompilacao());
    e.compilacao = true;
    e.linha = linha;
    e.coluna = coluna;
    return e;
}

} // namespace Script
