// The pictures of the combo's two buttons, drawn here.
#pragma once

#include <QPixmap>

namespace Selvano {

// A black downward arrow, 7 x 8 pixels: a shaft 3 pixels wide over a head narrowing 7 to 1.
QPixmap figuraSeta();
// A 16 x 16 page with a green plus sign over it.
QPixmap figuraAcao();

} // namespace Selvano
