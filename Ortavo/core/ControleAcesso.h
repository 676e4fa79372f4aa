// The one access check every road to a window or a services method goes through: the main
// window installs it after login, the form loader and the services ask it.
#pragma once

#include <QString>

#include <functional>

namespace Ortavo {

// Answers whether the named window or services method may run now; it tells the user itself
// when it refuses.
using VerificacaoAcesso = std::function<bool(const QString& nome)>;

// An empty check lets everything through (before login, after the main window is gone).
void definirVerificacaoAcesso(VerificacaoAcesso verificacao);
bool acessoPermitido(const QString& nome);

// The message of a refusal.
void avisarAcessoNegado();

} // namespace Ortavo
