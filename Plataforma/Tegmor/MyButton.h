// The skin's button: a push button that the skin's style sheet draws ("Tegmor--MyButton").
#pragma once

#include <QPushButton>

namespace Tegmor {

class MyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MyButton(const QString& texto = QString(), QWidget* pai = nullptr)
        : QPushButton(texto, pai)
    {
    }
};

} // namespace Tegmor
