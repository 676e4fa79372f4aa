#include "PreVisualizacaoTeclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Ortavo {

PreVisualizacaoTeclas::PreVisualizacaoTeclas(QWidget* janela, std::function<void(int)> aoTeclar)
    : QObject(janela), m_janela(janela), m_aoTeclar(std::move(aoTeclar))
{
    QCoreApplication::instance()->installEventFilter(this);
    janela->installEventFilter(this);
}

PreVisualizacaoTeclas::~PreVisualizacaoTeclas()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool PreVisualizacaoTeclas::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    if (tipo == QEvent::Show && objeto == m_janela) {
        // The latest application filter sees events first: stay ahead of filters installed
        // while the window loaded (the library's Enter-moves-on).
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        return false;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
        return false;
    auto* alvo = qobject_cast<QWidget*>(objeto);
    if (!alvo || !m_janela || (alvo != m_janela && !m_janela->isAncestorOf(alvo)))
        return false;

    const auto* tecla = static_cast<QKeyEvent*>(evento);
    int qual = tecla->key();
    if (qual == Qt::Key_Enter)
        qual = Qt::Key_Return;
    if ((qual != Qt::Key_Return && qual != Qt::Key_Escape) ||
        (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Act on the press; the release is swallowed with it.
    if (tipo == QEvent::KeyPress && m_aoTeclar)
        m_aoTeclar(qual);
    return true;
}

} // namespace Ortavo
