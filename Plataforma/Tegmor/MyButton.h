// The skin's button: a push button that the skin's style sheet draws ("Tegmor--MyButton").
#pragma once

#include "TegmorExport.h"

#include <QPushButton>

namespace Tegmor {

class TEGMOR_EXPORT MyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MyButton(const QString& texto = QString(), QWidget* pai = nullptr)
        : QPushButton(texto, pai)
    {
    }

    // Wide enough for the caption in bold too: a skin may embolden the focused button, and a
    // style sheet sizes a button by its font at rest while drawing it in the state's font.
    // (The push button's minimum size hint is its size hint.)
    QSize sizeHint() const override;

private:
    int larguraDoNegrito() const;
};

} // namespace Tegmor
