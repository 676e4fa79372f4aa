#include "Tegmor.h"

#include "FolhaSkin.h"

#include <Com/ErroCom.h>

#include <QEvent>

namespace Tegmor {

Tegmor::Tegmor(QWidget* janela)
    : QObject(janela), m_janela(janela), m_backColor(Com::CorSistema::FaceBotao)
{
    setObjectName(QStringLiteral("Tegmor"));
    if (janela) {
        // Most windows are plain widgets, which no class selector of a skin reaches; the mark
        // lets the skin colour every window it is applied to.
        janela->setProperty(kMarcaJanela, true);
        janela->installEventFilter(this);
    }
}

Tegmor* Tegmor::de(const QWidget* janela)
{
    if (!janela)
        return nullptr;
    return janela->findChild<Tegmor*>(QStringLiteral("Tegmor"), Qt::FindDirectChildrenOnly);
}

void Tegmor::setAutoLoad(bool ligado)
{
    m_autoLoad = ligado;
}

QString Tegmor::Caption() const
{
    return m_janela ? m_janela->windowTitle() : QString();
}

void Tegmor::setCaption(const QString& texto)
{
    if (m_janela)
        m_janela->setWindowTitle(texto);
}

void Tegmor::Move(int left, int top)
{
    m_left = left;
    m_top = top;
}

void Tegmor::loadSkin()
{
    const FolhaSkin folha = FolhaSkin::ler(m_skinPath);
    if (folha.corFundo)
        m_backColor = *folha.corFundo;
    if (m_loadSkinTxt && m_janela)
        m_janela->setStyleSheet(folha.estilo);
}

bool Tegmor::eventFilter(QObject* objeto, QEvent* evento)
{
    // AutoLoad: a window shown without the form loader still gets its skin once; a window
    // without a usable skin simply keeps its own look.
    if (objeto == m_janela && evento->type() == QEvent::Show && m_autoLoad && !m_carregouAuto) {
        m_carregouAuto = true;
        try {
            loadSkin();
        } catch (const Com::ErroCom&) {
        }
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace Tegmor
