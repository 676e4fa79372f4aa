// The tips text of the first-run window, built from fixed lines and the values it names.
#pragma once

#include <QString>

namespace Ortavo {

struct TextoPrimeiraVez
{
    QString versao;    // the running program's version text
    QString versaoGUI; // its build text
    QString forum;     // the maker's forum address
    QString email;     // the contribution e-mail address
    QString usuario;   // the first login's user name
    QString senha;     // and its password

    // 52 lines, each followed by a line break.
    QString montar() const;
};

} // namespace Ortavo
