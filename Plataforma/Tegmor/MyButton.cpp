/*
 * Widens the push button's size hint by the extra width its caption takes in bold, measured with
 * mnemonic display so an ampersand adds nothing, and never by less than zero.
 */
#include "MyButton.h"

#include <QFontMetrics>

namespace Tegmor {

int MyButton::larguraDoNegrito() const
{
    QFont negrito = font();
    negrito.setBold(true);
    const int normal = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const int largo = QFontMetrics(negrito).size(Qt::TextShowMnemonic, text()).width();
    return qMax(0, largo - normal);
}

QSize MyButton::sizeHint() const
{
    return QPushButton::sizeHint() + QSize(larguraDoNegrito(), 0);
}

} // namespace Tegmor
