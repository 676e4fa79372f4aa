#include "TipoExercicio.h"

#include <Selvano/Selvano.h>

namespace Ortavo {

TipoExercicio::TipoExercicio(QWidget* pai) : QWidget(pai), m_selvano(new Selvano::Selvano(this))
{
    m_selvano->setObjectName(QStringLiteral("Selvano"));
    setFocusProxy(m_selvano);
    setFocusPolicy(m_selvano->focusPolicy());
    setFixedHeight(m_selvano->sizeHint().height());
    setMinimumWidth(m_selvano->sizeHint().width());
    // Filled at once as well, so a host may set a type before the picker is shown.
    preencher();
}

void TipoExercicio::preencher()
{
    // Showing again must not list the two types twice.
    if (m_preenchido)
        return;
    m_preenchido = true;
    m_selvano->setShowColumn(QStringLiteral("0"));
    m_selvano->AddItem(QStringLiteral("Digitação"), 0);
    m_selvano->AddItem(QStringLiteral("Musical"), 1);
}

int TipoExercicio::tipoExercicio() const
{
    return m_selvano->GetField(QStringLiteral("1")).toInt();
}

void TipoExercicio::setTipoExercicio(int v)
{
    m_selvano->setListIndex(v + 1);
}

QString TipoExercicio::Text() const
{
    return m_selvano->Text();
}

void TipoExercicio::setText(const QString& texto)
{
    m_selvano->setText(texto);
}

void TipoExercicio::showEvent(QShowEvent* evento)
{
    preencher();
    QWidget::showEvent(evento);
}

void TipoExercicio::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    m_selvano->setGeometry(0, 0, width(), m_selvano->sizeHint().height());
}

} // namespace Ortavo
