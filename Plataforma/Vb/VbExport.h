// Symbol export of the Vb shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(VB_LIBRARY)
#define VB_EXPORT Q_DECL_EXPORT
#else
#define VB_EXPORT Q_DECL_IMPORT
#endif
