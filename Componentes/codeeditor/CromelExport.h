// Symbol export of the Cromel shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(CROMEL_LIBRARY)
#define CROMEL_EXPORT Q_DECL_EXPORT
#else
#define CROMEL_EXPORT Q_DECL_IMPORT
#endif
