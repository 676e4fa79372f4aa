#include "ErroCom.h"

namespace Com {

ErroCom::ErroCom(std::int32_t n, QString o, QString d)
    : numero(n), origem(std::move(o)), descricao(std::move(d))
{
    m_what = QStringLiteral("%1 (%2): %3").arg(numero).arg(origem, descricao).toStdString();
}

QString descricaoErroVb(std::int32_t numero)
{
    switch (numero) {
    case Erros::ChamadaInvalida:
        return QStringLiteral("Chamada de procedimento ou argumento inválido");
    case Erros::Estouro:
        return QStringLiteral("Estouro");
    case Erros::SemMemoria:
        return QStringLiteral("Memória insuficiente");
    case Erros::IndiceForaDoIntervalo:
        return QStringLiteral("Subscrito fora do intervalo");
    case Erros::DivisaoPorZero:
        return QStringLiteral("Divisão por zero");
    case Erros::TiposIncompativeis:
        return QStringLiteral("Tipos incompatíveis");
    case Erros::ArquivoNaoEncontrado:
        return QStringLiteral("Arquivo não encontrado");
    case Erros::ArquivoJaExiste:
        return QStringLiteral("O arquivo já existe");
    case Erros::ValorDePropriedadeInvalido:
        return QStringLiteral("Valor de propriedade inválido");
    case Erros::ObjetoNecessario:
        return QStringLiteral("Objeto necessário");
    default:
        return QStringLiteral("Erro definido pelo aplicativo ou pelo objeto");
    }
}

ErroCom erroVb(std::int32_t numero, const QString& origem)
{
    return ErroCom(numero, origem, descricaoErroVb(numero));
}

} // namespace Com
