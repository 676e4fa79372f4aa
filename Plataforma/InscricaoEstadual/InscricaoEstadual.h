// Check of a Brazilian state registration number (inscrição estadual) by the state's published
// rule.
#pragma once

#include "InscricaoEstadualExport.h"

#include <QString>

namespace InscricaoEstadual {

enum Resultado : short {
    Valida = 0,
    Invalida = 1,       // wrong length, prefix or check digit, or stray characters
    UfDesconhecida = 2, // not one of the 27 state codes
};

// 0 when the number is valid for the state. The number may carry the usual punctuation
// (".", "-", "/", blanks); São Paulo's rural form keeps its leading "P". The state is the
// two-letter code ("SP", "ba"), case and surrounding blanks ignored.
INSCRICAO_ESTADUAL_EXPORT short ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf);

} // namespace InscricaoEstadual
