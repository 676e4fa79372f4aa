// The function library: settings, files, programs, windows, values, dialogs and the error
// report, plus the shared state of the library.
//
// Call style: the operations are free functions in namespace Utilvar
// (Utilvar::fLeConfig(...), Utilvar::fTrataErro(...)); the library's state (SkinPath with its
// ChangeSkinPath signal, the live connection, the registered window) lives on one QObject,
// Utilvar::global(), so callers connect to it like to any object. Every dialog goes through
// Utilvar::dialogos().
#pragma once

#include "Dialogos.h"
#include "Lancador.h"
#include "ObjetoGlobal.h"
#include "UtilArquivos.h"
#include "UtilConfig.h"
#include "UtilDados.h"
#include "UtilJanelas.h"
#include "UtilMensagens.h"
#include "UtilValores.h"
