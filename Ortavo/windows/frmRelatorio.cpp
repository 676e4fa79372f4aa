/*
 * Builds the report window: a skin object parented to it and one text box filling the window
 * inside 8-pixel margins, starting at 600 by 450 pixels.
 */
#include "frmRelatorio.h"

#include <Tegmor/Tegmor.h>

#include <QTextEdit>
#include <QVBoxLayout>

namespace Ortavo {

frmRelatorio::frmRelatorio(QWidget* pai) : QWidget(pai), m_rtb(new QTextEdit(this))
{
    setWindowTitle(QStringLiteral("Relatório"));
    new Tegmor::Tegmor(this);
    m_rtb->setObjectName(QStringLiteral("rtb"));
    m_rtb->setAccessibleName(QStringLiteral("Relatório"));
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(8, 8, 8, 8);
    disposicao->addWidget(m_rtb);
    resize(600, 450);
}

} // namespace Ortavo
