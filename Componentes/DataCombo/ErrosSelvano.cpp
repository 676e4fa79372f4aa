/*
 * Turns a data combo error number into a Portuguese message and throws it as Com::ErroCom with the
 * source "Selvano"; numbers without a text here use Com::descricaoErroVb.
 */
#include "ErrosSelvano.h"

namespace Selvano {

namespace {
QString descricao(std::int32_t numero)
{
    // Six numbers have their own text; UsoInvalidoDeNull and any other number take the shared
    // description.
    switch (numero) {
    case Erros::ArgumentosInvalidos:
        return QStringLiteral("Os argumentos são do tipo errado, estão fora do intervalo "
                              "aceitável ou estão em conflito.");
    case Erros::SemRegistroAtual:
        return QStringLiteral("Não há registro atual: o início ou o fim da lista foi alcançado.");
    case Erros::NaoPermitidoNoContexto:
        return QStringLiteral("A operação não é permitida neste contexto.");
    case Erros::ItemNaoEncontrado:
        return QStringLiteral("Item não encontrado na coleção.");
    case Erros::NaoPermitidoFechado:
        return QStringLiteral("A operação não é permitida com a lista fechada.");
    case Erros::NaoPermitidoAberto:
        return QStringLiteral("A operação não é permitida com a lista aberta.");
    default:
        return Com::descricaoErroVb(numero);
    }
}
} // namespace

void lancar(std::int32_t numero, const QString& detalhe)
{
    QString texto = descricao(numero);
    // A detail follows in parentheses, so detail "C2" adds " (C2)"; an empty detail adds nothing.
    if (!detalhe.isEmpty())
        texto += QStringLiteral(" (%1)").arg(detalhe);
    throw Com::ErroCom(numero, QStringLiteral("Selvano"), texto);
}

} // namespace Selvano
