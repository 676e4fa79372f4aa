// Symbol export of the Trazid shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(TRAZID_BIBLIOTECA)
#define TRAZID_EXPORT Q_DECL_EXPORT
#else
#define TRAZID_EXPORT Q_DECL_IMPORT
#endif
