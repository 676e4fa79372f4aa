// Symbol export of the InscricaoEstadual shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(INSCRICAO_ESTADUAL_LIBRARY)
#define INSCRICAO_ESTADUAL_EXPORT Q_DECL_EXPORT
#else
#define INSCRICAO_ESTADUAL_EXPORT Q_DECL_IMPORT
#endif
