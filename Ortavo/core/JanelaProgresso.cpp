#include "JanelaProgresso.h"

#include "Janelas.h"

#include <QWidget>

namespace Ortavo {

namespace {
std::function<std::unique_ptr<QWidget>()>& fabrica()
{
    static std::function<std::unique_ptr<QWidget>()> f;
    return f;
}
} // namespace

// Out of line, so the class's type information exists once and the cast below finds it
// whichever library made the window.
JanelaProgresso::~JanelaProgresso() = default;

JanelaProgresso* JanelaProgresso::de(QWidget* janela)
{
    return dynamic_cast<JanelaProgresso*>(janela);
}

void JanelaProgresso::registrarFabrica(std::function<std::unique_ptr<QWidget>()> nova)
{
    fabrica() = std::move(nova);
}

QWidget* JanelaProgresso::criar()
{
    if (!fabrica())
        return nullptr;
    QWidget* janela = fabrica()().release(); // closing or descarregarJanela destroys it
    adicionarJanelaCarregada(janela);
    return janela;
}

} // namespace Ortavo
