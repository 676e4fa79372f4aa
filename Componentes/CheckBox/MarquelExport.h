// Symbol export of the Marquel shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(MARQUEL_LIBRARY)
#define MARQUEL_EXPORT Q_DECL_EXPORT
#else
#define MARQUEL_EXPORT Q_DECL_IMPORT
#endif
