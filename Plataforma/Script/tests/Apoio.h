// Test helpers for the script engine.
#pragma once

#include <Script/Valor.h>

#include <Com/Relogio.h>

#include <QString>

namespace Teste {

// "Type:text" ("Integer:64", "String:ab"), "Empty", "Null", "Nothing", "Object:Class" or
// "Array(item,item)".
QString descrever(const Script::Valor& v);

// A clock that moves on by itself at every reading, for loops that call nothing.
class RelogioQueAnda : public Com::Relogio
{
public:
    QDateTime agora() const override { return QDateTime(QDate(2004, 12, 25), QTime(10, 0)); }
    qint64 milissegundos() const override { return m_ms += 1; }

private:
    mutable qint64 m_ms = 0;
};

} // namespace Teste
