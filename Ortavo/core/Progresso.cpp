/*
 * Turns a step count into the bar's value and its percentage text; fProgress advances the count
 * and refreshes both, leaving the text alone once the count passes the total.
 */
#include "Progresso.h"

#include <Vb/Formato.h>

namespace Ortavo {

std::optional<double> Progresso::valor(qint64 passos, qint32 total)
{
    if (total <= 0 || passos < 0 || passos > total)
        return std::nullopt;
    return double(passos) * 100.0 / double(total);
}

QString Progresso::rotulo(double valor)
{
    return Vb::Format(valor, QStringLiteral("0.00")) + QLatin1Char('%');
}

void Progresso::fProgress()
{
    ++m_passos;
    const std::optional<double> v = valor(m_passos, m_total);
    if (!v) {
        m_valor = 100;
        return;
    }
    m_valor = *v;
    m_rotulo = rotulo(m_valor);
}

} // namespace Ortavo
