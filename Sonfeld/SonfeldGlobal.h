// Export macro of the Sonfeld library.
#pragma once

#include <QtGlobal>

#if defined(SONFELD_BUILD)
#define SONFELD_EXPORT Q_DECL_EXPORT
#else
#define SONFELD_EXPORT Q_DECL_IMPORT
#endif
