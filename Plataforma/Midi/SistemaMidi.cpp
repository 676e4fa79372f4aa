/*
 * Keeps the single current SistemaMidi in a function-local static and creates the real one lazily,
 * so after instalar(nullptr) the next atual() builds a fresh real system.
 */
#include "SistemaMidi.h"

#include "SistemaMidiReal.h"

namespace Midi {

namespace {
std::unique_ptr<SistemaMidi>& instalado()
{
    static std::unique_ptr<SistemaMidi> s;
    return s;
}
} // namespace

SistemaMidi& SistemaMidi::atual()
{
    std::unique_ptr<SistemaMidi>& s = instalado();
    if (!s)
        s = std::make_unique<SistemaMidiReal>();
    return *s;
}

SistemaMidi* SistemaMidi::instalar(std::unique_ptr<SistemaMidi> sistema)
{
    instalado() = std::move(sistema);
    return instalado().get();
}

} // namespace Midi
