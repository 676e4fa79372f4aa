/*
 * Builds the errors raised as ErroCom. The constructor stores the number, source and description
 * and formats the what() text up front, while erroVb pairs a number with its Portuguese
 * description from a fixed table. Numbers missing from the table get the generic
 * application-defined text, so every number yields a non-empty description.
 */
#include "ErroCom.h"

#include <QHash>

namespace Com {

ErroCom::ErroCom(std::int32_t n, QString o, QString d)
    : numero(n), origem(std::move(o)), descricao(std::move(d))
{
    // Formatted once here, so the pointer what() returns stays valid for the object's lifetime.
    // For example, erroVb(53, "Abrir") gives "53 (Abrir): Arquivo não encontrado".
    m_what = QStringLiteral("%1 (%2): %3").arg(numero).arg(origem, descricao).toStdString();
}

QString descricaoErroVb(std::int32_t numero)
{
    // Built on the first call; the texts are UTF-8 literals, hence the fromUtf8 on lookup.
    static const QHash<std::int32_t, const char*> textos = {
        {Erros::ChamadaInvalida, "Chamada de procedimento ou argumento inválido"},
        {Erros::Estouro, "Estouro"},
        {Erros::SemMemoria, "Memória insuficiente"},
        {Erros::IndiceForaDoIntervalo, "Subscrito fora do intervalo"},
        {Erros::MatrizFixa, "Esta matriz é fixa ou está temporariamente bloqueada"},
        {Erros::DivisaoPorZero, "Divisão por zero"},
        {Erros::TiposIncompativeis, "Tipos incompatíveis"},
        {Erros::SemPilha, "Espaço de pilha insuficiente"},
        {Erros::SubNaoDefinida, "Sub ou Function não definida"},
        {Erros::ArquivoNaoEncontrado, "Arquivo não encontrado"},
        {Erros::DispositivoES, "Erro de E/S do dispositivo"},
        {Erros::ArquivoJaExiste, "O arquivo já existe"},
        {Erros::DiscoCheio, "Disco cheio"},
        {Erros::PermissaoNegada, "Permissão negada"},
        {Erros::AcessoCaminho, "Erro de acesso ao caminho/arquivo"},
        {Erros::CaminhoNaoEncontrado, "Caminho não encontrado"},
        {Erros::ObjetoNaoDefinido, "Variável de objeto não definida"},
        {Erros::UsoInvalidoDeNull, "Uso inválido de Null"},
        {Erros::ValorDePropriedadeInvalido, "Valor de propriedade inválido"},
        {Erros::ObjetoNecessario, "Objeto necessário"},
        {Erros::NaoCriaObjeto, "O componente ActiveX não pode criar o objeto"},
        {Erros::SemMembro, "O objeto não dá suporte para a propriedade ou o método"},
        {Erros::NaoSuportado, "O objeto não dá suporte para esta ação"},
        {Erros::NumeroDeArgumentos,
         "Número de argumentos incorreto ou atribuição de propriedade inválida"},
        {Erros::NaoEColecao, "O objeto não é uma coleção"},
        {Erros::ChaveRepetida, "Esta chave já está associada a um elemento desta coleção"},
        {Erros::VariavelIndefinida, "Variável não definida"},
        {Erros::AtribuicaoIlegal, "Atribuição ilegal"},
    };
    const auto it = textos.constFind(numero);
    if (it != textos.constEnd())
        return QString::fromUtf8(it.value());
    // Any unlisted number, such as one based on vbObjectError or 12345, falls here.
    return QStringLiteral("Erro definido pelo aplicativo ou pelo objeto");
}

ErroCom erroVb(std::int32_t numero, const QString& origem)
{
    return ErroCom(numero, origem, descricaoErroVb(numero));
}

} // namespace Com
