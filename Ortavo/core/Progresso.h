// The progress of a long operation counted in steps: the bar's value and the percentage text.
#pragma once

#include <QString>

#include <optional>

namespace Ortavo {

class Progresso
{
public:
    // The bar's value (0 to 100) after a number of steps out of a total. Worked out from the
    // count, never by adding up fractions, so the last step lands on 100 exactly for every
    // total. Nothing when it cannot be worked out: no total, or more steps than the total.
    static std::optional<double> valor(qint64 passos, qint32 total);
    // "12,50%": at least one whole digit, two decimals, the Brazilian separator.
    static QString rotulo(double valor);

    qint32 Total() const { return m_total; }
    void setTotal(qint32 total) { m_total = total; }

    // One step done. The bar goes to the step's value; when it cannot be worked out the bar
    // shows 100 and the text stays as it was.
    void fProgress();
    // Ends the operation: the bar at 100, the text as it was.
    void fTerminate() { m_valor = 100; }

    qint64 passos() const { return m_passos; }
    double valorBarra() const { return m_valor; }
    QString textoRotulo() const { return m_rotulo; }

private:
    qint32 m_total = 0;
    qint64 m_passos = 0;
    double m_valor = 0;
    QString m_rotulo = rotulo(0);
};

} // namespace Ortavo
