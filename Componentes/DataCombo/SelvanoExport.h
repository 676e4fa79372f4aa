// Symbol export of the Selvano shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(SELVANO_LIBRARY)
#define SELVANO_EXPORT Q_DECL_EXPORT
#else
#define SELVANO_EXPORT Q_DECL_IMPORT
#endif
