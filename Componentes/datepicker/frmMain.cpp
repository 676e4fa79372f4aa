/*
 * Hosts a QCalendarWidget in Brazilian Portuguese inside a frameless tool window owned by the
 * control. A click on a day is sent out through DevolveTexto as dd/MM/yyyy text, and an event
 * filter hides the window when the calendar loses focus.
 */
#include "frmMain.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QVBoxLayout>

namespace Fechora {

frmMain::frmMain(QWidget* dono)
    : QWidget(dono, Qt::Tool | Qt::FramelessWindowHint), m_calendario(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("frmMain"));
    m_calendario->setObjectName(QStringLiteral("ccrpPadrao"));
    m_calendario->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendario);
    resize(m_calendario->sizeHint());
    m_calendario->installEventFilter(this);
    connect(m_calendario, &QCalendarWidget::clicked, this,
            [this](QDate data) { emit DevolveTexto(data.toString(QStringLiteral("dd/MM/yyyy"))); });
}

// The row and column counts are only stored; the window is resized to the calendar's own hint,
// which shows one month.
void frmMain::definirMeses(int linhas, int colunas)
{
    m_linhas = linhas;
    m_colunas = colunas;
    resize(m_calendario->sizeHint());
}

void frmMain::definirPlano(bool plano)
{
    m_calendario->setGridVisible(!plano);
}

void frmMain::definirCorDeFundo(const QColor& cor)
{
    QPalette p = m_calendario->palette();
    p.setColor(QPalette::Base, cor);
    m_calendario->setPalette(p);
}

bool frmMain::eventFilter(QObject* alvo, QEvent* evento)
{
    // The filter never consumes the event; hiding is only a side effect.
    if (alvo == m_calendario && evento->type() == QEvent::FocusOut)
        hide();
    return QWidget::eventFilter(alvo, evento);
}

} // namespace Fechora
