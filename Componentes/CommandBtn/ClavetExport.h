// Symbol export of the Clavet shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(CLAVET_LIBRARY)
#define CLAVET_EXPORT Q_DECL_EXPORT
#else
#define CLAVET_EXPORT Q_DECL_IMPORT
#endif
