// The library's own dialogs: deletion confirmation, about box and the central error report.
#pragma once

#include <ErroCom.h>

#include <QString>

#include <exception>

class QDialog;

namespace Utilvar {

// Yes/No question, No by default; the empty text asks the usual question.
bool fConfirmaExclusao(const QString& mensagem = QString());

// Shows the about box modally; nothing when there is none.
void fMostraSobre(QDialog* sobre);

// The central error report: a message box titled "Erro!" with the message (when given), the
// description, number, object and procedure, also written to standard error. With mostrar false
// only standard error gets it. Never throws: callers use it inside their catch blocks.
void fTrataErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem = QString(), bool mostrar = true);
// Any caught exception: ErroCom as it is, other exceptions by their text.
void fTrataErro(std::exception_ptr erro, const QString& objeto, const QString& procedimento,
                const QString& mensagem = QString(), bool mostrar = true);

// The text the report shows, for callers that need it elsewhere.
QString textoErro(const Com::ErroCom& erro, const QString& objeto, const QString& procedimento,
                  const QString& mensagem = QString());

} // namespace Utilvar
