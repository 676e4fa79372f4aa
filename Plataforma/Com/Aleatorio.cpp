/*
 * Returns values from an installed function when one is set, else from Qt's global generator via
 * generateDouble.
 */
#include "Aleatorio.h"

#include <QRandomGenerator>

namespace Com {

namespace {
std::function<double()>& fonte()
{
    static std::function<double()> f;
    return f;
}
} // namespace

double rnd()
{
    if (fonte())
        return fonte()();
    return QRandomGenerator::global()->generateDouble();
}

void instalarAleatorio(std::function<double()> f) { fonte() = std::move(f); }

} // namespace Com
