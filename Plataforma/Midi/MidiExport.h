// Symbol export of the Midi shared library.
#pragma once

#include <QtCore/qglobal.h>

#if defined(MIDI_LIBRARY)
#define MIDI_EXPORT Q_DECL_EXPORT
#else
#define MIDI_EXPORT Q_DECL_IMPORT
#endif
