// The button's own tooltip window: an info-coloured box just below the cursor.
#pragma once

#include "ClavetExport.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace Clavet {

class CLAVET_EXPORT BalloonToolTip : public QWidget
{
    Q_OBJECT
public:
    // Watches `ferramenta` (the widget the tip belongs to) and lives as long as `dono`.
    BalloonToolTip(QWidget* ferramenta, const QString& texto, QWidget* dono);

    QString texto() const { return m_texto; }
    QWidget* ferramenta() const { return m_ferramenta; }

    // Shows the tip for a cursor at `cursor` (global coordinates).
    void mostrarEm(const QPoint& cursor);

    // The tip font: 13-pixel "Tahoma".
    static QFont fonte();
    // Window rectangle for a cursor position and a text size: 2 pixels left of the cursor,
    // 20 below it, the text plus 16 by 24 pixels.
    static QRect geometria(const QPoint& cursor, const QSize& tamanhoTexto);
    static QSize tamanhoTexto(const QString& texto);

    // Every tip window of this thread still alive, in creation order.
    static QList<BalloonToolTip*> criados();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    QPointer<QWidget> m_ferramenta;
    QString m_texto;
};

} // namespace Clavet
