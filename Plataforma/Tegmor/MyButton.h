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
};

} // namespace Tegmor
