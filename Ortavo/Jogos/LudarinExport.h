// Symbol export of the Ludarin shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(LUDARIN_LIBRARY)
#define LUDARIN_EXPORT Q_DECL_EXPORT
#else
#define LUDARIN_EXPORT Q_DECL_IMPORT
#endif
