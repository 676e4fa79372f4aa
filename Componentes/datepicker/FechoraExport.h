// Symbol export of the Fechora library.
#pragma once

#include <QtGlobal>

#if defined(FECHORA_BIBLIOTECA)
#define FECHORA_EXPORT Q_DECL_EXPORT
#else
#define FECHORA_EXPORT Q_DECL_IMPORT
#endif
