#include "Anfitriao.h"

#include <Conexil/Conexao.h>
#include <Utilvar/ObjetoGlobal.h>

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace Ludarin {

namespace {

std::unique_ptr<Anfitriao>& atual()
{
    static std::unique_ptr<Anfitriao> a;
    return a;
}

// Ends the wait when the window is hidden by the program (closing hides it too); minimising
// is a spontaneous hide and does not count.
class FimAoOcultar : public QObject
{
public:
    explicit FimAoOcultar(QEventLoop& laco) : m_laco(laco) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Hide && !evento->spontaneous())
            m_laco.quit();
        return QObject::eventFilter(objeto, evento);
    }

private:
    QEventLoop& m_laco;
};

} // namespace

Conexil::ConexaoBD& Anfitriao::conexao()
{
    return Conexil::conexaoGlobal().Cnn();
}

QString Anfitriao::pastaSkin() const
{
    return Utilvar::global().SkinPath();
}

void Anfitriao::mostrarModal(QWidget* janela)
{
    exibirModal(janela);
}

void exibirModal(QWidget* janela)
{
    if (!janela)
        return;
    QPointer<QWidget> guarda(janela);
    janela->setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    FimAoOcultar fim(laco);
    janela->installEventFilter(&fim);
    QObject::connect(janela, &QObject::destroyed, &laco, &QEventLoop::quit);
    janela->show();
    if (guarda && guarda->isVisible())
        laco.exec(QEventLoop::DialogExec);
    if (guarda) {
        guarda->removeEventFilter(&fim);
        guarda->setWindowModality(Qt::NonModal);
    }
}

Anfitriao& anfitriao()
{
    if (!atual())
        atual() = std::make_unique<Anfitriao>();
    return *atual();
}

void instalarAnfitriao(std::unique_ptr<Anfitriao> novo)
{
    atual() = std::move(novo);
}

} // namespace Ludarin
