// Symbol export of the Utilvar shared libraries (dialogs and functions).
#pragma once

#include <QtCore/qglobal.h>

#if defined(UTILVAR_LIBRARY)
#define UTILVAR_EXPORT Q_DECL_EXPORT
#else
#define UTILVAR_EXPORT Q_DECL_IMPORT
#endif
