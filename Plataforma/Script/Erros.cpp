#include "Erros.h"

#include <Com/ErroCom.h>

#include <QHash>

namespace Script {

QString descricaoErro(int numero)
{
    static const QHash<int, const char*> textos = {
        {Erro::ChamadaInvalida, "Chamada de procedimento ou argumento inválido"},
        {Erro::Estouro, "Estouro"},
        {Erro::SemMemoria, "Memória insuficiente"},
        {Erro::Indice, "Subscrito fora do intervalo"},
        {Erro::MatrizFixa, "Esta matriz é fixa ou está temporariamente bloqueada"},
        {Erro::DivisaoPorZero, "Divisão por zero"},
        {Erro::TiposIncompativeis, "Tipos incompatíveis"},
        {Erro::SemPilha, "Espaço de pilha insuficiente"},
        {Erro::SubNaoDefinida, "Sub ou Function não definida"},
        {Erro::ObjetoNaoDefinido, "Variável de objeto não definida"},
        {Erro::UsoInvalidoDeNulo, "Uso inválido de Null"},
        {Erro::ObjetoNecessario, "Objeto necessário"},
        {Erro::NaoCriaObjeto, "O componente ActiveX não pode criar o objeto"},
        {Erro::SemMembro, "O objeto não dá suporte para a propriedade ou o método"},
        {Erro::NaoSuportado, "O objeto não dá suporte para esta ação"},
        {Erro::NumeroDeArgumentos,
         "Número de argumentos incorreto ou atribuição de propriedade inválida"},
        {Erro::NaoEColecao, "O objeto não é uma coleção"},
        {Erro::ChaveRepetida, "Esta chave já está associada a um elemento desta coleção"},
        {Erro::VariavelIndefinida, "Variável não definida"},
        {Erro::AtribuicaoIlegal, "Atribuição ilegal"},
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
    const auto it = textos.constFind(numero);
    if (it != textos.constEnd())
        return QString::fromUtf8(it.value());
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
    if (!detalhe.isEmpty())
        descricao += QStringLiteral(": '%1'").arg(detalhe);
}

ErroExecucao::ErroExecucao(int n, QString d, QString o)
    : numero(n), descricao(std::move(d)), origem(std::move(o))
{
}

ErroExecucao erroCompilacao(int numero, int linha, int coluna)
{
    ErroExecucao e(numero, descricaoErro(numero), origemCompilacao());
    e.compilacao = true;
    e.linha = linha;
    e.coluna = coluna;
    return e;
}

} // namespace Script
