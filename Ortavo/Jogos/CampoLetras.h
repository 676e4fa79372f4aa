// The playing field of the falling-letters game: paints the game's letter where the game puts
// it, scaling the game's twips to the widget, and glides it down between ticks so the fall
// reads as movement instead of jumps.
#pragma once

#include "LudarinExport.h"

#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace Ludarin {

class LetrasCadentes;

class LUDARIN_EXPORT CampoLetras : public QWidget
{
    Q_OBJECT

public:
    CampoLetras(const LetrasCadentes& jogo, QWidget* pai = nullptr);

    // Shows the game's letter. A fall (same letter, lower) glides over the given time; anything
    // else (a new letter, no time) jumps there.
    void atualizar(int msDeslize = 0);
    // The text shown while no letter is in the field.
    void setDica(const QString& dica);

    // The letter's place in pixels as painted now.
    QRectF retanguloLetra() const;
    bool deslizando() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    double escalaX() const;
    double escalaY() const;

    const LetrasCadentes& m_jogo;
    QVariantAnimation* m_deslize;
    QString m_letra;
    int m_esquerda = 0;
    double m_topo = 0; // twips, between ticks while gliding
    QString m_dica;
};

} // namespace Ludarin
