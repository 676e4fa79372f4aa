/*
 * Converts OLE colour numbers to QColor and back. A value with the top bit set has its low byte
 * used as a system colour index, mapped by corDoSistema to an application palette role or a fixed
 * colour; any other value is read as 0x00BBGGRR. rgbDeCorOle chains both directions, so a system
 * colour comes out as plain RGB.
 */
#include "CorOle.h"

#include <QGuiApplication>
#include <QPalette>

namespace Com {

namespace {
// Only a QGuiApplication has a palette; in a console program, or with no application instance, a
// default-constructed QPalette is used, so lookups still return a colour.
QPalette paleta()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                         : QPalette();
}

QColor corDoSistema(int indice)
{
    const QPalette p = paleta();
    switch (indice) {
    case 0:
        return p.color(QPalette::Button);
    case 1:
        return QColor(0, 128, 128);
    case 2:
    case 13:
    case 26:
    case 29:
        return p.color(QPalette::Highlight);
    case 3:
    case 28:
        return QColor(128, 128, 128);
    case 4:
    case 30:
        return p.color(QPalette::Window);
    case 5:
        return p.color(QPalette::Base);
    case 21:
        return p.color(QPalette::Shadow);
    case 6: // window frame: black on the classic scheme, like the window text
    case 7:
    case 8:
        return p.color(QPalette::WindowText);
    case 9:
    case 14:
        return p.color(QPalette::HighlightedText);
    case 10:
    case 11:
    case 15:
    case 22:
        return p.color(QPalette::Button);
    case 12:
        return p.color(QPalette::Dark);
    case 16:
        return p.color(QPalette::Mid);
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text);
    case 18:
        return p.color(QPalette::ButtonText);
    case 19:
        return QColor(192, 192, 192);
    case 20:
        return p.color(QPalette::Light);
    case 23:
        return p.color(QPalette::ToolTipText);
    case 24:
        return p.color(QPalette::ToolTipBase);
    case 27:
        return p.color(QPalette::Highlight).lighter(150);
    // Unlisted indexes, such as 25 or anything above 30, give black.
    default:
        return QColor(0, 0, 0);
    }
}
} // namespace

QColor resolverCorOle(CorOle cor)
{
    // Only the low byte is kept as the index, so 0x8000010F resolves like index 15.
    if (cor & 0x80000000u)
        return corDoSistema(int(cor & 0xFFu));
    return QColor(int(cor & 0xFFu), int((cor >> 8) & 0xFFu), int((cor >> 16) & 0xFFu));
}

CorOle paraCorOle(const QColor& cor)
{
    return CorOle(cor.red()) | (CorOle(cor.green()) << 8) | (CorOle(cor.blue()) << 16);
}

CorOle rgbDeCorOle(CorOle cor) { return paraCorOle(resolverCorOle(cor)); }

} // namespace Com
