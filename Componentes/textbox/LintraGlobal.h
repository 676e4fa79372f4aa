// Symbol export of the Lintra library.
#pragma once

#include <QtGlobal>

#if defined(LINTRA_BUILD)
#define LINTRA_EXPORT Q_DECL_EXPORT
#else
#define LINTRA_EXPORT Q_DECL_IMPORT
#endif
