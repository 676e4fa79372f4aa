#include "ControleAcesso.h"

#include <Utilvar/Dialogos.h>

namespace Ortavo {

namespace {
VerificacaoAcesso& verificacaoAtual()
{
    static VerificacaoAcesso v;
    return v;
}
} // namespace

void definirVerificacaoAcesso(VerificacaoAcesso verificacao)
{
    verificacaoAtual() = std::move(verificacao);
}

bool acessoPermitido(const QString& nome)
{
    // A copy: the check may replace itself while it runs (its message box runs events).
    const VerificacaoAcesso v = verificacaoAtual();
    return !v || v(nome);
}

void avisarAcessoNegado()
{
    Utilvar::dialogos().mensagem(QStringLiteral("Você não tem permissão para usar esta opção."),
                                 QStringLiteral("Aviso!"), Utilvar::Botoes::Ok,
                                 Utilvar::Icone::Exclamacao);
}

} // namespace Ortavo
