/*
 * Builds the program's own main-window services as lambdas over its global objects, and holds one
 * shared set created from them on first use.
 */
#include "ServicosMain.h"

#include <Ortavo/core/Declaracoes.h>
#include <Ortavo/core/Enderecos.h>
#include <Ortavo/core/Funcoes.h>
#include <Ortavo/core/Usuario.h>

#include <QMetaObject>

namespace Ortavo {

ServicosMain& servicosMain()
{
    // A function-local static: built on the first call and kept, so assigning through the returned
    // reference changes what every later caller gets.
    static ServicosMain servicos = servicosPrograma();
    return servicos;
}

ServicosMain servicosPrograma()
{
    ServicosMain s;
    s.abrirJanela = [](const QString& nome) { gFuncoes().fLoadForm(nome, 1, true); };
    // Only the names of the fixed services table reach here (the dispatch checks them).
    s.chamarServico = [](const QString& metodo) {
        // The name is resolved at run time among gFuncoes' invokable methods and run at once on
        // this thread.
        QMetaObject::invokeMethod(&gFuncoes(), metodo.toLatin1().constData(), Qt::DirectConnection);
    };
    s.permissoes = [] { return gUsuario().Permissoes; };
    s.legenda = [] {
        return QStringLiteral("Ortavo. Versão: ") + fVersao() + QStringLiteral(" -  ") +
               enderecoSite();
    };
    s.finalizar = [] { fFinaliza(false); };
    return s;
}

} // namespace Ortavo
