// One column of a field list or of a row: name, type code and value.
#pragma once

#include "ConexilExport.h"

#include <QString>
#include <QVariant>

namespace Conexil {

// Type codes of a field list; the builder binds each value as its code says.
enum enTipoCampo {
    e_Inteiro = 2,  // 16-bit integer
    e_Longo = 3,    // 32-bit integer
    e_Simples = 4,  // single precision
    e_Duplo = 5,    // double precision
    e_Texto = 8,    // text
    e_Booleano = 11 // yes/no
};

class CONEXIL_EXPORT Campo
{
public:
    Campo() = default;
    Campo(QString nome, int tipo, QVariant valor)
        : Nome(std::move(nome)), Tipo(tipo), Valor(std::move(valor))
    {
    }

    QString Nome;
    int Tipo = e_Texto;
    QVariant Valor; // an invalid QVariant is Null

    // The type code that best describes a value read from a row.
    static int tipoDoValor(const QVariant& valor);
};

} // namespace Conexil
