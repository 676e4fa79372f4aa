// The program's folder, from which every path beside the program derives.
#pragma once

#include "ComExport.h"

#include <QString>

namespace Com {

// ORTAVO_PASTA when set (tests, portable installs), else the executable's folder.
COM_EXPORT QString pastaPrograma();

} // namespace Com
