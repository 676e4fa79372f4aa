// Symbol export of the Script shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SCRIPT_LIBRARY)
#define SCRIPT_EXPORT Q_DECL_EXPORT
#else
#define SCRIPT_EXPORT Q_DECL_IMPORT
#endif
