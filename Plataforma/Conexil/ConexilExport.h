// Symbol export of the Conexil shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(CONEXIL_LIBRARY)
#define CONEXIL_EXPORT Q_DECL_EXPORT
#else
#define CONEXIL_EXPORT Q_DECL_IMPORT
#endif
