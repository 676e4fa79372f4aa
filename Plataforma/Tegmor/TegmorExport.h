// Symbol export of the Tegmor shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(TEGMOR_LIBRARY)
#define TEGMOR_EXPORT Q_DECL_EXPORT
#else
#define TEGMOR_EXPORT Q_DECL_IMPORT
#endif
