// Symbol export of the Interface shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(INTERFACE_LIBRARY)
#define INTERFACE_EXPORT Q_DECL_EXPORT
#else
#define INTERFACE_EXPORT Q_DECL_IMPORT
#endif
