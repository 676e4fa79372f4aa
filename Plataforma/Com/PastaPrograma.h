// The program's folder, from which every path beside the program derives.
#pragma once

#include <QString>

namespace Com {

// ORTAVO_PASTA when set (tests, portable installs), else the executable's folder.
QString pastaPrograma();

} // namespace Com
