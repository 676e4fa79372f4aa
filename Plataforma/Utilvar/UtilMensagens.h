// The library's own dialogs: deletion confirmation, about box and the central error report.
#pragma once

#include "UtilvarExport.h"

#include <Com/ErroCom.h>

#include <QString>

#include <exception>

class QDialog;

namespace Utilvar {

// Yes/No question, No by default; the empty text asks the usual question.
UTILVAR_EXPORT bool fConfirmaExclusao(const QString& mensagem = QString());

// Shows the about box modally; nothing when there is none.
UTILVAR_EXPORT void fMostraSobre(QDialog* sobre);

// The central error report: a message box titled "Erro!" with the message (when given), the
// description, number, object and procedure, also written to standard error. With mostrar false
// only standard error gets it. Never throws: callers use it inside their catch blocks.
UTILVAR_EXPORT void fTrataErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem = QString(), bool mostrar = true);
// Any caught exception: ErroCom as it is, other exceptions by their text.
UTILVAR_EXPORT void fTrataErro(std::exception_ptr erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem = QString(), bool mostrar = true);

// The text the report shows, for callers that need it elsewhere.
UTILVAR_EXPORT QString textoErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                  const QString& mensagem = QString());

} // namespace Utilvar
